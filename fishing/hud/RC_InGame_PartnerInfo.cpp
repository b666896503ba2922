/*
 * Keeps two tables of ability values for the fight, one for the partners' base status and one for
 * buffs, both indexed by the number of the ability type. SetPartnerSkill rebuilds both from the
 * partner view model and hands the active skill to its panel; until then the getters answer 0
 * after Init. The class also sits between the page and the skill panel: fever and the permission
 * to press go down through it, and the panel reaches the page through inGame.
 */
#include "fishing/hud/RC_InGame_PartnerInfo.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "fishing/RC_InGame_Ui.h"
#include "fishing/hud/RC_InGame_PartnerActiveSkill.h"
#include "framework/screens/GameIoc.h"
#include "partners/screens/AllBuffListViewController.h"
#include "partners/PartnerViewModel.h"

namespace Rivercast {

namespace {

void AddRow(std::array<float, 33>& sums, const std::array<float, 33>& row) {
    for (std::size_t i = 0; i < sums.size(); ++i) sums[i] += row[i];
}

} // namespace

RC_InGame_PartnerInfo::RC_InGame_PartnerInfo(const RC_InGame_PartnerInfo& other) : engine::Component(other) {}

void RC_InGame_PartnerInfo::Init(RC_InGame_Ui& page) {
    inGame = &page;
    SetActive(true);
    if (activeSkillInfoObj) activeSkillInfoObj->SetActive(false);
    if (activeSkillInfo) {
        // Gives the panel its way back to the page; without it OnBtnActiveSkill finds no page and
        // does nothing.
        activeSkillInfo->Init(*this);
        activeSkillInfo->SetActive(false);
    }
    partnerBaseAbility.fill(0.0f);
    partnerBuffAbility.fill(0.0f);
    // Once a y other than 0 is stored, a later Init keeps it, even if the list is standing 70
    // units higher at that moment.
    if (_allBuffListVc && initPartnerBuffListPos.y == 0.0f)
        initPartnerBuffListPos = _allBuffListVc->transform().localPosition();
}

void RC_InGame_PartnerInfo::SetActive(bool active) { gameObject().SetActive(active); }

void RC_InGame_PartnerInfo::SetPartnerSkill() {
    SetBaseAbility();
    SetBuffAbility();
    const auto partners = GameIoc::PartnerViewModel();
    const auto skills = partners ? partners->GetPartnerSkill() : nullptr;
    // Without a skill set an empty description replaces the old one, so the skill of a partner
    // chosen earlier does not linger.
    activeSkill = skills ? skills->Active : PartnerCommonSkillDesc{};
    if (activeSkillInfo) {
        activeSkillInfo->SetActive(true);
        activeSkillInfo->SetPartnerSkill(activeSkill);
    }
}

void RC_InGame_PartnerInfo::SetBaseAbility() {
    partnerBaseAbility.fill(0.0f);
    const auto partners = GameIoc::PartnerViewModel();
    if (!partners) return;
    for (const PartnerStatusInfo& line : partners->GetStatus(PartnerStatusFilter::AllPartner, true)) {
        const auto at = static_cast<std::size_t>(line.Type);
        // Types beyond the table are skipped. A negative type would turn into a huge index in the
        // cast, so this one comparison covers both ends.
        if (at < partnerBaseAbility.size()) partnerBaseAbility[at] = line.Value; // a later line of a type replaces
    }
}

// Buffs add up, unlike the base values: two passive skills with 5 for the same type give 10. The
// table is cleared first, so a repeated call does not count them twice.
void RC_InGame_PartnerInfo::SetBuffAbility() {
    partnerBuffAbility.fill(0.0f);
    const auto partners = GameIoc::PartnerViewModel();
    if (!partners) return;
    if (const auto skills = partners->GetPartnerSkill()) {
        for (const PartnerPassiveSkillDesc& passive : skills->Passive) {
            if (!passive.Item) {
                engine::Log::Warning("RC_InGame_PartnerInfo: passive skill " + std::to_string(passive.SkillId) +
                                     " of partner " + std::to_string(skills->PartnerIndex) +
                                     " has no current row; it adds nothing");
                continue;
            }
            AddRow(partnerBuffAbility, passive.Item->Ability);
        }
    } else if (const auto selected = partners->GetSelectedPartner()) {
        // Reached when the view model has no skill set. Without a selected partner there is
        // nothing to log and the passive part stays at 0.
        engine::Log::Warning("RC_InGame_PartnerInfo: partner " + std::to_string(selected->PartnerIndex) +
                             " has no skill set; no passive buffs");
    }
    for (const auto& cheer : partners->GetPartnerCheerData()) {
        if (!cheer || !cheer->Selected) continue;
        // A selected cheer without a row adds nothing, yet it still ends the search.
        if (cheer->Item) AddRow(partnerBuffAbility, cheer->Item->Ability);
        break; // only the first selected cheer counts
    }
}

// A type outside the table reads as 0, so callers can add the result without checking the type.
float RC_InGame_PartnerInfo::GetBaseAbility(Skerry::QX_Enum::eAbilityType type) const {
    const auto at = static_cast<std::size_t>(type);
    return at < partnerBaseAbility.size() ? partnerBaseAbility[at] : 0.0f;
}

float RC_InGame_PartnerInfo::GetBuffAbility(Skerry::QX_Enum::eAbilityType type) const {
    const auto at = static_cast<std::size_t>(type);
    return at < partnerBuffAbility.size() ? partnerBuffAbility[at] : 0.0f;
}

void RC_InGame_PartnerInfo::SetReadyPartnerActiveSkill(bool active, bool enablePress) {
    if (activeSkillInfoObj) activeSkillInfoObj->SetActive(active);
    // This sets a flag and does not fire. A bar that filled up while pressing was barred stays
    // full after the permission comes.
    if (activeSkillInfo) activeSkillInfo->SetBtnEnablePress(enablePress);
}

void RC_InGame_PartnerInfo::SetActivePartnerBuffParent(bool active) {
    if (_allBuffListVc) _allBuffListVc->gameObject().SetActive(active);
}

void RC_InGame_PartnerInfo::SetPartnerBuffImage() {
    if (_allBuffListVc) _allBuffListVc->Setup();
}

void RC_InGame_PartnerInfo::SetPartnerBuffListPosition(eInGameStatus status) {
    if (!_allBuffListVc) return;
    // The offset is applied to the stored start position, not to the current one, so repeated
    // calls do not push the list higher: a start y of 10 gives 80 however often this runs.
    engine::Vector3 position = initPartnerBuffListPos;
    if (status != eInGameStatus::Cast_ready) position.y += 70.0f;
    _allBuffListVc->transform().SetLocalPosition(position);
}

void RC_InGame_PartnerInfo::CheckActiveSkillForFever(float nowFever) {
    if (activeSkillInfo) activeSkillInfo->CheckActiveSkillActiveForFever(nowFever);
}

} // namespace Rivercast
