/*
 * Plans the master cup banners from the schedule and shows them when their timed calls fire.
 * CheckMasterCupNotify drops the old plan, stores one text per kind in dicMasterCup and lets
 * CheckInvoke schedule a call by name. That call reaches OpenMasterCupMsg, which takes the text
 * out and passes it to Open. Open starts the timer for PlayAniOff, and the event at the end of the
 * closing animation hides the banner.
 */
#include "events/NotifyMessage.h"

#include <string>

#include "engine/ui/ViewNode.h"
#include "events/mastercup/MasterCupViewModel.h"
#include "framework/QX_App.h"
#include "framework/QX_Util.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/QX_Localization.h"
#include "platform/AdbrixWrapper.h"
#include "platform/PlatformService.h"

namespace {

using Kind = NotifyMessage::eNotifyMessageInvokeType;

// The local notice of the next contest's start.
constexpr int kMasterCupPushId = 1;

std::shared_ptr<MasterCupScheduleDesc> FirstWith(const std::vector<std::shared_ptr<MasterCupScheduleDesc>>& list,
                                                 MasterCupStatus status) {
    for (const auto& entry : list)
        if (entry && entry->Status == status) return entry;
    return nullptr;
}

// Single-precision seconds of the span, as the timed calls take them.
float Seconds(const sys::TimeSpan& span) { return static_cast<float>(span.TotalSeconds()); }

} // namespace

NotifyMessage::NotifyMessage() {
    // These names must equal masterCupInvokePreName followed by the kind's number, because
    // CheckInvoke and CancelMasterCupNotify build them that way. A new kind needs its own entry
    // here.
    RegisterMethod("InvokeMasterCup0", &NotifyMessage::InvokeMasterCup0);
    RegisterMethod("InvokeMasterCup1", &NotifyMessage::InvokeMasterCup1);
    RegisterMethod("InvokeMasterCup2", &NotifyMessage::InvokeMasterCup2);
    RegisterMethod("InvokeMasterCup3", &NotifyMessage::InvokeMasterCup3);
    RegisterMethod("PlayAniOff", &NotifyMessage::PlayAniOff);
}

void NotifyMessage::Wire() {
    engine::GameObject& go = gameObject();
    // Fills only references that are still empty, so Of can call this on each use.
    if (!textMessage) textMessage = engine::FindWidget<engine::Text>(go, "textMessage");
    if (!ani) ani = go.GetComponent<engine::Animator>();
}

std::string NotifyMessage::MessageText(Kind kind) {
    return Skerry::QX_Localization::Instance().GetText("SystemMessage_MasterCup_" + std::to_string(static_cast<int>(kind)),
                                                       Skerry::eTextCategory::SystemMessage);
}

void NotifyMessage::CancelMasterCupNotify() {
    // The bound is the number of the last kind, MasterCup_End, and has to grow with the enum.
    for (int kind = 0; kind <= 3; ++kind) CancelInvoke(masterCupInvokePreName + std::to_string(kind));
    dicMasterCup.clear();
    invokeType = Kind::None;
    if (auto* push = Skerry::PlatformService::Adbrix()) push->UnregisterLocalPush(kMasterCupPushId);
}

void NotifyMessage::CheckMasterCupNotify() {
    // Comes before the early returns below, so a missing model or an empty schedule leaves no
    // stale banner or notice behind.
    CancelMasterCupNotify();
    auto* push = Skerry::PlatformService::Adbrix();

    const auto cup = Rivercast::GameIoc::MasterCupViewModel();
    if (!cup) return;
    const auto& list = cup->GetMasterCupListDesc();
    const sys::DateTime base = QX_Util::GetDateTimeCheck(Skerry::QX_App::Instance()->ServerTime());
    invokeType = Kind::None;

    // Picks one of two kinds by the time left. With 25 minutes to go, the `before` kind is planned
    // at 1500 - 600 = 900 seconds; with 4 minutes to go, the `at` kind is planned at 240 seconds.
    auto plan = [this](Kind before, Kind at, const sys::TimeSpan& span) {
        if (span.TotalMinutes() >= kAheadMinutes) {
            invokeType = before;
            invokeTime = Seconds(span) - 600.0f;
        } else {
            invokeType = at;
            invokeTime = Seconds(span);
        }
        dicMasterCup[static_cast<int>(invokeType)] = MessageText(invokeType);
        CheckInvoke();
    };

    // A running cup has only its end left to announce; otherwise the first cup in preparation gets
    // both a start and an end banner.
    sys::TimeSpan untilEnd;
    if (const auto running = FirstWith(list, MasterCupStatus::IN_PROGRESS)) {
        untilEnd = QX_Util::GetDateTimeCheck(running->EndDate) - base;
    } else if (const auto next = FirstWith(list, MasterCupStatus::PREPARING)) {
        plan(Kind::MasterCup_StartBefore, Kind::MasterCup_Start, QX_Util::GetDateTimeCheck(next->BeginDate) - base);
        untilEnd = QX_Util::GetDateTimeCheck(next->EndDate) - base;
    } else {
        return;
    }
    // Overwrites invokeType and invokeTime of the start plan, which is already scheduled by then
    // and keeps its text under its own key.
    plan(Kind::MasterCup_EndBefore, Kind::MasterCup_End, untilEnd);

    if (const auto next = FirstWith(list, MasterCupStatus::PREPARING)) {
        // Unlike the banners, the local notice counts from the current clock, not from the last
        // server time.
        const sys::TimeSpan wait = QX_Util::GetDateTimeCheck(next->BeginDate) - QX_Util::GetNowDateTime(true);
        // Whole seconds, with the fraction cut off: a wait of 90.7 seconds becomes 90.
        const int delay = static_cast<int>(wait.Ticks() / sys::TimeSpan::TicksPerSecond);
        if (push)
            push->RegisterLocalPush(
                Skerry::QX_Localization::Instance().GetText("Push_MasterCup_Start", Skerry::eTextCategory::Push), delay,
                kMasterCupPushId);
    }
}

void NotifyMessage::CheckInvoke() {
    if (invokeType == Kind::None || !(invokeTime > 0.0f)) return;
    Invoke(masterCupInvokePreName + std::to_string(static_cast<int>(invokeType)), invokeTime);
}

void NotifyMessage::OpenMasterCupMsg(Kind kind) {
    const auto found = dicMasterCup.find(static_cast<int>(kind));
    if (found == dicMasterCup.end()) return;
    // Copied first, because erasing the entry destroys the string that `found` refers to.
    const std::string text = found->second;
    dicMasterCup.erase(found);
    Open(text);
}

void NotifyMessage::Open(const std::string& text) {
    engine::GameObject& go = gameObject();
    // Read before SetActive, which would hide the difference: a banner already on screen gets the
    // new text without replaying its opening animation.
    const bool wasShown = go.activeSelf();
    go.SetActive(true);
    if (!wasShown)
        if (auto* animator = ani.get()) animator->Play(kOnState);
    if (auto* label = textMessage.get()) label->text = text;
    Invoke("PlayAniOff", duringTime);
}

void NotifyMessage::PlayAniOff() {
    if (auto* animator = ani.get(); animator && gameObject().activeInHierarchy()) animator->Play(kOffState);
    else CallBackEventCheckNextNotify(); // no closing to play: it closes at once
}

void NotifyMessage::CallBackEventCheckNextNotify() { gameObject().SetActive(false); }

void NotifyMessage::ReceiveAnimationEvent(const engine::AnimationEvent& e) {
    if (e.functionName == kClosedEvent) CallBackEventCheckNextNotify();
}
