#pragma once
// A fish's jump: at creation it takes the tween of the built-in resource
// named after its jump type ("SmallFishJumpEase", "MiddleFishJumpEase",
// "BigFishJumpEase") onto its own object; Jump restarts it unless it plays.
// A jump type without its resource is an error in the engine log, and the
// fish then does not jump.
#include "engine/Component.h"
#include "engine/EnumText.h"
#include "engine/Ref.h"
#include "engine/motion/TweenAnimation.h"

enum class eFishJumpType { SmallFishJumpEase = 0, MiddleFishJumpEase = 1, BigFishJumpEase = 2 };

RC_ENUM_TEXT(eFishJumpType, {eFishJumpType::SmallFishJumpEase, "SmallFishJumpEase"},
             {eFishJumpType::MiddleFishJumpEase, "MiddleFishJumpEase"},
             {eFishJumpType::BigFishJumpEase, "BigFishJumpEase"});

class QX_FishJump : public engine::Component {
public:
    int easeID = 0; // an eFishJumpType
    engine::Ref<engine::TweenAnimation> FishAni;

    void Awake() override;
    void Jump();
};
