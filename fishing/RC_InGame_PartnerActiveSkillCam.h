#pragma once
// The camera of the partner's active skill: a camera of its own under the
// fight camera, with an animator that plays the skill's camera move once
// its flag "ActiveSkill" is up. The fight camera starts it
// (QX_Camera::SetPartnerActiveSkillCam); the skill's end switches it off.
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Animator;
class Camera;
} // namespace engine

namespace Rivercast {

class RC_InGame_PartnerActiveSkillCam : public engine::Component {
public:
    static constexpr const char* kActiveSkillFlag = "ActiveSkill";

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Camera> camera;

    RC_InGame_PartnerActiveSkillCam() = default;
    RC_InGame_PartnerActiveSkillCam(const RC_InGame_PartnerActiveSkillCam& other);

    // Takes the animator and the camera from the children when not set.
    void Awake() override;
    // Drops the flag again after the frame's updates. Made after its
    // children, this component's late update follows the animator's step,
    // so the animator sees a raised flag in exactly one step.
    void LateUpdate() override;

    // The camera on and the flag "ActiveSkill" raised for one frame.
    void SetPartnerActiveSkillCam();
    // The camera off.
    void EndPartnerActiveSkillCam();
    // Nothing to set up: the fight camera finds this component.
    void CameraControllerInit() {}
};

} // namespace Rivercast
