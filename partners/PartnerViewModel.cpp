// The partners, the selection and its reactive values, names and the
// partner change.
#include "partners/PartnerViewModel.h"

#include "data/tables/tb_PartnerStatus.h"
#include "engine/Log.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/QX_Localization.h"
#include "player/PlayerViewModel.h"

#include <algorithm>

using namespace Rivercast::Service;

// Turns a server record into the form held here. It needs two table rows, the partner's own and
// the status row for exactly this level. When either is missing it logs which one and returns
// null, so each caller must test the result before storing it.
std::shared_ptr<PartnerDesc> PartnerViewModel::MakePartnerDesc(const Partner& partner, bool isNew) const {
    auto row = tb_Partner::Manager.GetItemByIndex(partner.partner_idx);
    auto status = tb_PartnerStatus::Manager.GetItem(partner.partner_idx, partner.level);
    if (!row || !status) {
        engine::Log::Error("Partner " + std::to_string(partner.partner_idx) + " at level " +
                           std::to_string(partner.level) + ": no " + (row ? "status" : "partner") +
                           " row; the record is skipped");
        return nullptr;
    }
    auto desc = std::make_shared<PartnerDesc>();
    desc->PartnerIndex = partner.partner_idx;
    desc->Exp = partner.exp;
    desc->Level = partner.level;
    desc->Selected = partner.selected;
    desc->NickName = partner.name.value_or("");
    desc->NameCheck = partner.name_check;
    desc->IsNew = isNew;
    desc->Item = std::move(row);
    // The status row's Exp is the span of this one level, the same figure SetSelectedPartner
    // divides by; it is not a running total.
    desc->MaxExp = status->Exp;
    return desc;
}

std::shared_ptr<PartnerDesc> PartnerViewModel::FindPartner(int partnerIndex) const {
    const auto it = std::find_if(_partners.begin(), _partners.end(),
                                 [&](const auto& p) { return p->PartnerIndex == partnerIndex; });
    return it == _partners.end() ? nullptr : *it;
}

// Rebuilds the whole list with new objects, so a PartnerDesc pointer taken earlier no longer
// follows the model, and all new marks are gone. Null records and records without table rows are
// left out.
void PartnerViewModel::UpdatePartnerList(const PtrList<Partner>& partners) {
    _partners.clear();
    for (const auto& partner : partners)
        if (partner)
            if (auto desc = MakePartnerDesc(*partner, false)) _partners.push_back(std::move(desc));
    if (_partners.empty()) engine::Log::Error("Partners: the server's list holds no usable partner");
    SetSelectedPartner();
}

// Updates one owned partner in its present place in the list. A partner that is not held is not
// added here; ReplacePartner does that.
void PartnerViewModel::UpdatePartnerInfo(const Partner& partner) {
    const auto it = std::find_if(_partners.begin(), _partners.end(),
                                 [&](const auto& p) { return p->PartnerIndex == partner.partner_idx; });
    if (it == _partners.end()) {
        engine::Log::Error("Partner " + std::to_string(partner.partner_idx) + " is not owned; its record is skipped");
        return;
    }
    // If the tables lack a row for the new record, the old description stays as it was.
    if (auto desc = MakePartnerDesc(partner, false)) *it = std::move(desc);
    SetSelectedPartner();
}

void PartnerViewModel::ReplacePartner(const Partner& newPartner, bool isNew) {
    // Built before anything is erased, so a record that cannot be built leaves the list untouched.
    auto desc = MakePartnerDesc(newPartner, isNew);
    if (!desc) return;
    std::erase_if(_partners, [&](const auto& p) { return p->PartnerIndex == newPartner.partner_idx; });
    // The renewed partner goes to the end, unlike in UpdatePartnerInfo. The list order counts,
    // because SetSelectedPartner takes the first flagged record and falls back to the front one.
    _partners.push_back(std::move(desc));
    SetSelectedPartner();
}

// Must run after every change to _partners: _selectedPartner shares an object with that list and
// would otherwise point to a replaced description.
void PartnerViewModel::SetSelectedPartner() {
    const auto it = std::find_if(_partners.begin(), _partners.end(), [](const auto& p) { return p->Selected; });
    _selectedPartner = it != _partners.end() ? *it : (_partners.empty() ? nullptr : _partners.front());
    // With no partner held the selection is null, and the reactive values keep what they last
    // showed.
    if (!_selectedPartner) return;

    const auto& partner = *_selectedPartner;
    const auto row = tb_PartnerStatus::Manager.GetItem(partner.PartnerIndex, partner.Level);
    const int maxLevel = tb_PartnerStatus::Manager.GetMaxLevel(partner.PartnerIndex); // a row exists: built
    // Exp counts from the partner's start, TotalExp is what the level begins at. With Exp 150,
    // TotalExp 100 and a row Exp of 200, 50 of 200 gives 25 percent.
    const int withinLevel = partner.Exp - row->TotalExp;
    float percent = row->Exp > 0 ? static_cast<float>(withinLevel) / static_cast<float>(row->Exp) * 100.0f : 0.0f;
    // At the highest level a filled bar stays at 100. This also covers a last row whose Exp is 0:
    // the division is skipped and gives 0, then withinLevel >= 0 lifts it to 100.
    if (partner.Level == maxLevel && withinLevel >= row->Exp) percent = 100.0f;
    // Set before the level, so a subscriber to the level that reads the percentage finds the new
    // one.
    _selectedPartnerExp.SetValue(percent);
    _selectedPartnerLevel.SetValue(partner.Level);
}

