/*
 * Gathers the template registrations of the tutorial's popups, the unlock and help screens and the
 * dialogue figure in one call, leaving each class to register its own, so start-up code needs no
 * knowledge of single screens.
 */
#include "missions/tutorial/TutorialScreens.h"

#include "fishing/scenery/story/StoryCharacter.h"
#include "missions/tutorial/ContentsUnlock.h"
#include "missions/tutorial/Popup_Help.h"
#include "missions/tutorial/Popup_TutorialChapter.h"
#include "missions/tutorial/Popup_TutorialIntro.h"
#include "missions/tutorial/Popup_TutorialReward.h"

void TutorialScreens::RegisterTemplates() {
    Popup_TutorialIntro::RegisterTemplate();
    Popup_TutorialChapter::RegisterTemplate();
    Popup_TutorialReward::RegisterTemplate();
    ContentsUnlock::RegisterTemplates();
    Popup_Help::RegisterTemplate();
    Popup_HelpDetail::RegisterTemplate();
    StoryCharacter::RegisterTemplates(); // the guide figure of their dialogues
}
