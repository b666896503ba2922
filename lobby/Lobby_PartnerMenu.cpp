/*
 * Binds the menu to one partner figure and turns a press of change into a partner change request.
 * SetData comes first, since the press reads the partner from the figure stored there. The
 * coroutine then waits for the request and touches the page's mark and the music only when it
 * succeeded.
 */
#include "lobby/Lobby_PartnerMenu.h"

#include <string>

#include "engine/EnumText.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ViewNode.h"
#include "framework/QX_Enum.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/QX_Sound.h"
#include "framework/screens/ViewParts.h"
#include "lobby/LobbyViewController.h"
#include "lobby/RC_NPCLobby.h"
#include "partners/PartnerViewModel.h"

namespace Rivercast {

void Lobby_PartnerMenu::Awake() {
    if (_wired) return;
    _wired = true;
    engine::GameObject& go = gameObject();
    _talkButton = engine::FindWidget<engine::Button>(go, "_talkButton");
    _changeButton = engine::FindWidget<engine::Button>(go, "_changeButton");
    // The talk button has no action of its own.
    Skerry::OnClick<Lobby_PartnerMenu>(_changeButton.get(), this,
                                       std::function<void(Lobby_PartnerMenu&)>([](Lobby_PartnerMenu& m) { m.OnBtnMenuType(1); }));
}

void Lobby_PartnerMenu::SetActive(bool _isActive) { gameObject().SetActive(_isActive); }

void Lobby_PartnerMenu::SetData(RC_NPCLobby* _npcLobby) {
    npcLobby = _npcLobby;
    const bool other = _npcLobby && _npcLobby->partnerInfo && !_npcLobby->partnerInfo->Selected;
    if (_changeButton) _changeButton->SetInteractable(other);
}

// The selected flag is read again at the press, because the button's state dates from the last
// SetData. With no figure, no partner info or a partner already selected, no request starts.
void Lobby_PartnerMenu::OnBtnMenuType(int _btnType) {
    if (_btnType != 1) return;
    RC_NPCLobby* figure = npcLobby.get();
    if (!figure || !figure->partnerInfo || figure->partnerInfo->Selected) return;
    StartCoroutine(CoChangePartner(figure->partnerInfo->PartnerIndex));
}

// The index is passed by value, so the request and the theme stay with the pressed figure even if
// SetData binds another one during the wait.
engine::Routine Lobby_PartnerMenu::CoChangePartner(int partnerIndex) {
    const auto partners = GameIoc::PartnerViewModel();
    if (!partners) co_return;
    const auto handle = partners->RequestPartnerChange(partnerIndex);
    co_await handle;
    if (!handle->IsSuccess()) co_return;
    if (auto* page = lobby.get()) page->SetPartnerSelectedMark(true);
    auto& desk = Skerry::QX_Sound::Instance();
    desk.JustStopNowBgm();
    // Index 3 gives "BGM_Theme_3". The old music has already been stopped here, so a name that
    // eSound lacks starts no new music.
    const std::string theme = "BGM_Theme_" + std::to_string(partnerIndex);
    if (const auto sound = engine::ParseEnum<Skerry::QX_Enum::eSound>(theme))
        desk.PlayBgm(*sound);
    else
        engine::Log::Warning("Lobby partner menu: no music is named " + theme);
}

} // namespace Rivercast
