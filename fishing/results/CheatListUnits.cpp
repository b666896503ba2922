/*
 * Fills the cells of the cheat lists and turns a ticked toggle into a message. Setup stores the
 * record and hands its name and index to Show, which wires the widgets on first use. From then on
 * the toggle's listener calls OnValueChangeSelect, which publishes the stored record, so a message
 * carries whatever Setup stored last.
 */
#include "fishing/results/CheatListUnits.h"

#include <string>

#include "data/TableData.h"
#include "data/TableExtension.h"
#include "data/tables/tb_Fish.h"
#include "data/tables/tb_Item.h"
#include "data/tables/tb_PartnerItem.h"
#include "engine/GameObject.h"
#include "engine/reactive/MessageBroker.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ViewNode.h"
#include "items/ItemInfo.h"

namespace Rivercast {

// The body runs once per cell. A reused cell gets Setup again for another row, and a second
// listener would publish its choice twice. One listener serves all rows, because the record is
// read when the toggle changes.
void CheatListUnitBase::Wire() {
    if (wired_) return;
    wired_ = true;
    _nameLabel = engine::FindWidget<engine::Text>(gameObject(), "_nameLabel");
    _idLabel = engine::FindWidget<engine::Text>(gameObject(), "_idLabel");
    _selectToggle = engine::FindWidget<engine::Toggle>(gameObject(), "_selectToggle");
    if (auto* toggle = _selectToggle.get()) {
        const engine::Ref<CheatListUnitBase> self(this);
        toggle->onValueChanged.AddListener([self](bool isOn) {
            if (self) self->OnValueChangeSelect(isOn);
        });
    }
}

void CheatListUnitBase::Show(const std::string& name, int index) {
    Wire();
    if (auto* label = _nameLabel.get()) label->text = name;
    if (auto* label = _idLabel.get()) label->text = std::to_string(index);
}

void CheatFishIdListUnit::Setup(std::shared_ptr<tb_FishEx> record) {
    _fishRecord = std::move(record);
    if (_fishRecord) Show(TableExtension::GetName(*_fishRecord), _fishRecord->Index);
}

void CheatFishIdListUnit::OnValueChangeSelect(bool isOn) {
    if (isOn) engine::MessageBroker::Default().Publish(SelectedMessage{_fishRecord});
}

void CheatItemIdListUnit::Setup(std::shared_ptr<tb_ItemEx> record) {
    _itemRecord = std::move(record);
    // Each Setup overload clears the other one's record, so a message never carries both and the
    // receiver can tell an item from a partner item.
    _partnerItemExRecord.reset();
    if (_itemRecord) Show(TableExtension::GetName(*_itemRecord), _itemRecord->Index);
}

void CheatItemIdListUnit::Setup(std::shared_ptr<tb_PartnerItemEx> record) {
    _partnerItemExRecord = std::move(record);
    _itemRecord.reset();
    if (_partnerItemExRecord) Show(TableExtension::GetName(*_partnerItemExRecord), _partnerItemExRecord->Index);
}

void CheatItemIdListUnit::OnValueChangeSelect(bool isOn) {
    if (isOn) engine::MessageBroker::Default().Publish(SelectedMessage{_itemRecord, _partnerItemExRecord});
}

void CheatEnhanceItemListUnit::Setup(std::shared_ptr<ItemInfo> item) {
    _itemInfo = std::move(item);
    if (!_itemInfo) return;
    // An item without a row in the table shows an empty name and its own itemIndex.
    const auto row = TableData::Instance().GetItem(_itemInfo->itemIndex);
    Show(row ? TableExtension::GetName(*row) : std::string(), row ? row->Index : _itemInfo->itemIndex);
}

void CheatEnhanceItemListUnit::OnValueChangeSelect(bool isOn) {
    if (isOn) engine::MessageBroker::Default().Publish(SelectedMessage{_itemInfo});
}

} // namespace Rivercast
