#pragma once
// The outcome of one reinforcement attempt: the item with its level before
// and after, success or fail, played as an animation whose event asks the
// inventory to redraw. Closing it returns to the reinforcement popup for the
// same item, or, at the item's last level, to the inventory's detail popup.
#include <memory>
#include <string>

#include "engine/Ref.h"
#include "engine/motion/Animator.h"
#include "framework/screens/PopupViewController.h"

class AtlasImage;
class ItemInfo;

class Popup_ItemReinforceResult : public Rivercast::PopupViewController, public engine::AnimationEventReceiver {
public:
    static constexpr const char* kSuccessState = "item_reinforce_success";
    static constexpr const char* kFailState = "item_reinforce_fail";
    static constexpr const char* kAniEvent = "CallBackAniEvent";

    engine::Ref<AtlasImage> _iconItem;
    engine::Ref<engine::Animator> ani;
    std::shared_ptr<ItemInfo> itemInfo;
    bool isSuccessReinforce = false;

    static void RegisterTemplate();

    void Awake() override;
    void Show(const Skerry::ParametersReader& parameters) override;
    using Rivercast::PopupViewController::Show;
    void Hide() override;
    void ReceiveAnimationEvent(const engine::AnimationEvent& e) override;

    void PlayAni(const std::string& name);
    void CallBackAniEvent();
    void OnBtnOk();
    void OnBtnCancel();

private:
    bool _wired = false;
};
