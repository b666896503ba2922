// Skill sets, cheers, their upgrade and choice requests and the buff icons.
#include "data/ResourceHelper.h"
#include "data/tables/tb_PartnerSkillActiveBuff.h"
#include "data/tables/tb_PartnerSkillAutoBuff.h"
#include "engine/Log.h"
#include "framework/QX_App.h"
#include "framework/screens/GameIoc.h"
#include "items/InventoryViewModel.h"
#include "player/PlayerViewModel.h"
#include "partners/PartnerViewModel.h"

#include <algorithm>
#include <set>

using namespace Rivercast::Service;

namespace {

// Both ends belong to the range: 31 and 41 are partner items, 30 and 42 are not. It decides which
// table GetMaterials looks in and whether ConsumeMaterials takes the item, so both must use this
// one test.
bool IsPartnerItemType(int type) { return type >= 31 && type <= 41; }

// Serves the passive, active, automatic and cheer rows alike, as they name their material columns
// the same. Pass the next level's row; null, the top level, gives an empty list.
template <class Row>
std::vector<PartnerMaterialDesc> MaterialsOf(const std::shared_ptr<Row>& next) {
    if (!next) return {};
    return PartnerViewModel::GetMaterials(next->MaterialTypes, next->MaterialIds, next->MaterialCounts);
}

// The pointer is borrowed from the list and holds only while the list keeps the record, so read it
// at once and don't store it. Null means no record, which callers treat as level 0 or locked.
template <class Records>
const Param::UserPartnerSkill* FindSkill(const Records& skills, int partnerIndex, int skillId) {
    for (const auto& s : skills)
        if (s && s->partner_idx == partnerIndex && s->skill_id == skillId) return s.get();
    return nullptr;
}

// The table has a row for each level, so ids repeat. They are kept in order of first appearance,
// which becomes the order of the passives on screen: rows with ids 5, 5, 7, 5 give 5, 7.
template <class Rows>
std::vector<int> DistinctSkillIds(const Rows& rows, int partnerIndex) {
    std::vector<int> ids;
    for (const auto& row : rows)
        if (row->PartnerIdx == partnerIndex && std::find(ids.begin(), ids.end(), row->SkillId) == ids.end())
            ids.push_back(row->SkillId);
    return ids;
}

// What a raise takes from the bag: the materials the screen listed. An
// unlock lists none and shows no price, so it takes nothing.
std::vector<PartnerMaterialDesc> RaiseMaterials(bool unlocked, const std::vector<PartnerMaterialDesc>& materials) {
    return unlocked ? materials : std::vector<PartnerMaterialDesc>{};
}

void UpdatePlayerFrom(const std::shared_ptr<Param::Player>& player) {
    if (player) Rivercast::GameIoc::PlayerViewModel()->UpdatePlayer(*player);
}

} // namespace

// Active rows fill neither PartnerLevel nor the skill times; those keep the defaults of the
// struct.
PartnerSkillDetailDesc PartnerSkillDetailDesc::From(const tb_PartnerSkillActiveEx& row) {
    PartnerSkillDetailDesc d;
    d.SkillIndex = row.Index;
    d.SkillId = row.SkillId;
    d.SkillLevel = row.SkillLv;
    d.Abilities = row.Ability;
    d.CostType = row.SkillCostType;
    d.CostAmount = row.SkillCostCount;
    d.Statuseffect1 = row.SkillStatuseffect;
    d.Statuseffect2 = row.SkillStatuseffect2;
    d.damage = row.Damage;
    return d;
}

// Also copies the partner level that the unlock hint compares with. The status effect columns are
// spelled differently from those of the active row, so one template body would not fit both.
PartnerSkillDetailDesc PartnerSkillDetailDesc::From(const tb_PartnerSkillAutoEx& row) {
    PartnerSkillDetailDesc d;
    d.SkillIndex = row.Index;
    d.SkillId = row.SkillId;
    d.SkillLevel = row.SkillLv;
    d.PartnerLevel = row.SkillPartnerLv;
    d.Abilities = row.Ability;
    d.CostType = row.SkillCostType;
    d.CostAmount = row.SkillCostCount;
    d.Statuseffect1 = row.SkillStatusEffect;
    d.Statuseffect2 = row.SkillStatusEffect2;
    d.damage = row.Damage;
    d.skillTimeMin = row.SkillTimeMin;
    d.skillTimeMax = row.SkillTimeMax;
    return d;
}

