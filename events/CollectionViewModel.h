#pragma once
// The view model of the fish collection book: one instance in the game's view-model
// container between two installs (Rivercast::GameIoc), made on its first
// lookup with the parameterless constructor.
//
// The book is fetched before the collection page opens (the navigation's
// data pre-request of "Collection_Ui"), which is the first lookup: making the
// model switches the process's formatting culture to Korean for good, so
// dates and numbers read the Korean way from the first opening of the book
// on. Nothing before it (login, lobby) may look the model up.
//
// Sets and fish are found by their index fields; the first match counts.
#include <memory>
#include <string>
#include <vector>

#include "protocol/services/MissionEventServices.h"

class CollectionViewModel : public std::enable_shared_from_this<CollectionViewModel> {
public:
    using FishWRPInfo = Rivercast::Service::Param::FishWRPInfo;
    using FishCollection = Rivercast::Service::Param::FishCollection;

    // Switches the process to the Korean culture ("ko-KR").
    CollectionViewModel();

    // Posts "/clctn" with the loading indicator on; on success both lists are
    // emptied and refilled from the answer. No error callback.
    Rivercast::Service::CollectionInfoService::Handle RequestCollectionInfo();
    // Posts "/clctn/reward" for the set with the loading indicator on; on
    // success the set of that index is replaced in place by the answer's, or
    // the answer's is appended when no set has the index. A failure changes
    // nothing.
    Rivercast::Service::CollectionRewardService::Handle RequestAchievementReward(int collectionIndex);

    // The fish's entry exists and its best length is above 0.
    bool HasFish(int fishIndex) const;
    // The fish's world record and the player's best, or null.
    std::shared_ptr<FishWRPInfo> GetFishInfoWR(int fishIndex) const;
    // The set of that index, or null.
    std::shared_ptr<FishCollection> GetCollection(int collectionIndex) const;
    // The set exists, is complete and not rewarded.
    bool IsReceivableCollectionReward(int collectionIndex) const;
    // The set exists and is rewarded.
    bool IsReceiveCompleteAchievementReward(int collectionIndex) const;
    // The completion date as a short date of the current culture for a set
    // that is complete or rewarded, else "----/--/--".
    std::string GetCollectionCompletedTime(int collectionIndex) const;

    std::vector<std::shared_ptr<FishWRPInfo>> _fishWorldRecordList;
    std::vector<std::shared_ptr<FishCollection>> _achievementList;
};
