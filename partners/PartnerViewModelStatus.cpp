// The partners' abilities (level rows and registered costumes) and the
// profiles of the change popup.
#include "data/tables/tb_PartnerStatus.h"
#include "engine/Log.h"
#include "framework/screens/QX_Localization.h"
#include "partners/PartnerViewModel.h"

#include <algorithm>
#include <set>

// Adds up, ability by ability, the status row found for each partner at its own level. Null
// entries are passed over, and a partner without a row is logged and adds nothing, so one gap in
// the table does not void the rest of the sum.
PartnerViewModel::Abilities PartnerViewModel::GetPartnerStatus(const PtrList<PartnerDesc>& partners) const {
    Abilities total{};
    for (const auto& partner : partners) {
        if (!partner) continue;
        const auto row = tb_PartnerStatus::Manager.GetItem(partner->PartnerIndex, partner->Level);
        if (!row) {
            engine::Log::Error("Partner " + std::to_string(partner->PartnerIndex) + ": no status row at level " +
                               std::to_string(partner->Level));
            continue;
        }
        SumAbilities(total, row->Ability);
    }
    return total;
}

// Gathers the given partners' indices, then adds the unlocked costumes that belong to one of them.
// The insert into `counted` stands last in the condition, so a locked or foreign entry does not
// use up its item's single turn.
PartnerViewModel::Abilities PartnerViewModel::GetPartnerDressesStatus(const PtrList<PartnerDesc>& partners) const {
    std::set<int> owners;
    for (const auto& partner : partners)
        if (partner) owners.insert(partner->PartnerIndex);
    Abilities total{};
    std::set<int> counted; // each costume row once, worn or not
    for (const auto& c : _costumes)
        if (c->Unlocked && owners.count(c->PartnerIndex) && counted.insert(c->Item->Index).second)
            SumAbilities(total, c->Item->Ability);
    return total;
}

// Adds in place, up to the shorter of the two spans.
void PartnerViewModel::SumAbilities(std::span<float> result, std::span<const float> status) {
    for (std::size_t i = 0; i < result.size() && i < status.size(); ++i) result[i] += status[i];
}

std::vector<PartnerStatusInfo> PartnerViewModel::GetStatus(PartnerStatusFilter filter, bool all) const {
    PtrList<PartnerDesc> selected;
    if (_selectedPartner) selected.push_back(_selectedPartner);
    const PtrList<PartnerDesc>& chosen = filter == PartnerStatusFilter::AllPartner ? _partners : selected;

    Abilities total = GetPartnerStatus(chosen);
    const Abilities chosenDresses = GetPartnerDressesStatus(chosen);
    SumAbilities(total, chosenDresses);
    Abilities extra = chosenDresses;
    // The meaning of `extra` follows the filter: the costumes' share for the selected partner,
    // that partner's whole share for AllPartner. With 10 from her level row, 3 from her costumes
    // and 20 from the other partners, the pairs are 13 and 3, or 33 and 13.
    if (filter == PartnerStatusFilter::AllPartner) {
        extra = GetPartnerStatus(selected);
        SumAbilities(extra, GetPartnerDressesStatus(selected));
    }

    std::vector<PartnerStatusInfo> lines;
    auto add = [&](auto types) {
        for (const auto type : types) {
            const auto at = static_cast<std::size_t>(type);
            lines.push_back({type, Skerry::QX_Localization::Instance().GetAbilityName(type), total[at], extra[at]});
        }
    };
    if (all)
        add(tb_PartnerStatusEx::AllStatus);
    else
        add(tb_PartnerStatusEx::DefaultStatus);
    return lines;
}

std::vector<PartnerProfileDesc> PartnerViewModel::GetPartnerProfile() const {
    std::vector<PartnerProfileDesc> profiles;
    for (const auto& partner : _partners)
        profiles.push_back({partner->PartnerIndex, partner == _selectedPartner, GetSkillDesc(partner->PartnerIndex),
                            partner->Level, partner->NickName});
    // The selected partner leads and the rest ascend by index: of 1, 2 and 3 with 3 selected, the
    // order is 3, 1, 2.
    std::stable_sort(profiles.begin(), profiles.end(), [](const auto& a, const auto& b) {
        if (a.Selected != b.Selected) return a.Selected;
        return a.PartnerIndex < b.PartnerIndex;
    });
    return profiles;
}
