#pragma once
// A partner model's accessories, one per kind of costume (hair, head, face
// ...): pooled objects "NPC_Item_<partner item index>" hung on the bone the
// item row names. Hair sits exactly on its root bone; any other accessory
// keeps the placement it has as it comes out of the pool as its offset from
// its bone. An accessory that swings (spring bones) hands them to the
// model's spring manager as its whole list.
//
// An index without a PartnerItem row, or a bone the skeleton lacks, is
// logged and skipped: bad content never takes the figure down.
#include <map>
#include <memory>
#include <vector>

#include "data/tables/PartnerItemType.h"
#include "data/tables/tb_PartnerItem.h"
#include "engine/Ref.h"
#include "engine/Texture2D.h"

namespace engine {
class Transform;
} // namespace engine

namespace Rivercast {

class AccessoriesSystem {
public:
    struct PartsDesc {
        std::shared_ptr<tb_PartnerItemEx> Record;
        engine::Ref<engine::Transform> Instance;
    };
    static constexpr const char* kNameFormat = "NPC_Item_";

    std::map<PartnerItemType, PartsDesc> _partsDict;

    // The accessory of that partner item on the model under `parent`; the
    // one already worn when its kind holds this index. Null when the row,
    // the bone or the template is missing.
    engine::Transform* Equip(engine::Transform& parent, int accessoriesIndex);
    void Equip(engine::Transform& parent, const std::vector<int>& accessoriesIndexes);
    // The spring manager under the model takes the accessory's spring bones
    // as its list when it has some.
    static void SetSpringBone(engine::Transform& model, engine::Transform& accessory);
    // Back to the pool; an unknown kind is ignored.
    void DeleteAccessories(PartnerItemType type);
    // Every accessory back to the pool.
    void DeleteAllAccessories();
    void SetTexture(PartnerItemType type, std::shared_ptr<const engine::Texture2D> texture);
    const PartsDesc* Find(PartnerItemType type) const;
};

} // namespace Rivercast
