#pragma once
// The small menu the lobby shows over a touched partner figure that is not
// the selected partner: talk (no action yet) and change, which makes that
// figure's partner the selected one and switches to her theme.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class Button;
}

class LobbyViewController;

namespace Rivercast {

class RC_NPCLobby;

class Lobby_PartnerMenu : public engine::Component {
public:
    engine::Ref<LobbyViewController> lobby;
    engine::Ref<engine::Button> _talkButton, _changeButton;
    engine::Ref<RC_NPCLobby> npcLobby;

    Lobby_PartnerMenu() = default;
    Lobby_PartnerMenu(const Lobby_PartnerMenu& other) : engine::Component(other) {}

    void Awake() override;
    void SetActive(bool _isActive);
    // The menu belongs to that figure now; change is open only over a
    // partner that is not the selected one.
    void SetData(RC_NPCLobby* _npcLobby);
    // 1: change.
    void OnBtnMenuType(int _btnType);
    engine::Routine CoChangePartner(int partnerIndex);

private:
    bool _wired = false;
};

} // namespace Rivercast
