/*
 * Keeps the server's fish records and collection sets in two lists and answers the book's
 * questions from them. RequestCollectionInfo fills both lists and RequestAchievementReward renews
 * a single set, each once its answer succeeds. The queries read nothing but these lists, so they
 * find nothing while the lists are empty. They share the lookups GetFishInfoWR and GetCollection,
 * which step over null entries.
 */
#include "events/CollectionViewModel.h"

#include "framework/CultureInfo.h"
#include "protocol/records/ProtocolExtension.h"

using Rivercast::Service::CollectionInfoService;
using Rivercast::Service::CollectionRewardService;

CollectionViewModel::CollectionViewModel() { sys::CultureInfo::SetCurrent("ko-KR"); }

CollectionInfoService::Handle CollectionViewModel::RequestCollectionInfo() {
    // The answer keeps the view model alive, as it is applied even when the
    // container was renewed meanwhile.
    return CollectionInfoService::Spawn()->Request(true)->OnSuccess(
        [this, keep = weak_from_this().lock()](const CollectionInfoService::ResponseContext& reply) {
            // Cleared before the check, so an answer that lacks a list leaves it empty instead of
            // keeping the previous entries.
            _fishWorldRecordList.clear();
            if (reply.fish_wrps) _fishWorldRecordList = *reply.fish_wrps;
            _achievementList.clear();
            if (reply.collections) _achievementList = *reply.collections;
        });
}

CollectionRewardService::Handle CollectionViewModel::RequestAchievementReward(int collectionIndex) {
    auto service = CollectionRewardService::Spawn();
    service->Context->collection_idx = collectionIndex;
    return service->Request(true)->OnSuccess(
        [this, keep = weak_from_this().lock(), collectionIndex](const CollectionRewardService::ResponseContext& reply) {
            if (!reply.collection) return; // nothing to put in place
            for (auto& set : _achievementList)
                if (set && set->index == collectionIndex) {
                    // Swaps the list's pointer, not the set's contents: a caller still holding the
                    // earlier result of GetCollection must look the set up again to see the new
                    // state.
                    set = reply.collection;
                    return;
                }
            _achievementList.push_back(reply.collection);
        });
}

bool CollectionViewModel::HasFish(int fishIndex) const {
    const auto entry = GetFishInfoWR(fishIndex);
    // An entry alone is not enough: with a player_max_length of 0 the record exists but the fish
    // does not count as owned.
    return entry && entry->player_max_length > 0;
}

std::shared_ptr<CollectionViewModel::FishWRPInfo> CollectionViewModel::GetFishInfoWR(int fishIndex) const {
    for (const auto& entry : _fishWorldRecordList)
        if (entry && entry->fish_idx == fishIndex) return entry;
    return nullptr;
}

std::shared_ptr<CollectionViewModel::FishCollection> CollectionViewModel::GetCollection(int collectionIndex) const {
    for (const auto& set : _achievementList)
        if (set && set->index == collectionIndex) return set;
    return nullptr;
}

bool CollectionViewModel::IsReceivableCollectionReward(int collectionIndex) const {
    const auto set = GetCollection(collectionIndex);
    return set && set->complete && !set->rewarded;
}

bool CollectionViewModel::IsReceiveCompleteAchievementReward(int collectionIndex) const {
    const auto set = GetCollection(collectionIndex);
    return set && set->rewarded;
}

std::string CollectionViewModel::GetCollectionCompletedTime(int collectionIndex) const {
    const auto set = GetCollection(collectionIndex);
    // Either flag is enough, so a rewarded set shows its date even if complete is not set.
    if (!set || !(set->rewarded || set->complete)) return "----/--/--";
    return Rivercast::Service::ProtocolExtension::GetCompletedDate(*set);
}
