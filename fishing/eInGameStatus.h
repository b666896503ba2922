/*
 * Numbers the states of a fishing attempt and the timed steps that move it along, and gives both a
 * text form. The status values are ordered as well as distinct: the rod compares them as a range,
 * so inserting or renumbering a state can change behaviour elsewhere. The text tables at the end
 * are separate lists that have to be kept in step with the enums by hand.
 */
#pragma once
// The states of one fishing attempt and the page's timed steps. Shared by the
// fishing page, the fish, the rod, the partner figure and the widgets.
#include "engine/EnumText.h"

namespace Rivercast {

enum class eInGameStatus : int {
    // Below the first real state; the rod holds this value until its first SetStatus.
    None = -1,
    Fishing_Prepare_Delay = 0,
    Fishing_Sunglasses_Give = 1,
    Fishing_Sunglasses = 2,
    Fishing_Sunglasses_Info = 3,
    // Lower end of the range in which RC_Rod::UpdateLine hangs the lure below the tip. A state
    // numbered between this one and Cast_ready joins that behaviour without further code.
    Fishing_Hifive = 4,
    Fishing_Hifive_1 = 5,
    Fishing_Hifive_2 = 6,
    Fishing_Hifive_3 = 7,
    Fishing_Hifive_end = 8,
    // Upper end of the hanging range. The rod also returns to its starting pose here: gauge home,
    // roll cleared, model and line visible.
    Cast_ready = 9,
    Cast_pinMove = 10,
    Casting = 11,
    // The rod ties the line's end to the lure in every frame of this state.
    Bite_ready = 12,
    Bite_action = 13,
    Biting = 14,
    // The rod does its per-frame fight work in this state alone: tug animation, gauge shake and
    // turning towards the fish.
    Fighting = 15,
    Fish_catch = 16,
    // This state and Fail hang the lure again too, but the rod tests them by name because they lie
    // outside the range 4 to 9.
    Fish_escape = 17,
    Fail = 18,
    // The rod hides its model, line and readout on entering this state.
    Landing = 19,
    Predation = 20,
    // Given to the partner figure only; the page's own status never takes it.
    Partner_View = 21,
};

// What a timed step does when its wait is over (RC_InGame_Ui::SetStepTask).
enum class eStepTaskType : int {
    // Steps are numbered independently of the states they lead to: InvokeCastReady is 8 while
    // Cast_ready is 9, so a step must not be cast to a status.
    InvokeFishingPrepareDelay = 0,
    InvokeFishing_Sunglasses_Give = 1,
    InvokeFishing_Sunglasses = 2,
    InvokeFishing_Sunglasses_Info = 3,
    InvokeFishingHiFive_1 = 4,
    InvokeFishingHiFive_2 = 5,
    InvokeFishingHiFive_3 = 6,
    InvokeFishingHiFive_end = 7,
    InvokeCastReady = 8,
    // RC_Rod::InvokeBiteReady requests this step from the page with a delay of its caller's
    // choosing.
    InvokeSetBiteReady = 9,
    InvokeSetBiteAction = 10,
    InvokeCameraStrikeMoveComplete = 11,
    InvokeCompleteFeverResult = 12,
    InvokeCompleteRunAwayWarning = 13,
    InvokeCompleteRunAwayStart = 14,
    InvokeCompleteRunAwayPinStop = 15,
    InvokeCompleteRunAwayBrakeNpcAni = 16,
    InvokeHideWhiteFadeEffect = 17,
    InvokeSetBiting = 18,
    InvokeCameraPredationMoveComplete = 19,
    InvokeCompletePredationAni = 20,
};

// The partner view of the cast (the camera on the partner and back).
enum class eInGamePartnerViewStatus : int { Cast_Ready = 0, Moving_View = 1, Partner_View = 2 };

} // namespace Rivercast

