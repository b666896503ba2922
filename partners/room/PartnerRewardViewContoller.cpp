/*
 * Boils the lists a claim brings down to one icon, one count and one name. The template builds the
 * widgets, Awake binds them by node name, and Show blanks them before it looks through the sources
 * and returns at the first usable entry. A bag with both an item and a gift therefore shows the
 * item alone. SetReward does the writing and switches the icon back on, so a showing that never
 * reaches it stays blank.
 */
#include "partners/room/PartnerRewardViewContoller.h"

#include <memory>
#include <vector>

#include "data/AtlasImage.h"
#include "data/ResourceHelper.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "framework/NetFormat.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/QX_Localization.h"
#include "framework/screens/ScreenTemplates.h"
#include "framework/screens/ViewParts.h"
#include "protocol/records/Currency.h"
#include "protocol/records/Gift.h"
#include "protocol/records/Item.h"
#include "protocol/records/PartnerInven.h"

namespace Rivercast {

namespace {

namespace P = Rivercast::Service::Param;
template <class T>
using List = std::vector<std::shared_ptr<T>>;

std::string Localized(const std::string& key, const std::string& category) {
    return Skerry::QX_Localization::Instance().GetText(key, category);
}

// Skips null entries: {null, A} gives A. An empty list, or one of nulls, gives null, which sends
// Show on to the next source.
template <class T>
std::shared_ptr<T> First(const List<T>& list) {
    for (const auto& entry : list)
        if (entry) return entry;
    return nullptr;
}

} // namespace

// The node names are the keys Awake looks the widgets up by, so a name has to change in both
// places together.
void PartnerRewardViewContoller::RegisterTemplate() {
    engine::Resources::RegisterTemplate(
        std::string(Skerry::ScreenTemplates::kPopupFolder) + "Popup_PartnerlReward", [](engine::GameObject& root) {
            engine::ViewNode("Popup_PartnerlReward")
                .Stretch()
                .Group()
                .Add<PartnerRewardViewContoller>()
                .Children({
                    engine::ViewNode("Panel").Size(500, 400).Children({
                        engine::ViewNode("iconItem").Add<AtlasImage>(),
                        engine::TextNode("textName"),
                        engine::TextNode("textRewradInfo"),
                        engine::ButtonNode("btnOk", "OK"),
                    }),
                })
                .BuildRoot(root);
        });
}

void PartnerRewardViewContoller::Awake() {
    PopupViewController::Awake();
    // Keeps a repeated Awake from wiring the OK button again; the base class's part above runs
    // each time.
    if (_wired) return;
    _wired = true;
    engine::GameObject& go = gameObject();
    iconItem = engine::FindWidget<AtlasImage>(go, "iconItem");
    textRewradInfo = engine::FindWidget<engine::Text>(go, "textRewradInfo");
    textName = engine::FindWidget<engine::Text>(go, "textName");
    btnOk = engine::FindWidget<engine::Button>(go, "btnOk");
    Skerry::OnClick<PartnerRewardViewContoller>(btnOk.get(), this, &PartnerRewardViewContoller::OnBtnOk);
}

// Takes the sprite and texts ready made; itemType serves to pick the atlas and nothing else. A
// widget that was not bound is skipped, and the others are still filled.
void PartnerRewardViewContoller::SetReward(int itemType, const std::string& sprite, const std::string& count,
                                           const std::string& name) {
    if (auto* icon = iconItem.get()) {
        icon->SetAtlas(ResourceHelper::ItemSpriteAtlas(itemType));
        icon->SetSpriteName(sprite);
        icon->gameObject().SetActive(true);
    }
    if (textRewradInfo) textRewradInfo->text = count;
    if (textName) textName->text = name;
}

void PartnerRewardViewContoller::Show(const Skerry::ParametersReader& parameters) {
    PopupViewController::Show(parameters);
    // A key the caller left out reads as an empty list, so a claim need pass just the lists it
    // has.
    const auto partnerItems = parameters.GetValueOrDefault<List<P::PartnerInven>>("PartnerItems", {});
    const auto items = parameters.GetValueOrDefault<List<P::Item>>("Items", {});
    const auto gifts = parameters.GetValueOrDefault<List<P::Gift>>("Gifts", {});
    auto currencies = parameters.GetValueOrDefault<std::shared_ptr<P::Currency>>("Currencies", nullptr);
    // An empty record in place of null lets the amounts be read below without a further check.
    if (!currencies) currencies = std::make_shared<P::Currency>();
    // The popup is pooled: a claim that gives nothing must not show the last
    // claim's reward.
    if (auto* icon = iconItem.get()) icon->gameObject().SetActive(false);
    if (textRewradInfo) textRewradInfo->text.clear();
    if (textName) textName->text.clear();
    if (const auto item = First(partnerItems)) {
        // What the claim gave: two Honey Cakes read "x2"; a record without a
        // count is one piece (a costume).
        SetReward(item->item_type, sys::Format("Partner_Item_{0}", item->item_idx),
                  sys::Format("x{0}", item->count > 0 ? item->count : 1),
                  Localized(sys::Format("tb_PartnerItem_name_{0}", item->item_idx), "tb_PartnerItem"));
        return;
    }
    // Reached when no partner item was found. The count is shown as it stands, without the
    // one-piece rule above.
    if (const auto item = First(items)) {
        SetReward(item->item_type, ResourceHelper::ItemSpriteName(item->item_idx), sys::Format("x{0}", item->count),
                  Localized(sys::Format("tb_Item_name_{0}", item->item_idx), "tb_Item"));
        return;
    }
    // Gifts share the sprites and names of partner items: a gift with item_idx 12 uses
    // "Partner_Item_12" and "tb_PartnerItem_name_12".
    if (const auto gift = First(gifts)) {
        SetReward(gift->item_type, sys::Format("Partner_Item_{0}", gift->item_idx), sys::Format("x{0}", gift->item_count),
                  Localized(sys::Format("tb_PartnerItem_name_{0}", gift->item_idx), "tb_PartnerItem"));
        return;
    }
    // The order of the pairs decides which currency wins. With 0 coin, 30 pearl and 5 coral the
    // loop passes over coin, shows "Item_6301" with "x30" and returns, so the coral is not shown.
    const std::pair<int, int> amounts[] = {
        {6101, currencies->coin}, {6301, currencies->pearl}, {6201, currencies->coral}, {6001, currencies->hook}};
    for (const auto& [itemIndex, amount] : amounts) {
        if (amount == 0) continue;
        SetReward(0, sys::Format("Item_{0}", itemIndex), sys::Format("x{0}", amount),
                  Localized(sys::Format("tb_Item_name_{0}", itemIndex), "tb_Item"));
        return;
    }
}

void PartnerRewardViewContoller::OnBtnOk() { FlowNavigationHelper::Pop(this); }

} // namespace Rivercast
