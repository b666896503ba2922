/*
 * Shows how one reinforcement attempt ended and then hands the player on to the next screen.
 * Show() takes the item record and the success flag from the parameters, fills the widgets and
 * starts the success or the fail animation. The event inside that animation comes back through
 * ReceiveAnimationEvent(), which sends the inventory its redraw message. The buttons just pop the
 * popup: Hide() chooses what opens next, from the itemInfo that Show() stored.
 */
#include "items/screens/Popup_ItemReinforceResult.h"

#include <string>

#include "data/AtlasImage.h"
#include "data/AtlasManager.h"
#include "data/ResourceHelper.h"
#include "data/TableData.h"
#include "data/TableExtension.h"
#include "data/tables/tb_Item.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "framework/NetFormat.h"
#include "framework/QX_App.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/GameMessenger.h"
#include "framework/screens/QX_Localization.h"
#include "framework/screens/QX_Sound.h"
#include "framework/screens/ScreenTemplates.h"
#include "framework/screens/Shown.h"
#include "framework/screens/ViewParts.h"
#include "items/InventoryUiMessages.h"
#include "items/InventoryViewModel.h"
#include "items/ItemInfo.h"

using Rivercast::FlowNavigationHelper;
using Skerry::SetShown;

namespace {

using engine::ButtonNode;
using engine::ImageNode;
using engine::RawImageNode;
using engine::TextNode;
using engine::ViewNode;

// A name with no Text widget under root is skipped without a word, so a mistyped or renamed node
// shows up as a blank text, not as an error.
void SetText(engine::GameObject& root, const char* name, const std::string& text) {
    if (auto* t = engine::FindWidget<engine::Text>(root, name)) t->text = text;
}
void ShowChild(engine::GameObject& root, const char* name, bool shown) { SetShown(engine::FindChild(root, name), shown); }

// Each result animation redraws the inventory part-way through, when the
// new level is revealed.
constexpr float kAniSeconds = 1.5f;
constexpr float kAniEventAt = 0.5f;

// Builds one clip and one state of the same name for success and for fail, so PlayAni() can start
// either by the constant alone. Both clips carry the same event, whose name has to equal the
// kAniEvent that ReceiveAnimationEvent() compares with; otherwise the inventory is never asked to
// redraw.
std::shared_ptr<const engine::AnimatorController> ResultController() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "Popup_ItemReinforceResult";
    for (const char* state : {Popup_ItemReinforceResult::kSuccessState, Popup_ItemReinforceResult::kFailState}) {
        engine::AnimationClip clip{state, kAniSeconds, false, {}};
        clip.events.push_back(engine::AnimationEvent{kAniEventAt, Popup_ItemReinforceResult::kAniEvent, {}, 0.0f, 0});
        controller->clips.push_back(clip);
        controller->states.push_back(engine::AnimatorState{state, state, 1.0f});
    }
    // The default state has no clip, so neither result is the starting state: the animation waits
    // until Show() has filled the widgets and calls PlayAni().
    controller->states.insert(controller->states.begin(), engine::AnimatorState{"idle", "", 1.0f});
    controller->defaultState = "idle";
    return controller;
}

// Awake() and Show() find these nodes by their names, so a name changed here must be changed there
// too. The inactive ones depend on the item or the outcome; Show() sets their visibility on each
// opening.
void BuildPopup(engine::GameObject& root) {
    ViewNode("Popup_ItemReinforceResult")
        .Stretch()
        .Group()
        .Add<engine::Animator>([](engine::Animator& a) { a.SetController(ResultController()); })
        .Add<Popup_ItemReinforceResult>()
        .Children({
            RawImageNode("ItemBg_bg"),
            RawImageNode("IconFrame"),
            RawImageNode("Item_Grade"),
            ViewNode("iconItem").Add<AtlasImage>(),
            TextNode("Text_Tier").Inactive(),
            TextNode("Text_ItemName"),
            ImageNode("Reinforce_bg", "reinforce_bg").Inactive(),
            TextNode("Text_ItemReinforce"),
            TextNode("Text_NewItemReinforce"),
            ImageNode("effect_bg", "effect").Inactive(),
            TextNode("Text_ResultInfo"),
            ButtonNode("btnOk", "OK"),
            ButtonNode("btnCancel", "Close"),
        })
        .BuildRoot(root);
}

void SetRarity(engine::GameObject& root, const char* name, Skerry::QX_Enum::eIconType type, int rarity) {
    if (auto* image = engine::FindWidget<engine::RawImage>(root, name)) image->texture = Skerry::QX_App::GetTextureIcon(type, rarity);
}

} // namespace

void Popup_ItemReinforceResult::RegisterTemplate() {
    engine::Resources::RegisterTemplate(std::string(Skerry::ScreenTemplates::kPopupFolder) + "Popup_ItemReinforceResult",
                                        &BuildPopup);
}

// Show() calls this as well, so it can run more than once for one popup. The _wired flag keeps the
// lookups and the click handlers to the first run; without it a button could be hooked up twice.
void Popup_ItemReinforceResult::Awake() {
    PopupViewController::Awake();
    if (_wired) return;
    _wired = true;
    engine::GameObject& go = gameObject();
    _iconItem = engine::FindWidget<AtlasImage>(go, "iconItem");
    ani = go.GetComponent<engine::Animator>();
    Skerry::OnClick(engine::FindWidget<engine::Button>(go, "btnOk"), this, &Popup_ItemReinforceResult::OnBtnOk);
    Skerry::OnClick(engine::FindWidget<engine::Button>(go, "btnCancel"), this, &Popup_ItemReinforceResult::OnBtnCancel);
}

