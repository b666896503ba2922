#pragma once
// The tutorial's driver, a scene object kept across scenes. So far it holds
// what other features ask of it: whether a tutorial chapter or the prologue
// runs, which chapter and step group, and the step whose condition is
// awaited; the chapters' steps are not built yet, so starting one only
// records it (and says so in the log).
#include <memory>

#include "data/tables/tb_TutorialChapter.h"
#include "framework/SceneBehaviourSingleton.h"

// The events that move a tutorial step on to the next step group.
enum class eTutorialNextConditionType {
    None = 0,
    Select_Map_Ui = 1,
    InGame_Ready = 2,
    InGame_CompleteCasting = 3,
    InGame_CompleteBiting = 4,
    InGame_Success = 5,
    InGame_Fail = 6,
    InGame_Up_5thDamagePin = 7,
    InGame_Down_1stDamagePin = 8,
    InGame_Up_DamagePin = 9,
    InGame_Tension_Combo = 10,
    InGame_Predator_Radar = 11,
    InGame_TensionLimit = 100,
};

class TutorialManager : public Skerry::SceneBehaviourSingleton<TutorialManager> {
public:
    static constexpr int TUTORIAL_CHAPTER1_PROLOGUE_INDEX = 1;

    bool isTutorialPrologue = false;
    bool isTutorial = false; // a tutorial chapter runs
    int nowChapterIndex = 0;
    // The highest chapter reached (1-based), from the lobby answer's
    // "tutorial.current_step"; 0 for a player who has not begun.
    int lastChapterIndex = 0;
    // The step group being played.
    int nowStepGroupIndex = 0;
    // The chapter line whose next-step condition is awaited (null: none).
    std::shared_ptr<tb_TutorialChapter> nextTbTutorialChapter;
    // The pointer of the current step is shown and waits for its object.
    bool isTutorialPointer = false;

    // Hides the tutorial pointer and arms the next step's condition.
    void OnClickTutorialObject();

    // Arms a chapter started from the stage list without its popups: the
    // chapter and step group, and the last row of that group as the awaited
    // step when it has a condition.
    void ArmChapterStep(int chapterIndex, int stepGroupIndex);

    // Starts the prologue chapter at its first step over the lobby page.
    void SetTutorialPrologue(engine::Component* lobby, int chapterIndex);
    // Starts a tutorial chapter (chapter 0 opens the introduction).
    void CheckTutorialChapter(int chapterIndex);

    // Reports an in-game tutorial event (a condition type and its count). So
    // far it keeps the last report; the chapter steps that react to it come
    // with the tutorial itself.
    void CheckTutorialCondition(int type, int count) {
        lastConditionType = type;
        lastConditionCount = count;
    }
    void CheckTutorialCondition(eTutorialNextConditionType type, int count) {
        CheckTutorialCondition(static_cast<int>(type), count);
    }
    int lastConditionType = 0;
    int lastConditionCount = 0;
};
