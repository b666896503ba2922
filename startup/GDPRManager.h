#pragma once
// The privacy-consent scene. At a first start a player whose network country
// is one of the 31 of the consent list (the EU states with GB, IS, NO and LI)
// sees the consent panel; everyone else (and whoever agreed before) goes on
// to the title, the agreement stored as given. Opened from the options it
// shows the privacy panel again and is the only place to withdraw and delete
// the account.
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/SceneController.h"
#include "lobby/EUCountry.h"
#include "protocol/WaitForResponse.h"

#include <memory>
#include <string>
#include <string_view>

namespace Rivercast {

class GDPRManager : public Skerry::SceneController {
public:
    static constexpr const char* kAgreeKey = "privacypolicy";
    static constexpr const char* kRemovalPhrase = "Remove my account";

    engine::Ref<engine::GameObject> _bg;
    engine::Ref<engine::GameObject> _PrivacyPolicy;
    engine::Ref<engine::GameObject> _PreferencesPrivacyPolicy;
    engine::Ref<engine::GameObject> _AppQuitNotice;
    engine::Ref<engine::GameObject> _AccountRemove;
    engine::Ref<engine::InputField> accountFild;
    engine::Ref<engine::Button> accountRemovalBtn;
    engine::Ref<engine::GameObject> _Loading, _AOSLoading, _IOSLoading;
    inline static bool m_bAgree = false;
    bool m_isAccountRemoval = false;

    // The consent decision.
    void Start() override;
    // The back key (released) for the first active panel, and the removal
    // button's state.
    void Update() override;

    static bool LoadAgree();
    static bool LocalCheckEU(std::string_view code) { return IsEUCountryCode(code); }
    void PlayGame();

    void OnReadAndAgree();
    void OnDisAgree();
    void NoticeYes();
    void NoticeNoButton();
    void NoAccountRemoveButton();
    void AccountRemove();
    void LearnMore() {}
    void OnQuit();

private:
    static void Show(engine::Ref<engine::GameObject>& panel, bool shown);
    static bool Active(const engine::Ref<engine::GameObject>& panel);
    void BackToLobby();
    // The withdrawal request while it is out (a failure leaves the panel for another try).
    std::shared_ptr<Service::WaitForResponse<>> _withdrawal;
};

} // namespace Rivercast
