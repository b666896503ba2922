#pragma once
// The player's character model in a scene. The fishing scene holds only the
// rod-and-reel model in front of the camera: it is loaded from the template
// "Blueprints/0_Pool/Player/RodAndReel_<mesh type>" and dressed with the
// equipped rod and reel (their item indexes are what it shows).
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}

namespace Rivercast {

class PlayerCharacterSystem : public engine::Component {
public:
    static constexpr const char* kModelFolder = "Blueprints/0_Pool/Player/";

    engine::Ref<engine::GameObject> rodAndReelObject;
    int meshType = 0;
    // The equipped items the model wears (0 while none is equipped).
    int rodItemIndex = 0;
    int reelItemIndex = 0;

    // Makes the rod-and-reel model of the mesh type under this object (once;
    // later calls give the same model). Null, with an error line, when the
    // content has no such model.
    engine::GameObject* LoadRodAndReel(int meshType, int baseBodyId, int rodPartsType, int reelPartsType);
    // Puts on the parts of the mesh type (then the equipped rod and reel when
    // asked to refresh).
    void ExchangePlayerParts(int meshType, bool isRefresh);
    // Re-dresses the model with the equipped rod and reel.
    void RefreshRodAndReel();
};

} // namespace Rivercast
