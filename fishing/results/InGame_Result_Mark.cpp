/*
 * Finds the label on waking, then on Init has the UI manager stretch the mark and writes the text;
 * a missing manager or label skips just its own step.
 */
#include "fishing/results/InGame_Result_Mark.h"

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "framework/screens/QX_UiManager.h"

namespace Rivercast {

void InGame_Result_Mark::Awake() {
    if (!info) info = engine::FindWidget<engine::Text>(gameObject(), "info");
}

void InGame_Result_Mark::Init(const std::string& text) {
    if (auto* ui = Skerry::QX_UiManager::Instance()) ui->ExtendScreenFullSize(&gameObject());
    if (auto* label = info.get()) label->text = text;
}

} // namespace Rivercast