void Popup_ItemReinforceResult::Show(const Skerry::ParametersReader& parameters) {
    PopupViewController::Show(parameters);
    // The widgets must be wired before the drawing below, which uses _iconItem and, through
    // PlayAni(), ani.
    Awake();
    itemInfo = parameters.GetValueOrDefault<std::shared_ptr<ItemInfo>>("item_info", nullptr);
    isSuccessReinforce = parameters.GetValueOrDefault<bool>("success", false);
    engine::GameObject& go = gameObject();
    // Both the record and its table row may be missing. The popup then still opens, with rarity
    // and level 0 or with an empty name and no tier, and the row is tested before each use.
    const auto row = itemInfo ? TableData::Instance().GetItem(itemInfo->itemIndex) : nullptr;
    const int rarity = itemInfo ? itemInfo->itemRarity : 0;
    using Icon = Skerry::QX_Enum::eIconType;
    SetRarity(go, "ItemBg_bg", Icon::ItemRarity_Bg, rarity);
    SetRarity(go, "IconFrame", Icon::ItemRarity_Frame, rarity);
    SetRarity(go, "Item_Grade", Icon::ItemRarity_Grade, rarity);
    ShowChild(go, "Text_Tier", row && row->TierMatch > 0);
    SetText(go, "Text_Tier", sys::Format("T{0}", row ? row->TierMatch : 0));
    SetText(go, "Text_ItemName", row ? TableExtension::GetName(*row) : "");
    if (auto* icon = _iconItem.get()) {
        icon->SetAtlas(AtlasManager::Instance()->GetAtlas(AtlasManager::AtlasType::Item));
        icon->SetSpriteName(itemInfo ? ResourceHelper::ItemSpriteName(itemInfo->itemType, itemInfo->itemIndex) : "");
    }
    // The record is already raised on success: the earlier level is one less.
    const int level = itemInfo ? itemInfo->reinforceCount : 0;
    // A success that left reinforceCount at 5 shows "+4" and then "+5"; a fail at 5 shows "+5" for
    // both. A first success gives level 1 and an earlier level of 0, and the earlier text is then
    // left empty.
    const int earlier = isSuccessReinforce ? level - 1 : level;
    ShowChild(go, "Reinforce_bg", level > 0);
    SetText(go, "Text_ItemReinforce", earlier > 0 ? sys::Format("+{0}", earlier) : "");
    SetText(go, "Text_NewItemReinforce", sys::Format("+{0}", level));
    SetText(go, "Text_ResultInfo", Skerry::QX_Localization::Instance().GetText(
                                       isSuccessReinforce ? "Reinforce_Success" : "Reinforce_Fail", Skerry::eTextCategory::Reinforce));
    ShowChild(go, "effect_bg", isSuccessReinforce);
    // Started last, so the animation runs over widgets that already hold this attempt's item and
    // levels.
    PlayAni(isSuccessReinforce ? kSuccessState : kFailState);
}

void Popup_ItemReinforceResult::PlayAni(const std::string& name) {
    if (auto* animator = ani.get()) animator->Play(name, -1, 0.0f);
}

// Other event names are ignored, so a clip may carry further events without triggering a redraw.
void Popup_ItemReinforceResult::ReceiveAnimationEvent(const engine::AnimationEvent& e) {
    if (e.functionName == kAniEvent) CallBackAniEvent();
}

void Popup_ItemReinforceResult::CallBackAniEvent() {
    Rivercast::GameMessenger::Instance().Send(InventoryUiMessages::RefreshAllMessage{});
}

// Does the same as OnBtnCancel(): the choice of the next popup sits in Hide(), so neither button
// needs to know about it.
void Popup_ItemReinforceResult::OnBtnOk() {
    Skerry::QX_Sound::Instance().PlayUiButtonSound();
    FlowNavigationHelper::Pop(this);
}

void Popup_ItemReinforceResult::OnBtnCancel() {
    Skerry::QX_Sound::Instance().PlayUiButtonSound();
    FlowNavigationHelper::Pop(this);
}

// Opens the follow-up from here and not from the buttons, so that closing by another way leads on
// as well. A call while the popup is not visible, or without an item, opens nothing.
void Popup_ItemReinforceResult::Hide() {
    // Read before the base Hide() runs, because afterwards it could no longer tell a real closing
    // from a call on a popup already hidden.
    const bool wasVisible = IsVisible;
    PopupViewController::Hide();
    if (!wasVisible || !itemInfo) return;
    const auto item = itemInfo;
    // Cleared before anything is sent or pushed, so a second Hide() for the same showing stops at
    // the test above. The local copy keeps the record alive for the next popup.
    itemInfo = nullptr;
    const auto inventory = Rivercast::GameIoc::InventoryViewModel();
    // At the last level there is no further step to offer, so the inventory is told to show the
    // item's details. Without an inventory view model the limit can't be checked, and the
    // reinforcement popup is opened.
    if (inventory && inventory->IsMaxReinforce(*item)) {
        Rivercast::GameMessenger::Instance().Send(InventoryUiMessages::SelectItemMessage{});
        return;
    }
    auto parameters = FlowNavigationHelper::SpawnParam();
    parameters->Set("item_info", item);
    FlowNavigationHelper::PushPopup(Rivercast::ePopupUi::Popup_ItemReinforce, parameters);
}
