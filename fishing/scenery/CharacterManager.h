#pragma once
// The partner models of the process. A model is an object "Character_<index>"
// under the manager holding a CharacterSystem: its base model (the Parts row
// of the partner index, a skeleton with an animator, from the PartnerParts
// pool), its body (the Parts row of the equipped clothes, re-bound onto the
// skeleton) and its accessories (hung on the bones the PartnerItem rows
// name). It is made the first time it is asked for and kept (parked,
// inactive, under the manager) between uses; every hand-out dresses it in the
// partner's current costumes. The manager lives across scene changes, and
// the login forgets every model before the lobby opens, so a new account
// never shows the last one's.
#include <map>
#include <memory>
#include <vector>

#include "data/tables/PartnerItemType.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Texture2D.h"
#include "fishing/scenery/AccessoriesSystem.h"
#include "fishing/scenery/PartsSystem.h"
#include "framework/QX_Enum.h"
#include "framework/SceneBehaviourSingleton.h"

namespace engine {
class Animator;
class GameObject;
struct Material;
} // namespace engine

namespace Rivercast {

// One model: its base object, its skinned parts and accessories.
class CharacterSystem : public engine::Component {
public:
    using ePartsType = Skerry::QX_Enum::ePartsType;
    static constexpr const char* kBodyFallbackPrefix = "Body_";

    int partnerIndex = 0;
    engine::Ref<engine::GameObject> baseObject;
    engine::Ref<engine::GameObject> bodyObject;
    engine::Ref<engine::Animator> animator;
    PartsSystem _partsSystem;
    AccessoriesSystem _accessoriesSystem;

    CharacterSystem() = default;
    CharacterSystem(const CharacterSystem& other) : engine::Component(other) {}

    engine::GameObject* BaseObject() const { return baseObject.get(); }
    engine::GameObject* BodyObject() const { return bodyObject.get(); }

    // Loads the base model of that Parts row from the PartnerParts pool (the
    // last one back to its pool, every part removed, the animator re-bound).
    // Null, logged, when the row or the template is missing.
    engine::GameObject* CharacterLoad_NPC(Skerry::QX_Enum::eCharacterType type, int baseBodyId);
    engine::GameObject* ExchangeParts(int partsIndex);
    // The body of that clothes index ("Body_<index>" under the model when the
    // part gives none), its x angle kept, its skin and dress textured.
    void ExchangeBody(int partnerIndex, int bodyIndex);
    engine::Transform* ExchangeAccessories(int accessoriesIndex);
    void DeleteParts(ePartsType slot) { _partsSystem.DeleteParts(slot); }
    void DeleteAllParts() { _partsSystem.DeleteAllParts(); }
    void DeleteAccessories(PartnerItemType type) { _accessoriesSystem.DeleteAccessories(type); }
    void SetTextureParts(ePartsType slot, std::shared_ptr<const engine::Texture2D> texture) {
        _partsSystem.SetTexture(slot, std::move(texture));
    }
    void SetTextureAccessories(PartnerItemType type, std::shared_ptr<const engine::Texture2D> texture) {
        _accessoriesSystem.SetTexture(type, std::move(texture));
    }
    std::vector<std::shared_ptr<engine::Material>> GetReelPartsMeterial() const { return _partsSystem.GetReelMeterial(); }
    // The first material holding "NPC_Skin" / "NPC_Item" gets the partner's
    // skin / the clothes' dress texture.
    static void SetTexturePartnerBodySkin(int partnerIndex, const std::vector<std::shared_ptr<engine::Material>>& materials);
    static void SetTexturePartnerBodyDress(int bodyIndex, const std::vector<std::shared_ptr<engine::Material>>& materials);

protected:
    // Loads the base model from the pool: shared by the partner and the
    // player's figure.
    engine::GameObject* LoadBase(int baseBodyId, int poolCategory);
};

class CharacterManager : public Skerry::SceneBehaviourSingleton<CharacterManager> {
public:
    // The process's manager, made on first use.
    static CharacterManager& Instance() { return *SceneBehaviourSingleton::Instance(); }

    // The partner's model, active and dressed in the partner's equipped
    // costumes; null (logged) when the content has no base model for it.
    CharacterSystem* GetCharacter(int partnerIndex);
    CharacterSystem* CreateCharacter(int partnerIndex);
    // The model already made for that partner; null when there is none yet.
    CharacterSystem* GetCharaterAncherTrans(int partnerIndex) const;
    // Parks the model under the manager (local reset), inactive.
    void ReleaseCharacter(CharacterSystem* model);
    // Forgets (and removes) every loaded model.
    void ClearCharacterDict();

private:
    std::map<int, engine::Ref<CharacterSystem>> _characterDict;
};

} // namespace Rivercast
