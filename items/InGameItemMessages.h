#pragma once
// What the item popups opened over the fishing page (RC_InGame_Ui, a library
// above them) send it: the page hears them only while it is shown.
struct InGameItemMessages {
    // Open the detail popup of the equipped item last opened from the page
    // again (a repair opened from it was cancelled).
    struct SelectItemMessage {};
};
