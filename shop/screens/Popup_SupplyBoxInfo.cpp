/*
 * Lists what a supply box can contain, switches its lines between amounts and drop rates, and
 * sells the box when a product came with the request. Show stores the parameters and refills the
 * list, which calls back into OnInitializeCell to bind a row to each line it displays. The toggle
 * reaches the rows in two ways: IsRateText gives a row its mode, and a broker message makes bound
 * rows rewrite their text. Both ways of paying end in PurchaseDone, which refreshes the shop,
 * reports the success and closes the popup.
 */
#include "shop/screens/Popup_SupplyBoxInfo.h"

#include <algorithm>
#include <stdexcept>

#include "common/Popup_CommonItemInfo.h"
#include "common/ShopProductPrice.h"
#include "data/AtlasImage.h"
#include "data/ResourceHelper.h"
#include "data/TableExtension.h"
#include "data/tables/tb_ItemDrop.h"
#include "data/tables/tb_PartnerItem.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/reactive/MessageBroker.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RecyclingScrollList.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ViewNode.h"
#include "engine/ui/ViewTemplates.h"
#include "framework/NetFormat.h"
#include "framework/QX_App.h"
#include "framework/QX_Define.h"
#include "protocol/HoldUntilAnswered.h"
#include "framework/screens/RequestGuard.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/GameMessenger.h"
#include "framework/screens/QX_Localization.h"
#include "framework/screens/QX_PopupManager.h"
#include "framework/screens/QX_UiManager.h"
#include "framework/screens/Shown.h"
#include "framework/screens/ViewParts.h"
#include "shop/ShopMessages.h"
#include "shop/ShopViewModel.h"

using Rivercast::FlowNavigationHelper;
using Rivercast::ePopupUi;
using Skerry::QX_Define;
using Skerry::QX_Enum;
using Skerry::SetShown;
using RateType = Skerry::QX_Enum::eSupplyBoxRateType;

namespace {

// One name for three uses: the registered template, the root node of the row, and the list's
// cellTemplate. They must stay equal, or the list cannot find its cell.
constexpr const char* kRowTemplate = "SupplyBoxInfoListUnit";
// Shared by the row node and the list, so the height the list reckons with is the height the row
// has: 90 plus a spacing of 4 puts the rows 94 apart.
constexpr float kRowSize = 90.0f;
constexpr float kRowSpacing = 4.0f;

std::string BoxText(const std::string& key) {
    return Skerry::QX_Localization::Instance().GetText(key, Skerry::eTextCategory::SupplyBox);
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (auto* t = label.get()) t->text = text;
}

// A linear search over the whole drop table; if several rows fit, the first one wins. Null tells
// Setup that the line has no drop row.
std::shared_ptr<tb_ItemDrop> DropRow(int group, int itemIndex) {
    for (const auto& row : tb_ItemDrop::Objects())
        if (row->RewardGroupType == group && row->DropItemIndex == itemIndex) return row;
    return nullptr;
}

// ---------------------------------------------------------------- templates

using engine::ButtonNode;
using engine::ImageNode;
using engine::RawImageNode;
using engine::TextNode;
using engine::ViewNode;

// The child names are the ones SupplyBoxInfoListUnit::Wire looks up. The confirmation mark starts
// hidden and is switched at each binding.
ViewNode Row() {
    return ViewNode(kRowTemplate)
        .Size(600, kRowSize)
        .Add<SupplyBoxInfoListUnit>()
        .Children({
            RawImageNode("_itemBg"),
            ViewNode("_itemImage").Add<AtlasImage>(),
            TextNode("_nameLabel"),
            TextNode("_countLabel"),
            ImageNode("_confirmationMarkImage", "mark_confirmation").Inactive(),
            ButtonNode("_detailInfoBtn", "Detail").At(240, 0).Size(100, 60),
        });
}

// The blind button fills the screen and comes before the panel, so the panel lies on top of it. A
// tap beside the panel closes the popup, and placed after the panel the button would cover the
// panel's own buttons.
void BuildPopup(engine::GameObject& root) {
    ViewNode("Popup_SupplyBoxInfo")
        .Stretch()
        .Canvas()
        .Group()
        .Add<Popup_SupplyBoxInfo>()
        .Children({
            ButtonNode("_blindButton").Stretch(),
            ViewNode("Panel").Size(680, 1100).Children({
                TextNode("_titleLabel").At(0, 500),
                TextNode("_tierLabel").At(-260, 500),
                RawImageNode("_gradeImage").At(-200, 400).Size(100, 100),
                ViewNode("_itemImage").Add<AtlasImage>().At(-200, 400).Size(100, 100),
                TextNode("_explainLabel").At(80, 400),
                engine::ToggleNode("_rateToggle", "Rates").At(200, 320).Size(200, 60),
                engine::ScrollNode("_scrollRect", false, true)
                    .At(0, -20)
                    .Size(620, 680)
                    .Add<engine::RecyclingScrollList>([](engine::RecyclingScrollList& list) {
                        list.vertical = true;
                        list.cellSize = kRowSize;
                        list.spacing = kRowSpacing;
                        list.cellTemplate = kRowTemplate;
                    }),
                ViewNode("_shopCommandObject").At(0, -420).Size(620, 120).Inactive().Children({
                    ShopProductPrice::Node("_productPrice"),
                    ButtonNode("_purchaseButton", "Buy").At(160, 0).Size(200, 80),
                }),
                ButtonNode("_cancelButton", "Cancel").At(-160, -500).Size(200, 70),
                ButtonNode("_closeButton", "Close").At(160, -500).Size(200, 70),
            }),
        })
        .BuildRoot(root);
}

} // namespace

