#pragma once
// What the room's popups share: the figure's animation request, the partner's voice lines by name, and the gift box the
// partner holds in her right hand after a gift.
#include <memory>
#include <string>

#include "engine/Ref.h"
#include "framework/QX_Enum.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace Rivercast {

// The room's figure plays that animation.
void RequestPartnerAnimation(Skerry::QX_Enum::eNpcAniValue value);
// The selected partner's index; 0 without one.
int SelectedPartnerIndex();
// Plays the voice line `format` ("VC_Gift_1_{0}") of the selected partner as
// an effect. A partner without that line (no sound of the name) is logged
// and nothing plays. Returns whether it played.
bool PlayPartnerVoice(const std::string& format);

// The gift box in the partner's hand: "PresentBox_S" (the gift popup) or
// "PresentBox_L" (the bag) from the PartnerAccessories pool, on the bone
// "DM_Arm_Right_Hand" of the selected partner's model, placed per partner
// (70001 and 70002; no box for another partner). The partner's animation
// shows it (its START event) and takes it away (FINISH); the owner's close
// takes it away at once.
class PartnerHandBox {
public:
    enum class Size { Small, Large };
    static constexpr const char* kHandBone = "DM_Arm_Right_Hand";

    explicit PartnerHandBox(Size size) : size_(size), held_(std::make_shared<engine::Ref<engine::Transform>>()) {}

    // The animation event keys of the box for that partner (START, FINISH);
    // empty for a partner without a box.
    static std::string StartKey(Size size, int partnerIndex);
    static std::string FinishKey(Size size, int partnerIndex);
    // The box templates, once per process.
    static void RegisterTemplates();

    // The START and FINISH handlers of both partners, on the selected
    // partner's model: removed first, since the model keeps the first
    // handler of a key.
    void RegisterEvents();
    void RemoveEvents();
    // The box under the hand: shown at once or hidden until START. Any box
    // held before goes back first. Nothing for another partner or a model
    // without the bone (logged).
    void Spawn(bool shown);
    void Enable();
    void Despawn();
    engine::Transform* Held() const { return held_->get(); }

private:
    Size size_;
    // Shared with the event handlers, which may outlive the owner on a model.
    std::shared_ptr<engine::Ref<engine::Transform>> held_;
};

} // namespace Rivercast
