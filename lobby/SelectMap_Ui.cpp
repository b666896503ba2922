/*
 * Settles which stage index is selected and how far the strip is scrolled for it, without touching
 * any widget.
 */
#include "lobby/SelectMap_Ui.h"

SelectMap_Ui::ListChoice SelectMap_Ui::ChooseListIndex(int stored, int& shortcut, int playerTier,
                                                       const std::vector<std::shared_ptr<tb_Stage>>& rows) {
    ListChoice choice{stored, false};
    if (shortcut > 0) {
        choice.index = shortcut;
        shortcut = 0;
    }
    if (choice.index < 0 || choice.index >= static_cast<int>(rows.size()) || !rows[choice.index]) {
        choice.index = 0;
        choice.resave = true;
        return choice;
    }
    // A tier that is too low leaves resave false, unlike an index outside the list.
    if (playerTier < rows[choice.index]->TierMatch) choice.index = 0;
    return choice;
}

float SelectMap_Ui::ContentX(int index, float gapX) {
    // With a gap of 135, index 3 gives -135 and index 5 gives -405.
    return index < kFirstScrolledIndex ? 0.0f : -gapX * static_cast<float>(index - 2);
}
