/*
 * Presents a catch's drops in two popups: an effect dismissed by one full-screen button, and a
 * list that clones a hidden slot for each drop. Show receives the continuation under "did_ok" and,
 * for the list, the result screen whose landingDropItemList supplies the rows. A row resolves its
 * own name, sprite and rarity art from the item tables. On OK both popups take the continuation
 * out of the member, run it and then pop themselves. The node names in RegisterTemplates must
 * match those that Awake and BindButton search for.
 */
#include "fishing/results/Popup_LandingReward.h"

#include "data/ResourceHelper.h"
#include "data/TableExtension.h"
#include "data/tables/tb_Item.h"
#include "data/tables/tb_MissionItem.h"
#include "data/tables/tb_PartnerItem.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "fishing/results/RC_InGame_FishingResult.h"
#include "framework/NetFormat.h"
#include "framework/QX_App.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/QX_Sound.h"
#include "framework/screens/ScreenTemplates.h"
#include "common/Popup_CommonItemInfo.h"

namespace Rivercast {

using Skerry::QX_Enum;

namespace {

// These four indices get a name and an icon but no rarity art. SetData tests them before its
// general tb_Item branch, which would give them the background of their row's rarity.
bool IsCurrency(int index) { return index == 6001 || index == 6101 || index == 6201 || index == 6301; }

// Adds to the button's listeners without replacing any, so a second call for the same button would
// run its handler twice per click. A missing widget is skipped.
void BindButton(engine::GameObject& root, const char* name, std::function<void()> handler) {
    if (auto* button = engine::FindWidget<engine::Button>(root, name)) button->onClick.AddListener(std::move(handler));
}

} // namespace

// ---------------------------------------------------------------- the effect

void Popup_LandingReward_Effect::Show(const Skerry::ParametersReader& parameters) {
    // The null default matters on reuse: parameters without "did_ok" clear whatever continuation
    // an earlier opening left behind.
    m_didOk = parameters.GetValueOrDefault<std::function<void()>>("did_ok", nullptr);
    PopupViewController::Show(parameters);
}

void Popup_LandingReward_Effect::OnBtnOk() {
    if (!IsVisible) return;
    // The member is emptied before the call, so a continuation that leads back here does not run
    // twice, and one that is newly set meanwhile is not wiped. The explicit null is needed because
    // a moved-from std::function has an unspecified state.
    auto didOk = std::move(m_didOk);
    m_didOk = nullptr;
    if (didOk) didOk();
    FlowNavigationHelper::Pop(this);
}

// ---------------------------------------------------------------- a row

void LandingRewardListUnit::Awake() {
    // The lookups fill just the empty references, so SetListObjServer can call Awake by hand
    // without redoing what is already found.
    engine::GameObject& go = gameObject();
    if (!itemBg) itemBg = engine::FindWidget<engine::RawImage>(go, "itemBg");
    if (!iconFrame) iconFrame = engine::FindWidget<engine::RawImage>(go, "iconFrame");
    if (!icon) icon = engine::FindWidget<engine::Image>(go, "icon");
    if (!textItemCount) textItemCount = engine::FindWidget<engine::Text>(go, "textItemCount");
    if (!textItemName) textItemName = engine::FindWidget<engine::Text>(go, "textItemName");
}

void LandingRewardListUnit::Init(int index, int count) {
    dropItemIndex = index;
    dropItemCount = count;
    SetData();
}

void LandingRewardListUnit::SetData() {
    // Hidden first because the code below can only switch them on; a refilled row whose new item
    // has no rarity would otherwise keep the old art.
    if (auto* w = itemBg.get()) w->gameObject().SetActive(false);
    if (auto* w = iconFrame.get()) w->gameObject().SetActive(false);
    std::string name, sprite = sys::Format("Item_{0}", dropItemIndex);
    int rarity = -1;
    bool frame = false;
    // The order decides for an index found in more than one table: a mission item wins and keeps
    // rarity -1, so it shows neither background nor frame.
    if (tb_MissionItem::Manager.GetItemByIndex(dropItemIndex)) {
        name = TableExtension::GetMissionItemName(dropItemIndex);
    } else if (IsCurrency(dropItemIndex)) {
        const auto row = tb_Item::Manager.GetItemByIndex(dropItemIndex);
        name = row ? TableExtension::GetName(*row) : std::string();
    } else if (ResourceHelper::IsPartnerItemFromIndex(dropItemIndex)) {
        const auto row = tb_PartnerItem::Manager.GetItemByIndex(dropItemIndex);
        name = row ? TableExtension::GetName(*row) : std::string();
        sprite = sys::Format("Partner_Item_{0}", dropItemIndex);
        rarity = row ? row->Rarity : -1;
    } else {
        const auto row = tb_Item::Manager.GetItemByIndex(dropItemIndex);
        name = row ? TableExtension::GetName(*row) : std::string();
        rarity = row ? row->Rarity : -1;
        // Types 1 to 8 get a frame. A type 9 row with rarity 2 shows the rarity 2 background
        // alone.
        frame = row && row->ItemType >= 1 && row->ItemType <= 8;
    }
    if (auto* w = icon.get()) w->sprite = sprite;
    if (rarity >= 0) {
        if (auto* w = itemBg.get()) {
            w->gameObject().SetActive(true);
            w->texture = Skerry::QX_App::GetTextureIcon(QX_Enum::eIconType::ItemRarity_Bg, rarity);
        }
        if (auto* w = iconFrame.get(); w && frame) {
            w->gameObject().SetActive(true);
            w->texture = Skerry::QX_App::GetTextureIcon(QX_Enum::eIconType::ItemRarity_Frame, rarity);
        }
    }
    if (auto* w = textItemCount.get()) w->text = std::to_string(dropItemCount);
    if (auto* w = textItemName.get()) w->text = name;
}

void LandingRewardListUnit::OnBtnItemInfo() {
    auto* popup = FlowNavigationHelper::PushPopup<Popup_CommonItemInfo>(ePopupUi::Popup_CommonItemInfo);
    if (popup) popup->OpenGainItem(dropItemIndex, dropItemCount, Popup_CommonItemInfo::eButtonType::Normal, nullptr);
}

// ---------------------------------------------------------------- the list

void Popup_LandingReward::Awake() {
    PopupViewController::Awake();
    engine::GameObject& go = gameObject();
    if (!content) content = engine::FindChild(go, "content");
    if (!m_slotPrefeb) m_slotPrefeb = engine::FindChild(go, "m_slotPrefeb");
    if (!whiteFadeEffect) whiteFadeEffect = engine::FindChild(go, "whiteFadeEffect");
    RegisterMethod("HideWhiteFadeEffect", &Popup_LandingReward::HideWhiteFadeEffect);
}

void Popup_LandingReward::Show(const Skerry::ParametersReader& parameters) {
    PopupViewController::Show(parameters);
    Skerry::QX_Sound::Instance().PlayEffect(QX_Enum::eSound::FX_Pop_Reward);
    // The slot sits inside content as the source of the clones; left active it would appear as an
    // extra, unfilled row.
    if (auto* slot = m_slotPrefeb.get(); slot && slot->activeSelf()) slot->SetActive(false);
    fishingResultUi = parameters.GetValueOrDefault<engine::Ref<RC_InGame_FishingResult>>("rc_ingame_fishingresult", {});
    m_didOk = parameters.GetValueOrDefault<std::function<void()>>("did_ok", nullptr);
    // Must follow the assignment of fishingResultUi, from which the rows are read.
    SetData();
    if (auto* flash = whiteFadeEffect.get()) flash->SetActive(true);
    Invoke("HideWhiteFadeEffect", 0.4f);
}

void Popup_LandingReward::SetData() {
    if (auto* list = content.get()) list->transform().SetLocalPosition(engine::Vector3());
    DictionaryToList();
}

void Popup_LandingReward::ClearListChild() {
    auto* list = content.get();
    if (!list) return;
    // Works on a copy, because DestroyImmediate removes a child at once and would alter the list
    // being walked. The slot is spared, as the next rows are cloned from it.
    const std::vector<engine::Transform*> children = list->transform().children();
    for (engine::Transform* child : children)
        if (&child->gameObject() != m_slotPrefeb.get()) engine::DestroyImmediate(&child->gameObject());
}

// Clears first, so a missing result gives an empty list and not the rows of the last catch.
// Entries are not merged here: two entries of one item make two rows.
void Popup_LandingReward::DictionaryToList() {
    ClearListChild();
    if (auto* result = fishingResultUi.get())
        for (const auto& drop : result->landingDropItemList) SetListObjServer(drop.dropItemIndex, drop.dropItemCount);
}

void Popup_LandingReward::SetListObjServer(int dropIndex, int dropCount) {
    auto* slot = m_slotPrefeb.get();
    auto* list = content.get();
    if (!slot || !list) return;
    engine::GameObject* row = Skerry::IBaseUi::CreateChild(list, *slot);
    if (!row) return;
    row->SetActive(true);
    if (auto* unit = row->GetComponent<LandingRewardListUnit>()) {
        // Awake has to come before Init, whose SetData writes through the widget references that
        // Awake finds and skips those that are empty.
        unit->Awake();
        unit->Init(dropIndex, dropCount);
    }
}

void Popup_LandingReward::HideWhiteFadeEffect() {
    if (auto* flash = whiteFadeEffect.get()) flash->SetActive(false);
}

void Popup_LandingReward::OnBtnOk() {
    if (!IsVisible) return;
    auto didOk = std::move(m_didOk);
    m_didOk = nullptr;
    if (didOk) didOk();
    FlowNavigationHelper::Pop(this);
}

// Drops the continuation without running it, so a later OK cannot run it either.
void Popup_LandingReward::OnBtnCancel() {
    m_didOk = nullptr;
    FlowNavigationHelper::Pop(this);
}

void Popup_LandingReward::RegisterTemplates() {
    using engine::ButtonNode;
    using engine::ImageNode;
    using engine::RawImageNode;
    using engine::TextNode;
    using engine::ViewNode;
    const std::string folder = Skerry::ScreenTemplates::kPopupFolder;
    engine::Resources::RegisterTemplate(folder + "Popup_LandingReward_Effect", [](engine::GameObject& root) {
        ViewNode("Popup_LandingReward_Effect")
            .Stretch()
            .Group()
            .Add<Popup_LandingReward_Effect>()
            .Children({ButtonNode("btnOk", "OK").Stretch()})
            .Then([](engine::GameObject& go) {
                // The handler holds a Ref and tests it at each click, so a click that arrives
                // after the component is gone does nothing.
                const engine::Ref<Popup_LandingReward_Effect> self(go.GetComponent<Popup_LandingReward_Effect>());
                BindButton(go, "btnOk", [self] {
                    if (self) self->OnBtnOk();
                });
            })
            .BuildRoot(root);
    });
    // The slot and the flash start inactive: the slot is just a pattern for the rows, and Show
    // turns the flash on for 0.4 s.
    engine::Resources::RegisterTemplate(folder + "Popup_LandingReward", [](engine::GameObject& root) {
        ViewNode("Popup_LandingReward")
            .Stretch()
            .Group()
            .Add<Popup_LandingReward>()
            .Children({
                ViewNode("scrollRect").Children({ViewNode("content").Children({
                    ViewNode("m_slotPrefeb").Inactive().Add<LandingRewardListUnit>().Children({
                        RawImageNode("itemBg"), ImageNode("icon"), RawImageNode("iconFrame"), TextNode("textItemCount"),
                        TextNode("textItemName"), ButtonNode("btnItemInfo"),
                    }),
                })}),
                ViewNode("whiteFadeEffect").Inactive(),
                ButtonNode("btnOk", "OK"),
                ButtonNode("btnCancel", "Cancel"),
            })
            .Then([](engine::GameObject& go) {
                const engine::Ref<Popup_LandingReward> self(go.GetComponent<Popup_LandingReward>());
                BindButton(go, "btnOk", [self] {
                    if (self) self->OnBtnOk();
                });
                BindButton(go, "btnCancel", [self] {
                    if (self) self->OnBtnCancel();
                });
            })
            .BuildRoot(root);
    });
}

} // namespace Rivercast
