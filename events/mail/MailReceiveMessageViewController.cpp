/*
 * Writes the contents of the mail toasts: an icon with one name and amount for a single gift, or a
 * list of lines for a receive-all. The list is built in a fixed order of items, partner items,
 * currencies, experience and supply boxes, and each section asks BelowLimit before it writes.
 * Stackable items and supply boxes are first summed by item index in dicRewardStackItem, so that
 * repeated entries share a line. Both kinds of toast end with the same closing text.
 */
#include "events/mail/MailReceiveMessageViewController.h"

#include <algorithm>

#include "data/AtlasImage.h"
#include "data/ResourceHelper.h"
#include "data/TableExtension.h"
#include "data/tables/tb_Item.h"
#include "data/tables/tb_PartnerItem.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "framework/NetFormat.h"
#include "framework/PlaykitExtension.h"
#include "framework/QX_App.h"
#include "framework/screens/QX_Localization.h"
#include "items/ItemData.h"

namespace {

std::string ClosingText() {
    return Skerry::QX_Localization::Instance().GetText("Popup_MailBox_ItemGet_Text", Skerry::eTextCategory::Popup);
}

void Missing(const char* table, int index) {
    engine::Log::Warning(std::string("mail toast: item ") + std::to_string(index) + " has no " + table + " row");
}

// A missing row is logged and gives an empty name, so the toast still appears with its amount.
std::string ItemName(int index) {
    if (const auto row = tb_Item::Manager.GetItemByIndex(index)) return TableExtension::GetName(*row);
    Missing("tb_Item", index);
    return {};
}

std::string PartnerItemName(int index) {
    if (const auto row = tb_PartnerItem::Manager.GetItemByIndex(index)) return TableExtension::GetName(*row);
    Missing("tb_PartnerItem", index);
    return {};
}

} // namespace

// ---------------------------------------------------------------- one gift

void MailReceiveMessageViewController::Awake() {
    itemIcon = engine::FindWidget<AtlasImage>(gameObject(), "imgItemIcon");
    messageText = engine::FindWidget<engine::Text>(gameObject(), "textMessage");
}

void MailReceiveMessageViewController::SetData(const MailDataInfo& mail) {
    std::string name;
    int atlasKind = mail.itemType;
    std::string sprite;
    // The item type decides where name and sprite come from. Types up to 0 are consume items and
    // use kind 0 for the icon even if the type is negative; types 1 to 21 are looked up in
    // tb_Item, and from 22 on in tb_PartnerItem.
    if (mail.itemType <= 0) {
        name = Skerry::QX_App::GetConsumeItemName(mail.itemIndex);
        atlasKind = 0;
        sprite = ResourceHelper::ItemSpriteName(0, mail.itemIndex);
    } else if (mail.itemType <= 21) {
        name = ItemName(mail.itemIndex);
        sprite = ResourceHelper::ItemSpriteName(mail.itemType, mail.itemIndex);
    } else {
        name = PartnerItemName(mail.itemIndex);
        sprite = ResourceHelper::PartnerItemSpriteName(mail.itemIndex);
    }
    if (auto* icon = itemIcon.get()) {
        icon->SetAtlas(ResourceHelper::ItemSpriteAtlas(atlasKind));
        icon->SetSpriteName(sprite);
    }
    // The colour tag closes before the line break, so it covers the name and amount but not the
    // closing text.
    if (auto* text = messageText.get())
        text->text = sys::Format("<color={0}>{1} x{2}</color>\n{3}", Skerry::PlaykitExtension::ToRGBHex(_itemColor), name,
                                 mail.itemCount, ClosingText());
}

// ---------------------------------------------------------------- receive all

void MailReceiveAllMessageViewController::Awake() {
    _messageText = engine::FindWidget<engine::Text>(gameObject(), "textMessage");
}

void MailReceiveAllMessageViewController::Write(std::string& lines, const std::string& line) {
    // Lines are added through this method so that the text and the count stay in step. The flag is
    // raised by the line that reaches the limit, and that line is still shown: with a limit of 5
    // it would be the fifth.
    lines += line;
    ++receiveCount;
    if (receiveCount >= MAX_RECEIVE_VIEW_COUNT) isMaxViewCount = true;
}

