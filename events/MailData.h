#pragma once
// The mailbox's gifts as the mail page lists them, held by the data manager
// (Skerry::QX_DataManager::mailData); the lobby's mail menu fills it from
// "/gift" before it opens the page, and every receive answer refills it with
// the gifts the server still keeps.
#include <memory>
#include <string>
#include <vector>

#include "framework/DateTime.h"
#include "protocol/records/Gift.h"
#include "protocol/services/RankingMailServices.h"

// One gift as the page shows it.
struct MailDataInfo {
    int idx = 0;        // sent back when it is received
    int gb_type = 0;    // 0 an in-game character chosen by sender_idx, else sender_name
    int sender_idx = 0; // 0 counts as 1
    std::string sender_name;
    std::string sender_imgPath; // carried, not shown
    int titleCode = 0;          // "MailBox_RewardInfo_" followed by it
    int itemType = 0;           // 0 currency, 1 to 21 items, 31 and above partner items
    int itemIndex = 0;          // 6001 is the hook
    int itemCount = 0;
    sys::DateTime sendTime;   // the sort key
    sys::DateTime expireTime;

    // Times that do not parse read as the clock that ignores device-time changes.
    static MailDataInfo From(const Rivercast::Service::Param::Gift& gift);
};

class MailData {
public:
    using Gift = Rivercast::Service::Param::Gift;

    MailData() = default;

    void ClearMailDataInfoList() { mailDataInfoList.clear(); }
    // Appends the converted gift; null gifts are skipped.
    void AddMailDataInfo(const std::shared_ptr<Gift>& gift);
    // Empties the list and fills it from the gifts, in their order.
    void Refill(const Rivercast::Service::List<std::shared_ptr<Gift>>& gifts);

    // Posted with the loading indicator on; the caller applies the answer
    // through the returned handle. A failure changes nothing here.
    Rivercast::Service::GiftReceiveService::Handle RequestReceiveGift(int idx);
    Rivercast::Service::GiftReceiveAllItemsService::Handle RequestReceiveAllItems();
    Rivercast::Service::GiftReceiveAllHooksService::Handle RequestReceiveAllHooks();

    std::vector<std::shared_ptr<MailDataInfo>> mailDataInfoList;
};
