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
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/DateTime.h"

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
    engine::Ref<engine::Text> _coinLabel;
    engine::Ref<engine::Text> _coralLabel;
    engine::Ref<engine::Text> _hookMeLabel;
    engine::Ref<engine::Text> _hookLimitLabel;
    engine::Ref<engine::Text> _hookTimeLabel;
    engine::Ref<engine::Text> _vipLevelLabel;
    engine::Ref<engine::Image> _vipImage;
    int _previousCoral = 0;
    int _previousCoin = 0;
    int _previousPearl = 0;
    sys::DateTime suspendTime; // not used
    int _hookChargeDeltaTime = 0;
    engine::Disposable _disposableHookCharge;

    void OnDestroy() override;

    void BindingReactive();
    // The hook count and "/{max}", then the countdown restarts.
    void RefreshHook();
    void RefreshPlayerExp();
    void RefreshVip(int gradeLevel);
    // Count-up from `previous` when the bar is shown, else at once; `previous`
    // becomes `amount`.
    void SetAnimatingNumber(engine::Text* label, int amount, int& previous);
    void TryHookAutoCharge();
    void UpdateHookCharge();
    // "MAX" when hooks are full, else "{minutes}:{seconds:D2}".
    void SetHookChargeTime(int seconds);

private:
    engine::Routine CountUp(engine::Ref<engine::Text> label, int start, int change);
};

} // namespace Rivercast