// Has to run before the popup is first opened, since both the popup and its rows are built from
// these templates by name.
void Popup_SupplyBoxInfo::RegisterTemplate() {
    engine::ViewTemplates::Register(kRowTemplate, Row());
    engine::Resources::RegisterTemplate("Blueprints/0_Pool/Ui/Popup/Popup_SupplyBoxInfo", &BuildPopup);
}

// ---------------------------------------------------------------- popup

void Popup_SupplyBoxInfo::Awake() {
    PopupViewController::Awake();
    // The lookups and listeners below are set up once; a second pass would add the click and
    // toggle listeners again.
    if (_wired) return;
    _wired = true;
    engine::GameObject& root = gameObject();
    _titleLabel = engine::FindWidget<engine::Text>(root, "_titleLabel");
    _tierLabel = engine::FindWidget<engine::Text>(root, "_tierLabel");
    _explainLabel = engine::FindWidget<engine::Text>(root, "_explainLabel");
    _gradeImage = engine::FindWidget<engine::RawImage>(root, "_gradeImage");
    _itemImage = engine::FindWidget<AtlasImage>(root, "_itemImage");
    _blindButton = engine::FindWidget<engine::Button>(root, "_blindButton");
    _closeButton = engine::FindWidget<engine::Button>(root, "_closeButton");
    _cancelButton = engine::FindWidget<engine::Button>(root, "_cancelButton");
    _purchaseButton = engine::FindWidget<engine::Button>(root, "_purchaseButton");
    _scrollRect = engine::FindWidget<engine::RecyclingScrollList>(root, "_scrollRect");
    _shopCommandObject = engine::FindChild(root, "_shopCommandObject");
    _productPrice = engine::FindWidget<ShopProductPrice>(root, "_productPrice");
    _rateToggle = engine::FindWidget<engine::Toggle>(root, "_rateToggle");
    // Closing by the background, the close button or the cancel button is the same action.
    for (const auto& button : {_blindButton, _closeButton, _cancelButton})
        Skerry::OnClick(button.get(), this, &Popup_SupplyBoxInfo::OnClickClose);
    Skerry::OnClick(_purchaseButton.get(), this, &Popup_SupplyBoxInfo::OnClickPurchase);
    // The callbacks hold a Ref and test it when they fire, so one that arrives after the popup is
    // gone does nothing.
    const engine::Ref<Popup_SupplyBoxInfo> self(this);
    if (auto* toggle = _rateToggle.get())
        toggle->onValueChanged.AddListener([self](bool on) {
            if (auto* popup = self.get()) popup->SetRateToggle(on);
        });
    if (auto* list = _scrollRect.get())
        list->onInitializeCell = [self](engine::GameObject& cell, int position) {
            if (auto* popup = self.get()) popup->OnInitializeCell(cell, position);
        };
}