std::vector<PartnerMaterialDesc> PartnerViewModel::GetMaterials(std::span<const int> types, std::span<const int> indices,
                                                                std::span<const int> counts) {
    // The first n slots, n the count of filled types: a gap before a filled
    // slot cuts the last material off, as the tables are meant to be gapless.
    const auto n = static_cast<std::size_t>(std::count_if(types.begin(), types.end(), [](int t) { return t > 0; }));
    std::vector<PartnerMaterialDesc> materials;
    // Types 5, 32, 0 give n = 2 and thus two materials. The other two bounds stop the loop when
    // the id or count list is shorter than the type list.
    for (std::size_t i = 0; i < n && i < indices.size() && i < counts.size(); ++i) {
        PartnerMaterialDesc m;
        m.ItemIndex = indices[i];
        m.ItemType = types[i];
        m.NeedAmount = counts[i];
        if (IsPartnerItemType(m.ItemType))
            m.PartnerItem = tb_PartnerItem::Manager.GetItemByIndex(m.ItemIndex);
        else
            m.Item = tb_Item::Manager.GetItemByIndex(m.ItemIndex);
        // A missing item row is logged, yet the material stays listed, so it still counts in
        // MaterialsSuffice instead of making the upgrade look cheaper.
        if (m.ItemType > 0 && !m.PartnerItem && !m.Item)
            engine::Log::Error("Partner material: no item row " + std::to_string(m.ItemIndex));
        materials.push_back(std::move(m));
    }
    return materials;
}

// Without an inventory the count is 0, so a material with a positive need counts as not held.
int PartnerViewModel::GetCurrentNumnberOfMaterials(int itemIndex, int itemType) const {
    const auto inventory = Rivercast::GameIoc::InventoryViewModel();
    return inventory ? inventory->GetItemCount(itemIndex, itemType) : 0;
}

// Lowers the ordinary stacks locally, because the upgrade answers are read for partner items and
// the player but not for ordinary items. Call it once per successful answer, with the list copied
// when the request was made.
void PartnerViewModel::ConsumeMaterials(const std::vector<PartnerMaterialDesc>& materials) const {
    // Partner items are not taken here: the bag comes whole with the answer.
    const auto inventory = Rivercast::GameIoc::InventoryViewModel();
    for (const auto& m : materials)
        if (!IsPartnerItemType(m.ItemType) && m.Item) inventory->RemoveStackItemCount(m.ItemIndex, m.NeedAmount);
}

// Goes by the table, not by the records: each skill the table has for the partner gets an entry,
// and one without a record appears at level 0, locked.
std::vector<PartnerPassiveSkillDesc> PartnerViewModel::MakePassiveSkills(int partnerIndex,
                                                                         const PtrList<UserPartnerSkill>& skills) const {
    std::vector<PartnerPassiveSkillDesc> passives;
    const auto& table = tb_PartnerSkillPassive::Manager;
    for (const int skillId : DistinctSkillIds(table, partnerIndex)) {
        const auto* record = FindSkill(skills, partnerIndex, skillId);
        PartnerPassiveSkillDesc p;
        p.SkillId = skillId;
        p.Level = record ? record->skill_reinforce_lv : 0;
        p.Item = table.GetItem(partnerIndex, skillId, p.Level);
        // At level 3 these are the rows for 3 and 4. At the top level NextItem is null, which the
        // hints and MaterialsOf read as nothing left to raise.
        p.NextItem = table.GetItem(partnerIndex, skillId, p.Level + 1);
        if (!p.Item) {
            engine::Log::Error("Passive skill " + std::to_string(skillId) + ": no row at level " +
                               std::to_string(p.Level));
            // Item stays null here, but the entry still gets the index of the level-1 row where
            // there is one, or else 0.
            const auto first = table.GetItem(partnerIndex, skillId, 1);
            p.SkillIndex = first ? first->Index : 0;
        } else {
            p.SkillIndex = p.Item->Index;
        }
        p.Unlocked = p.Level > 0;
        // The materials belong to the next level's row, so they must be built again whenever the
        // level changes.
        p.Materials = MaterialsOf(p.NextItem);
        passives.push_back(std::move(p));
    }
    return passives;
}