PartnerViewModel::PtrList<PartnerDesc> PartnerViewModel::GetPartners() const {
    // Sorts a copy of the pointers, since the order of _partners itself decides the fallback
    // selection. The descriptions are shared with the model.
    auto sorted = _partners;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a->PartnerIndex < b->PartnerIndex; });
    return sorted;
}

int PartnerViewModel::GetPartnerLevel(std::optional<int> partnerIndex) const {
    // Without an argument this looks up the selected partner, or index 0 when nothing is selected.
    const auto partner = FindPartner(partnerIndex.value_or(SelectedIndex()));
    return partner ? partner->Level : 0;
}

bool PartnerViewModel::IshavePartnerCheck(int partnerIndex) const { return FindPartner(partnerIndex) != nullptr; }

std::string PartnerViewModel::GetPartnerName() const {
    return _selectedPartner ? _selectedPartner->NickName : std::string();
}

// The localized name from the text table, for example key "PartnerName_3" for index 3. The
// overload without an argument gives the player's own nickname, which can be empty.
std::string PartnerViewModel::GetPartnerName(int partnerIndex) const {
    return Skerry::QX_Localization::Instance().GetText("PartnerName_" + std::to_string(partnerIndex),
                                                       Skerry::eTextCategory::Partner);
}

// Changes only the local description, which the list shares; no request is sent, and the next
// server record for this partner overwrites it.
void PartnerViewModel::SetPartnerName(const std::string& nickName) {
    if (_selectedPartner) _selectedPartner->NickName = nickName;
}

std::string PartnerViewModel::GetRoomTitle() const {
    return Skerry::QX_Localization::Instance().GetText("Room_Title", Skerry::eTextCategory::Partner);
}

PartnerNameChangeService::Handle PartnerViewModel::RequestChangeName(const std::string& nickname, int partnerIdx) {
    auto service = PartnerNameChangeService::Spawn();
    service->Context->change_name = nickname;
    service->Context->partner_idx = partnerIdx;
    return service->Request(true)->OnSuccess([this, keep = Keep()](const PartnerNameChangeService::ResponseContext& r) {
        // The coral of a rename arrives with the player record, before the
        // partner's new name.
        if (r.player) Rivercast::GameIoc::PlayerViewModel()->UpdatePlayer(*r.player);
        if (r.partner_status) UpdatePartnerInfo(*r.partner_status);
    });
}

ChangePartnerService::Handle PartnerViewModel::RequestPartnerChange(int partnerIndex) {
    auto service = ChangePartnerService::Spawn();
    // "item_idx" goes as the pooled record holds it; the server reads only
    // the partner.
    service->Context->partner_idx = partnerIndex;
    return service->Request(true)->OnSuccess([this, keep = Keep()](const ChangePartnerService::ResponseContext& r) {
        // A missing list leaves the partners as they are, whereas an empty one would clear them.
        if (!r.parner_info) {
            engine::Log::Error("Partner change: the answer holds no partner list");
            return;
        }
        UpdatePartnerList(*r.parner_info);
        // Runs after the list update, because the ratio follows the newly selected partner.
        RefreshFishbowlPointNormalize();
    });
}

std::shared_ptr<PartnerSkillDesc> PartnerViewModel::GetSkillDesc(int partnerIndex) const {
    const auto it = _skillDescs.find(partnerIndex);
    return it == _skillDescs.end() ? nullptr : it->second;
}

std::shared_ptr<PartnerSkillDesc> PartnerViewModel::GetPartnerSkill() const {
    return _selectedPartner ? GetSkillDesc(_selectedPartner->PartnerIndex) : nullptr;
}

ReadPartnerInfoAllService::Handle PartnerViewModel::RequestPartnerRoom() {
    return ReadPartnerInfoAllService::Spawn()->Request(true)->OnSuccess(
        [this, keep = Keep()](const ReadPartnerInfoAllService::ResponseContext& r) {
            // Skills are built for the partners already held, and the bowl
            // ratio needs the selected partner: the order matters.
            UpdatePartnerList(r.partner_status.value_or(PtrList<Partner>{}));
            UpdateItems(r.partner_inven.value_or(PtrList<PartnerInven>{}));
            UpdateSkill(r.user_skill.value_or(PtrList<UserPartnerSkill>{}));
            UpdateCostume(r.user_costume.value_or(PtrList<Costume>{}));
            // A repeated load must start without the earlier bowls. RequestUnlockPartner calls
            // AddFishbowles without this clear, to keep those already held.
            _fishBowls.clear();
            AddFishbowles(r.user_fishbowl.value_or(PtrList<UserPartnerFishBowl>{}));
            UpdateCheer(r.user_cheer.value_or(PtrList<UserPartnerCheer>{}));
        });
}