void Popup_SupplyBoxInfo::Show(const Skerry::ParametersReader& parameters) {
    // The toggle off first: a pooled popup keeps the rates on from its last showing.
    if (auto* toggle = _rateToggle.get()) toggle->SetIsOn(false);
    PopupViewController::Show(parameters);
    // Each parameter has a fallback, null or an empty list, which also replaces what an earlier
    // showing left. The types named here must match those the opener stored.
    const auto row = parameters.GetValueOrDefault<std::shared_ptr<tb_ItemEx>>("item_record", nullptr);
    _itemList = parameters.GetValueOrDefault<std::vector<SupplyBoxPreviewItemDesc>>("list", {});
    _shopRecord = parameters.GetValueOrDefault<std::shared_ptr<tb_ProductList>>("shop_record", nullptr);
    // Checked before anything is filled, because the title, tier, explanation and images all come
    // from this row. It is the only parameter the popup cannot do without.
    if (!row) {
        engine::Log::Error("the supply box contents were opened without the box's item row: they close");
        FlowNavigationHelper::Pop(this);
        return;
    }
    SetText(_titleLabel, TableExtension::GetName(*row));
    SetText(_tierLabel, "T" + std::to_string(row->TierMatch));
    SetText(_explainLabel, GetExplainText(*row));
    if (auto* grade = _gradeImage.get())
        grade->texture = Skerry::QX_App::GetTextureIcon(QX_Enum::eIconType::ItemRarity_Grade, row->Rarity);
    if (auto* image = _itemImage.get()) image->SetSpriteName(ResourceHelper::ItemSpriteName(row->ItemType, row->Index));
    if (_shopRecord) {
        // The price is set before the block is shown, so the price of an earlier box does not
        // appear.
        if (auto* price = _productPrice.get()) price->SetPrice(*_shopRecord);
        SetShown(_shopCommandObject, true);
    } else {
        SetShown(_shopCommandObject, false);
    }
    if (auto* list = _scrollRect.get()) {
        // The count goes in before the refill, and _itemList must already be stored: RefillCells
        // brings the cells to OnInitializeCell, which reads the lines from it.
        list->totalCount = static_cast<int>(_itemList.size());
        list->RefillCells(0);
    }
}

void Popup_SupplyBoxInfo::Hide() { PopupViewController::Hide(); }

// Chooses the sentence from the guaranteed and the drawn counts. 2 and 0 use text 2 with 2; 2 and
// 3 use text 1 with both; 0 and 3 use text 3 with 3. Without a box view model both counts are 0,
// which also leads to text 2.
std::string Popup_SupplyBoxInfo::GetExplainText(const tb_ItemEx& row) {
    const auto boxes = Rivercast::GameIoc::SupplyBoxViewModel();
    const auto [guaranteed, drawn] = boxes ? boxes->GetCountByGroup(row.Index) : std::pair<int, int>{0, 0};
    if (drawn == 0) return sys::Format(BoxText("SupplyBox_Popup_Text_2"), guaranteed);
    if (guaranteed != 0) return sys::Format(BoxText("SupplyBox_Popup_Text_1"), guaranteed, drawn);
    return sys::Format(BoxText("SupplyBox_Popup_Text_3"), drawn);
}

void Popup_SupplyBoxInfo::SetRateToggle(bool toggleActive) {
    // Both steps are needed. The value sets the mode for rows through their subscription but does
    // not redraw them; the message then makes the rows already on screen rewrite their labels.
    IsRateText->SetValue(toggleActive);
    engine::MessageBroker::Default().Publish(RateToggleMessage{toggleActive});
}

