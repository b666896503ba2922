// The partners' fish bowls: the row for the player's level, the fill ratio
// of the selected partner's selected bowl, and the bowl requests.
#include "engine/Log.h"
#include "framework/QX_App.h"
#include "framework/QX_DataManager.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/QX_Localization.h"
#include "items/InventoryViewModel.h"
#include "player/PlayerData.h"
#include "player/PlayerViewModel.h"
#include "partners/PartnerViewModel.h"

#include <algorithm>

using namespace Rivercast::Service;

namespace {

// Without player data the level counts as 1, so bowls can still be built before the player is
// loaded.
int PlayerLevel() {
    const auto& data = Skerry::QX_DataManager::Instance().playerData;
    return data ? data->PlayerLevel().Value() : 1;
}

// Below the last row's top level, the row whose range holds the level; at or
// above it, the last row.
std::shared_ptr<tb_PartnerFishBowl> RowFor(int fishBowlId, int level) {
    // Null when the table has no row for the bowl, so callers test the result. The last row is the
    // one latest in table order, which relies on a bowl's rows standing in ascending level order.
    const auto& table = tb_PartnerFishBowl::Manager;
    const auto last = table.LastWhere([&](const auto& r) { return r.FishBowlId == fishBowlId; });
    // With ranges 1-10 and 11-20, level 20 or 25 returns the last row here, while level 7 goes on
    // to the range search. Testing last first also guards the read of LvMax.
    if (!last || level >= last->LvMax) return last;
    auto row = table.FirstWhere(
        [&](const auto& r) { return r.FishBowlId == fishBowlId && r.LvMin <= level && level <= r.LvMax; });
    // Reached when the level lies below the first range or in a gap between two ranges.
    if (!row) {
        engine::Log::Error("Fish bowl " + std::to_string(fishBowlId) + ": no row for level " + std::to_string(level) +
                           "; the last row is used");
        return last;
    }
    return row;
}

// Both sides are cast, as integer division would turn 3 of 10 into 0 instead of 0.3. A target of
// zero or less gives 0. The result is not capped: 15 of 10 gives 1.5.
float Ratio(int point, int target) { return target > 0 ? static_cast<float>(point) / static_cast<float>(target) : 0.0f; }

} // namespace

// Builds a new bowl and leaves _fishBowls alone; the caller stores it. The level is passed in so
// that a loop over many bowls prices them all by one reading of it.
std::shared_ptr<PartnerFishBowlDesc> PartnerViewModel::MakeFishBowl(int fishBowlId, int partnerIndex, int point,
                                                                    bool selected, int playerLevel) const {
    auto row = RowFor(fishBowlId, playerLevel);
    if (!row) {
        engine::Log::Error("Fish bowl " + std::to_string(fishBowlId) + ": no row; skipped");
        return nullptr;
    }
    // Logged only: the bowl is still built, and Ratio then gives 0.
    if (row->CondFishPoint <= 0) engine::Log::Error("Fish bowl row " + std::to_string(row->Index) + ": no point target");
    auto bowl = std::make_shared<PartnerFishBowlDesc>();
    bowl->FishBowlId = fishBowlId;
    bowl->PartnerIndex = partnerIndex;
    bowl->Point = point;
    bowl->MaxPoint = row->CondFishPoint;
    bowl->PointNormalize.SetValue(Ratio(point, row->CondFishPoint));
    bowl->Selected.SetValue(selected);
    // The move comes last because it empties row, which the lines above still read.
    bowl->Item = std::move(row);
    return bowl;
}

// Appends without looking for a bowl already held, so a repeated record would add a second entry.
// Records without a table row are left out, which keeps null out of _fishBowls; the other methods
// dereference its entries untested.
void PartnerViewModel::AddFishbowles(const PtrList<UserPartnerFishBowl>& fishBowls) {
    const int level = PlayerLevel();
    for (const auto& record : fishBowls)
        if (record)
            if (auto bowl = MakeFishBowl(record->fish_bowl_id, record->partner_idx, record->cur_point,
                                         record->selected, level))
                _fishBowls.push_back(std::move(bowl));
    RefreshFishbowlPointNormalize();
}

// Copies the ratio of the selected partner's selected bowl into the view model's own observable
// value. Call it after a change to points, targets or selection. When there is no such bowl, the
// value stays as it was.
void PartnerViewModel::RefreshFishbowlPointNormalize() {
    if (const auto bowl = GetFishBowlByPartnerIndex())
        _selectedFishbowlPointNormalize.SetValue(bowl->PointNormalize.Value());
}

// Picks the rows anew for the current level while points and selection carry over. If the target
// grows from 60 to 100, a bowl with 30 points goes from 0.5 to 0.3. A bowl whose row can't be
// found keeps its old object.
void PartnerViewModel::CheckLevelUpFishbowles() {
    const int level = PlayerLevel();
    // New objects: a holder of an old bowl fetches it again.
    for (auto& bowl : _fishBowls)
        if (auto renewed = MakeFishBowl(bowl->FishBowlId, bowl->PartnerIndex, bowl->Point, bowl->Selected.Value(), level))
            bowl = std::move(renewed);
    RefreshFishbowlPointNormalize();
}

