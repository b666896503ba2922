#pragma once
// The lure on the player's line: it flies out in an arc when cast and, when it
// comes down while the attempt is still casting, splashes into the water and
// puts the line in its in-water state.
#include <memory>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class MeshRenderer;
struct Material;
} // namespace engine

namespace Rivercast {

class RC_InGame_Ui;
class RC_Rod;

class RC_Lure : public engine::Component {
public:
    engine::Ref<engine::MeshRenderer> meshRenderer;
    // The renderer's first material, remembered at the first Init.
    std::shared_ptr<engine::Material> mat;
    // Where the cast went, in the lure's units along z (the fish comes up
    // there at the bite; times 2.5 it is metres).
    float castingDistance = 0.0f;
    engine::Ref<RC_Rod> rod;
    engine::Ref<RC_InGame_Ui> inGame;

    RC_Lure() = default;
    // A pooled copy finds its own renderer.
    RC_Lure(const RC_Lure& other) : engine::Component(other) {}

    void Init(RC_Rod& rod, RC_InGame_Ui& page);
    // Draws the cast distance and sends the lure out on its jump.
    void SetCasting();
    void SetActive(bool isActive);
    engine::Vector3 GetPosition() const;
    // The material's main texture: the equipped lure item's.
    void SetTexture(int itemIndex);

private:
    void OnCastLanded();
};

} // namespace Rivercast
