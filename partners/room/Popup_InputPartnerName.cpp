/*
 * Asks for a partner's nickname and hands an accepted one to the caller. Awake wires the widgets
 * once; Open prepares each use with the price, the guide text, the state of OK, the callback and
 * an empty field. OK puts the name through the player nickname check, and a name that passes goes
 * to the callback before the popup is popped. The price is only shown and compared here: these
 * methods take no coral, they just pass the name on.
 */
#include "partners/room/Popup_InputPartnerName.h"

#include "common/Popup_InputNickName.h"
#include "data/TableData.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "framework/NetFormat.h"
#include "framework/QX_Define.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/QX_Localization.h"
#include "framework/screens/QX_PopupManager.h"
#include "framework/screens/QX_Sound.h"
#include "framework/screens/ScreenTemplates.h"
#include "framework/screens/ViewParts.h"
#include "partners/PartnerViewModel.h"
#include "player/PlayerViewModel.h"

namespace Rivercast {

void Popup_InputPartnerName::RegisterTemplate() {
    engine::Resources::RegisterTemplate(
        std::string(Skerry::ScreenTemplates::kPopupFolder) + "Popup_InputPartnerName", [](engine::GameObject& root) {
            engine::ViewNode("Popup_InputPartnerName")
                .Stretch()
                .Group()
                .Add<Popup_InputPartnerName>()
                .Children({
                    engine::ButtonNode("BtnBlind").Stretch(),
                    engine::ViewNode("Panel").Size(600, 400).Children({
                        engine::TextNode("guideText"),
                        engine::InputNode("input", "", 0),
                        engine::TextNode("textCost"),
                        engine::ButtonNode("BtnOk").Children({engine::TextNode("textOk", "OK")}),
                        engine::ButtonNode("BtnClose", "Close"),
                    }),
                })
                .BuildRoot(root);
        });
}

void Popup_InputPartnerName::Awake() {
    PopupViewController::Awake();
    // The blind and the close button share one handler, and this guard keeps a repeated Awake from
    // attaching the handlers again.
    if (_wired) return;
    _wired = true;
    engine::GameObject& go = gameObject();
    input = engine::FindWidget<engine::InputField>(go, "input");
    BtnOk = engine::FindWidget<engine::Button>(go, "BtnOk");
    BtnClose = engine::FindWidget<engine::Button>(go, "BtnClose");
    textCost = engine::FindWidget<engine::Text>(go, "textCost");
    textOk = engine::FindWidget<engine::Text>(go, "textOk");
    guideText = engine::FindWidget<engine::Text>(go, "guideText");
    using Self = Popup_InputPartnerName;
    Skerry::OnClick<Self>(BtnOk.get(), this, &Self::OnBtnOk);
    Skerry::OnClick<Self>(BtnClose.get(), this, &Self::OnBtnClose);
    Skerry::OnClick<Self>(engine::FindWidget<engine::Button>(go, "BtnBlind"), this, &Self::OnBtnClose);
}

// Open reads the cost anew each time. With the fallback of 0, a rename is payable for any player
// whose coral is not negative.
int Popup_InputPartnerName::RenameCost() {
    const auto row = tb_Definedvalue::Manager.GetItemByIndex(1);
    if (!row) {
        engine::Log::Warning("Definedvalue row 1 (the partner rename cost) is missing: renaming costs nothing");
        return 0;
    }
    return row->Field2;
}

// Needs Awake to have run, since widgets not yet found are skipped without a message.
void Popup_InputPartnerName::Open(std::function<void(const std::string&)> did) {
    cost = RenameCost();
    if (textCost) textCost->text = std::to_string(cost);
    if (guideText)
        guideText->text = sys::Format(Skerry::QX_Localization::Instance().GetText("Popup_InputPartnerName_Guide", "Popup"),
                                      Skerry::QX_Define::PARTNER_NAME_MIN_CHAR, Skerry::QX_Define::PARTNER_NAME_MAX_CHAR);
    const auto partners = GameIoc::PartnerViewModel();
    const auto selected = partners ? partners->GetSelectedPartner() : nullptr;
    bool payable = true;
    // Only a partner whose NameCheck is set is charged. With a cost of 50 and 49 coral OK is shut;
    // with 50 it is open. Without a player view model a rename counts as not payable. No selected
    // partner takes the free branch, like a first naming, and the field cost keeps the rename
    // price even then.
    if (selected && selected->NameCheck) {
        const auto player = GameIoc::PlayerViewModel();
        payable = player && player->GetCoral() >= cost;
    } else if (textCost) {
        textCost->text = std::to_string(0); // the first naming is free
    }
    if (BtnOk) BtnOk->SetInteractable(payable);
    if (textOk) textOk->color = payable ? engine::Color::white() : engine::Color(0.5f, 0.5f, 0.5f, 1.0f);
    didOk = std::move(did);
    if (input) input->SetText("");
}

// RefusalOf gives a message when the name is refused and nothing when it is fine. The message
// opens in a popup of its own, and this one stays open with the typed text so the player can
// correct it.
bool Popup_InputPartnerName::IsApplyInputNickName() {
    const std::string name = input ? input->text() : std::string();
    if (const auto refusal = Popup_InputNickName::RefusalOf(name)) {
        Skerry::QX_PopupManager::OpenPopupLobby(Skerry::ePopupType::ButtonType1, *refusal, "", nullptr);
        return false;
    }
    return true;
}

void Popup_InputPartnerName::OnBtnOk() {
    Skerry::QX_Sound::Instance().PlayUiButtonSound();
    if (!IsApplyInputNickName()) return;
    const std::string name = input ? input->text() : std::string();
    // Taken first: the pop may hand the popup back to its pool.
    auto did = std::move(didOk);
    // A moved-from std::function has no specified content, so it is emptied explicitly; a later OK
    // cannot then run the old callback.
    didOk = nullptr;
    if (did) did(name);
    FlowNavigationHelper::Pop(this);
}

void Popup_InputPartnerName::OnBtnClose() {
    if (input) input->SetText("");
    // Dropped without being called, so the caller hears nothing of a cancelled naming.
    didOk = nullptr;
    FlowNavigationHelper::Pop(this);
}

} // namespace Rivercast
