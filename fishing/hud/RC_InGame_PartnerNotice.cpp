/*
 * Shows the selected partner's comments in pooled notices. Opening a notice resets what an earlier
 * use left behind, starts a short tween and may set a timer; closing cancels the timer and gives
 * the object back to the pool. The timers call methods by name, so the constructors register those
 * names before Invoke can use them. The free functions at the top supply the partner's name and
 * index, which the text keys are built from.
 */
#include "fishing/hud/RC_InGame_PartnerNotice.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/ui/Text.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/QX_Localization.h"
#include "framework/screens/QX_PoolManager.h"
#include "partners/PartnerViewModel.h"

namespace Rivercast {

namespace {

using Pools = Skerry::QX_PoolManager;

void BackToPool(engine::Component& notice) {
    // Without a pool manager the notice is just hidden, so it leaves the screen either way.
    if (auto* pools = Pools::Instance())
        pools->DeSpawn(Pools::ePoolMgrCategory::Ui, &notice.transform(), 0.0f);
    else
        notice.gameObject().SetActive(false);
}

std::string InGameText(const std::string& key) {
    return Skerry::QX_Localization::Instance().GetText(key, Skerry::eTextCategory::InGame);
}

} // namespace

// Gives 0 when there is no view model or no selected partner. Text keys built from it then end in
// 0.
int PartnerNoticeIndex() {
    const auto partners = GameIoc::PartnerViewModel();
    const auto selected = partners ? partners->GetSelectedPartner() : nullptr;
    return selected ? selected->PartnerIndex : 0;
}

bool HasSelectedPartner() {
    const auto partners = GameIoc::PartnerViewModel();
    return partners && partners->GetSelectedPartner();
}

std::string PartnerNoticeName() {
    const auto partners = GameIoc::PartnerViewModel();
    const auto selected = partners ? partners->GetSelectedPartner() : nullptr;
    if (!selected) return {}; // no partner, no name (never the bare text key)
    if (!selected->NickName.empty()) return selected->NickName;
    return Skerry::QX_Localization::Instance().GetText("PartnerName_" + std::to_string(PartnerNoticeIndex()),
                                                       Skerry::eTextCategory::Partner);
}

// ---------------------------------------------------------------- notice

RC_InGame_PartnerNotice::RC_InGame_PartnerNotice() { RegisterMethod("RemoveNotice", &RC_InGame_PartnerNotice::RemoveNotice); }

RC_InGame_PartnerNotice::RC_InGame_PartnerNotice(const RC_InGame_PartnerNotice& other)
    : engine::Component(other), startPosX(other.startPosX), endPosX(other.endPosX), animationTime(other.animationTime) {
    // A copy does not run the default constructor, so the name has to be registered here too, or
    // the timer of a copied notice would have no method to call.
    RegisterMethod("RemoveNotice", &RC_InGame_PartnerNotice::RemoveNotice);
}

void RC_InGame_PartnerNotice::Open(const std::string& text, int emotionType, float duration) {
    (void)emotionType; // picks the partner's picture, which the headless page has none of
    // Scale and position are set anew because a pooled notice still has those of its last use; the
    // slide has to begin at startPosX.
    transform().SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
    transform().SetLocalPosition(engine::Vector3(startPosX, 0.0f, 0.0f));
    engine::DOLocalMoveX(transform(), endPosX, animationTime)->SetEase(engine::Ease::OutCubic);
    if (textParnterName) textParnterName->text = PartnerNoticeName();
    if (comment) comment->text = text;
    // A timer left from an earlier Open would otherwise take the new comment away too soon.
    CancelInvoke("RemoveNotice");
    // With a duration of 0 or less no timer is set, and the notice stays until RemoveNotice is
    // called.
    if (duration > 0.0f) Invoke("RemoveNotice", duration);
}

void RC_InGame_PartnerNotice::RemoveNotice() {
    // RemoveNotice may also be called by hand before the time is up; the pending timer must not
    // strike the notice after the pool has handed it out again.
    CancelInvoke("RemoveNotice");
    BackToPool(*this);
}

// ---------------------------------------------------------------- small notice

RC_InGame_PartnerNotice_Small::RC_InGame_PartnerNotice_Small() {
    RegisterMethod("AniPlayPopOff", &RC_InGame_PartnerNotice_Small::AniPlayPopOff);
}

RC_InGame_PartnerNotice_Small::RC_InGame_PartnerNotice_Small(const RC_InGame_PartnerNotice_Small& other)
    : engine::Component(other), autoSkillActiveTime(other.autoSkillActiveTime) {
    RegisterMethod("AniPlayPopOff", &RC_InGame_PartnerNotice_Small::AniPlayPopOff);
}

// Common start of both small notices. The comment is not touched here, so callers set it
// afterwards to replace the text of the previous use.
void RC_InGame_PartnerNotice_Small::Open() {
    transform().SetLocalPosition(engine::Vector3());
    transform().SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
    if (textParnterName) textParnterName->text = PartnerNoticeName();
    if (objTransform) {
        // The body starts flat and grows to full height in 0.1 seconds; the flat start also undoes
        // the height of an earlier use.
        objTransform->SetLocalScale(engine::Vector3(1.0f, 0.0f, 1.0f));
        engine::DOScaleY(*objTransform, 1.0f, 0.1f)->SetEase(engine::Ease::OutCubic);
    }
}

void RC_InGame_PartnerNotice_Small::OpenAutoSkill() {
    Open();
    // The upper bound is exclusive, so the draw is 1, 2 or 3. A draw of 3 for partner 2 asks for
    // "InGame_PartnerNotice_Auto_3_2".
    SetComment(InGameText("InGame_PartnerNotice_Auto_" + std::to_string(engine::Random::Range(1, 4)) + "_" +
                          std::to_string(PartnerNoticeIndex())));
    // A second automatic skill restarts the full display time instead of inheriting the rest of
    // the first.
    CancelInvoke("AniPlayPopOff");
    Invoke("AniPlayPopOff", autoSkillActiveTime);
}

void RC_InGame_PartnerNotice_Small::OpenFishDie() {
    Open();
    SetComment(InGameText("InGame_PartnerNotice_Groggy_" + std::to_string(engine::Random::Range(1, 4)) + "_" +
                          std::to_string(PartnerNoticeIndex())));
}

void RC_InGame_PartnerNotice_Small::SetComment(const std::string& text) {
    if (comment) comment->text = text;
}

void RC_InGame_PartnerNotice_Small::AniPlayPopOff() {
    // Without a body there is no tween to wait for, so the notice goes back at once.
    if (!objTransform) {
        Despawn();
        return;
    }
    // The tween ends 0.1 seconds later, when the notice may be gone, so the callback holds a Ref
    // and tests it instead of using a bare this.
    const engine::Ref<RC_InGame_PartnerNotice_Small> self(this);
    engine::DOScaleY(*objTransform, 0.0f, 0.1f)->OnComplete([self] {
        if (self) self->Despawn();
    });
}

void RC_InGame_PartnerNotice_Small::Despawn() {
    // Covers a direct call while the pop-off timer is pending; it would otherwise close the notice
    // during its next use.
    CancelInvoke("AniPlayPopOff");
    BackToPool(*this);
}

} // namespace Rivercast
