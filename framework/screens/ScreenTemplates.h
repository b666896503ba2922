#pragma once
// The view templates of the framework's own screens, registered as
// resources where the pool table's "Ui" rows look for them:
// "Blueprints/0_Pool/Ui/Popup/" + "Popup", "Popup_2did", "Popup_Lobby" and
// "SystemPopup". Resource registrations belong to the world, so whoever
// renews the engine registers them again (the executable at start, tests in
// their fixtures).
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"

namespace Skerry {

class ScreenTemplates {
public:
    static constexpr const char* kPopupFolder = "Blueprints/0_Pool/Ui/Popup/";

    static void RegisterFrameworkScreens();

    // The panel of a message popup: the blind buttons beside it, the title,
    // the two message texts and the OK and Cancel buttons with their labels.
    static engine::ViewNode MessageLayout(const std::string& name);
    // Sets the message fields of P from the children of the layout.
    template <class P>
    static void WireMessageFields(P& popup, engine::GameObject& root);
};

template <class P>
void ScreenTemplates::WireMessageFields(P& popup, engine::GameObject& root) {
    popup.btnBlindCancel = engine::FindWidget<engine::Button>(root, "btnBlindCancel");
    popup.btnBlindOk = engine::FindWidget<engine::Button>(root, "btnBlindOk");
    popup.textTitle = engine::FindWidget<engine::Text>(root, "textTitle");
    popup.textInfo = engine::FindWidget<engine::Text>(root, "textInfo");
    popup.textInfoCenter = engine::FindWidget<engine::Text>(root, "textInfoCenter");
    popup.btnCancel = engine::FindWidget<engine::Button>(root, "btnCancel");
    popup.btnOk = engine::FindWidget<engine::Button>(root, "btnOk");
    if constexpr (requires { popup.textOk; }) {
        if (engine::GameObject* ok = engine::FindChild(root, "btnOk"))
            popup.textOk = engine::FindWidget<engine::Text>(*ok, "Text");
    }
}

} // namespace Skerry
