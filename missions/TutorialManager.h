#pragma once
// The tutorial's driver, a scene object kept across scenes. So far it holds
// what other features ask of it: whether a tutorial chapter or the prologue
// runs, and which chapter; the chapters themselves are not built yet, so
// starting one only records it (and says so in the log).
#include <memory>

#include "data/tables/tb_TutorialChapter.h"
#include "framework/SceneBehaviourSingleton.h"

class TutorialManager : public Skerry::SceneBehaviourSingleton<TutorialManager> {
public:
    static constexpr int TUTORIAL_CHAPTER1_PROLOGUE_INDEX = 1;

    bool isTutorialPrologue = false;
    bool isTutorial = false; // a tutorial chapter runs
    int nowChapterIndex = 0;
    // The highest chapter reached (1-based), from the lobby answer's
    // "tutorial.current_step"; 0 for a player who has not begun.
    int lastChapterIndex = 0;
    // The pointer of the current step is shown and waits for its object.
    bool isTutorialPointer = false;
    // The chapter line whose next-step condition is awaited (null: none).
    std::shared_ptr<tb_TutorialChapter> nextTbTutorialChapter;

    // Starts the prologue chapter at its first step over the lobby page.
    void SetTutorialPrologue(engine::Component* lobby, int chapterIndex);
    // Starts a tutorial chapter (chapter 0 opens the introduction).
    void CheckTutorialChapter(int chapterIndex);
    // Hides the tutorial pointer and arms the next step's condition.
    void OnClickTutorialObject();

    // Reports an in-game tutorial event (a condition type and its count). So
    // far it keeps the last report; the chapter steps that react to it come
    // with the tutorial itself.
    void CheckTutorialCondition(int type, int count) {
        lastConditionType = type;
        lastConditionCount = count;
    }
    int lastConditionType = 0;
    int lastConditionCount = 0;
};
