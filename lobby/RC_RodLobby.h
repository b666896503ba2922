#pragma once
// The player's hand in the lobby: the rod figure's base body with the hand
// only (no rod or reel), holding a wine glass and wearing the watch the
// player chose. It does nothing in a scene that does not show it
// (IsRodShow). The figure and the glass are made once; each Init (at every
// display of the lobby page) subscribes to the watch choice afresh, ending
// the subscription it replaces, and disabling the hand ends it too.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/reactive/Disposable.h"

namespace engine {
class Animator;
class GameObject;
class Transform;
} // namespace engine

class LobbyViewController;

namespace Rivercast {

class PlayerCharacterSystem;

class RC_RodLobby : public engine::Component {
public:
    static constexpr const char* kWineGlass = "WineGlass";

    engine::Ref<LobbyViewController> lobby;
    bool IsRodShow = true;
    engine::Ref<PlayerCharacterSystem> _playerCharacterSystem;
    engine::Ref<engine::GameObject> playerObj;
    engine::Ref<engine::Animator> rodAni;
    engine::Ref<engine::Transform> wineGlass;
    engine::Ref<engine::Transform> watch;
    engine::Disposable watchDispose;

    RC_RodLobby() = default;
    RC_RodLobby(const RC_RodLobby& other) : engine::Component(other), IsRodShow(other.IsRodShow) {}

    void Init(LobbyViewController& page);
    // The previous watch back to its pool, "watch_<index>" on the wrist.
    void SetWatch(int watchIndex);
    void SetActiveWineGlass(bool shown);
    void RodAniPlay(int value);

    void OnDisable() override;
    void OnDestroy() override;
};

} // namespace Rivercast