// A new state needs a row here as well as its enumerator.
RC_ENUM_TEXT(Rivercast::eInGameStatus,
    {Rivercast::eInGameStatus::None, "None"},
    {Rivercast::eInGameStatus::Fishing_Prepare_Delay, "Fishing_Prepare_Delay"},
    {Rivercast::eInGameStatus::Fishing_Sunglasses_Give, "Fishing_Sunglasses_Give"},
    {Rivercast::eInGameStatus::Fishing_Sunglasses, "Fishing_Sunglasses"},
    {Rivercast::eInGameStatus::Fishing_Sunglasses_Info, "Fishing_Sunglasses_Info"},
    {Rivercast::eInGameStatus::Fishing_Hifive, "Fishing_Hifive"},
    {Rivercast::eInGameStatus::Fishing_Hifive_1, "Fishing_Hifive_1"},
    {Rivercast::eInGameStatus::Fishing_Hifive_2, "Fishing_Hifive_2"},
    {Rivercast::eInGameStatus::Fishing_Hifive_3, "Fishing_Hifive_3"},
    {Rivercast::eInGameStatus::Fishing_Hifive_end, "Fishing_Hifive_end"},
    {Rivercast::eInGameStatus::Cast_ready, "Cast_ready"},
    {Rivercast::eInGameStatus::Cast_pinMove, "Cast_pinMove"},
    {Rivercast::eInGameStatus::Casting, "Casting"},
    {Rivercast::eInGameStatus::Bite_ready, "Bite_ready"},
    {Rivercast::eInGameStatus::Bite_action, "Bite_action"},
    {Rivercast::eInGameStatus::Biting, "Biting"},
    {Rivercast::eInGameStatus::Fighting, "Fighting"},
    {Rivercast::eInGameStatus::Fish_catch, "Fish_catch"},
    {Rivercast::eInGameStatus::Fish_escape, "Fish_escape"},
    {Rivercast::eInGameStatus::Fail, "Fail"},
    {Rivercast::eInGameStatus::Landing, "Landing"},
    {Rivercast::eInGameStatus::Predation, "Predation"},
    {Rivercast::eInGameStatus::Partner_View, "Partner_View"});

// The texts repeat the enumerators letter for letter, including "HiFive" here against "Hifive" in
// the states, so a text from one table does not fit the other.
RC_ENUM_TEXT(Rivercast::eStepTaskType,
    {Rivercast::eStepTaskType::InvokeFishingPrepareDelay, "InvokeFishingPrepareDelay"},
    {Rivercast::eStepTaskType::InvokeFishing_Sunglasses_Give, "InvokeFishing_Sunglasses_Give"},
    {Rivercast::eStepTaskType::InvokeFishing_Sunglasses, "InvokeFishing_Sunglasses"},
    {Rivercast::eStepTaskType::InvokeFishing_Sunglasses_Info, "InvokeFishing_Sunglasses_Info"},
    {Rivercast::eStepTaskType::InvokeFishingHiFive_1, "InvokeFishingHiFive_1"},
    {Rivercast::eStepTaskType::InvokeFishingHiFive_2, "InvokeFishingHiFive_2"},
    {Rivercast::eStepTaskType::InvokeFishingHiFive_3, "InvokeFishingHiFive_3"},
    {Rivercast::eStepTaskType::InvokeFishingHiFive_end, "InvokeFishingHiFive_end"},
    {Rivercast::eStepTaskType::InvokeCastReady, "InvokeCastReady"},
    {Rivercast::eStepTaskType::InvokeSetBiteReady, "InvokeSetBiteReady"},
    {Rivercast::eStepTaskType::InvokeSetBiteAction, "InvokeSetBiteAction"},
    {Rivercast::eStepTaskType::InvokeCameraStrikeMoveComplete, "InvokeCameraStrikeMoveComplete"},
    {Rivercast::eStepTaskType::InvokeCompleteFeverResult, "InvokeCompleteFeverResult"},
    {Rivercast::eStepTaskType::InvokeCompleteRunAwayWarning, "InvokeCompleteRunAwayWarning"},
    {Rivercast::eStepTaskType::InvokeCompleteRunAwayStart, "InvokeCompleteRunAwayStart"},
    {Rivercast::eStepTaskType::InvokeCompleteRunAwayPinStop, "InvokeCompleteRunAwayPinStop"},
    {Rivercast::eStepTaskType::InvokeCompleteRunAwayBrakeNpcAni, "InvokeCompleteRunAwayBrakeNpcAni"},
    {Rivercast::eStepTaskType::InvokeHideWhiteFadeEffect, "InvokeHideWhiteFadeEffect"},
    {Rivercast::eStepTaskType::InvokeSetBiting, "InvokeSetBiting"},
    {Rivercast::eStepTaskType::InvokeCameraPredationMoveComplete, "InvokeCameraPredationMoveComplete"},
    {Rivercast::eStepTaskType::InvokeCompletePredationAni, "InvokeCompletePredationAni"});
