#include "events/CollectionViewModel.h"

using Rivercast::Service::CollectionInfoService;

CollectionInfoService::Handle CollectionViewModel::RequestCollectionInfo() {
    // The answer keeps the view model alive, as it is applied even when the
    // container was renewed meanwhile.
    return CollectionInfoService::Spawn()->Request(true)->OnSuccess(
        [this, keep = weak_from_this().lock()](const CollectionInfoService::ResponseContext& reply) {
            _fishWorldRecordList.clear();
            if (reply.fish_wrps) _fishWorldRecordList = *reply.fish_wrps;
            _achievementList.clear();
            if (reply.collections) _achievementList = *reply.collections;
        });
}
