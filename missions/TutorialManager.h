#pragma once
// The tutorial's driver, a scene object kept across scenes. So far it holds
// what other features ask of it: whether a tutorial chapter or the prologue
// runs, and which chapter.
#include "framework/SceneBehaviourSingleton.h"

class TutorialManager : public Skerry::SceneBehaviourSingleton<TutorialManager> {
public:
    bool isTutorialPrologue = false;
    bool isTutorial = false; // a tutorial chapter runs
    int nowChapterIndex = 0;
};