// Edits the held object in place, so holders of the pointer see the new points, unlike after
// CheckLevelUpFishbowles. Bowl id and partner together form the key.
void PartnerViewModel::ReplaceFishbowl(const UserPartnerFishBowl& fishBowl) {
    const auto it = std::find_if(_fishBowls.begin(), _fishBowls.end(), [&](const auto& b) {
        return b->FishBowlId == fishBowl.fish_bowl_id && b->PartnerIndex == fishBowl.partner_idx;
    });
    if (it == _fishBowls.end()) {
        engine::Log::Error("Fish bowl " + std::to_string(fishBowl.fish_bowl_id) + " of partner " +
                           std::to_string(fishBowl.partner_idx) + " is not held; skipped");
        return;
    }
    auto& bowl = **it;
    bowl.Point = fishBowl.cur_point;
    // The row is not chosen again here: Item stays the one MakeFishBowl picked, and a new level
    // reaches it through CheckLevelUpFishbowles.
    bowl.MaxPoint = bowl.Item->CondFishPoint;
    bowl.PointNormalize.SetValue(Ratio(bowl.Point, bowl.MaxPoint));
    bowl.Selected.SetValue(fishBowl.selected);
    RefreshFishbowlPointNormalize();
}

PartnerViewModel::PtrList<PartnerFishBowlDesc> PartnerViewModel::GetFishBowls() const {
    PtrList<PartnerFishBowlDesc> found;
    for (const auto& bowl : _fishBowls)
        if (bowl->PartnerIndex == SelectedIndex()) found.push_back(bowl);
    return found;
}

// The partner is compared too, as an id alone does not tell apart the bowls of different partners.
std::shared_ptr<PartnerFishBowlDesc> PartnerViewModel::GetFishBowlById(int fishBowlId) const {
    for (const auto& bowl : _fishBowls)
        if (bowl->PartnerIndex == SelectedIndex() && bowl->FishBowlId == fishBowlId) return bowl;
    return nullptr;
}

// Without an index it looks at the selected partner and gives null if there is none. A given index
// works with no partner selected. Null also means that the partner has no bowl marked as selected.
std::shared_ptr<PartnerFishBowlDesc> PartnerViewModel::GetFishBowlByPartnerIndex(std::optional<int> partnerIndex) const {
    if (!partnerIndex && !_selectedPartner) return nullptr;
    const int partner = partnerIndex.value_or(SelectedIndex());
    for (const auto& bowl : _fishBowls)
        if (bowl->PartnerIndex == partner && bowl->Selected.Value()) return bowl;
    return nullptr;
}

std::string PartnerViewModel::GetFishBowlName() const {
    const auto bowl = GetFishBowlByPartnerIndex();
    // The name goes by the row's Index, not by FishBowlId, so the level rows of one bowl can have
    // different names.
    return bowl ? Skerry::QX_Localization::Instance().GetFishbowlName(bowl->Item->Index) : std::string();
}

PartenrFishBowlChangeService::Handle PartnerViewModel::RequestChangeFishBowl(int fishBowlId) {
    auto service = PartenrFishBowlChangeService::Spawn();
    service->Context->fishbowl_id = fishBowlId;
    service->Context->partner_idx = SelectedIndex();
    // The answer may hold both the bowl given up and the one taken. Between the two records both
    // or neither can be marked as selected; the ratio is right once the last one is applied, since
    // each ReplaceFishbowl refreshes it.
    return service->Request()->OnSuccess([this, keep = Keep()](const PartenrFishBowlChangeService::ResponseContext& r) {
        for (const auto& record : r.user_fishbowl.value_or(PtrList<UserPartnerFishBowl>{}))
            if (record) ReplaceFishbowl(*record);
    });
}

PartnerFishBowlRewardService::Handle PartnerViewModel::RequestFishBowlGift(int fishBowlId) {
    auto service = PartnerFishBowlRewardService::Spawn();
    service->Context->fishbowl_id = fishBowlId;
    service->Context->partner_idx = SelectedIndex();
    return service->Request(true)->OnSuccess(
        [this, keep = Keep()](const PartnerFishBowlRewardService::ResponseContext& r) {
            // Each part of the answer is optional and applied on its own, so a missing one does
            // not hold back the rest.
            if (r.player) Rivercast::GameIoc::PlayerViewModel()->UpdatePlayer(*r.player);
            if (r.drop_items) Rivercast::GameIoc::InventoryViewModel()->UpdateItems(*r.drop_items, 1);
            AddItems(r.drop_partner_invens.value_or(PtrList<PartnerInven>{}), true);
            // The points left after the gift are taken from the answer, not worked out here.
            if (r.user_fishbowl) ReplaceFishbowl(*r.user_fishbowl);
            Skerry::QX_App::AnalyseTracklet("partner_fishbowl_reward");
        });
}
