#pragma once
// One fishing frame in one order, whatever order the objects were made in.
//
// The fight's actors read each other within a frame (the fish reads the
// tension gauge's fill and last rise, the fish panel reads the fish, the rod
// reads the line), and the fish is spawned long after the gauges, so the
// engine's creation order would decide what they see. Instead the fishing
// page runs their per-frame work itself, in this order, and then its own:
//
//   fish, predator fish, tension gauge, cast gauge, fish panel, rod, page.
//
// An actor implements IInGameFrameActor, takes its slot when it is bound to
// the page (RC_InGame_Ui::SetFrameActor) and declares no Update of its own.
// The page calls FrameUpdate exactly when the engine would call an Update:
// once the actor has started, while it is enabled on an active object.
// LateUpdate and FixedUpdate stay the engine's (the camera easing and the
// touch mark's fade are late updates; the bite marks and the cast readout
// run on physics steps); their order among themselves does not matter.
namespace Rivercast {

enum class eInGameFrameOrder : int { Fish = 0, PredatorFish, Tension, Cast, FishInfo, Rod, Count };

class IInGameFrameActor {
public:
    // This frame's work; engine::Time reads as in an Update.
    virtual void FrameUpdate() = 0;

protected:
    ~IInGameFrameActor() = default;
};

} // namespace Rivercast