void Popup_SupplyBoxInfo::OnInitializeCell(engine::GameObject& cell, int position) {
    // A position outside the stored lines leaves the cell untouched instead of reading past the
    // end of the vector.
    if (position < 0 || position >= static_cast<int>(_itemList.size())) return;
    // Named by position, so that a tap by name finds the line's row.
    cell.SetName("SupplyBoxInfoListUnit_" + std::to_string(position));
    // In list order among its siblings, as the screen lists them.
    cell.transform().SetAsLastSibling();
    auto* row = cell.GetComponent<SupplyBoxInfoListUnit>();
    if (!row) return;
    // The popup is passed along so that the row can follow its IsRateText.
    row->Setup(_itemList[static_cast<std::size_t>(position)], *this);
    // The row keeps its own reference to the button, found while wiring, so the new name does not
    // break later bindings.
    if (auto* b = row->_detailInfoBtn.get()) b->gameObject().SetName("_detailInfoBtn_" + std::to_string(position));
}

// Does nothing when the popup was opened only for information. Otherwise the cost decides the
// route: the cash cost index goes through the currency purchase with a completion callback, any
// other cost through a request whose success is awaited.
void Popup_SupplyBoxInfo::OnClickPurchase() {
    if (!_shopRecord) return;
    const auto shop = Rivercast::GameIoc::ViewModel().GetInstance<ShopViewModel>();
    if (!shop) {
        engine::Log::Error("no shop view model is installed: the box cannot be bought");
        return;
    }
    // The answer may come after the popup has been destroyed; the completion then finds null and
    // skips PurchaseDone.
    const engine::Ref<Popup_SupplyBoxInfo> self(this);
    // The buy button is held while the purchase is out: with the request's
    // handle, or with the last copy of the sequence's completion.
    auto hold = Skerry::RequestGuard::Take(_purchaseButton.get());
    if (_shopRecord->CostIndex == ShopProductPrice::kCashCostIndex) {
        // The purchase sequence takes the indicator down.
        Skerry::QX_UiManager::Instance()->SetLoading(true);
        shop->PurchaseCurrencyShop(*_shopRecord, [self, hold] {
            if (auto* popup = self.get()) popup->PurchaseDone();
        });
    } else {
        // Only a success continues to PurchaseDone. After a failure this popup stays open with its
        // product still set.
        Rivercast::HoldUntilAnswered(shop->PurchaseSupplyBox(*_shopRecord), hold)->OnSuccessContinueWith([self] {
            if (auto* popup = self.get()) popup->PurchaseDone();
        });
    }
}

// The common end of both purchase routes. The refresh goes out first, so the shop is told about
// the purchase whether or not this popup is still visible.
void Popup_SupplyBoxInfo::PurchaseDone() {
    Rivercast::GameMessenger::Instance().Send(RefreshShopMessage{});
    Skerry::QX_PopupManager::OpenPopupLobby(
        Skerry::ePopupType::ButtonType0,
        Skerry::QX_Localization::Instance().GetText("Shop_Popup_SuccessBuy_Supplybox", Skerry::eTextCategory::Shop), "",
        nullptr);
    // The player may have closed the popup while the purchase was under way, so it is popped only
    // if it is still visible. It is passed explicitly because the success popup has been opened
    // since.
    if (IsVisible) FlowNavigationHelper::Pop(this);
}

void Popup_SupplyBoxInfo::OnClickClose() { FlowNavigationHelper::Pop(this); }

// ---------------------------------------------------------------- row

void SupplyBoxInfoListUnit::Awake() { Wire(); }

// Called from Awake and from every Setup. The flag keeps the broker subscription single; repeated
// wiring would subscribe the row anew at each binding.
void SupplyBoxInfoListUnit::Wire() {
    if (_wired) return;
    _wired = true;
    engine::GameObject& root = gameObject();
    _itemImage = engine::FindWidget<AtlasImage>(root, "_itemImage");
    _nameLabel = engine::FindWidget<engine::Text>(root, "_nameLabel");
    _countLabel = engine::FindWidget<engine::Text>(root, "_countLabel");
    _confirmationMarkImage = engine::FindChild(root, "_confirmationMarkImage");
    _itemBg = engine::FindWidget<engine::RawImage>(root, "_itemBg");
    _detailInfoBtn = engine::FindWidget<engine::Button>(root, "_detailInfoBtn");
    // For the row's whole life, pooled or not.
    const engine::Ref<SupplyBoxInfoListUnit> self(this);
    _messages = engine::MessageBroker::Default().Receive<RateToggleMessage>().Subscribe([self](const RateToggleMessage& m) {
        if (auto* row = self.get()) row->SetRateToggleActive(m);
    });
}

