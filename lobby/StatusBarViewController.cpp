/*
 * Of finds or builds the bar, and BindingReactive then feeds it: changes in the player data, the
 * player view model and the profile run through subscriptions into the Refresh methods or
 * SetAnimatingNumber, which write the labels. The hook recharge goes round the same path, since a
 * hook added by UpdateHookCharge comes back as a change that makes RefreshHook start the next
 * countdown. Button clicks lead out to the shop or the profile popup. Subscriptions and click
 * handlers hold a Ref to the bar and test it, so a late call finds nothing to do.
 */
#include "lobby/StatusBarViewController.h"

#include <algorithm>

#include "data/TableData.h"
#include "data/TableExtension.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/reactive/Observables.h"
#include "engine/ui/ScreenStack.h"
#include "engine/ui/ViewNode.h"
#include "framework/NetFormat.h"
#include "framework/QX_DataManager.h"
#include "framework/QX_Define.h"
#include "data/tables/ShopType.h"
#include "engine/Statics.h"
#include "framework/screens/DisposableManager.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/GameMessenger.h"
#include "framework/screens/QX_Sound.h"
#include "player/MyProfileViewModel.h"
#include "player/PlayerData.h"
#include "player/PlayerViewModel.h"
#include "shop/ShopMessages.h"
#include "framework/screens/RC_TopInfo.h"

#include <cmath>