namespace {

// Builds the active or the automatic skill of a partner; the two differ in their tables and in the
// unlock rule. The skill id is taken from the partner's first level-1 row, so one skill of each
// kind per partner is expected.
template <class Rows, class BuffRows>
PartnerCommonSkillDesc MakeCommonSkill(const Rows& table, const BuffRows& buffTable, int partnerIndex,
                                       const PartnerViewModel::PtrList<Param::UserPartnerSkill>& skills, bool active) {
    PartnerCommonSkillDesc s;
    const auto base = table.FirstWhere([&](const auto& r) { return r.PartnerIdx == partnerIndex && r.SkillLv == 1; });
    if (!base) {
        engine::Log::Error(std::string(active ? "Active" : "Automatic") + " skill of partner " +
                           std::to_string(partnerIndex) + ": no level-1 row");
        // Returns an empty set, without buffs or materials, so the partner's other skills can
        // still be shown.
        return s;
    }
    s.SkillId = base->SkillId;
    const auto* record = FindSkill(skills, partnerIndex, s.SkillId);
    s.Level = record ? record->skill_reinforce_lv : 0;
    const auto current = table.GetItem(partnerIndex, s.SkillId, s.Level);
    const auto next = table.GetItem(partnerIndex, s.SkillId, s.Level + 1);
    if (current) s.Item = PartnerSkillDetailDesc::From(*current);
    if (next) s.NextItem = PartnerSkillDetailDesc::From(*next);
    // When the current level has no row, the level-1 row supplies the index, so a skill not yet
    // raised still has one.
    s.SkillIndex = current ? current->Index : base->Index;
    // An active skill counts as unlocked even without a record; an automatic one needs the record.
    s.Unlocked = active || record != nullptr;
    for (const auto& row : buffTable) {
        if (row->PartnerIdx != partnerIndex) continue;
        PartnerSkillBuffDesc b;
        // Unlocked buffs come in the same record list as the skills, under their own skill id.
        // That the record exists is enough; its level is not read.
        b.Unlocked = FindSkill(skills, row->PartnerIdx, row->SkillId) != nullptr;
        b.ConditionLevel = row->CondSkillLv;
        b.SkillId = row->SkillId;
        // Checked at compile time for each buff table: one without these columns still compiles,
        // and its buffs keep the default times.
        if constexpr (requires { row->MinTimeDe; }) {
            b.TimeMin = row->MinTimeDe;
            b.TimeMax = row->MaxTimeDe;
        }
        b.Abilities.assign(row->Ability.begin(), row->Ability.end());
        s.Buffs.push_back(std::move(b));
    }
    s.Materials = MaterialsOf(next);
    return s;
}

} // namespace

PartnerCommonSkillDesc PartnerViewModel::MakeActiveSkill(int partnerIndex, const PtrList<UserPartnerSkill>& skills) const {
    return MakeCommonSkill(tb_PartnerSkillActive::Manager, tb_PartnerSkillActiveBuff::Manager, partnerIndex, skills,
                           true);
}

PartnerCommonSkillDesc PartnerViewModel::MakeAutoSkill(int partnerIndex, const PtrList<UserPartnerSkill>& skills) const {
    return MakeCommonSkill(tb_PartnerSkillAuto::Manager, tb_PartnerSkillAutoBuff::Manager, partnerIndex, skills,
                           false);
}

// Goes through the held partners, so _partners must be filled first; records of other partners are
// ignored. A partner named in the list is rebuilt from it alone: a skill missing there falls back
// to level 0. The list must therefore hold all of that partner's skills.
void PartnerViewModel::UpdateSkill(const PtrList<UserPartnerSkill>& skills) {
    for (const auto& partner : _partners) {
        PtrList<UserPartnerSkill> own;
        for (const auto& s : skills)
            if (s && s->partner_idx == partner->PartnerIndex) own.push_back(s);
        if (own.empty()) continue; // keeps its set, the same object
        auto& desc = _skillDescs[partner->PartnerIndex];
        // The subscript above adds a null entry for a new partner. An existing set is filled in
        // place instead of being replaced, so requests under way that captured the pointer still
        // write to the held set.
        if (!desc) desc = std::make_shared<PartnerSkillDesc>();
        desc->PartnerIndex = partner->PartnerIndex;
        desc->Passive = MakePassiveSkills(partner->PartnerIndex, own);
        desc->Active = MakeActiveSkill(partner->PartnerIndex, own);
        desc->Auto = MakeAutoSkill(partner->PartnerIndex, own);
    }
}