void MailReceiveAllMessageViewController::AddToSum(int index, int count) {
    // The linear search keeps the entries in the order in which they were first added, and their
    // lines are written in that order. Counts of 2 and 3 for the same index end up as one entry of
    // 5.
    const auto at = std::find_if(dicRewardStackItem.begin(), dicRewardStackItem.end(),
                                 [index](const auto& entry) { return entry.first == index; });
    if (at == dicRewardStackItem.end())
        dicRewardStackItem.emplace_back(index, count);
    else
        at->second += count;
}

void MailReceiveAllMessageViewController::SetData(const std::shared_ptr<Currency>& currencies,
                                                  const PtrList<Item>* items,
                                                  const PtrList<PartnerInven>* partnerInvens, int exp,
                                                  const PtrList<SupplyBox>* supplyBoxes) {
    // The toast is reused from a pool, so the state of the previous list has to go first; an old
    // count or flag would cut the new list short.
    dicRewardStackItem.clear();
    receiveCount = 0;
    itemName.clear();
    isMaxViewCount = false;
    std::string lines;

    if (items) {
        const ItemData itemData;
        for (const auto& item : *items) {
            if (!item || !BelowLimit()) continue;
            const auto row = tb_Item::Manager.GetItemByIndex(item->item_idx);
            if (!row) Missing("tb_Item", item->item_idx);
            // Stackable items are only added up here, and their lines follow after those of the
            // other items. An item without a table row cannot be checked for stacking, so it gets
            // a line of its own with an empty name.
            if (row && itemData.IsStackItem(row->ItemType)) {
                AddToSum(item->item_idx, item->count);
                continue;
            }
            itemName = row ? TableExtension::GetName(*row) : std::string();
            Write(lines, sys::Format("{0} x{1}\n", itemName, item->count));
        }
        for (const auto& [index, sum] : dicRewardStackItem) {
            if (!BelowLimit()) continue;
            itemName = ItemName(index);
            Write(lines, sys::Format("{0} x{1}\n", itemName, sum));
        }
        // The supply boxes below use the same sums, and items left in here would be listed a
        // second time.
        dicRewardStackItem.clear();
    }

    if (partnerInvens)
        for (const auto& item : *partnerInvens) {
            if (!item) continue;
            if (!BelowLimit()) {
                Count();
                continue;
            }
            itemName = PartnerItemName(item->item_idx);
            Write(lines, sys::Format("{0} x{1}\n", itemName, item->count));
        }

    auto currency = [&](int amount, int index) {
        // A currency that was not received takes up no line and does not count towards the limit.
        if (amount <= 0) return;
        if (!BelowLimit()) {
            Count();
            return;
        }
        itemName = Skerry::QX_App::GetConsumeItemName(index);
        // The amount stands before the name, as in the mailbox row for consume items; the other
        // lines put the name first and the amount after an x.
        Write(lines, sys::Format("{0} {1}\n", amount, itemName));
    };
    if (currencies) {
        currency(currencies->coin, 6101);
        currency(currencies->coral, 6201);
        currency(currencies->pearl, 6301);
        currency(currencies->hook, 6001);
    }
    // Experience is a plain number and not part of currencies, so it is written even when that
    // pointer is null.
    currency(exp, 6601);

    if (supplyBoxes) {
        // Boxes are summed without the stacking check that items go through: two entries of the
        // same box with counts 1 and 2 become one line with x3.
        for (const auto& box : *supplyBoxes)
            if (box && BelowLimit()) AddToSum(box->item_idx, box->count);
        for (const auto& [index, sum] : dicRewardStackItem) {
            if (!BelowLimit()) continue;
            itemName = ItemName(index);
            Write(lines, sys::Format("{0} x{1}\n", itemName, sum));
        }
    }

    if (receiveCount > MAX_RECEIVE_VIEW_COUNT) lines += "...\n";
    if (auto* text = _messageText.get())
        text->text = sys::Format("<color={0}>{1}</color>\n{2}", Skerry::PlaykitExtension::ToRGBHex(_itemColor), lines,
                                 ClosingText());
}
