#pragma once
// The landing reward popups of a catch that dropped anything: the reward
// effect the player taps away (the back key does not close it), then the
// list of the drops, one row per drop in first-drop order. OK on the list
// runs its continuation (the partner level-up check); Cancel only closes it.
#include <functional>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "framework/screens/PopupViewController.h"

namespace engine {
class GameObject;
class Image;
class RawImage;
class Text;
} // namespace engine

namespace Rivercast {

class RC_InGame_FishingResult;

class Popup_LandingReward_Effect : public PopupViewController {
public:
    std::function<void()> m_didOk;

    void Show(const Skerry::ParametersReader& parameters) override;
    using PopupViewController::Show;
    bool IsCloseableAsBackKey() override { return false; }
    void OnBtnOk();
};

class LandingRewardListUnit : public engine::Component {
public:
    engine::Ref<engine::RawImage> itemBg, iconFrame;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> textItemCount, textItemName;
    int dropItemIndex = 0;
    int dropItemCount = 0;

    void Awake() override;
    void Init(int dropItemIndex, int dropItemCount);
    void SetData();
    void OnBtnItemInfo();
};

class Popup_LandingReward : public PopupViewController {
public:
    // Both popups' view templates.
    static void RegisterTemplates();

    engine::Ref<engine::GameObject> content;
    engine::Ref<engine::GameObject> m_slotPrefeb;
    engine::Ref<engine::GameObject> whiteFadeEffect;
    std::function<void()> m_didOk;
    engine::Ref<RC_InGame_FishingResult> fishingResultUi;

    void Awake() override;
    void Show(const Skerry::ParametersReader& parameters) override;
    using PopupViewController::Show;
    void SetData();
    void DictionaryToList();
    void ClearListChild();
    void SetListObjServer(int dropIndex, int dropCount);
    void HideWhiteFadeEffect();
    void OnBtnOk();
    void OnBtnCancel();
};

} // namespace Rivercast
