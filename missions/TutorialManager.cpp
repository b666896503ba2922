/*
 * Keeps the tutorial's current position for other features to read. Starting the prologue or a
 * chapter just records its number and logs it, while ArmChapterStep also marks a tutorial as
 * running and looks up the awaited step.
 */
#include "missions/TutorialManager.h"

#include <string>

#include "data/TableData.h"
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

void TutorialManager::ArmChapterStep(int chapterIndex, int stepGroupIndex) {
    isTutorial = true;
    nowChapterIndex = chapterIndex;
    nowStepGroupIndex = stepGroupIndex;
    std::shared_ptr<tb_TutorialChapter> last;
    // Each match overwrites the one before, so the last row in table order wins; condition type 0
    // means it has nothing to await.
    for (const auto& row : TableData::Instance().GetTutorialChapterRaw())
        if (row && row->TutorialChapterIndex == chapterIndex && row->StepGroupIndex == stepGroupIndex) last = row;
    if (last && last->NextStepConditionType != 0) nextTbTutorialChapter = last;
}

void TutorialManager::OnClickTutorialObject() { isTutorialPointer = false; }
