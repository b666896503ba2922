#pragma once
// A material of a skill, passive skill or cheer level: its icon, how many the
// player holds against how many the level needs (the held count in red while
// short), and a button that opens the material's item detail.
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/ViewNode.h"

namespace engine {
class Button;
class Text;
} // namespace engine

class AtlasImage;

namespace Rivercast {

class PartnerSkillInfoMaterialItemViewController : public engine::Component {
public:
    // The cell's layout: a button holding the icon and the count text.
    static engine::ViewNode Node(const std::string& name);

    engine::Ref<AtlasImage> _imageMaterialIcon;
    engine::Ref<engine::Text> _materialText;
    engine::Ref<engine::Button> _button;

    // The material's item index, the one its detail opens on.
    int itemIndex = 0;

    PartnerSkillInfoMaterialItemViewController() = default;
    // A copy finds its own widgets and binds its own button when it wakes.
    PartnerSkillInfoMaterialItemViewController(const PartnerSkillInfoMaterialItemViewController& other)
        : engine::Component(other), itemIndex(other.itemIndex) {}

    void Awake() override;

    // `isPartnerAtlas`: the material is a partner item (its icon comes from
    // the partner item atlas), else an item of `itemType`. `have` is the
    // count held, `amount` the count needed.
    void Set(int itemType, bool isPartnerAtlas, int spriteIndex, int have, int amount);

    // Opens the item detail on the material, with the plain button set.
    void ButtonImage();

private:
    bool _wired = false;
};

} // namespace Rivercast
