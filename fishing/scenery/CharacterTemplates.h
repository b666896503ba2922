#pragma once
// The character templates of the pools, registered with the resources: the
// partner base models "Partner_<index>" (a skeleton whose bones carry the
// accessory bone names, a spring manager, an animator whose states are named
// like the partner animation values and which the lobby's values reach
// through "NPC_Action"), the partner bodies "NPC_Body_<clothes index>" (a
// skinned mesh bound to the skeleton's bones, with the "NPC_Skin" and
// "NPC_Item" materials), the accessories "NPC_Item_<partner item index>"
// (hair with spring bones), and the player's parts: the hand, the rods and
// the reels (skinned meshes on the figure's guides, the reel's with its
// "Reel" and "Lines" materials). The player's base body is the fishing
// scene's (it carries the reel readout), registered there.
#include <memory>
#include <string>

namespace engine {
struct AnimatorController;
}

namespace Rivercast {

class CharacterTemplates {
public:
    static constexpr const char* kPlayerPartsFolder = "Blueprints/0_Pool/Player/Parts/";
    static constexpr const char* kPartnerPartsFolder = "Blueprints/0_Pool/Partner/Parts/";
    static constexpr const char* kPartnerAccessoriesFolder = "Blueprints/0_Pool/Partner/Accessories/";
    // The base body of the player's figure (the Parts row 10000).
    static constexpr const char* kPlayerBase = "RodAndReel_101";

    // The partner bases and the player's parts; again after the resources
    // were renewed.
    static void Register();
    // The bodies and accessories of the PartnerItem rows, once the tables
    // are loaded (the scenes that show partners call it as they are built).
    static void RegisterCostumes();
    // The partner's animator controller: a state per partner animation value
    // (named like it) and the lobby's transitions on "NPC_Action".
    static std::shared_ptr<const engine::AnimatorController> PartnerController();
};

} // namespace Rivercast
