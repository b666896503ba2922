#pragma once
// The view model of the fish tanks and their fish: one instance in the game's view-model
// container between two installs (Rivercast::GameIoc), made on its first
// lookup with the parameterless constructor.
//
// So far it keeps what the fishing scene and the lobby ask of it: the
// server's tank records, whether one of them has a free slot, and whether a
// kept fish is fully grown (no kept fish is held yet).
#include <memory>
#include <optional>
#include <vector>

#include "protocol/records/Aquarium.h"

class FishTankViewModel {
public:
    using Aquarium = Rivercast::Service::Param::Aquarium;

    FishTankViewModel() = default;

    // Applies the server's tank records (null entries are skipped).
    void UpdateFishTanks(const std::vector<std::shared_ptr<Aquarium>>& tanks) {
        fishTanks.emplace();
        for (const auto& tank : tanks)
            if (tank) fishTanks->push_back(*tank);
    }
    // True when a tank has a free slot. Before any tank record has come the
    // client cannot tell, and the cast is not refused for it (the server
    // keeps the tanks).
    bool CheckExistEmptyFishTank() const {
        if (!fishTanks) return true;
        for (const Aquarium& tank : *fishTanks)
            if (tank.cur_count < tank.slot_count) return true;
        return false;
    }

    // A kept fish is fully grown (the lobby's fish tank badge).
    bool IsExistMaxGrowthFishForFishTank() const { return false; }

private:
    std::optional<std::vector<Aquarium>> fishTanks;
};
