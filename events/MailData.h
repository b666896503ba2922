#pragma once
// The mailbox's gifts as the mail page lists them, held by the data manager
// (Skerry::QX_DataManager::mailData); the lobby's mail menu fills it from
// "/gift" before it opens the page.
#include <memory>
#include <vector>

#include "protocol/records/Gift.h"

class MailData {
public:
    using Gift = Rivercast::Service::Param::Gift;

    void ClearMailDataInfoList() { mailDataInfoList.clear(); }
    // Null gifts are skipped.
    void AddMailDataInfo(const std::shared_ptr<Gift>& gift) {
        if (gift) mailDataInfoList.push_back(gift);
    }

    std::vector<std::shared_ptr<Gift>> mailDataInfoList;
};
