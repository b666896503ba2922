#pragma once
// The banner for system and master cup messages, on the overlay's banner
// object (Skerry::QX_UiManager::notifyMessageRoot), which the overlay makes
// with its text and its animator; this component plans and shows the master
// cup's banners on it. The overlay lives across scenes, so a banner planned
// in the lobby fires in the fishing scene as well; its timed calls fire
// whether the banner is shown or hidden.
//
// Planning counts from the last server time the client received (the login
// or bite answer's), not advanced by the time passed since: a plan made long
// after that answer fires correspondingly late, and a notice whose delay is
// 0 or less is not shown at all.
#include <map>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Text.h"
#include "framework/screens/QX_UiManager.h"

class NotifyMessage : public engine::Component, public engine::AnimationEventReceiver {
public:
    enum class eNotifyMessageInvokeType {
        None = -1,
        MasterCup_StartBefore = 0,
        MasterCup_Start = 1,
        MasterCup_EndBefore = 2,
        MasterCup_End = 3,
    };
    // The closing animation's state and the event at its end.
    static constexpr const char* kOffState = "notifymessage_off";
    static constexpr const char* kOnState = "notifymessage_on";
    static constexpr const char* kClosedEvent = "CallBackEventCheckNextNotify";
    // A notice this long or longer before its moment is announced ten
    // minutes ahead.
    static constexpr double kAheadMinutes = 10.0;

    engine::Ref<engine::Text> textMessage;
    engine::Ref<engine::Animator> ani;
    float duringTime = 3.0f; // seconds a banner stays before it closes
    std::string masterCupInvokePreName = "InvokeMasterCup";
    eNotifyMessageInvokeType invokeType = eNotifyMessageInvokeType::None;
    std::map<int, std::string> dicMasterCup; // the planned texts by kind
    float invokeTime = 0.0f;                 // the delay being planned, seconds

    // The overlay's banner, attached and wired to its text and animator on
    // first use; null when the overlay has no banner object.
    static NotifyMessage* Of(Skerry::QX_UiManager& overlay) {
        engine::GameObject* go = overlay.notifyMessageRoot.get();
        if (!go) return nullptr;
        auto* banner = go->GetOrAddComponent<NotifyMessage>();
        banner->Wire();
        return banner;
    }

    NotifyMessage();

    // Replaces every earlier plan with the banners and the local notice of
    // the master cup model's schedule.
    void CheckMasterCupNotify();
    // Drops every planned banner and the local notice: a new login (a
    // restart, another account) plans its own from its own schedule.
    void CancelMasterCupNotify();
    // Schedules the timed call of the kind and delay being planned.
    void CheckInvoke();
    void InvokeMasterCup0() { OpenMasterCupMsg(eNotifyMessageInvokeType::MasterCup_StartBefore); }
    void InvokeMasterCup1() { OpenMasterCupMsg(eNotifyMessageInvokeType::MasterCup_Start); }
    void InvokeMasterCup2() { OpenMasterCupMsg(eNotifyMessageInvokeType::MasterCup_EndBefore); }
    void InvokeMasterCup3() { OpenMasterCupMsg(eNotifyMessageInvokeType::MasterCup_End); }
    // Opens the planned text of the kind and forgets it.
    void OpenMasterCupMsg(eNotifyMessageInvokeType kind);
    // Shows the banner with the text; it closes `duringTime` seconds later.
    // A second open replaces the text and schedules its own close, so the
    // banner closes at the earlier one.
    void Open(const std::string& text);
    void PlayAniOff();
    // Hides the banner (the end of the closing animation).
    void CallBackEventCheckNextNotify();
    void ReceiveAnimationEvent(const engine::AnimationEvent& e) override;

    // The text of a kind (category SystemMessage).
    static std::string MessageText(eNotifyMessageInvokeType kind);

private:
    void Wire();
};
