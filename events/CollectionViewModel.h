#pragma once
// The view model of the fish collection book: one instance in the game's view-model
// container between two installs (Rivercast::GameIoc), made on its first
// lookup with the parameterless constructor.
//
// The book is fetched before the collection page opens (the navigation's
// data pre-request of "Collection_Ui").
#include "protocol/services/MissionEventServices.h"

#include <memory>
#include <vector>

class CollectionViewModel : public std::enable_shared_from_this<CollectionViewModel> {
public:
    CollectionViewModel() = default;

    // Posts "/clctn" with the loading indicator on; on success both lists are
    // emptied and refilled from the answer. No error callback.
    Rivercast::Service::CollectionInfoService::Handle RequestCollectionInfo();

    std::vector<std::shared_ptr<Rivercast::Service::Param::FishWRPInfo>> _fishWorldRecordList;
    std::vector<std::shared_ptr<Rivercast::Service::Param::FishCollection>> _achievementList;
};
