/*
 * Shows the brake result for a moment and has the partner remark on it through the page.
 * SetActive(true) sets the label, passes the remark to the page and schedules InvokeHide by its
 * registered name. Without a bound page the label still appears, but there is no remark.
 */
#include "fishing/hud/RC_InGameNotice_BrakeResult.h"

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "fishing/RC_InGame_Ui.h"
#include "fishing/hud/RC_InGame_PartnerNotice.h"
#include "framework/screens/QX_Localization.h"

namespace Rivercast {

RC_InGameNotice_BrakeResult::RC_InGameNotice_BrakeResult() {
    RegisterMethod("InvokeHide", &RC_InGameNotice_BrakeResult::InvokeHide);
}

// Only the base part is copied: the page and text references start empty, and InvokeHide is
// registered anew for this object.
RC_InGameNotice_BrakeResult::RC_InGameNotice_BrakeResult(const RC_InGameNotice_BrakeResult& other)
    : engine::Component(other) {
    RegisterMethod("InvokeHide", &RC_InGameNotice_BrakeResult::InvokeHide);
}

void RC_InGameNotice_BrakeResult::Init(RC_InGame_Ui& page) {
    if (!inGame) inGame = &page;
    gameObject().SetActive(false);
}

std::string RC_InGameNotice_BrakeResult::CommentKey(eBrakeResult result, int partnerIndex) {
    const char* stem = result == eBrakeResult::Perfect ? "InGame_PartnerNotice_Perfect_"
                       : result == eBrakeResult::Good  ? "InGame_PartnerNotice_Good_"
                                                       : "InGame_PartnerNotice_Oops_";
    // Perfect with partner index 3 gives "InGame_PartnerNotice_Perfect_3".
    return stem + std::to_string(partnerIndex);
}

int RC_InGameNotice_BrakeResult::CommentEmotion(eBrakeResult result) { return result == eBrakeResult::Miss ? 2 : 1; }

void RC_InGameNotice_BrakeResult::SetActive(bool isActive, eBrakeResult result) {
    gameObject().SetActive(isActive);
    if (!isActive) return;
    auto& texts = Skerry::QX_Localization::Instance();
    const char* label = result == eBrakeResult::Perfect ? "OnlyEn_COOL"
                        : result == eBrakeResult::Good  ? "OnlyEn_NICE"
                                                        : "OnlyEn_OOPS";
    if (textResult) textResult->text = texts.GetText(label, Skerry::eTextCategory::OnlyEn);
    // The remark is asked to stay for 1.5 s, half a second longer than the banner itself.
    if (inGame)
        inGame->SetPartnerNotice(inGame->partnerNoticeParent.get(),
                                 texts.GetText(CommentKey(result, PartnerNoticeIndex()), Skerry::eTextCategory::InGame),
                                 CommentEmotion(result), kCommentSeconds);
    Invoke("InvokeHide", kShowSeconds);
}

void RC_InGameNotice_BrakeResult::InvokeHide() { gameObject().SetActive(false); }

} // namespace Rivercast
