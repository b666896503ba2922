#pragma once
// The item detail popup. So far it shows a table item or partner item with
// a count to show in place of the owned one (a reward or a gain): its icon,
// name, explanation and count; its OK and close buttons close it and run the
// caller's action.
#include <functional>
#include <memory>
#include <string>

#include "data/tables/tb_Item.h"
#include "engine/Ref.h"
#include "framework/screens/PopupViewController.h"

namespace engine {
class Button;
class Text;
} // namespace engine

class AtlasImage;
struct tb_PartnerItemEx;

enum class eCommonItemInfo_ButtonType {
    Normal = 0,
    Shop = 1,
    Inventory = 2,
    InGame = 3,
    GradeShop = 4,
    ItemTradeEquippedItem = 5,
};

class Popup_CommonItemInfo : public Rivercast::PopupViewController {
public:
    using eButtonType = eCommonItemInfo_ButtonType;

    std::function<void()> m_didOk;
    bool isPartnerItem = false;
    int gainItemCount = 0;
    std::shared_ptr<tb_Item> tbItem;
    std::shared_ptr<tb_PartnerItemEx> tbPartnerItem;
    eButtonType buttonType = eButtonType::Normal;

    engine::Ref<AtlasImage> _icon;
    engine::Ref<engine::Text> _name;
    engine::Ref<engine::Text> _explain;
    engine::Ref<engine::Text> _count;
    engine::Ref<engine::Button> _okButton;
    engine::Ref<engine::Button> _closeButton;

    static void RegisterTemplate();

    void Awake() override;
    // A table item (or, without an Item row of that index, the partner item
    // of it) shown with `count` as its count.
    void OpenGainItem(int itemIndex, int count, eButtonType type, std::function<void()> didOk);
    void OnBtnClose();

private:
    bool _wired = false;
};
