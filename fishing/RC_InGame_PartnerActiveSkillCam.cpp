/*
 * Pairs a dedicated camera with a short animator pulse: starting enables the camera and raises the
 * flag, the next LateUpdate lowers it, and ending only disables the camera.
 */
#include "fishing/RC_InGame_PartnerActiveSkillCam.h"

#include "engine/GameObject.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Camera.h"

namespace Rivercast {

RC_InGame_PartnerActiveSkillCam::RC_InGame_PartnerActiveSkillCam(const RC_InGame_PartnerActiveSkillCam& other)
    : engine::Component(other) {}

void RC_InGame_PartnerActiveSkillCam::Awake() {
    if (!animator) animator = GetComponentInChildren<engine::Animator>(true);
    if (!camera) camera = GetComponentInChildren<engine::Camera>(true);
}

void RC_InGame_PartnerActiveSkillCam::LateUpdate() {
    if (animator) animator->SetBool(kActiveSkillFlag, false);
}

void RC_InGame_PartnerActiveSkillCam::SetPartnerActiveSkillCam() {
    if (camera) camera->SetEnabled(true);
    if (animator) animator->SetBool(kActiveSkillFlag, true);
}

void RC_InGame_PartnerActiveSkillCam::EndPartnerActiveSkillCam() {
    // The flag needs no reset here, since LateUpdate lowers it in each frame it runs.
    if (camera) camera->SetEnabled(false);
}

} // namespace Rivercast
