/*
 * Builds the framework's popups as templates in code and registers them under resource names. A
 * message popup starts from the shared layout, gets its popup component, has its fields filled by
 * child name, and then has its buttons connected to that component. Each of these steps reads what
 * the one before it made, so their order is fixed. SystemPopup has a layout and field names of its
 * own and is built in place.
 */
#include "framework/screens/ScreenTemplates.h"

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/screens/BasePopup.h"
#include "framework/screens/Popup_Lobby.h"

namespace Skerry {

namespace {

using engine::GameObject;
using engine::ButtonNode;
using engine::TextNode;
using engine::ViewNode;

// The handlers arrive as member pointers, so popup classes that name them differently can share
// this code. A button the layout left out is skipped.
template <class P, class Ok, class Cancel>
void WireButtons(P& popup, Ok ok, Cancel cancel) {
    // The listeners run long after this call, so they hold a Ref and not the reference: once the
    // popup is destroyed, a click does nothing.
    engine::Ref<P> self(&popup);
    for (auto* button : {&popup.btnOk, &popup.btnBlindOk})
        if (*button) (*button)->onClick.AddListener([self, ok] {
            if (self) (self.get()->*ok)();
        });
    for (auto* button : {&popup.btnCancel, &popup.btnBlindCancel})
        if (*button) (*button)->onClick.AddListener([self, cancel] {
            if (self) (self.get()->*cancel)();
        });
}

template <class P>
engine::ObjectTemplate::Builder MessagePopupBuilder(const std::string& name) {
    // The name is captured by value because the builder runs when the resource is built, after the
    // registering call has returned.
    return [name](GameObject& root) {
        ScreenTemplates::MessageLayout(name)
            .Add<P>()
            .Then([](GameObject& go) {
                P& popup = *go.GetComponent<P>();
                // Fields come first: WireButtons reads the button fields set here and would skip
                // them all while they are null.
                ScreenTemplates::WireMessageFields(popup, go);
                if constexpr (std::is_base_of_v<MessagePopupBase, P>)
                    WireButtons(popup, &MessagePopupBase::BtnOk, &MessagePopupBase::BtnCancel);
                else WireButtons(popup, &P::OnBtnOk, &P::OnBtnCancel);
            })
            .BuildRoot(root);
    };
}

} // namespace

using engine::ButtonNode;
using engine::TextNode;
using engine::ViewNode;

// The child names are the keys WireMessageFields searches for, so a renamed child must be renamed
// there too. The blind buttons stand before the panel, which keeps the panel drawn above them.
ViewNode ScreenTemplates::MessageLayout(const std::string& name) {
    return ViewNode(name).Stretch().Group().Children({
        ButtonNode("btnBlindCancel").Stretch(),
        ButtonNode("btnBlindOk").Stretch(),
        ViewNode("Panel").Size(640, 360).Add<engine::Image>().Children({
            TextNode("textTitle").At(0, 140),
            TextNode("textInfo").At(0, 40),
            TextNode("textInfoCenter"),
            ButtonNode("btnCancel", "Cancel").At(-140, -120),
            ButtonNode("btnOk", "OK").At(140, -120),
        }),
    });
}

void ScreenTemplates::RegisterFrameworkScreens() {
    // A std::string, since two character literals cannot be joined with +. The name is appended
    // directly after the closing slash: folder + "Popup" gives "Blueprints/0_Pool/Ui/Popup/Popup".
    const std::string folder = kPopupFolder;
    engine::Resources::RegisterTemplate(folder + "Popup", MessagePopupBuilder<BasePopup>("Popup"));
    engine::Resources::RegisterTemplate(folder + "Popup_2did", MessagePopupBuilder<Popup_2did>("Popup_2did"));
    engine::Resources::RegisterTemplate(folder + "Popup_Lobby",
                                        MessagePopupBuilder<Rivercast::Popup_Lobby>("Popup_Lobby"));
    engine::Resources::RegisterTemplate(folder + "SystemPopup", [](GameObject& root) {
        ViewNode("SystemPopup")
            .Stretch()
            .Group()
            .Add<SystemPopup>()
            .Children({
                ViewNode("Panel").Size(640, 360).Add<engine::Image>().Children({
                    TextNode("title").At(0, 140),
                    TextNode("explain").At(0, 40),
                    ButtonNode("cancel", "Cancel").At(-140, -120),
                    ButtonNode("ok", "OK").At(140, -120),
                }),
            })
            .Then([](GameObject& go) {
                // The dereference relies on Add<SystemPopup>() in the chain above. This step fills
                // the four fields and adds no click listeners.
                SystemPopup& popup = *go.GetComponent<SystemPopup>();
                popup._title = engine::FindWidget<engine::Text>(go, "title");
                popup._explain = engine::FindWidget<engine::Text>(go, "explain");
                popup._ok = engine::FindWidget<engine::Button>(go, "ok");
                popup._cancel = engine::FindWidget<engine::Button>(go, "cancel");
            })
            .BuildRoot(root);
    });
}

} // namespace Skerry
