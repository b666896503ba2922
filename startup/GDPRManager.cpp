/*
 * Start chooses between passing straight on to the title and showing a panel; after that the
 * buttons and the back key move the player from panel to panel. The handlers hide the panel being
 * left as they show the next, because Update reads the active panel to decide what the back key
 * does. The agreement is kept under kAgreeKey: PlayGame stores it, AccountRemove clears it, and
 * the next start reads it.
 */
#include "startup/GDPRManager.h"

#include "engine/Input.h"
#include "framework/QX_App.h"
#include "framework/QX_PlayerPrefs.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "platform/PlatformService.h"
#include "platform/QX_DeviceLocale.h"
#include "protocol/services/AccountLobbyServices.h"

#include <cctype>

namespace Rivercast {

void GDPRManager::Show(engine::Ref<engine::GameObject>& panel, bool shown) {
    if (panel) panel->SetActive(shown);
}

bool GDPRManager::Active(const engine::Ref<engine::GameObject>& panel) { return panel && panel->activeSelf(); }

void GDPRManager::Start() {
    Show(_bg, false);
    Show(_AOSLoading, true);
    Show(_PrivacyPolicy, false);
    // With isplay set the stored agreement is not consulted; otherwise a player who had agreed
    // would be sent to the title instead of seeing the panel.
    if (Skerry::QX_App::Instance()->isplay) {
        Show(_bg, true);
        Show(_PreferencesPrivacyPolicy, true);
        return;
    }
    m_bAgree = LoadAgree();
    if (m_bAgree) {
        PlayGame();
        return;
    }
    std::string country = Skerry::QX_DeviceLocale::GetCountry();
    // The code is compared in upper case, so "de" is looked up as "DE". The cast to unsigned char
    // is needed because toupper is undefined for negative char values.
    for (char& ch : country) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    // Outside the list PlayGame also stores the agreement, so the next start leaves at the
    // LoadAgree test and no longer asks for the country.
    if (!LocalCheckEU(country)) {
        PlayGame();
        return;
    }
    Show(_bg, true);
    Show(_PrivacyPolicy, true);
}

void GDPRManager::Update() {
    // One release goes back one panel: from the account removal to the notice, with the next
    // release to the preferences panel, and with a third to the lobby.
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape)) {
        if (Active(_PrivacyPolicy)) OnQuit();
        else if (Active(_PreferencesPrivacyPolicy)) OnReadAndAgree();
        else if (Active(_AppQuitNotice)) NoticeNoButton();
        else if (Active(_AccountRemove)) NoAccountRemoveButton();
    }
    if (m_isAccountRemoval && accountRemovalBtn && accountFild)
        accountRemovalBtn->SetInteractable(accountFild->text() == kRemovalPhrase);
}

bool GDPRManager::LoadAgree() { return QX_PlayerPrefs::GetBool(kAgreeKey, false); }

void GDPRManager::PlayGame() {
    m_bAgree = true;
    QX_PlayerPrefs::SetBool(kAgreeKey, true);
    FlowNavigationHelper::ChangeScene(eScene::Title);
}

void GDPRManager::BackToLobby() {
    Show(_PreferencesPrivacyPolicy, false);
    Skerry::QX_App::Instance()->viewGdprFromOption = true;
    FlowNavigationHelper::ChangeScene(eScene::Lobby);
}

void GDPRManager::OnReadAndAgree() {
    if (Active(_PreferencesPrivacyPolicy)) BackToLobby();
    else PlayGame();
}

void GDPRManager::OnDisAgree() {
    Show(_PreferencesPrivacyPolicy, false);
    Show(_AppQuitNotice, true);
}

void GDPRManager::NoticeYes() {
    Show(_AppQuitNotice, false);
    Show(_AccountRemove, true);
    m_isAccountRemoval = true;
}

void GDPRManager::NoticeNoButton() {
    Show(_AppQuitNotice, false);
    Show(_PreferencesPrivacyPolicy, true);
}

void GDPRManager::NoAccountRemoveButton() {
    Show(_AccountRemove, false);
    m_isAccountRemoval = false;
    Show(_AppQuitNotice, true);
}

void GDPRManager::AccountRemove() {
    // A second tap while the withdrawal is out sends nothing more.
    if (_withdrawal && _withdrawal->keepWaiting()) return;
    // Cleared before the request goes out and not restored on a failure, so LoadAgree is false at
    // the next start even if the withdrawal did not succeed.
    m_bAgree = false;
    QX_PlayerPrefs::SetBool(kAgreeKey, false);
    auto service = Service::WithdrawAccountService::Spawn();
    auto handle = service->Request(true);
    _withdrawal = handle;
    // The callback captures nothing of this scene, so it does not depend on the panel still
    // existing when the answer comes. The local token and the platform account go only after the
    // server has confirmed.
    handle->OnSuccess([](const Service::WithdrawAccountService::ResponseContext&) {
        NetworkService::Instance()->DeleteToken();
        Skerry::PlatformService::Instance()->DeleteAccountForGDPR();
        Skerry::QX_App::Instance()->viewGdprFromOption = false;
        Skerry::QX_App::Instance()->GameQuit();
    });
}

void GDPRManager::OnQuit() { Skerry::QX_App::Instance()->GameQuit(); }

} // namespace Rivercast
