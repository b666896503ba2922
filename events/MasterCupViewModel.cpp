/*
 * Fetches the master cup schedules and swaps them in on success; an answer without schedules
 * leaves the list empty.
 */
#include "events/MasterCupViewModel.h"

using Rivercast::Service::MastercupInfoService;

MastercupInfoService::Handle MasterCupViewModel::RequestMasterCupInfo() {
    return MastercupInfoService::Spawn()->Request(false)->OnSuccess(
        [this, keep = weak_from_this().lock()](const MastercupInfoService::ResponseContext& reply) {
            schedules.clear();
            if (reply.mastercup_schedules) schedules = *reply.mastercup_schedules;
        });
}
