// New marks of bag entries and partners, and the upgrade hints.
#include "framework/screens/GameIoc.h"
#include "player/PlayerViewModel.h"
#include "partners/PartnerViewModel.h"

#include <algorithm>

namespace {
// Without a player view model nothing counts as affordable, so the hints that ask for a price stay
// off.
bool Affordable(int type, int amount) {
    const auto player = Rivercast::GameIoc::PlayerViewModel();
    return player && player->CompareConsumeItemCount(type, amount);
}
} // namespace

// Works the flag out from the whole bag instead of adjusting it, so it must run after entries or
// their IsNew change. An empty bag gives false.
void PartnerViewModel::CheckNewItemInBag() {
    _partnerInventoryNewIcon.SetValue(
        std::any_of(_inventorys.begin(), _inventorys.end(), [](const auto& entry) { return entry->IsNew; }));
}

bool PartnerViewModel::IsNewItemInBag(PartnerInventoryCategory category) const {
    const auto& types = CategoryTypes(category);
    return std::any_of(_inventorys.begin(), _inventorys.end(), [&](const auto& entry) {
        return entry->IsNew && std::find(types.begin(), types.end(), entry->Record->ItemType) != types.end();
    });
}

// Clears the marks of one category; the shared flag is then worked out again, as it must stay on
// while another category still holds a new entry.
void PartnerViewModel::SetPartenrInvenDisableNewIcon(PartnerInventoryCategory category) {
    const auto& types = CategoryTypes(category);
    for (const auto& entry : _inventorys)
        if (std::find(types.begin(), types.end(), entry->Record->ItemType) != types.end()) entry->IsNew = false;
    CheckNewItemInBag();
}

void PartnerViewModel::CheckNewPartner() {
    _partnerChangeNewIcon.SetValue(std::any_of(_partners.begin(), _partners.end(), [](const auto& p) { return p->IsNew; }));
}

// An index that no held partner has gives false.
bool PartnerViewModel::CheckNextNewPartner(int partnerIndex) const {
    const auto partner = FindPartner(partnerIndex);
    return partner && partner->IsNew;
}

void PartnerViewModel::SetPartnerDisableNewIcon(int partnerIndex) {
    if (const auto partner = FindPartner(partnerIndex)) partner->IsNew = false;
    CheckNewPartner();
}

// An empty list passes, since all_of is true for no elements. MaterialsOf gives such a list when
// there is no next level, so callers test NextItem as well. With 5 needed, holding 5 suffices and
// 4 does not.
bool PartnerViewModel::MaterialsSuffice(const std::vector<PartnerMaterialDesc>& materials) const {
    // A material that asks for nothing never counts as held.
    return std::all_of(materials.begin(), materials.end(), [&](const PartnerMaterialDesc& m) {
        return m.NeedAmount != 0 && GetCurrentNumnberOfMaterials(m.ItemIndex, m.ItemType) >= m.NeedAmount;
    });
}

// The skill hints price the current level's row, the cheer hint the next
// level's.
bool PartnerViewModel::CheckCheerNotifications(const PartnerCheerDesc& cheer) const {
    // NextItem stands first because the price is read through it; at the top level the chain stops
    // there.
    return cheer.NextItem && MaterialsSuffice(cheer.Materials) &&
           Affordable(cheer.NextItem->CheerCostType, cheer.NextItem->CheerCostCount);
}

bool PartnerViewModel::IsItCheerUpgradeable() const {
    return std::any_of(_cheers.begin(), _cheers.end(), [&](const auto& c) {
        return c->PartnerIndex == SelectedIndex() && CheckCheerNotifications(*c);
    });
}

bool PartnerViewModel::IsPassiveSkillNotifications(int partnerLevel, const PartnerPassiveSkillDesc& passive) const {
    // No NextItem means there is nothing to raise to; Item is needed for the level condition and
    // the price below.
    if (!passive.NextItem || !passive.Item) return false;
    // At level 0 the step is an unlock, which depends on the partner's level alone. With
    // SkillCondLvl 10, level 9 gives no hint and level 10 does, whatever the bag holds.
    if (passive.Level == 0) return partnerLevel >= passive.Item->SkillCondLvl;
    return MaterialsSuffice(passive.Materials) && Affordable(passive.Item->SkillCostType, passive.Item->SkillCostCount);
}

// There is no unlock case as in the passive and automatic hints, because MakeCommonSkill marks the
// active skill as unlocked from the start.
bool PartnerViewModel::IsActiveSkillNotifications() const {
    const auto skills = GetPartnerSkill();
    if (!skills) return false;
    const auto& active = skills->Active;
    return active.NextItem && MaterialsSuffice(active.Materials) && Affordable(active.Item.CostType, active.Item.CostAmount);
}

bool PartnerViewModel::IsAutoSkillNotifications() const {
    const auto skills = GetPartnerSkill();
    if (!skills) return false;
    const auto& automatic = skills->Auto;
    if (!automatic.NextItem) return false;
    // PartnerLevel comes from the current level's row, here the one for level 0. Materials are not
    // asked for, in line with RaiseMaterials, which takes none for an unlock.
    if (automatic.Level == 0) return _selectedPartnerLevel.Value() >= automatic.Item.PartnerLevel;
    return MaterialsSuffice(automatic.Materials) && Affordable(automatic.Item.CostType, automatic.Item.CostAmount);
}

// The hint shows from the moment the skill reaches the buff's level until the buff is unlocked:
// with ConditionLevel 3 it is off at skill level 2 and on at 3. The skill set is looked up by the
// given index, not by the selection.
bool PartnerViewModel::IsActiveSkillBuffNotifications(int partnerIndex, const PartnerSkillBuffDesc& buffDesc) const {
    const auto skills = GetSkillDesc(partnerIndex);
    return skills && skills->Active.Level >= buffDesc.ConditionLevel && !buffDesc.Unlocked;
}

bool PartnerViewModel::IsAutoSkillBuffNotifications(int partnerIndex, const PartnerSkillBuffDesc& buffDesc) const {
    const auto skills = GetSkillDesc(partnerIndex);
    return skills && skills->Auto.Level >= buffDesc.ConditionLevel && !buffDesc.Unlocked;
}

// True as soon as one part has a hint. The checks change nothing, so it does no harm that later
// ones are skipped.
bool PartnerViewModel::IsItAllSkillUpUpgradeable() const {
    const auto skills = GetPartnerSkill();
    if (!skills) return false;
    const int level = _selectedPartnerLevel.Value();
    const int partner = skills->PartnerIndex;
    return std::any_of(skills->Passive.begin(), skills->Passive.end(),
                       [&](const auto& p) { return IsPassiveSkillNotifications(level, p); }) ||
           IsActiveSkillNotifications() || IsAutoSkillNotifications() ||
           std::any_of(skills->Active.Buffs.begin(), skills->Active.Buffs.end(),
                       [&](const auto& b) { return IsActiveSkillBuffNotifications(partner, b); }) ||
           std::any_of(skills->Auto.Buffs.begin(), skills->Auto.Buffs.end(),
                       [&](const auto& b) { return IsAutoSkillBuffNotifications(partner, b); });
}

bool PartnerViewModel::CheckPartnerAllNewMark() {
    // All four every time: the two flags are refreshed on the way.
    CheckNewItemInBag();
    const bool bag = _partnerInventoryNewIcon.Value();
    CheckNewPartner();
    const bool partner = _partnerChangeNewIcon.Value();
    const bool cheer = IsItCheerUpgradeable();
    const bool skill = IsItAllSkillUpUpgradeable();
    return bag || partner || cheer || skill;
}