namespace {

// Moves a skill to a level after a raise. Unlocked and Buffs are left alone;
// RequestAutoSkillEnhance sets Unlocked itself.
template <class Rows>
void ApplyRows(PartnerCommonSkillDesc& skill, const Rows& table, int partnerIndex, int level) {
    const auto current = table.GetItem(partnerIndex, skill.SkillId, level);
    const auto next = table.GetItem(partnerIndex, skill.SkillId, level + 1);
    skill.Level = level;
    skill.Item = current ? PartnerSkillDetailDesc::From(*current) : PartnerSkillDetailDesc{};
    // Cleared first, so that on reaching the top level the former next level does not stay behind
    // and keep the upgrade on offer.
    skill.NextItem.reset();
    if (next) skill.NextItem = PartnerSkillDetailDesc::From(*next);
    if (current) skill.SkillIndex = current->Index;
    skill.Materials = MaterialsOf(next);
}

} // namespace

// The flag must match the skill passed in, since it alone decides which table the skill id is
// looked up in.
void PartnerViewModel::ApplyCommonSkill(PartnerCommonSkillDesc& skill, bool active, int partnerIndex, int level) const {
    if (active)
        ApplyRows(skill, tb_PartnerSkillActive::Manager, partnerIndex, level);
    else
        ApplyRows(skill, tb_PartnerSkillAuto::Manager, partnerIndex, level);
}

ReleasePassiveSkillService::Handle PartnerViewModel::RequestPassiveSkillEnhance(int skillIndex) {
    auto service = ReleasePassiveSkillService::Spawn();
    service->Context->skill_idx = skillIndex;
    service->Context->partner_idx = SelectedIndex();
    // The partner selected now is the one the answer raises, and the
    // materials the popup listed for this row now are what it costs.
    const auto desc = GetPartnerSkill();
    std::vector<PartnerMaterialDesc> paid;
    if (desc)
        for (const auto& p : desc->Passive)
            if (p.NextItem && p.NextItem->Index == skillIndex) paid = RaiseMaterials(p.Unlocked, p.Materials);
    // desc and paid are captured by value: the answer reaches this partner's set even if another
    // partner is selected by then, and paid stays as it was although the set's own Materials are
    // replaced.
    return service->Request(true)->OnSuccess(
        [this, keep = Keep(), desc, paid](const ReleasePassiveSkillService::ResponseContext& r) {
            int level = 0;
            if (r.user_skill && desc) {
                // Searched again by skill id because UpdateSkill may have rebuilt the Passive list
                // while the request ran; a pointer to an entry taken earlier could be dangling.
                const auto it = std::find_if(desc->Passive.begin(), desc->Passive.end(),
                                             [&](const auto& p) { return p.SkillId == r.user_skill->skill_id; });
                if (it == desc->Passive.end()) {
                    engine::Log::Error("Passive skill " + std::to_string(r.user_skill->skill_id) + " is not held");
                } else {
                    ConsumeMaterials(paid);
                    // The level comes from the answer instead of being counted up here, so the
                    // screen follows the server.
                    level = r.user_skill->skill_reinforce_lv;
                    const auto& table = tb_PartnerSkillPassive::Manager;
                    it->Item = table.GetItem(desc->PartnerIndex, it->SkillId, level);
                    it->NextItem = table.GetItem(desc->PartnerIndex, it->SkillId, level + 1);
                    if (it->Item) it->SkillIndex = it->Item->Index;
                    it->Unlocked = true;
                    it->Level = level;
                    it->Materials = MaterialsOf(it->NextItem);
                }
            }
            // Stands outside the skill branch, so partner items and the player are updated even
            // when the skill was not found.
            if (r.partner_inven) UpdateItems(*r.partner_inven);
            UpdatePlayerFrom(r.player);
            // Reaching level 1 is an unlock and is not reported; going from 1 to 2 is. The level
            // stays 0 when no skill was changed.
            if (level > 1) Skerry::QX_App::AnalyseTracklet("partner_skill_reinforce");
        });
}

