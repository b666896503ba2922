#pragma once
// The cells of the developer cheat popup's choice lists: each shows a row's
// name and index and, when its toggle turns on, announces its choice on the
// default message broker (turning off announces nothing).
#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"

struct tb_FishEx;
struct tb_ItemEx;
struct tb_PartnerItemEx;
class ItemInfo;

namespace engine {
class GameObject;
class Text;
class Toggle;
} // namespace engine

namespace Rivercast {

// The widgets every cell has, found among the cell's own children (a cell
// is a copy of its list's template).
class CheatListUnitBase : public engine::Component {
public:
    engine::Ref<engine::Text> _nameLabel;
    engine::Ref<engine::Text> _idLabel;
    engine::Ref<engine::Toggle> _selectToggle;

    CheatListUnitBase() = default;
    CheatListUnitBase(const CheatListUnitBase& other) : engine::Component(other) {}

    virtual void OnValueChangeSelect(bool isOn) = 0;

protected:
    void Wire();
    void Show(const std::string& name, int index);

private:
    bool wired_ = false;
};

class CheatFishIdListUnit : public CheatListUnitBase {
public:
    struct SelectedMessage {
        std::shared_ptr<tb_FishEx> FishRecord;
    };
    std::shared_ptr<tb_FishEx> _fishRecord;

    void Setup(std::shared_ptr<tb_FishEx> record);
    void OnValueChangeSelect(bool isOn) override;
};

class CheatItemIdListUnit : public CheatListUnitBase {
public:
    struct SelectedMessage {
        std::shared_ptr<tb_ItemEx> ItemRecord;
        std::shared_ptr<tb_PartnerItemEx> PartnerItemExRecord;
    };
    std::shared_ptr<tb_ItemEx> _itemRecord;
    std::shared_ptr<tb_PartnerItemEx> _partnerItemExRecord;

    void Setup(std::shared_ptr<tb_ItemEx> record);
    void Setup(std::shared_ptr<tb_PartnerItemEx> record);
    void OnValueChangeSelect(bool isOn) override;
};

class CheatEnhanceItemListUnit : public CheatListUnitBase {
public:
    struct SelectedMessage {
        std::shared_ptr<ItemInfo> Item;
    };
    std::shared_ptr<ItemInfo> _itemInfo;

    void Setup(std::shared_ptr<ItemInfo> item);
    void OnValueChangeSelect(bool isOn) override;
};

} // namespace Rivercast
