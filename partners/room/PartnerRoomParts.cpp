/*
 * Serves whichever partner is selected at the time of the call: the index, the model, the hand
 * bone and the animation observer are looked up afresh, and the one thing kept is the held box.
 * That box comes from a pool and its handle sits in a shared cell that the animation handlers hold
 * too. Spawn fills the cell, Enable or the START event shows the box, and FINISH or Despawn gives
 * it back and empties the cell.
 */
#include "partners/room/PartnerRoomParts.h"

#include <array>

#include "engine/GameObject.h"
#include "engine/EnumText.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/reactive/MessageBroker.h"
#include "engine/ui/ViewNode.h"
#include "fishing/scenery/CharacterManager.h"
#include "framework/NetFormat.h"
#include "framework/screens/AnimationEventObserver.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/QX_PoolManager.h"
#include "framework/screens/QX_Sound.h"
#include "partners/PartnerMessages.h"
#include "partners/PartnerViewModel.h"
#include "partners/screens/Partner3DObjectViewController.h"

namespace Rivercast {

using Pool = Skerry::QX_PoolManager;

namespace {

// Position and Euler angles in the space of the hand bone, not of the room.
struct Placement {
    engine::Vector3 position;
    engine::Vector3 rotation;
};

// Where the box sits in each partner's hand.
std::optional<Placement> PlacementOf(PartnerHandBox::Size size, int partnerIndex) {
    const bool small = size == PartnerHandBox::Size::Small;
    if (partnerIndex == 70001)
        return small ? Placement{{-0.029f, -0.149f, 0.066f}, {-170.216f, -86.432f, 6.632f}}
                     : Placement{{0.07f, -0.072f, 0.215f}, {-173.561f, -77.272f, 2.944f}};
    if (partnerIndex == 70002)
        return small ? Placement{{-0.002f, 0.162f, -0.019f}, {2.317f, 97.01f, 20.039f}}
                     : Placement{{0.02f, 0.085f, -0.146f}, {3.216f, 83.902f, 15.548f}};
    // Another partner, or index 0 when none is selected, has no placement, and Spawn then stops
    // without a box.
    return std::nullopt;
}

// Covers the same two partners as PlacementOf. A further partner with a box needs an entry in
// both, and in the partner lists of RegisterEvents and RemoveEvents.
const char* PrefixOf(int partnerIndex) {
    if (partnerIndex == 70001) return "QUENNA";
    if (partnerIndex == 70002) return "LIRABEL";
    return nullptr;
}

// One name with three uses: the end of the template path, the name asked of the pool and the
// middle of the event keys.
const char* BoxName(PartnerHandBox::Size size) {
    return size == PartnerHandBox::Size::Small ? "PresentBox_S" : "PresentBox_L";
}

CharacterSystem* SelectedModel() {
    const int index = SelectedPartnerIndex();
    return index == 0 ? nullptr : CharacterManager::Instance().GetCharaterAncherTrans(index);
}

// Adds the observer where there is none, so without a model the answer is null. The model's base
// object is preferred, with the model's own object as the fallback.
Skerry::AnimationEventObserver* ObserverOf(CharacterSystem* model) {
    if (!model) return nullptr;
    engine::GameObject* base = model->BaseObject();
    if (!base) base = &model->gameObject();
    return base->GetOrAddComponent<Skerry::AnimationEventObserver>();
}

} // namespace

void RequestPartnerAnimation(Skerry::QX_Enum::eNpcAniValue value) {
    engine::MessageBroker::Default().Publish(Partner3DObjectViewController::ChangeAnimationMessage{value});
}

int SelectedPartnerIndex() {
    const auto partners = GameIoc::PartnerViewModel();
    const auto selected = partners ? partners->GetSelectedPartner() : nullptr;
    return selected ? selected->PartnerIndex : 0;
}

bool PlayPartnerVoice(const std::string& format) {
    // "VC_Gift_1_{0}" for partner 70001 becomes "VC_Gift_1_70001", which must be the name of an
    // eSound value. Without a selected partner the number put in is 0.
    const std::string name = sys::Format(format, SelectedPartnerIndex());
    const auto sound = engine::ParseEnum<Skerry::QX_Enum::eSound>(name);
    if (!sound) {
        engine::Log::Error("the partner has no voice line " + name + ": nothing plays");
        return false;
    }
    Skerry::QX_Sound::Instance().PlayEffect(*sound);
    return true;
}

// ---- the hand box ----

std::string PartnerHandBox::StartKey(Size size, int partnerIndex) {
    // For example "QUENNA_PresentBox_S_START" for the small box of 70001; the animation's event
    // has to carry exactly this text.
    const char* prefix = PrefixOf(partnerIndex);
    return prefix ? std::string(prefix) + "_" + BoxName(size) + "_START" : std::string();
}

std::string PartnerHandBox::FinishKey(Size size, int partnerIndex) {
    const char* prefix = PrefixOf(partnerIndex);
    return prefix ? std::string(prefix) + "_" + BoxName(size) + "_FINISH" : std::string();
}

void PartnerHandBox::RegisterTemplates() {
    for (const auto size : {Size::Small, Size::Large}) {
        const std::string name = BoxName(size);
        // The name is captured by value because the builder outlives this loop.
        engine::Resources::RegisterTemplate("Blueprints/0_Pool/Partner/Accessories/" + name,
                                            [name](engine::GameObject& root) { engine::ViewNode(name).BuildRoot(root); });
    }
}

void PartnerHandBox::RegisterEvents() {
    RemoveEvents();
    auto* observer = ObserverOf(SelectedModel());
    if (!observer) return;
    // The handlers copy the shared cell and read it when the event fires, so a box spawned after
    // registering is found as well.
    const auto held = held_;
    for (const int partner : {70001, 70002}) {
        observer->Register(StartKey(size_, partner), [held] {
            if (auto* box = held->get()) box->gameObject().SetActive(true);
        });
        // Emptying the cell after the return keeps a later Despawn from giving the same box back
        // twice.
        observer->Register(FinishKey(size_, partner), [held] {
            if (auto* box = held->get())
                if (auto* pools = Pool::Instance()) pools->DeSpawn(Pool::ePoolMgrCategory::PartnerAccessories, box, 0);
            *held = nullptr;
        });
    }
}

// Acts on the model selected now, so handlers put on a model come off it while its partner is
// still the selected one.
void PartnerHandBox::RemoveEvents() {
    auto* observer = ObserverOf(SelectedModel());
    if (!observer) return;
    for (const int partner : {70001, 70002}) {
        observer->Unregister(StartKey(size_, partner));
        observer->Unregister(FinishKey(size_, partner));
    }
}

void PartnerHandBox::Spawn(bool shown) {
    // Runs before the placement check, so the old box goes back even when the new partner gets
    // none.
    Despawn();
    const int partner = SelectedPartnerIndex();
    const auto placement = PlacementOf(size_, partner);
    if (!placement) return;
    CharacterSystem* model = SelectedModel();
    engine::GameObject* hand = model ? engine::FindChild(model->gameObject(), kHandBone) : nullptr;
    if (!hand) {
        engine::Log::Error(sys::Format("the model of partner {0} has no {1}: no gift box is held", partner, kHandBone));
        return;
    }
    auto* pools = Pool::Instance();
    engine::Transform* box =
        pools ? pools->SpawnAccessories(Pool::ePoolMgrCategory::PartnerAccessories, BoxName(size_), true) : nullptr;
    if (!box) return;
    box->gameObject().SetActive(shown);
    box->SetParent(&hand->transform(), false);
    // Set after the parenting, since the values are relative to the hand. A pooled box may still
    // carry another partner's placement, so position, rotation and scale are all written each
    // time.
    box->SetLocalPosition(placement->position);
    box->SetLocalEulerAngles(placement->rotation);
    box->SetLocalScale(engine::Vector3::one());
    *held_ = box;
}

void PartnerHandBox::Enable() {
    if (auto* box = held_->get()) box->gameObject().SetActive(true);
}

// Harmless without a held box. The cell is emptied even when there is no pool manager to take the
// box.
void PartnerHandBox::Despawn() {
    if (auto* box = held_->get())
        if (auto* pools = Pool::Instance()) pools->DeSpawn(Pool::ePoolMgrCategory::PartnerAccessories, box, 0);
    *held_ = nullptr;
}

} // namespace Rivercast