ReleaseActiveSkillService::Handle PartnerViewModel::RequestActiveSkillEnhance(int skillIndex) {
    auto service = ReleaseActiveSkillService::Spawn();
    service->Context->skill_idx = skillIndex;
    const auto desc = GetPartnerSkill();
    // Copied without RaiseMaterials, as an active skill has no unlock step that would be free of
    // materials.
    const auto paid = desc ? desc->Active.Materials : std::vector<PartnerMaterialDesc>{};
    return service->Request(true)->OnSuccess(
        [this, keep = Keep(), desc, paid](const ReleaseActiveSkillService::ResponseContext& r) {
            if (r.user_skill && desc) {
                ConsumeMaterials(paid);
                ApplyCommonSkill(desc->Active, true, desc->PartnerIndex, r.user_skill->skill_reinforce_lv);
            }
            if (r.partner_inven) UpdateItems(*r.partner_inven);
            UpdatePlayerFrom(r.player);
            Skerry::QX_App::AnalyseTracklet("partner_skill_reinforce"); // the first raise too
        });
}

ReleaseAutoSkillService::Handle PartnerViewModel::RequestAutoSkillEnhance(int skillIndex) {
    auto service = ReleaseAutoSkillService::Spawn();
    service->Context->skill_idx = skillIndex;
    service->Context->partner_idx = SelectedIndex();
    const auto desc = GetPartnerSkill();
    // Unlocked must be read before the request goes out, as the answer sets it. The step from
    // locked to level 1 takes nothing; the step from 1 to 2 takes the listed materials.
    const auto paid = desc ? RaiseMaterials(desc->Auto.Unlocked, desc->Auto.Materials) : std::vector<PartnerMaterialDesc>{};
    return service->Request(true)->OnSuccess(
        [this, keep = Keep(), desc, paid](const ReleaseAutoSkillService::ResponseContext& r) {
            int level = 0;
            if (r.user_skill && desc) {
                ConsumeMaterials(paid);
                level = r.user_skill->skill_reinforce_lv;
                ApplyCommonSkill(desc->Auto, false, desc->PartnerIndex, level);
                // ApplyCommonSkill does not touch this flag. Without it the next raise would be
                // taken for an unlock and leave the materials in the bag.
                desc->Auto.Unlocked = true;
            }
            if (r.partner_inven) UpdateItems(*r.partner_inven);
            UpdatePlayerFrom(r.player);
            if (level > 1) Skerry::QX_App::AnalyseTracklet("partner_skill_reinforce");
        });
}

namespace {

// The entry is found by the id asked for, the table row by the id answered. Both must exist before
// anything is written, so a failed lookup leaves the buff as it was.
template <class BuffRows>
void UnlockBuff(const std::shared_ptr<PartnerSkillDesc>& desc, bool active, const BuffRows& table, int buffId,
                const std::shared_ptr<Param::UserPartnerSkill>& answer) {
    if (!desc || !answer) return;
    auto& buffs = active ? desc->Active.Buffs : desc->Auto.Buffs;
    const auto buff = std::find_if(buffs.begin(), buffs.end(), [&](const auto& b) { return b.SkillId == buffId; });
    const auto row = table.GetItemBySkillId(answer->skill_id);
    if (buff == buffs.end() || !row) {
        engine::Log::Error("Skill buff " + std::to_string(buffId) + " (answered " + std::to_string(answer->skill_id) +
                           "): " + (row ? "not held by the partner" : "no buff row") + "; skipped");
        return;
    }
    buff->Unlocked = true;
    buff->ConditionLevel = row->CondSkillLv;
    // The entry takes over the answered id, so later lookups must use that one if it differs from
    // buffId.
    buff->SkillId = row->SkillId;
}

} // namespace

// Only user_skill is read from the answer: unlike a skill raise, unlocking a buff takes no
// materials here and does not update the player.
ReleaseActiveSkillBuffService::Handle PartnerViewModel::RequestActiveSkillBuffEnhance(int skillId, int buffId) {
    auto service = ReleaseActiveSkillBuffService::Spawn();
    service->Context->skill_id = skillId;
    service->Context->skill_buff_id = buffId;
    return service->Request(true)->OnSuccess(
        [this, keep = Keep(), buffId](const ReleaseActiveSkillBuffService::ResponseContext& r) {
            UnlockBuff(GetPartnerSkill(), true, tb_PartnerSkillActiveBuff::Manager, buffId, r.user_skill);
        });
}

