#pragma once
// The tutorial's driver, a scene object kept across scenes. So far it holds
// what other features ask of it: whether a tutorial chapter or the prologue
// runs, and which chapter.
#include <memory>

#include "data/tables/tb_TutorialChapter.h"
#include "framework/SceneBehaviourSingleton.h"

class TutorialManager : public Skerry::SceneBehaviourSingleton<TutorialManager> {
public:
    bool isTutorialPrologue = false;
    bool isTutorial = false; // a tutorial chapter runs
    int nowChapterIndex = 0;
    // The chapter line whose next-step condition is awaited (null: none).
    std::shared_ptr<tb_TutorialChapter> nextTbTutorialChapter;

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
