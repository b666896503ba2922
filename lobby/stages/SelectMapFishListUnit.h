#pragma once
// One fish of the stage selection's fish list: boss and predator marks,
// name, rarity, the icon (dark while never caught) and the world record
// with its holder's flag and name, or a dash without one.
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "protocol/records/FishWRPInfo.h"

namespace engine {
class GameObject;
class Image;
class RawImage;
class Text;
} // namespace engine

class SelectMapFishListUnit : public engine::Component {
public:
    static constexpr int kRarityMarks = 5;

    std::shared_ptr<Rivercast::Service::Param::FishWRPInfo> info;
    int count = 0;

    engine::Ref<engine::GameObject> _bossMark;
    engine::Ref<engine::GameObject> _predatorMark;
    engine::Ref<engine::Text> _name;
    std::vector<engine::Ref<engine::GameObject>> _rarity;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::RawImage> _flag;
    engine::Ref<engine::Text> _nickname;
    engine::Ref<engine::Text> _length;

    SelectMapFishListUnit() = default;
    // A copy (a cell made from the template) finds its parts among its own
    // children.
    SelectMapFishListUnit(const SelectMapFishListUnit& other) : engine::Component(other) {}

    void Awake() override { Wire(); }
    // Fills the cell; it may come before the cell wakes (its list hidden).
    void Init(std::shared_ptr<Rivercast::Service::Param::FishWRPInfo> record, int position);

private:
    void Wire();
    bool _wired = false;
};
