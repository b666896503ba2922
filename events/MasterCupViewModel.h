#pragma once
// The view model of the master cup tournament: one instance in the game's view-model
// container between two installs (Rivercast::GameIoc), made on its first
// lookup with the parameterless constructor.
//
// So far it holds what the lobby asks of it: the schedules of the last
// "/mastercup" answer.
#include <memory>
#include <vector>

#include "protocol/services/RankingMailServices.h"

class MasterCupViewModel : public std::enable_shared_from_this<MasterCupViewModel> {
public:
    MasterCupViewModel() = default;

    // Posts "/mastercup" (no loading indicator: the lobby asks it in the
    // background); on success the schedules are replaced. No error callback.
    Rivercast::Service::MastercupInfoService::Handle RequestMasterCupInfo();

    std::vector<std::shared_ptr<Rivercast::Service::Param::MasterCupSchedule>> schedules;
};
