/*
 * Fills one mailbox row from a mail and then counts its expiry down. SetMailDataInfo makes sure
 * the widgets are looked up, keeps its own copy of the mail, resolves the texts, icon and rarity,
 * and turns the expiry time into whole seconds left. FixedUpdate lowers that number once a second
 * and SetExpireTime turns it into text, until it reaches zero. A tap on the receive button hands
 * the row and its stored mail to the callback that came with the mail.
 */
#include "events/mail/MailItemScrollItemViewController.h"

#include <cmath>
#include <limits>

#include "data/AtlasImage.h"
#include "data/ResourceHelper.h"
#include "data/TableExtension.h"
#include "data/tables/tb_Item.h"
#include "data/tables/tb_PartnerItem.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "framework/NetFormat.h"
#include "framework/QX_App.h"
#include "framework/QX_Util.h"
#include "framework/screens/QX_Localization.h"
#include "framework/screens/Shown.h"
#include "items/ItemData.h"

using Skerry::QX_Enum;
using Skerry::SetShown;

namespace {

std::string MailText(const std::string& key) {
    return Skerry::QX_Localization::Instance().GetText(key, Skerry::eTextCategory::MailBox);
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (auto* t = label.get()) t->text = text;
}

// Whole seconds from `now` to `until`, truncated towards zero, within int.
int WholeSecondsBetween(const sys::DateTime& now, const sys::DateTime& until) {
    const double seconds = std::trunc((until - now).TotalSeconds());
    // Casting a double that does not fit into an int is undefined behaviour, so far-off times are
    // clamped first; the upper bound is about 68 years in seconds.
    if (seconds >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (seconds <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(seconds);
}

} // namespace

void MailItemScrollItemViewController::Awake() { FindWidgets(); }

void MailItemScrollItemViewController::FindWidgets() {
    // Both Awake and SetMailDataInfo come through here, and whichever runs first does the lookup,
    // so a row can be filled before its Awake has run.
    if (_found) return;
    _found = true;
    engine::GameObject& root = gameObject();
    background0 = engine::FindChild(root, "bg_0");
    background1 = engine::FindChild(root, "bg_1");
    senderName = engine::FindWidget<engine::Text>(root, "textSenderName");
    senderPicture = engine::FindWidget<engine::RawImage>(root, "imgSender");
    sendDate = engine::FindWidget<engine::Text>(root, "textSendDate");
    messageText = engine::FindWidget<engine::Text>(root, "textMessage");
    expireText = engine::FindWidget<engine::Text>(root, "textExpireTime");
    itemIcon = engine::FindWidget<AtlasImage>(root, "imgItemIcon");
    itemName = engine::FindWidget<engine::Text>(root, "textItemName");
    amountText = engine::FindWidget<engine::Text>(root, "textItemCount");
    itemBackground = engine::FindWidget<engine::RawImage>(root, "imgItemBg");
    receiveButton = engine::FindWidget<engine::Button>(root, "btnReceive");
}

void MailItemScrollItemViewController::SetMailDataInfo(int rowIndex, const MailDataInfo& mail,
                                                       AfterReceive afterReceive) {
    FindWidgets();
    _mail = mail;
    // A reused row may still hold part of a second from its previous mail, which would cut the
    // first second of this one short.
    flowTime = 0.0f;

    SetShown(background0, rowIndex % 2 == 0);
    SetShown(background1, rowIndex % 2 != 0);

    // Type 0 takes picture and name from the sender number, where 0 counts as sender 1; other
    // types bring the name as text and have no picture.
    if (mail.gb_type == 0) {
        const int sender = mail.sender_idx == 0 ? 1 : mail.sender_idx;
        if (auto* picture = senderPicture.get())
            picture->texture = Skerry::QX_App::GetTextureIcon(QX_Enum::eIconType::MailSender, sender);
        SetShown(senderPicture, true);
        SetText(senderName, MailText("MailBox_Npc_" + std::to_string(sender)));
    } else {
        SetShown(senderPicture, false);
        SetText(senderName, mail.sender_name);
    }

    SetText(messageText, MailText("MailBox_RewardInfo_" + std::to_string(mail.titleCode)));
    SetText(amountText, sys::Format("x{0}", mail.itemCount));

    // These defaults describe an item that could not be resolved. A rarity of -1 also stays for
    // consume items, and it hides the rarity background further down.
    int kind = 0;
    bool known = false;
    int rarity = -1;
    std::string name;
    if (ItemData::IsPlayerConsumeItem(mail.itemIndex)) {
        known = true;
        name = sys::Format("{0} {1}", mail.itemCount, Skerry::QX_App::GetConsumeItemName(mail.itemIndex));
    } else {
        if (const auto row = tb_Item::Manager.GetItemByIndex(mail.itemIndex)) {
            known = true;
            kind = row->ItemType;
            rarity = row->Rarity;
            name = sys::Format("{0} x{1}", TableExtension::GetName(*row), mail.itemCount);
        }
        // This lookup runs even when tb_Item had a row, so if both tables hold the index, the
        // partner item's kind, rarity and name are the ones shown.
        if (const auto row = tb_PartnerItem::Manager.GetItemByIndex(mail.itemIndex)) {
            known = true;
            kind = static_cast<int>(row->ItemType);
            rarity = row->Rarity;
            name = sys::Format("{0} x{1}", TableExtension::GetName(*row), mail.itemCount);
        }
        if (!known)
            engine::Log::Warning("mail " + std::to_string(mail.idx) + ": item " + std::to_string(mail.itemIndex) +
                                 " has no table row");
    }
    SetText(itemName, name);
    if (auto* icon = itemIcon.get()) {
        // For consume items kind is still 0, so their icon comes from the atlas and sprite name of
        // kind 0. An unknown item clears both, so a reused row does not hold on to the icon of its
        // previous mail.
        icon->SetAtlas(known ? ResourceHelper::ItemSpriteAtlas(kind) : nullptr);
        icon->SetSpriteName(known ? ResourceHelper::ItemSpriteName(kind, mail.itemIndex) : std::string());
    }
    SetShown(itemIcon, known);
    if (rarity >= 0) {
        if (auto* bg = itemBackground.get())
            bg->texture = Skerry::QX_App::GetTextureIcon(QX_Enum::eIconType::ItemRarity_Bg, rarity);
    }
    SetShown(itemBackground, rarity >= 0);

    remainTime = WholeSecondsBetween(QX_Util::GetNowDateTime(true), mail.expireTime);
    SetExpireTime();
    if (auto* button = receiveButton.get()) {
        button->SetInteractable(remainTime > 0);
        // The button is reused along with the row. Without this, listeners of earlier mails would
        // stay on it and one tap would call back several times.
        button->onClick.RemoveAllListeners();
        // The listener holds a reference that it checks at the tap instead of a bare this pointer,
        // and it reads _mail at that moment.
        const engine::Ref<MailItemScrollItemViewController> self(this);
        button->onClick.AddListener([self, afterReceive] {
            auto* row = self.get();
            if (row && afterReceive) afterReceive(*row, row->_mail);
        });
    }
}

void MailItemScrollItemViewController::SetExpireTime() {
    // The size of the remainder picks the units, and whatever is smaller is cut off: 3599 gives 59
    // minutes, 5400 gives 1 hour 30 minutes, 90000 gives 1 day 1 hour.
    const int r = remainTime;
    std::string text;
    if (r <= 0) {
        text = MailText("MailBox_Time_Expiry");
        // This covers a mail that runs out while its row is on screen; SetMailDataInfo sets the
        // button only when the mail is assigned.
        if (auto* button = receiveButton.get()) button->SetInteractable(false);
    } else if (r < 60) {
        text = sys::Format(MailText("MailBox_Time_Sec"), r);
    } else if (r < 3600) {
        text = sys::Format(MailText("MailBox_Time_Min"), r / 60);
    } else if (r < 86400) {
        text = sys::Format(MailText("MailBox_Time_HourMin"), r / 3600, r % 3600 / 60);
    } else {
        text = sys::Format(MailText("MailBox_Time_DayHour"), r / 86400, r % 86400 / 3600);
    }
    lastExpireText = text;
    SetText(expireText, text);
}

void MailItemScrollItemViewController::FixedUpdate() {
    // Stops an expired row from counting below zero and from rebuilding the same text again and
    // again.
    if (remainTime <= 0) return;
    flowTime += engine::Time::deltaTime();
    // Fifty steps of 0.02 s add up to a hair under 1 in floating point; the
    // tolerance keeps a second fifty steps long.
    if (flowTime + 1e-4f >= 1.0f) {
        // Starting again from zero, not subtracting one, keeps the rounding error from being
        // carried into the next second.
        flowTime = 0.0f;
        --remainTime;
        SetExpireTime();
    }
}
