#include "missions/TutorialManager.h"

#include <string>

#include "engine/Log.h"

void TutorialManager::SetTutorialPrologue(engine::Component* lobby, int chapterIndex) {
    (void)lobby;
    nowChapterIndex = chapterIndex;
    engine::Log::Info("Tutorial: the prologue (chapter " + std::to_string(chapterIndex) + ") has no steps yet");
}

void TutorialManager::CheckTutorialChapter(int chapterIndex) {
    nowChapterIndex = chapterIndex;
    engine::Log::Info("Tutorial: chapter " + std::to_string(chapterIndex) + " has no steps yet");
}

void TutorialManager::OnClickTutorialObject() { isTutorialPointer = false; }
