#pragma once
// The status bar inside the top bar: the player level and experience, the
// pearl, coin and coral counters (a rise of more than 60 counts up over about
// a second, anything else jumps), the hook count with its maximum and the
// countdown to the next hook, and the grade mark. It also drives the hook
// recharge while the game runs: a 1-second timer counts the player view
// model's seconds to the next hook down; at 0 the next one starts at the
// charge time minus one and a hook is added unless they are full.
//
// BindingReactive (at the end of every start-up loading) subscribes it anew
// to the player's reactive values; each subscription shows the current value
// at once.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/reactive/Disposable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/DateTime.h"
#include "protocol/WaitForResponse.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Rivercast {

class RC_TopInfo;

class StatusBarViewController : public engine::Component {
public:
    // The status bar of the top bar, built into its status bar object when
    // the scene gave it none.
    static StatusBarViewController* Of(RC_TopInfo& topInfo);

    engine::Ref<engine::Text> _playerLevelLabel;
    engine::Ref<engine::Image> _expGaugeImage;
    engine::Ref<engine::Text> _expLabel;
    engine::Ref<engine::Text> _pearlLabel;
    engine::Ref<engine::Button> _pearlButtn;
    engine::Ref<engine::Text> _coinLabel;
    engine::Ref<engine::Button> _coinButtn;
    engine::Ref<engine::Text> _coralLabel;
    engine::Ref<engine::Button> _coralButtn;
    engine::Ref<engine::Text> _hookMeLabel;
    engine::Ref<engine::Text> _hookLimitLabel;
    engine::Ref<engine::Text> _hookTimeLabel;
    engine::Ref<engine::Button> _hookButtn;
    engine::Ref<engine::Text> _vipLevelLabel;
    engine::Ref<engine::Image> _vipImage;
    engine::Ref<engine::Button> _vipButton;
    int _previousCoral = 0;
    int _previousCoin = 0;
    int _previousPearl = 0;
    sys::DateTime suspendTime; // not used
    int _hookChargeDeltaTime = 0;
    engine::Disposable _disposableHookCharge;

    // The shop state's request (the shop's view model, above this layer),
    // installed by the application; without it the currency buttons open
    // nothing.
    using ShopInfoRequest = std::function<std::shared_ptr<Service::WaitForResponse<>>()>;
    static void SetShopInfoRequest(ShopInfoRequest request);

    void Awake() override;
    void OnDestroy() override;

    void BindingReactive();
    // The currency shop on the tab of a currency (hook 6001, coin 6101,
    // coral 6201, pearl 6301; anything else tab 0): once the shop state has
    // arrived the shop page opens with "shop_type" Currency and "tab_type".
    // A failed request opens nothing.
    void GotoShop(int itemType);
    // The tab of the currency shop that shows a currency.
    static int CurrencyShopTab(int itemType);
    void OnBtnVip();
    // The hook count and "/{max}", then the countdown restarts.
    void RefreshHook();
    void RefreshPlayerExp();
    void RefreshVip(int gradeLevel);
    // Count-up from `previous` when the bar is shown, else at once; `previous`
    // becomes `amount`. A count-up still running on the label ends first, so
    // the label always ends at the latest amount.
    void SetAnimatingNumber(engine::Text* label, int amount, int& previous);
    void TryHookAutoCharge();
    void UpdateHookCharge();
    // "MAX" when hooks are full, else "{minutes}:{seconds:D2}".
    void SetHookChargeTime(int seconds);

private:
    void BindButtons();
    bool _buttonsBound = false;
    // The running count-up of each label.
    std::map<const engine::Text*, engine::RoutineHandle> _countUps;
    engine::Routine CountUp(engine::Ref<engine::Text> label, int start, int change);
};

} // namespace Rivercast
