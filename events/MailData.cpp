/*
 * Turns the server's gifts into the mail page's entries and posts the receive requests. Refill
 * rebuilds the list through AddMailDataInfo and From, while the requests leave the list alone
 * until a caller refills it.
 */
#include "events/MailData.h"

#include "framework/QX_Util.h"

using namespace Rivercast::Service;

MailDataInfo MailDataInfo::From(const Param::Gift& gift) {
    MailDataInfo mail;
    mail.idx = gift.idx;
    mail.gb_type = gift.gb_type;
    mail.sender_idx = gift.sender_idx;
    mail.sender_name = gift.sender_name.value_or("");
    mail.sender_imgPath = gift.sender_img.value_or("");
    mail.titleCode = gift.title_code;
    mail.itemType = gift.item_type;
    mail.itemIndex = gift.item_idx;
    mail.itemCount = gift.item_count;
    mail.sendTime = QX_Util::GetDateTimeCheck(gift.recv_time.value_or(""));
    mail.expireTime = QX_Util::GetDateTimeCheck(gift.exp_time.value_or(""));
    return mail;
}

void MailData::AddMailDataInfo(const std::shared_ptr<Gift>& gift) {
    // Each entry is a newly built MailDataInfo, so later edits to the gift do not reach the list.
    if (gift) mailDataInfoList.push_back(std::make_shared<MailDataInfo>(MailDataInfo::From(*gift)));
}

void MailData::Refill(const List<std::shared_ptr<Gift>>& gifts) {
    // Emptied before the check: an answer without a gift list leaves an empty mailbox, not the old
    // one.
    ClearMailDataInfoList();
    if (gifts)
        for (const auto& gift : *gifts) AddMailDataInfo(gift);
}

GiftReceiveService::Handle MailData::RequestReceiveGift(int idx) {
    auto service = GiftReceiveService::Spawn();
    service->Context->gift_idx = idx;
    return service->Request(true);
}

GiftReceiveAllItemsService::Handle MailData::RequestReceiveAllItems() {
    return GiftReceiveAllItemsService::Spawn()->Request(true);
}

GiftReceiveAllHooksService::Handle MailData::RequestReceiveAllHooks() {
    return GiftReceiveAllHooksService::Spawn()->Request(true);
}
