#pragma once
// The status view of the profile: the player's 32 abilities (level row,
// equipment and set bonus) with the partners' shares added: the status of
// all partners (a later entry of a type replaces an earlier one), the
// selected partner's passive skills and its first selected cheer. A row is
// shown only while its value is above 0; the rows are made at the first Set
// of a popup instance and updated afterwards.
#include <array>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine

class MyProfileStatusScrollItemViewController : public engine::Component {
public:
    MyProfileStatusScrollItemViewController() = default;
    // A copy of the list's template finds its own widgets when it wakes.
    MyProfileStatusScrollItemViewController(const MyProfileStatusScrollItemViewController& other)
        : engine::Component(other) {}

    engine::Ref<engine::Text> nameText, valueText;

    void Awake() override;
    void Set(const std::string& name, const std::string& value);
};

class MyProfileStatusViewController : public engine::Component {
public:
    MyProfileStatusViewController() = default;
    MyProfileStatusViewController(const MyProfileStatusViewController& other) : engine::Component(other) {}

    engine::Ref<engine::GameObject> grid, itemTemplate;
    std::vector<engine::Ref<MyProfileStatusScrollItemViewController>> rows; // by ability type - 1
    std::array<float, 33> partnerBaseAbility{};
    std::array<float, 33> partnerBuffAbility{};

    void Awake() override;
    void Set();
    // The value shown for an ability type (1..32), partners' shares included.
    float TotalOf(int abilityType) const;
};