ReleaseAutoSkillBuffService::Handle PartnerViewModel::RequestAutoSkillBuffEnhance(int skillId, int buffId) {
    auto service = ReleaseAutoSkillBuffService::Spawn();
    service->Context->skill_id = skillId;
    service->Context->skill_buff_id = buffId;
    return service->Request(true)->OnSuccess(
        [this, keep = Keep(), buffId](const ReleaseAutoSkillBuffService::ResponseContext& r) {
            UnlockBuff(GetPartnerSkill(), false, tb_PartnerSkillAutoBuff::Manager, buffId, r.user_skill);
        });
}

// A null record means level 0, neither unlocked nor selected. The result is null when the cheer
// has no level-0 row, so callers must test it.
std::shared_ptr<PartnerCheerDesc> PartnerViewModel::MakeCheer(int cheerId, const UserPartnerCheer* record) const {
    const auto& table = tb_PartnerCheer::Manager;
    const auto base = table.GetItem(cheerId, 0);
    if (!base) {
        engine::Log::Error("Cheer " + std::to_string(cheerId) + ": no level-0 row; skipped");
        return nullptr;
    }
    auto c = std::make_shared<PartnerCheerDesc>();
    c->CheerId = cheerId;
    c->CheerLv = record ? record->cheer_lv : 0;
    // Index and partner come from the level-0 row and stay the same at each level; the row for the
    // current level is in Item.
    c->CheerIndex = base->Index;
    c->PartnerIndex = base->PartnerIdx;
    c->Selected = record && record->selected_cheer;
    c->Unlocked = c->CheerLv > 0;
    c->Item = table.GetItem(cheerId, c->CheerLv);
    c->NextItem = table.GetItem(cheerId, c->CheerLv + 1);
    c->Materials = MaterialsOf(c->NextItem);
    return c;
}

// Replaces all cheers with new objects. The table decides what is listed, so cheers the player has
// no record of appear at level 0.
void PartnerViewModel::UpdateCheer(const PtrList<UserPartnerCheer>& cheers) {
    _cheers.clear();
    std::set<int> seen;
    for (const auto& row : tb_PartnerCheer::Objects()) {
        // A cheer has one row per level, and the first one met builds it: rows with ids 4, 4, 5
        // give two cheers.
        if (!seen.insert(row->CheerId).second) continue;
        const auto record = std::find_if(cheers.begin(), cheers.end(),
                                         [&](const auto& c) { return c && c->cheer_id == row->CheerId; });
        if (auto cheer = MakeCheer(row->CheerId, record == cheers.end() ? nullptr : record->get()))
            _cheers.push_back(std::move(cheer));
    }
}

// Renews the cheers named in the list, whichever partner they belong to, and all cheers of the
// given partner. One of that partner's cheers that is not named falls back to level 0 and is no
// longer selected.
void PartnerViewModel::UpdateCheerOf(int partnerIndex, const PtrList<UserPartnerCheer>& cheers) {
    // With nothing held yet there is nothing to renew, so the whole list is built from the table.
    if (_cheers.empty()) {
        UpdateCheer(cheers);
        return;
    }
    for (auto& cheer : _cheers) {
        const auto record = std::find_if(cheers.begin(), cheers.end(),
                                         [&](const auto& c) { return c && c->cheer_id == cheer->CheerId; });
        const bool named = record != cheers.end();
        // An unnamed cheer of another partner says nothing about its state, so it keeps its
        // object.
        if (!named && cheer->PartnerIndex != partnerIndex) continue;
        if (auto renewed = MakeCheer(cheer->CheerId, named ? record->get() : nullptr)) cheer = std::move(renewed);
    }
}

