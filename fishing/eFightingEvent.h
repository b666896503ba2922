#pragma once
// The interruptions of a fight (the runaway brake and the dormant fever
// phase) and the brake's result. Shared by the page, the fish, the rod and
// the partner figure.
#include "engine/EnumText.h"

namespace Rivercast {

enum class eFightingEvent : int {
    None = 0,
    Fever_notice = 1,
    Fever_start = 2,
    Fever_result = 3,
    Fever_end = 4,
    RunAway_warning = 5,
    RunAway_start = 6,
    RunAway_pinMove = 7,
    RunAway_pinStop = 8,
    RunAway_brake_npcAni = 9,
    RunAway_brake_arrow = 10,
    RunAway_brake = 11,
    RunAway_end = 12,
};

enum class eBrakeResult : int { Miss = 0, Good = 1, Perfect = 2 };

} // namespace Rivercast

RC_ENUM_TEXT(Rivercast::eFightingEvent,
    {Rivercast::eFightingEvent::None, "None"},
    {Rivercast::eFightingEvent::Fever_notice, "Fever_notice"},
    {Rivercast::eFightingEvent::Fever_start, "Fever_start"},
    {Rivercast::eFightingEvent::Fever_result, "Fever_result"},
    {Rivercast::eFightingEvent::Fever_end, "Fever_end"},
    {Rivercast::eFightingEvent::RunAway_warning, "RunAway_warning"},
    {Rivercast::eFightingEvent::RunAway_start, "RunAway_start"},
    {Rivercast::eFightingEvent::RunAway_pinMove, "RunAway_pinMove"},
    {Rivercast::eFightingEvent::RunAway_pinStop, "RunAway_pinStop"},
    {Rivercast::eFightingEvent::RunAway_brake_npcAni, "RunAway_brake_npcAni"},
    {Rivercast::eFightingEvent::RunAway_brake_arrow, "RunAway_brake_arrow"},
    {Rivercast::eFightingEvent::RunAway_brake, "RunAway_brake"},
    {Rivercast::eFightingEvent::RunAway_end, "RunAway_end"});

RC_ENUM_TEXT(Rivercast::eBrakeResult,
    {Rivercast::eBrakeResult::Miss, "Miss"},
    {Rivercast::eBrakeResult::Good, "Good"},
    {Rivercast::eBrakeResult::Perfect, "Perfect"});