namespace Rivercast {

namespace {

using engine::ImageNode;
using engine::TextNode;
using engine::ViewNode;

// A label that the layout lacks is skipped, so a scene may supply only some of the widgets.
void SetLabel(engine::Ref<engine::Text>& label, std::string text) {
    if (label) label->text = std::move(text);
}

StatusBarViewController::ShopInfoRequest& ShopRequest() {
    static StatusBarViewController::ShopInfoRequest request;
    // The comma expression serves as the initialiser of a static, which runs once, so the reset is
    // registered on the first call only, however often the request is read.
    static const bool registered = (engine::Statics::Register([] { request = nullptr; }), true);
    (void)registered;
    return request;
}

} // namespace

void StatusBarViewController::SetShopInfoRequest(ShopInfoRequest request) { ShopRequest() = std::move(request); }

// Tries the cached bar, then a component already on the bar object, then builds one. What it finds
// is cached in _statusBar, so later calls return at the first line. Without a bar object it
// returns null and caches nothing, which lets a later call try again.
StatusBarViewController* StatusBarViewController::Of(RC_TopInfo& topInfo) {
    if (topInfo._statusBar) return topInfo._statusBar.get();
    // The top bar stays above the screens (the console front shows it beside the top one).
    topInfo.gameObject().GetOrAddComponent<engine::ScreenMarker>()->layer = engine::ScreenMarker::kBarLayer;
    engine::GameObject* bar = topInfo.objStatusBar.get();
    if (!bar) return nullptr;
    if (auto* existing = bar->GetComponent<StatusBarViewController>()) {
        topInfo._statusBar = existing;
        return existing;
    }
    // The bar's default layout: a caption before each value.
    const ViewNode layout = ViewNode("StatusBar").Children({
        TextNode("captionLevel", "Lv."), TextNode("_playerLevelLabel", "1"),
        ImageNode("_expGaugeImage", "expGauge"), TextNode("_expLabel", "0.0%"),
        TextNode("captionPearl", "Pearl"), TextNode("_pearlLabel", "0"), engine::ButtonNode("_pearlButtn", "+"),
        TextNode("captionCoin", "Coin"), TextNode("_coinLabel", "0"), engine::ButtonNode("_coinButtn", "+"),
        TextNode("captionCoral", "Coral"), TextNode("_coralLabel", "0"), engine::ButtonNode("_coralButtn", "+"),
        TextNode("captionHook", "Hook"), TextNode("_hookMeLabel", "0"), TextNode("_hookLimitLabel", "/0"),
        TextNode("_hookTimeLabel", "MAX"), engine::ButtonNode("_hookButtn", "+"),
        TextNode("captionGrade", "Grade"), TextNode("_vipLevelLabel", ""), ImageNode("_vipImage"),
        engine::ButtonNode("_vipButton"),
    });
    // The widgets have to exist before the lookups below, which find them by the names given in
    // the layout. A name changed in one place only leaves that member without its widget.
    layout.BuildInto(*bar);
    auto* status = bar->AddComponent<StatusBarViewController>();
    status->_playerLevelLabel = engine::FindWidget<engine::Text>(*bar, "_playerLevelLabel");
    status->_expGaugeImage = engine::FindWidget<engine::Image>(*bar, "_expGaugeImage");
    status->_expLabel = engine::FindWidget<engine::Text>(*bar, "_expLabel");
    status->_pearlLabel = engine::FindWidget<engine::Text>(*bar, "_pearlLabel");
    status->_coinLabel = engine::FindWidget<engine::Text>(*bar, "_coinLabel");
    status->_coralLabel = engine::FindWidget<engine::Text>(*bar, "_coralLabel");
    status->_hookMeLabel = engine::FindWidget<engine::Text>(*bar, "_hookMeLabel");
    status->_hookLimitLabel = engine::FindWidget<engine::Text>(*bar, "_hookLimitLabel");
    status->_hookTimeLabel = engine::FindWidget<engine::Text>(*bar, "_hookTimeLabel");
    status->_vipLevelLabel = engine::FindWidget<engine::Text>(*bar, "_vipLevelLabel");
    status->_vipImage = engine::FindWidget<engine::Image>(*bar, "_vipImage");
    status->_pearlButtn = engine::FindWidget<engine::Button>(*bar, "_pearlButtn");
    status->_coinButtn = engine::FindWidget<engine::Button>(*bar, "_coinButtn");
    status->_coralButtn = engine::FindWidget<engine::Button>(*bar, "_coralButtn");
    status->_hookButtn = engine::FindWidget<engine::Button>(*bar, "_hookButtn");
    status->_vipButton = engine::FindWidget<engine::Button>(*bar, "_vipButton");
    // The button members were still empty when the component was added, so an Awake that ran then
    // has bound nothing; this call does it.
    status->BindButtons();
    topInfo._statusBar = status;
    return status;
}

void StatusBarViewController::Awake() { BindButtons(); }

// _pearlButtn stands for the whole set: while it is empty nothing is bound and the flag stays
// clear, so a later call can still bind. Once the flag is set, a second call adds no second
// listener, which would otherwise run each click twice.
void StatusBarViewController::BindButtons() {
    // A layout given with the scene has its buttons at creation; the default
    // layout sets them after.
    if (_buttonsBound || !_pearlButtn) return;
    _buttonsBound = true;
    const engine::Ref<StatusBarViewController> self(this);
    const std::pair<engine::Ref<engine::Button>*, int> shops[] = {
        {&_hookButtn, 6001}, {&_coinButtn, 6101}, {&_coralButtn, 6201}, {&_pearlButtn, 6301}};
    // The listener takes its own copy of the item type, because the array is gone by the time a
    // button is clicked.
    for (const auto& [button, itemType] : shops)
        if (*button) (*button)->onClick.AddListener([self, type = itemType] {
            if (self) self->GotoShop(type);
        });
    if (_vipButton) _vipButton->onClick.AddListener([self] {
        if (self) self->OnBtnVip();
    });
}

int StatusBarViewController::CurrencyShopTab(int itemType) {
    switch (itemType) {
    case 6001: return 5; // hook
    case 6101: return 3; // coin
    case 6201: return 2; // coral
    case 6301: return 4; // pearl
    default: return 0;
    }
}

void StatusBarViewController::GotoShop(int itemType) {
    Skerry::QX_Sound::Instance().PlayUiButtonSound();
    const int tab = CurrencyShopTab(itemType);
    if (FlowNavigationHelper::HasPage(ePageUi::Shop_Ui)) {
        // The open page switches itself: the lobby knows no feature's screens.
        engine::Log::Info("the open shop page switches to the currency tab " + std::to_string(tab));
        GameMessenger::Instance().Send(ShopSwitchTabMessage{static_cast<int>(ShopType::Currency), tab});
        return;
    }
    const auto& request = ShopRequest();
    if (!request) {
        engine::Log::Error("no shop state request is installed: the currency shop cannot open");
        return;
    }
    // The parameters are filled first and captured by the callback, since the page is pushed only
    // on success, which may come after this method has returned. For the coin button they carry
    // tab 3.
    auto parameters = FlowNavigationHelper::SpawnParam();
    parameters->Set("shop_type", static_cast<int>(ShopType::Currency));
    parameters->Set("tab_type", tab);
    const auto call = request();
    if (!call) return;
    call->OnSuccessContinueWith([parameters] { FlowNavigationHelper::PushPage(ePageUi::Shop_Ui, parameters); });
}

void StatusBarViewController::OnBtnVip() {
    Skerry::QX_Sound::Instance().PlayUiButtonSound();
    FlowNavigationHelper::PushPopup(ePopupUi::Popup_MyProfile);
}

// The hook timer is not among the subscriptions kept in DisposableManager, so it has to be ended
// separately.
void StatusBarViewController::OnDestroy() {
    Skerry::DisposableManager::Dispose(this);
    _disposableHookCharge.Dispose();
}

void StatusBarViewController::BindingReactive() {
    // Ends the subscriptions of an earlier call, which are stored under this same object. Without
    // it each new binding would add another set, and every change would be handled several times.
    Skerry::DisposableManager::Dispose(this);
    const auto player = GameIoc::PlayerViewModel();
    const auto profile = GameIoc::ViewModel().GetInstance<MyProfileViewModel>();
    const auto& data = Skerry::QX_DataManager::Instance().playerData;
    const engine::Ref<StatusBarViewController> self(this);
    auto keep = [this](engine::Disposable d) { Skerry::DisposableManager::Add(this, std::move(d)); };
    // Player data may be missing here: the level and experience labels then stay unbound while the
    // rest is still connected. The two view models are used without a test and must exist by now.
    if (data) {
        keep(data->PlayerLevel().Subscribe([self](const int& level) {
            if (self) SetLabel(self->_playerLevelLabel, std::to_string(level));
        }));
    }
    using eConsumeItem = Skerry::QX_Enum::eConsumeItem;
    // Pointers to members let one loop serve three counters, each with its own label and its own
    // previous amount.
    const std::pair<eConsumeItem, engine::Ref<engine::Text> StatusBarViewController::*> counters[] = {
        {eConsumeItem::Pearl, &StatusBarViewController::_pearlLabel},
        {eConsumeItem::Coin, &StatusBarViewController::_coinLabel},
        {eConsumeItem::Coral, &StatusBarViewController::_coralLabel},
    };
    for (const auto& [item, label] : counters) {
        int StatusBarViewController::*previous = item == eConsumeItem::Pearl  ? &StatusBarViewController::_previousPearl
                                                 : item == eConsumeItem::Coin ? &StatusBarViewController::_previousCoin
                                                                              : &StatusBarViewController::_previousCoral;
        // The member pointers are resolved inside the callback, after self has been tested. The
        // previous amount is passed by reference, so SetAnimatingNumber can move it on for the
        // next change.
        if (auto value = player->GetConsumeItemReactive(item))
            keep(value->Subscribe([self, label, previous](const int& amount) {
                if (self) self->SetAnimatingNumber((self.get()->*label).get(), amount, self.get()->*previous);
            }));
    }
    // Both the count and the maximum lead to RefreshHook, as either can decide whether the hooks
    // are full. It reads the two values itself, so the argument is ignored.
    if (auto hook = player->GetConsumeItemReactive(eConsumeItem::Hook))
        keep(hook->Subscribe([self](const int&) {
            if (self) self->RefreshHook();
        }));
    keep(player->MaxHook.Subscribe([self](const int&) {
        if (self) self->RefreshHook();
    }));
    if (data) {
        keep(data->PlayerExp().Subscribe([self](const int&) {
            if (self) self->RefreshPlayerExp();
        }));
        keep(data->PlayerMaxExp().Subscribe([self](const int&) {
            if (self) self->RefreshPlayerExp();
        }));
    }
    keep(profile->Level().Subscribe([self](const int& grade) {
        if (self) self->RefreshVip(grade);
    }));
}

void StatusBarViewController::RefreshHook() {
    const auto player = GameIoc::PlayerViewModel();
    SetLabel(_hookMeLabel, std::to_string(player->GetHook()));
    SetLabel(_hookLimitLabel, "/" + std::to_string(player->MaxHook.Value()));
    TryHookAutoCharge();
}

void StatusBarViewController::RefreshPlayerExp() {
    const auto& data = Skerry::QX_DataManager::Instance().playerData;
    if (!data) return;
    const int needed = data->PlayerMaxExp().Value();
    // A maximum of 0 would divide by zero, so the gauge and its text keep what they showed before.
    if (needed == 0) return;
    // A record whose experience lies outside its level's span (the server's
    // total below the level's start) shows an empty or a full gauge, never a
    // negative or overflowing percentage.
    const float fill =
        std::clamp(static_cast<float>(data->GetNowPlayerExp()) / static_cast<float>(needed), 0.0f, 1.0f);
    // For example, 30 of 80 points fill the gauge to 0.375 and show "37.5%".
    if (_expGaugeImage) _expGaugeImage->SetFillAmount(fill);
    SetLabel(_expLabel, sys::Format("{0:F1}%", fill * 100.0f));
}

void StatusBarViewController::RefreshVip(int gradeLevel) {
    // Only the text follows gradeLevel; the picture is chosen by the profile's own title index. A
    // grade without a row leaves the text empty, and a missing picture clears the sprite.
    const auto row = MyProfileViewModel::FindGradeRow(gradeLevel);
    SetLabel(_vipLevelLabel, row ? TableExtension::GetUserGradeNumber(*row) : std::string());
    if (_vipImage) {
        const auto profile = GameIoc::ViewModel().GetInstance<MyProfileViewModel>();
        const auto picture = MyProfileViewModel::GetGradeTextThumbnail(profile->GetUserGradeTitleIndex());
        _vipImage->sprite = picture ? picture->name : std::string();
    }
}

void StatusBarViewController::SetAnimatingNumber(engine::Text* label, int amount, int& previous) {
    if (label) {
        // An older count-up would otherwise write its own target after this one.
        if (const auto running = _countUps.find(label); running != _countUps.end()) {
            // A count-up that has run to its end leaves its entry in the map, so this may also
            // stop a routine that is already over.
            StopCoroutine(running->second);
            _countUps.erase(running);
        }
        if (gameObject().activeInHierarchy())
            _countUps[label] = StartCoroutine(CountUp(engine::Ref<engine::Text>(label), previous, amount - previous));
        else label->text = std::to_string(amount);
    }
    // The amount is recorded at once, not when the count-up ends, and also when there is no label.
    // If a count from 100 to 200 is cut short by 300, the next one starts at 200, not at the
    // number on screen.
    previous = amount;
}

engine::Routine StatusBarViewController::CountUp(engine::Ref<engine::Text> label, int start, int change) {
    const int target = start + change;
    if (target == 0) {
        if (label) label->text = "0";
        co_return;
    }
    if (change <= 60) {
        if (label) label->text = std::to_string(target);
        co_await engine::NextFrame();
        co_return;
    }
    // A double holds each int exactly, whereas a float starts to skip whole numbers above
    // 16,777,216.
    double shown = start;
    float elapsed = 0.0f;
    while (true) {
        const float dt = engine::Time::deltaTime();
        // The fraction is dropped on each frame, so the count can lag behind: a change of 100 at
        // 60 frames a second adds 1.67 but keeps 1, which reaches only about 60 above the start
        // after a second.
        shown = std::trunc(shown + static_cast<double>(change) * dt);
        if (label) label->text = std::to_string(static_cast<long long>(shown));
        elapsed += dt;
        if (elapsed >= 1.0f) break;
        co_await engine::NextFrame();
    }
    // Sets the exact amount, making up for dropped fractions or for a long last frame that went
    // past it.
    if (label) label->text = std::to_string(target);
    co_await engine::NextFrame();
}

void StatusBarViewController::TryHookAutoCharge() {
    const auto player = GameIoc::PlayerViewModel();
    if (player->IsMaxHook()) {
        SetHookChargeTime(0);
        return;
    }
    // The view model holds the remaining seconds, so a countdown that is started again goes on
    // from where it was.
    _hookChargeDeltaTime = player->hookChargeRemainTime;
    SetHookChargeTime(_hookChargeDeltaTime);
    // The old timer must end before a new one starts; two together would each take a second off
    // and run the countdown at double speed.
    _disposableHookCharge.Dispose();
    const engine::Ref<StatusBarViewController> self(this);
    _disposableHookCharge = engine::Observables::Interval(1.0).Subscribe([self](const std::int64_t&) {
        if (self) self->UpdateHookCharge();
    });
}

void StatusBarViewController::UpdateHookCharge() {
    const auto player = GameIoc::PlayerViewModel();
    --_hookChargeDeltaTime;
    // Both copies go down together: the bar's own is the one displayed, the view model's is the
    // one a restart reads.
    --player->hookChargeRemainTime;
    SetHookChargeTime(_hookChargeDeltaTime);
    if (_hookChargeDeltaTime > 0) return;
    // The new charge time and the end of this timer must both come before AddHook. If AddHook
    // notifies the hook subscription at once, TryHookAutoCharge reads that time and starts the
    // next timer, which a later Dispose would end again.
    player->hookChargeRemainTime = Skerry::QX_Define::HOOK_CHARGE_TIME - 1;
    _disposableHookCharge.Dispose();
    if (!player->IsMaxHook()) player->AddHook(1);
}

void StatusBarViewController::SetHookChargeTime(int seconds) {
    // Full hooks win over the number passed in, which is why TryHookAutoCharge can simply pass 0.
    if (GameIoc::PlayerViewModel()->IsMaxHook()) {
        SetLabel(_hookTimeLabel, "MAX");
        return;
    }
    // 125 seconds give "2:05". Minutes are not carried into hours, so 3725 seconds give "62:05".
    SetLabel(_hookTimeLabel, sys::Format("{0}:{1:D2}", seconds / 60, seconds % 60));
}

} // namespace Rivercast