CheerUpService::Handle PartnerViewModel::RequestCheerEnhance(const std::shared_ptr<PartnerCheerDesc>& cheerDesc) {
    auto service = CheerUpService::Spawn();
    service->Context->partner_idx = SelectedIndex();
    // The request names the row of the level to be reached; 0 stands for no next level.
    service->Context->cheer_idx = cheerDesc && cheerDesc->NextItem ? cheerDesc->NextItem->Index : 0;
    if (service->Context->cheer_idx == 0) engine::Log::Error("Cheer upgrade asked without a next level");
    // The materials of the level asked for, whatever the cheer holds when the answer comes.
    const auto paid = cheerDesc ? cheerDesc->Materials : std::vector<PartnerMaterialDesc>{};
    return service->Request(true)->OnSuccess(
        [this, keep = Keep(), cheerDesc, paid](const CheerUpService::ResponseContext& r) {
            int level = 0;
            if (cheerDesc && r.user_cheer) {
                ConsumeMaterials(paid);
                const auto& table = tb_PartnerCheer::Manager;
                level = r.user_cheer->cheer_lv;
                // The object passed in is changed in place, so a screen holding it shows the new
                // level without fetching it again. Its CheerIndex and PartnerIndex stay as they
                // are.
                cheerDesc->CheerLv = level;
                cheerDesc->Item = table.GetItem(r.user_cheer->cheer_id, level);
                cheerDesc->NextItem = table.GetItem(r.user_cheer->cheer_id, level + 1);
                cheerDesc->Selected = r.user_cheer->selected_cheer;
                cheerDesc->Unlocked = level > 0;
                // Replaced by the needs of the level after the new one, which is why the price
                // paid was copied before the request.
                cheerDesc->Materials = MaterialsOf(cheerDesc->NextItem);
            }
            UpdatePlayerFrom(r.player);
            if (r.partner_inven) UpdateItems(*r.partner_inven);
            if (level > 1) Skerry::QX_App::AnalyseTracklet("partner_cheer_reinforce");
        });
}

CheerUseService::Handle PartnerViewModel::RequestChangeCheer(int cheerId) {
    auto service = CheerUseService::Spawn();
    service->Context->cheer_id = cheerId;
    service->Context->partner_idx = SelectedIndex();
    return service->Request(true)->OnSuccess([this, keep = Keep()](const CheerUseService::ResponseContext& r) {
        // Without this return the selection would stay unknown; leaving early keeps the earlier
        // choice marked.
        if (!r.user_cheer) {
            engine::Log::Error("Cheer choice: the answer holds no cheer");
            return;
        }
        // Sets the flag on every cheer of the selected partner, so marking the new one also clears
        // the old one. Cheers of other partners keep their choice.
        for (const auto& cheer : _cheers)
            if (cheer->PartnerIndex == SelectedIndex()) cheer->Selected = cheer->CheerId == r.user_cheer->cheer_id;
    });
}

// The list is new, but its entries are the held objects, so a change made through one reaches the
// view model.
PartnerViewModel::PtrList<PartnerCheerDesc> PartnerViewModel::GetPartnerCheerData() const {
    PtrList<PartnerCheerDesc> found;
    for (const auto& cheer : _cheers)
        if (cheer->PartnerIndex == SelectedIndex()) found.push_back(cheer);
    return found;
}

// The icon comes from the row of the given level, so it can change as the cheer is raised. Null
// when there is no such row.
std::shared_ptr<const engine::Texture2D> PartnerViewModel::GetPartnerCheerTexture(int cheerId, int level) const {
    const auto row = tb_PartnerCheer::Manager.GetItem(cheerId, level);
    if (!row) return nullptr;
    return ResourceHelper::GetPartnerTexture(Skerry::QX_Enum::ePartnerTexture::Cheer, row->CheerIcon, 0);
}

// Pairs of atlas and sprite name: first the selected partner's chosen cheers, then the passives
// above level 0. A cheer must be selected to appear, while a passive counts as soon as it is
// unlocked.
std::vector<PartnerViewModel::BuffSprite> PartnerViewModel::GetBuffSpriteIdList() const {
    std::vector<BuffSprite> icons;
    for (const auto& cheer : GetPartnerCheerData())
        if (cheer->Selected)
            icons.emplace_back(AtlasManager::Instance()->GetAtlas(AtlasManager::AtlasType::PartnerBuff),
                               ResourceHelper::GetPartnerBuffName(cheer->CheerId));
    // The sprite name holds the skill id without the level, so id 12 gives Partner_Passive_12 at
    // each level.
    if (const auto skills = GetPartnerSkill())
        for (const auto& passive : skills->Passive)
            if (passive.Level > 0)
                icons.emplace_back(AtlasManager::Instance()->GetAtlas(AtlasManager::AtlasType::PartnerPassiveSkill),
                                   "Partner_Passive_" + std::to_string(passive.SkillId));
    return icons;
}
