#pragma once
// The stage selection page: every stage of the Stage table as a horizontal
// strip of cells, the selected stage's card, its fish, its star reward and the
// start button (the tutorial stage shows its chapters instead).
//
// The rules that choose and place the selection are plain functions here, so
// the page and other screens that preselect a stage share them.
#include <memory>
#include <vector>

#include "data/tables/tb_Stage.h"
#include "framework/screens/PopupViewController.h"

class SelectMap_Ui : public Skerry::IBaseUi {
public:
    static constexpr float kDefaultContentGapX = 135.0f;
    // Cells before this one never scroll the strip.
    static constexpr int kFirstScrolledIndex = 3;

    std::vector<std::shared_ptr<tb_Stage>> listItem;
    int nowSelectStageListIndex = 0;
    float contentPosY = 0.0f;
    float contentGapX = kDefaultContentGapX;
    bool isActiveHelp = false;

    struct ListChoice {
        int index = 0;
        bool resave = false; // the stored index no longer names a stage
    };

    // The list index to select: the stored one, replaced once by a shortcut
    // above 0 (which is consumed: set to 0), and 0 when the row there needs a
    // tier above the player's. An index outside the list (the table may have
    // shrunk since it was stored) selects 0 and asks for it to be stored again.
    static ListChoice ChooseListIndex(int stored, int& shortcut, int playerTier,
                                      const std::vector<std::shared_ptr<tb_Stage>>& rows);

    // The strip content's x so that from the fourth cell on the selected one
    // sits in the third visible place.
    static float ContentX(int index, float gapX);
};
