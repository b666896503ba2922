#pragma once
// A model's skinned parts, one per slot (the player's hand, rod and reel, a
// partner's body): each part is made from a pooled template whose skinned
// meshes are copied onto the model's skeleton (their bones found by name
// under the model) and the template given back. The copies belong to the
// model and are destroyed when their slot takes another part.
//
// A parts index without a Parts row, or a part whose bones the skeleton
// lacks, is logged and skipped (the missing bones stay empty): bad content
// never takes the figure down.
#include <map>
#include <memory>
#include <vector>

#include "data/tables/tb_Parts.h"
#include "engine/Ref.h"
#include "engine/Texture2D.h"
#include "framework/QX_Enum.h"

namespace engine {
class GameObject;
class Transform;
struct Material;
} // namespace engine

namespace Rivercast {

class PartsSystem {
public:
    using ePartsType = Skerry::QX_Enum::ePartsType;
    struct PartsDesc {
        std::shared_ptr<tb_Parts> Record;
        engine::Ref<engine::GameObject> Instance;
    };

    // A name holding this is a partner part (PartnerParts pool); any other
    // a player part (PlayerParts pool).
    static constexpr const char* kPartnerMark = "NPC";

    std::map<ePartsType, PartsDesc> _partsDict;

    // Puts the part of that index on the model under `parent`; the part
    // already there when its slot holds this index. The part's object is
    // the last skinned mesh copied (null when its template has none, or
    // the index has no row).
    engine::GameObject* Equip(engine::Transform& parent, int partsIndex);
    void Equip(engine::Transform& parent, const std::vector<int>& partsIndexes);
    // Destroys the slot's part; an empty or unknown slot is ignored.
    void DeleteParts(ePartsType slot);
    void DeleteAllParts();
    // The slot's part's first material (the first holding "Reel" for the
    // reel) gets the texture; an empty slot changes nothing.
    void SetTexture(ePartsType slot, std::shared_ptr<const engine::Texture2D> texture);
    // The reel part's materials; empty without a reel part.
    std::vector<std::shared_ptr<engine::Material>> GetReelMeterial() const;
    // The slot's part; null when the slot is empty.
    const PartsDesc* Find(ePartsType slot) const;
};

} // namespace Rivercast
