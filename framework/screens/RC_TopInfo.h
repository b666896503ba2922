#pragma once
// The top bar above the pages: the page title with the back button (the
// contents layout), the player's picture with the button to the profile, the
// status bar, one layout per kind of page (lobby, contents, in-game) and a
// blind image that dims the bar while a popup is open. The overlay holds it
// and the navigation facade sets its layout for the page on top. The lobby
// layer adds the status bar into the status bar object
// (StatusBarViewController::Of). The bar is a type of the screen layer, so
// the overlay that makes it links no feature; the status bar is known here
// only by name and the profile popup by its name in the popup table.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

#include <memory>
#include <string>

namespace engine {
class Button;
class RawImage;
class Texture2D;
class Text;
} // namespace engine

namespace Rivercast {

class StatusBarViewController;

enum class eTopInfoMode { None = 0, Lobby = 1, Contents = 2, InGame = 3 };

class RC_TopInfo : public engine::Component {
public:
    // Binds the back button to OnBtnBack and the picture's button to
    // OnBtnPlayerInfo (a bar whose buttons are set after its creation binds
    // them with BindButtons).
    void Awake() override { BindButtons(); }
    void BindButtons();
    // The button sound, then the back key's action of the navigation.
    void OnBtnBack();
    // Opens the profile popup.
    void OnBtnPlayerInfo();
    void OnBtnChangePlayerImage() {}
    void DidRequestPermission() {}

    // The bar's index among its parent's children.
    int GetSiblingIndex() const { return transform().GetSiblingIndex(); }
    void SetActive(bool isActive) { gameObject().SetActive(isActive); }
    // Hides the three layouts, shows the status bar, then shows the layout of
    // the mode (none for any other value).
    void SetMode(eTopInfoMode mode) {
        for (auto* layout : {&objLobby, &objContents, &objInGame})
            if (*layout) (*layout)->SetActive(false);
        if (objStatusBar) objStatusBar->SetActive(true);
        engine::Ref<engine::GameObject>* shown = mode == eTopInfoMode::Lobby      ? &objLobby
                                                 : mode == eTopInfoMode::Contents ? &objContents
                                                 : mode == eTopInfoMode::InGame   ? &objInGame
                                                                                  : nullptr;
        if (shown && *shown) (*shown)->SetActive(true);
    }
    // Shows or hides the dimming of the bar.
    void SetVisibleBackText(bool isVisible) {
        if (imgBackText) imgBackText->SetActive(isVisible);
    }

    // Keeps the title and shows it.
    void SetTopMenuTitle(const std::string& title);
    // The player's picture (the profile's) in white; fully transparent
    // without one.
    void SetPlayerImage(std::shared_ptr<const engine::Texture2D> picture);
    StatusBarViewController* StatusBar() const { return _statusBar.get(); }

    std::string nowTopMenuTitle;
    engine::Ref<engine::Text> _titleLabel;
    engine::Ref<engine::RawImage> _playerImage;
    engine::Ref<StatusBarViewController> _statusBar;
    engine::Ref<engine::GameObject> objLobby;
    engine::Ref<engine::GameObject> objContents;
    engine::Ref<engine::GameObject> objInGame;
    engine::Ref<engine::GameObject> objStatusBar;
    engine::Ref<engine::GameObject> imgBackText;
    engine::Ref<engine::Button> _backButton;
    engine::Ref<engine::Button> _btnPlayerInfo;

private:
    bool _buttonsBound = false;
};

} // namespace Rivercast