// A row that goes back to the pool forgets the rate mode, and Setup subscribes to the popup's
// value again when the row is next bound.
void SupplyBoxInfoListUnit::OnDisable() { isActive = false; }

void SupplyBoxInfoListUnit::OnDestroy() {
    // Both subscriptions belong to the row and end with it: the broker one made in Wire and the
    // IsRateText one from the latest Setup.
    _messages.Dispose();
    rateDispose.Dispose();
}

void SupplyBoxInfoListUnit::Setup(const SupplyBoxPreviewItemDesc& itemDesc, Popup_SupplyBoxInfo& vc) {
    Wire();
    // The row may still follow IsRateText from an earlier binding, so that subscription ends
    // before a new one replaces it.
    rateDispose.Dispose();
    const engine::Ref<SupplyBoxInfoListUnit> self(this);
    // Comes before the label is written at the end of Setup, since isActive decides whether that
    // label shows a rate or an amount.
    rateDispose = vc.IsRateText->Subscribe([self](const bool& on) {
        if (auto* row = self.get()) row->isActive = on;
    });
    const auto drop = DropRow(itemDesc.RewardType, itemDesc.ItemIndex);
    // 0 stands for no drop row. SetRateToggleActive then returns early and leaves the label as it
    // is.
    index = drop ? drop->Index : 0;
    itemIndex = itemDesc.ItemIndex;
    itemType = itemDesc.ItemType;
    if (auto* image = _itemImage.get()) {
        // The atlas is changed only when the item type has one of its own; otherwise the image
        // keeps the atlas it has.
        if (const auto atlas = ResourceHelper::ItemSpriteAtlas(itemDesc.ItemType)) image->SetAtlas(atlas);
        image->SetSpriteName(ResourceHelper::ItemSpriteName(itemDesc.ItemType, itemDesc.ItemIndex));
    }
    std::string name;
    // An item without a name row makes the lookup throw. The line is kept with an empty name, so
    // one bad entry does not stop the rest of the binding.
    try {
        name = ResourceHelper::ItemName(itemDesc.ItemType, itemDesc.ItemIndex);
    } catch (const std::out_of_range& e) {
        engine::Log::Error(sys::Format("supply box line of item {0}: {1}", itemDesc.ItemIndex, e.what()));
    }
    SetText(_nameLabel, name);
    int rarity = 0;
    // Types above 30 are looked up in the partner item table, the others in the item table: 31
    // goes to the first, 30 to the second. ButtonDetailInfo splits at the same value, so the two
    // must change together. With no row found, the rarity stays 0.
    if (itemDesc.ItemType > 30) {
        if (const auto row = tb_PartnerItem::Manager.GetItemByIndex(itemDesc.ItemIndex)) rarity = row->Rarity;
    } else if (const auto row = tb_Item::Manager.GetItemByIndex(itemDesc.ItemIndex)) {
        rarity = row->Rarity;
    }
    if (auto* bg = _itemBg.get()) bg->texture = Skerry::QX_App::GetTextureIcon(QX_Enum::eIconType::ItemRarity_Bg, rarity);
    SetShown(_confirmationMarkImage, itemDesc.RateType == RateType::Confirmation);
    if (auto* b = _detailInfoBtn.get()) {
        // Setup runs again each time the row is recycled; without this, listeners would pile up
        // and one tap would open several popups.
        b->onClick.RemoveAllListeners();
        Skerry::OnClick(b, this, &SupplyBoxInfoListUnit::ButtonDetailInfo);
    }
    // Last, because it relies on the isActive that the subscription above has set.
    SetRateActiveText(itemDesc);
}

