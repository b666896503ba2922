#pragma once
// The player level-up popup: plays the jingle, shows the new level and runs
// the level's side effects (special package check, analytics, the partners'
// fish bowls, the stage tier lock); OK becomes usable once the level-up
// animation has ended. OK (or the auto-play close) announces, one notice after
// another and lowest level first, every content the new level unlocked, and
// the opener's continuation runs once, when the last notice closes (at once
// without unlocks; then, at the review level, the store review question).
//
// The master cup's unlock rows are never announced nor stored: their
// announcement belongs to the master cup itself, and a notice chain that
// stopped on them would lose the opener's continuation.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/motion/Animator.h"
#include "framework/screens/PopupViewController.h"
#include "framework/screens/ResultPopups.h"

struct tb_Contentsunlock;

namespace engine {
class Button;
class Text;
} // namespace engine

namespace Rivercast {

// The contents a level can unlock.
enum class eContentsUnlockCode : int { PartnerFishing = 1, ItemTrade = 2, GradeShop = 3, MasterCup = 4 };

class Popup_LevelUp : public PopupViewController,
                      public IPlayerLevelUpPopup,
                      public engine::AnimationEventReceiver {
public:
    // The animation state that loops once the level-up animation has ended.
    static constexpr const char* kLoopState = "fx_levelup_loop";
    // Its view template, "Blueprints/0_Pool/Ui/Popup/Popup_LevelUp".
    static void RegisterTemplate();

    engine::Ref<engine::Text> textNowLevel;
    engine::Ref<engine::Animator> ani;
    engine::Ref<engine::Button> btnTrans;
    std::function<void()> m_didOk;
    std::function<void()> didOpenUnLockContents;
    std::vector<std::shared_ptr<tb_Contentsunlock>> tbContentsunlockList;
    int arrIndex = 0;
    int oldPlayerLevel = 0;
    int nowplayerlevel = 0;
    int oldTier = 0;

    void Awake() override;

    void Open(int oldPlayerLevel, int oldTier, std::function<void()> didOk) override;
    void CheckNewTier();
    // The end of the level-up animation: the loop plays and OK is usable.
    void EventEndLevelUpAni();
    void BtnOk();
    void OnBtnOkForAuto();
    void OpenUnLockContents();
    void ReceiveAnimationEvent(const engine::AnimationEvent& e) override;

    // The unlock rows a rise from oldLevel to nowLevel announces, in order:
    // player-level rows above the old and at or below the new level, by level
    // (rows of one level in table order), the master cup's left out.
    static std::vector<std::shared_ptr<tb_Contentsunlock>> UnlockRows(int oldLevel, int nowLevel);

private:
    void Wire();
    bool wired_ = false;
};

} // namespace Rivercast
