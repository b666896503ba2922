/*
 * Builds the advice popup's template and carries out its four buttons. The three ways out follow
 * one order: keep the page reference, close the popup, stop the page's sounds, play the click,
 * then navigate. The fishing page comes in through Show and is needed for the partner way, while
 * the others manage without it.
 */
#include "fishing/results/InGame_PopupFailUpgrade.h"

#include <string>
#include <utility>

#include "data/tables/ShopType.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/ViewNode.h"
#include "fishing/RC_InGame_Ui.h"
#include "framework/QX_DataManager.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/QX_Sound.h"
#include "framework/screens/ScreenTemplates.h"

namespace Rivercast {

void InGame_PopupFailUpgrade::RegisterTemplate() {
    using engine::ButtonNode;
    using engine::TextNode;
    using engine::ViewNode;
    engine::Resources::RegisterTemplate(
        std::string(Skerry::ScreenTemplates::kPopupFolder) + "InGame_PopupFailUpgrade", [](engine::GameObject& root) {
            ViewNode("InGame_PopupFailUpgrade")
                .Stretch()
                .Group()
                .Add<InGame_PopupFailUpgrade>()
                .Children({
                    TextNode("textExplain", "Fish keep getting away? Improve your gear, your partner, or visit the shop."),
                    ButtonNode("Button_Inventory", "Inventory"),
                    ButtonNode("Button_Partner", "Partners"),
                    ButtonNode("Button_Shop", "Shop"),
                    ButtonNode("Button_Close", "Close"),
                })
                .Then([](engine::GameObject& go) {
                    const engine::Ref<InGame_PopupFailUpgrade> self(go.GetComponent<InGame_PopupFailUpgrade>());
                    // Pairs each button's name with its handler. The names must equal those of the
                    // ButtonNodes above, since a name that is not found is skipped without a
                    // message.
                    const std::pair<const char*, void (InGame_PopupFailUpgrade::*)()> buttons[] = {
                        {"Button_Inventory", &InGame_PopupFailUpgrade::OnBtnInventory},
                        {"Button_Partner", &InGame_PopupFailUpgrade::OnBtnPartner},
                        {"Button_Shop", &InGame_PopupFailUpgrade::OnBtnShop},
                        {"Button_Close", &InGame_PopupFailUpgrade::OnBtnClose},
                    };
                    // The init-capture copies the handler into the listener, because a structured
                    // binding cannot be captured by name before C++20.
                    for (const auto& [name, handler] : buttons)
                        if (auto* button = engine::FindWidget<engine::Button>(go, name))
                            button->onClick.AddListener([self, handler = handler] {
                                if (self) (self.get()->*handler)();
                            });
                })
                .BuildRoot(root);
        });
}

void InGame_PopupFailUpgrade::Show(const Skerry::ParametersReader& parameters) {
    // A missing page is tolerated: the warning is logged and the popup still opens.
    inGameUi = parameters.GetValueOrDefault<engine::Ref<RC_InGame_Ui>>("ingame_ui", {});
    if (!inGameUi) engine::Log::Warning("The upgrade advice opened without its fishing page: the partner way does nothing");
    PopupViewController::Show(parameters);
}

void InGame_PopupFailUpgrade::OnClose() { FlowNavigationHelper::Pop(this); }

namespace {

// Without a page to ask, all sound is stopped through the sound manager instead, so the way out is
// silent in either case.
void StopPageSound(const engine::Ref<RC_InGame_Ui>& page) {
    if (auto* ui = page.get()) ui->StopAllSound();
    else Skerry::QX_Sound::Instance().StopEverything();
}

} // namespace

void InGame_PopupFailUpgrade::OnBtnInventory() {
    // The reference is copied before OnClose, so the steps after it do not read a member of a
    // popup that has been popped. The click sound comes after the stop, which would otherwise cut
    // it off.
    const engine::Ref<RC_InGame_Ui> page = inGameUi;
    OnClose();
    StopPageSound(page);
    Skerry::QX_Sound::Instance().PlayUiButtonSound();
    // Set before the push, so the value is in place when the inventory page opens.
    Skerry::QX_DataManager::Instance().selectInventoryListType = 0;
    FlowNavigationHelper::PushPage(ePageUi::Inventory_Ui);
}

void InGame_PopupFailUpgrade::OnBtnPartner() {
    const engine::Ref<RC_InGame_Ui> page = inGameUi;
    OnClose();
    StopPageSound(page);
    Skerry::QX_Sound::Instance().PlayUiButtonSound();
    // GoPartner belongs to the fishing page, so without one the popup just closes and no page
    // opens.
    if (auto* ui = page.get()) ui->GoPartner(false);
}

void InGame_PopupFailUpgrade::OnBtnShop() {
    const engine::Ref<RC_InGame_Ui> page = inGameUi;
    OnClose();
    StopPageSound(page);
    Skerry::QX_Sound::Instance().PlayUiButtonSound();
    auto parameters = FlowNavigationHelper::SpawnParam();
    // The shop type is stored as an int, not as the enum.
    parameters->Set("shop_type", static_cast<int>(ShopType::Package));
    parameters->Set("IsPopup", true);
    FlowNavigationHelper::PushPage(ePageUi::Shop_Ui, parameters);
}

void InGame_PopupFailUpgrade::OnBtnClose() {
    // Closing returns to the fishing page, so its sounds are left running here, unlike in the
    // other three handlers.
    Skerry::QX_Sound::Instance().PlayUiButtonSound();
    OnClose();
}

} // namespace Rivercast