// Rewrites the label of a bound row. The row does not keep its line, only the drop row's index, so
// it fetches the drop row and searches the preview for the line with the same group and item.
void SupplyBoxInfoListUnit::SetRateToggleActive(const RateToggleMessage& message) {
    // Stored before the early returns, so the mode is right even for a row whose label cannot be
    // rebuilt here.
    isActive = message.isActive;
    if (index == 0) return;
    const auto drop = tb_ItemDrop::Manager.GetItemByIndex(index);
    const auto boxes = Rivercast::GameIoc::SupplyBoxViewModel();
    if (!drop || !boxes) return;
    const auto& preview = boxes->PreviewSupplyDesc();
    const auto found = std::find_if(preview.begin(), preview.end(), [&](const SupplyBoxPreviewItemDesc& line) {
        return line.RewardType == drop->RewardGroupType && line.ItemIndex == drop->DropItemIndex;
    });
    // If no line matches, the label keeps its previous text.
    if (found != preview.end()) SetRateActiveText(*found);
}

// Turns a line into a percentage. A confirmed item is 100% whatever its dropRate. In rate group 1
// the scaled rate is used directly: if dropRate times the PER constant is 0.05, the result is 5%.
// Other groups share only what rate group 1 leaves over.
std::string SupplyBoxInfoListUnit::RateText(const SupplyBoxPreviewItemDesc& line) {
    if (line.RateType == RateType::Confirmation) return "100%";
    float percent = 0.0f;
    if (line.rateGroupType == 1) {
        percent = line.dropRate * QX_Define::DEFALUT_CALCULRATE_RATE_PER * 100.0f;
    } else {
        bool found = false;
        // Becomes the largest DropRateAdd among the rate group 1 rows of the same drop group: 200,
        // 500 and 900 give 900. The rest, RATE minus 900, then scales this line's own rate, and it
        // shrinks to 0% when the largest value equals RATE.
        float m = 0.0f;
        for (const auto& row : tb_ItemDrop::Objects())
            if (row->RewardGroupType == line.RewardType && row->RateGroupType == 1) {
                // The first match replaces the starting 0 instead of being compared with it, so
                // the result is the value of an actual row.
                m = found ? std::max(m, static_cast<float>(row->DropRateAdd)) : static_cast<float>(row->DropRateAdd);
                found = true;
            }
        // With no such row the value stays 0, and the line is computed as if rate group 1 took no
        // share.
        if (!found)
            engine::Log::Error(sys::Format("drop group {0} has no row of rate group 1: the rate of item {1} reads it as 0",
                                           line.RewardType, line.ItemIndex));
        percent = (QX_Define::DEFALUT_CALCULRATE_RATE - m) * 0.001f * (line.dropRate * QX_Define::DEFALUT_CALCULRATE_RATE_PER);
    }
    // At most three decimals and no trailing zeros: 12.5 reads "12.5%", 0.12345 reads "0.123%",
    // and 0.0004 rounds to "0%".
    return sys::Format("{0:0.###}%", percent);
}

std::string SupplyBoxInfoListUnit::AmountText(const SupplyBoxPreviewItemDesc& line) {
    // A fixed amount of 5 reads "5" for a Random line and "(5)" for other rate types. A range from
    // 1 to 3 reads "(1 ~ 3)" for every rate type.
    if (line.MinAmount == line.MaxAmount)
        return sys::Format(line.RateType == RateType::Random ? "{0}" : "({0})", line.MinAmount);
    return sys::Format("({0} ~ {1})", line.MinAmount, line.MaxAmount);
}

// Used by both the binding and the toggle message, so a line reads the same however it came to be
// drawn. isActive has to be up to date before the call.
void SupplyBoxInfoListUnit::SetRateActiveText(const SupplyBoxPreviewItemDesc& itemDesc) {
    SetText(_countLabel, isActive ? RateText(itemDesc) : AmountText(itemDesc));
}

// Reads the type and index stored by the latest Setup, so a recycled row opens its current item.
// The Normal buttons are requested and no product is passed.
void SupplyBoxInfoListUnit::ButtonDetailInfo() {
    auto* popup = FlowNavigationHelper::PushPopup<Popup_CommonItemInfo>(ePopupUi::Popup_CommonItemInfo);
    if (!popup) return;
    if (itemType > 30) popup->OpenPartner(itemIndex, Popup_CommonItemInfo::eButtonType::Normal, nullptr);
    else popup->Open(itemIndex, Popup_CommonItemInfo::eButtonType::Normal, nullptr);
}
