#pragma once
// The login view on the title page. When the start-up loading has finished
// it picks the account without asking (the stored account id as a guest or
// through the sign-in service, else a new guest account on the device id),
// logs in ("/gameRun"), registers a new account when the server does not
// know it ("/user/at/reg" with the nickname "tempName1"), reads the player
// state ("/lobby") and the partners ("/partner/partnerinfoAll") and changes
// to the lobby. On the very first run ("KEY_FIRST_PLAY") it relaunches the
// application once instead.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Button.h"
#include "protocol/services/AccountLobbyServices.h"

#include <functional>
#include <string>

namespace Rivercast {

class TitleViewController;

class CertificationViewController : public engine::Component {
public:
    static constexpr const char* kFirstPlayKey = "KEY_FIRST_PLAY";
    static constexpr const char* kNewAccountNickname = "tempName1";

    engine::Ref<engine::Button> _guestButton, _googleButton, _gameCenterButton, _myAccountButton, _otherAccountButton;
    // The title page, whose withdrawn-account panel shows a 1105 answer.
    engine::Ref<TitleViewController> title;

    // The parts of the lobby answer that belong to features above the login
    // (the inventory, the shop), handed over in the answer's order by what
    // the application installs, since it links those features. A part left
    // unset is skipped.
    struct LobbyAnswerReceivers {
        using Answer = Service::LobbyService::ResponseContext;
        std::function<void(const Answer&)> items;     // after the player
        std::function<void(const Answer&)> fishTanks; // after the items: the kept fish, then the tanks
        std::function<void(const Answer&)> shopLists; // after the tutorial state
        // Once the player state is in: purchases paid at the store but left
        // unsettled by an earlier run are taken up again.
        std::function<void()> resumePayments;
    };
    static void SetLobbyAnswerReceivers(LobbyAnswerReceivers receivers);

    void Awake() override;

    void Open(bool isDebug);
    bool HasAccount() const;
    std::string GetAccount() const;
    static void SaveFirstPlay();
    static bool LoadFirstPlay();
    void GoGuestLogin();
    void OnClickGoogle();
    void OnClickGameCenter() { OnClickGoogle(); }
    void LoginGameServer();
    engine::Routine CoNewAccount(std::string nickname);
    void PopupEditName();
    void RequestLobby();
    void DidOnServerLobby(const Service::LobbyService::ResponseContext& res);
    void RequestPartnerAll();
    void GoLobby();
    void RestartAppForAOS();
    void OnClickGuest();
    void OnClickMyAccount() { LoginGameServer(); }
    void OnClickOtherAccount();

private:
    // The login fields of "/gameRun" and "/user/at/reg".
    template <class Context>
    void FillLogin(Context& context) const;
    std::string _pictureAddress;
};

} // namespace Rivercast
