#pragma once
// The receive toasts of the mail page: one line for a single gift, or a
// summary of at most MAX_RECEIVE_VIEW_COUNT lines for a receive-all. An item
// index without a row of the table a toast names it from shows an empty
// name (and is logged) rather than stopping the toast.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Math.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "events/MailData.h"
#include "protocol/records/Currency.h"
#include "protocol/records/Item.h"
#include "protocol/records/PartnerInven.h"
#include "protocol/records/SupplyBox.h"

namespace engine {
class Text;
} // namespace engine
class AtlasImage;

class MailReceiveMessageViewController : public engine::Component {
public:
    engine::Color _itemColor{1.0f, 0.85f, 0.2f, 1.0f};
    engine::Ref<AtlasImage> itemIcon;
    engine::Ref<engine::Text> messageText;

    void Awake() override;
    void SetData(const MailDataInfo& mail);
};

class MailReceiveAllMessageViewController : public engine::Component {
public:
    using Currency = Rivercast::Service::Param::Currency;
    using Item = Rivercast::Service::Param::Item;
    using PartnerInven = Rivercast::Service::Param::PartnerInven;
    using SupplyBox = Rivercast::Service::Param::SupplyBox;
    template <class T>
    using PtrList = std::vector<std::shared_ptr<T>>;

    engine::Color _itemColor{1.0f, 0.85f, 0.2f, 1.0f};
    engine::Ref<engine::Text> _messageText;
    int MAX_RECEIVE_VIEW_COUNT = 4;
    bool isMaxViewCount = false;
    int receiveCount = 0;
    std::string itemName;
    // Item index to summed count, in the order the indexes first came.
    std::vector<std::pair<int, int>> dicRewardStackItem;

    void Awake() override;
    // Any of the lists and the currencies may be absent (null).
    void SetData(const std::shared_ptr<Currency>& currencies, const PtrList<Item>* items,
                 const PtrList<PartnerInven>* partnerInvens, int exp, const PtrList<SupplyBox>* supplyBoxes);

private:
    void Write(std::string& lines, const std::string& line);
    void Count() { ++receiveCount; }
    void AddToSum(int index, int count);
    bool BelowLimit() const { return !isMaxViewCount; }
};
