/*
 * Shows the banner for a judged cast and schedules its own hiding from the length of its animation
 * clip. SetActive(true) looks up the animator if needed, fills in the two texts and then sets the
 * timer, which calls InvokeHide by its registered name.
 */
#include "fishing/hud/RC_InGameNotice_CastResult.h"

#include "engine/GameObject.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Text.h"
#include "framework/QX_Util.h"
#include "framework/screens/QX_Localization.h"

namespace Rivercast {

RC_InGameNotice_CastResult::RC_InGameNotice_CastResult() {
    RegisterMethod("InvokeHide", &RC_InGameNotice_CastResult::InvokeHide);
}

RC_InGameNotice_CastResult::RC_InGameNotice_CastResult(const RC_InGameNotice_CastResult& other)
    : engine::Component(other) {}

void RC_InGameNotice_CastResult::Init() { gameObject().SetActive(false); }

void RC_InGameNotice_CastResult::SetActive(bool isActive, eCastResult castResult) {
    gameObject().SetActive(isActive);
    if (!isActive) return;
    if (!ani) ani = GetComponentInChildren<engine::Animator>(true);
    auto& texts = Skerry::QX_Localization::Instance();
    // Results other than Perfect and Good give null here and in the next choice, so both texts
    // keep their previous wording while the banner is still shown and timed.
    const char* result = castResult == eCastResult::Perfect ? "OnlyEn_PERFECT" : castResult == eCastResult::Good ? "OnlyEn_GOOD" : nullptr;
    const char* buff = castResult == eCastResult::Perfect ? "InGame_CastResult_2" : castResult == eCastResult::Good ? "InGame_CastResult_1" : nullptr;
    if (result && textResult) textResult->text = texts.GetText(result, Skerry::eTextCategory::OnlyEn);
    if (buff && textBuffInfo) textBuffInfo->text = texts.GetText(buff, Skerry::eTextCategory::InGame);
    Invoke("InvokeHide", QX_Util::GetAnimationLength(ani.get(), "cast"));
}

void RC_InGameNotice_CastResult::InvokeHide() { gameObject().SetActive(false); }

} // namespace Rivercast
