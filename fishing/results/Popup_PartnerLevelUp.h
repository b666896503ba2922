#pragma once
// The partner level-up popups. Popup_PartnerLevelUp: once the owned supply
// boxes are read again it shows the selected partner's portrait and new
// level with the jingle; OK (the back key, or in auto play its own timer)
// closes it and opens the notice, to which it hands its continuation.
// Popup_PartnerLevelUpNoti: the partner's figure says the line of the
// level's band, typed out; a tap during the typing completes it, a tap after
// closes the notice and runs the continuation.
//
// Closing the level-up popup cancels its timer, so a close never leaves a
// second notice behind. A level no band covers, or a band whose story is 0 or
// below, is logged: the notice shows no line and its first tap (or back)
// closes it and runs the continuation.
#include <functional>
#include <memory>
#include <string>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "framework/screens/PopupViewController.h"
#include "framework/screens/ResultPopups.h"
#include "missions/tutorial/StoryTextTyper.h"

struct tb_Partnerlevelupnoti;
class StoryCharacter;

namespace engine {
class Animator;
class Button;
class CanvasGroup;
class GameObject;
class RawImage;
class Text;
class Transform;
} // namespace engine

namespace Rivercast {

class Popup_PartnerLevelUp : public PopupViewController, public IPartnerLevelUpPopup {
public:
    static void RegisterTemplate();

    engine::Ref<engine::RawImage> iconPartner;
    engine::Ref<engine::Text> textNowLevel;
    engine::Ref<engine::Text> textExplain;
    engine::Ref<engine::Animator> ani;
    engine::Ref<engine::Button> btnOk;
    std::function<void()> m_didOk;
    int oldLevel = 0;
    int nowlevel = 0;

    void Awake() override;
    void Open(std::function<void()> _didOk) override;
    void Init();
    void OnBtnOk();
    void OnBtnOkForAuto() { OnBtnOk(); }
    void OnBackKey() override { OnBtnOk(); }
    void Hide() override;

    // The attribution event of a partner's new level; empty for a partner
    // that has none.
    static std::string LevelEventName(int partnerIndex, int level);

private:
    engine::Routine ReqeustSupplyBoxInfo(int opening);
    int opening_ = 0; // a late answer of an earlier opening fills nothing
};

class Popup_PartnerLevelUpNoti : public PopupViewController {
public:
    static void RegisterTemplate();
    // The first row, in table order, whose band holds the level; null when none.
    static std::shared_ptr<tb_Partnerlevelupnoti> RowForLevel(int level);

    engine::Ref<engine::CanvasGroup> canvasGroupNpc;
    engine::Ref<engine::CanvasGroup> canvasGroupTalk;
    engine::Ref<engine::GameObject> characterParent;
    engine::Ref<engine::Text> textNpcName;
    engine::Ref<engine::Text> textStory;
    engine::Ref<engine::GameObject> nextMarkObj;
    engine::Ref<engine::Button> btnNext;
    float storyTextSpeedTime = StoryTextTyper::kDefaultInterval;
    std::function<void()> m_didOk;
    engine::Ref<StoryCharacter> storyCharacter;
    std::shared_ptr<tb_Partnerlevelupnoti> tbPartnerlevelupnoti;
    int storyId = 0;
    std::string npcAni;
    int npcId = 0;
    int npcFaceId = 0;
    float autoProgressWaitTime = 0;
    int storyProgressIndex = 0;
    int maxStoryCount = 1;
    StoryTextTyper typer; // the typing state: timer, whole text, index, typed part, skip, running

    void Awake() override;
    void Show(const Skerry::ParametersReader& parameters) override;
    using PopupViewController::Show;
    void Hide() override;
    void Update() override;
    void OnBackKey() override { OnBtnNext(); }

    void OnBtnNext();
    void SetNextStory();
    void SpawnNpc();
    void DespawnNpc();
    void SetTextStory();
    void SetText(const std::string& _txt);
    static std::string CheckStoryText(std::string _str);
    void SetStoryText(const std::string& _text);
    void SetActiveNextMark(bool _isActive);
    void CheckClickInfoText() {}
    void OnBtnClose();

private:
    bool closing_ = false;
};

} // namespace Rivercast
