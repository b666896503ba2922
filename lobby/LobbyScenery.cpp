// The lobby scene's dressing: what the lobby page shows behind its widgets.
#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/motion/Camera.h"
#include "fishing/scenery/CharacterTemplates.h"
#include "lobby/LobbySceneController.h"
#include "lobby/RC_NPCLobby.h"
#include "lobby/RC_RodLobby.h"

namespace Rivercast {

namespace {
engine::GameObject* Child(engine::GameObject& parent, const std::string& name, engine::Vector3 at) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform().SetParent(&parent.transform(), false);
    go->transform().SetLocalPosition(at);
    return go;
}

// One slot per partner the content has (70001 to 70003), side by side on
// the deck; the first two move to their own places as they are set up.
constexpr int kPartnerSlots = 3;
} // namespace

void LobbySceneController::BuildScenery(engine::GameObject& root, LobbySceneController& controller) {
    CharacterTemplates::RegisterCostumes();
    engine::GameObject* camera = Child(root, "Main Camera", {0.0f, 1.2f, -3.0f});
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>();
    // Untagged, so the scene's touches and projections keep to the main one.
    engine::Camera* canvasCamera = Child(root, "Canvas Camera", {0.0f, 0.0f, -100.0f})->AddComponent<engine::Camera>();
    canvasCamera->orthographic = true;
    canvasCamera->orthographicSize = kCanvasCameraSize;
    controller.canvasCamera = canvasCamera;
    engine::GameObject* boat = Child(root, "Boat", {0.0f, -0.6f, 1.5f});
    controller.boat = boat->AddComponent<Lobby_Boat>();
    controller.waterRenderer = Child(root, "Water", {0.0f, -0.8f, 0.0f});
    engine::GameObject* deck = Child(*boat, "PartnerDeck", {0.0f, 0.6f, 0.5f});
    controller.npc.clear();
    for (int slot = 0; slot < kPartnerSlots; ++slot) {
        engine::GameObject* figure = Child(*deck, "NPC_" + std::to_string(slot), {1.2f * static_cast<float>(slot), 0.0f, 0.0f});
        controller.npc.emplace_back(figure->AddComponent<RC_NPCLobby>());
    }
    engine::GameObject* hand = Child(*camera, "RodLobby", {0.35f, -0.45f, 0.9f});
    controller.rod = hand->AddComponent<RC_RodLobby>();
}

} // namespace Rivercast
