#pragma once
// The hooked fish's arithmetic, apart from the scene: how far the fish moves
// in a frame, the depth coordinate of a distance, the camera target's speed
// factor, the pull of a dead fish and the base damage of a line hit. The fish
// component gathers the inputs each frame and applies the results; kept here
// as plain functions so that every band and guard can be checked on its own.
#include <array>
#include <vector>

namespace Rivercast::FishRules {

// Everything one frame's distance change depends on.
struct DistanceInput {
    bool pressing = false;       // the reel is held
    bool holds = false;          // runaway, fever phase, stun while released, hold event while pressed
    bool groggyReel = false;     // a dead fish after the groggy delay
    bool dead = false;
    bool fixedRun = false;       // tutorial (but chapter 3) and the damage contest: the run speed by band
    float nowDistance = 0.0f;
    float maxDistance = 0.0f;    // the line length
    float nowHp = 0.0f;
    float maxHp = 0.0f;
    float dragLength = 0.0f;     // player DragLength
    float elasticity = 0.0f;     // player Elasticity
    float globalDrag = 0.0f;     // DRAG_LENGTH
    float globalTensionDrag = 0.0f; // TENSION_VALUE_FOR_FISH_DRAG
    float tensionUp = 0.0f;      // the gauge's rise in its last reeling frame
    float moveSpeed = 0.0f;      // fish MoveSpeed
    float dex = 0.0f;            // fish Dex
    float elasticityDec = 0.0f;  // fish ElasticityDec
    std::array<float, 6> urc{};  // URC_1 .. URC_6
    float dt = 0.0f;
};

// The change of the distance in this frame (metres; negative pulls in). A
// reeling frame's pull is per frame, a run is per second (times dt).
float DistanceChange(const DistanceInput& in);

// The share of the line length per second that a groggy fish is reeled in at,
// by how far out it is (percent of the line length).
float GroggyPullRate(float percentOfLine);

// The run speed of the tutorial and the damage contest, by distance band.
float FixedRunSpeed(float nowDistance, const std::array<float, 6>& urc);

// The depth coordinate of a distance: d / 2.5 up to 100 m, (d + 100) / 5
// beyond (both give 40 at 100 m).
float DepthForDistance(float distance);

// The camera fighting target's speed factor by distance.
float CameraTargetFactor(float distance);

// The base damage of a line hit; unclamped (0 or negative when the fish's
// defence is above the attack).
float NormalDamage(float atk, float fishDp, float fishDpPer, float damageInc, float fishDamageDec);

// The hit chance threshold on 0..100: (accuracy - evasion + 1) x 100.
float HitThreshold(float accuracyRate, float evasionRate);

// One frame of the damage lines against the tension gauge's fill. `next` is
// the next line above the tension, `checked` the last line that hit (-1 when
// none); both are updated. Pressed: the line at `next` is crossed when the
// fill reaches its rate; the line that hit last is stepped over without a hit
// (no line hits twice in a row). Released: `next` steps down one line per
// frame while the fill is below the line under it; `checked` stays.
enum class LineStep { None, SteppedDown, SteppedOver, Hit };
LineStep StepDamageLines(bool pressing, float fill, const std::vector<float>& rates, int& next, int& checked);

} // namespace Rivercast::FishRules
