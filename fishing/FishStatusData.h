#pragma once
// The status effects on the hooked fish (bleeding, stun, slow, weak), one
// slot per kind. One record for the process, in the data manager.
//
// So far it holds what the fish model asks of it: whether a kind runs, and
// the reset at a new fish and at its death. Rolling, damage and durations
// come with the status effects themselves.
#include <array>

#include "engine/EnumText.h"

namespace Rivercast {

enum class eFishStatusType : int { None = 0, Bleeding = 1, Stun = 2, Slow = 3, Weak = 4, MAX = 5 };

class FishStatusData {
public:
    static constexpr std::size_t kSlots = static_cast<std::size_t>(eFishStatusType::MAX);

    // Per kind (slot 0 unused): the running status's effect row index, 0 = none.
    std::array<int, kSlots> statusList{};
    std::array<int, kSlots> statusDamage{};
    std::array<float, kSlots> checkStatusTime{};
    std::array<float, kSlots> flowStatusTime{};
    std::array<float, kSlots> maxStatusTime{};

    void InitFishStatus();
    void InitFishStatus(eFishStatusType kind);
    // False for None, MAX and anything outside the kinds.
    bool IsPlayFishStatusType(eFishStatusType kind) const;
};

} // namespace Rivercast

RC_ENUM_TEXT(Rivercast::eFishStatusType, {Rivercast::eFishStatusType::None, "None"}, {Rivercast::eFishStatusType::Bleeding, "Bleeding"},
    {Rivercast::eFishStatusType::Stun, "Stun"}, {Rivercast::eFishStatusType::Slow, "Slow"}, {Rivercast::eFishStatusType::Weak, "Weak"},
    {Rivercast::eFishStatusType::MAX, "MAX"});
