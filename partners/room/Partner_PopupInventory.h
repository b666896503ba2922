#pragma once
// The partner bag: the owned partner items in three tabs (costume pieces,
// gifts, other items). A costume piece is given to the selected partner (it
// becomes her costume; a large box shows in her hand), another item is used
// (it unlocks its partner), what may be sold is sold, and a gift leads to
// the gift popup. Each action asks first (Popup_PartnerRoomItem) and tells
// its result (Popup_PartnerResultView). The bag opens on the costume tab and
// clears that tab's new marks, also when it was already on.
#include <functional>
#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "framework/screens/PopupViewController.h"
#include "partners/model/PartnerItemPair.h"
#include "partners/room/PartnerRoomParts.h"

class AtlasImage;
namespace engine {
class Button;
class GameObject;
class RawImage;
class Text;
class Toggle;
} // namespace engine

namespace Rivercast {

// The action asked for.
enum class PartnerRoomPopupType : int { use = 0, sell = 1, gift = 2 };

class PartnerInvenGiftViewController : public engine::Component {
public:
    engine::Ref<engine::Button> _goGiftVc, _descriptionBtn;
    engine::Ref<engine::Text> _itemNameText, _haveAmountText, _expText;
    engine::Ref<AtlasImage> _itemImage;
    engine::Ref<engine::GameObject> _newMark;
    std::shared_ptr<PartnerItemSlotDesc> _itemInfo;
    PartnerInventoryCategory _type = PartnerInventoryCategory::Gift;
    std::function<void()> _closeInvenViewCallback;

    void Awake() override;
    void SetInfo(const std::shared_ptr<PartnerItemSlotDesc>& itemInfo, PartnerInventoryCategory type,
                 std::function<void()> callBack);
    void Init();
    void ButtonDescription();
    void ButtonGoGiftView();

private:
    bool wired_ = false;
};

class PartnerInvenClothOrEtcViewController : public engine::Component {
public:
    engine::Ref<engine::Button> _giftOrUseBtn, _sellBtn, _descriptionBtn;
    engine::Ref<engine::Text> _giftOrUseText, _itemNameText, _itemInfoText;
    engine::Ref<AtlasImage> _itemImage;
    engine::Ref<engine::GameObject> _newMark;
    std::shared_ptr<PartnerItemSlotDesc> _itemInfo;
    PartnerInventoryCategory _type = PartnerInventoryCategory::Clothes;
    std::function<void(PartnerInventoryCategory)> _reflashCallback;
    std::function<void()> _giftObjSpawnCallback;
    int _preLevel = 0;

    void Awake() override;
    void SetInfo(const std::shared_ptr<PartnerItemSlotDesc>& itemInfo, PartnerInventoryCategory type,
                 std::function<void(PartnerInventoryCategory)> refreshCallback, std::function<void()> giftObjCallback);
    void Init();
    void ButtonDescription();
    void ButtonSell() { Ask(PartnerRoomPopupType::sell); }
    void ButtonGift() { Ask(PartnerRoomPopupType::gift); }
    void ButtonUse() { Ask(PartnerRoomPopupType::use); }
    engine::Routine CallBackItemSell(PartnerRoomPopupType type);
    engine::Routine CallBackItemGift(PartnerRoomPopupType type);
    engine::Routine CallBackItemUse(PartnerRoomPopupType type);
    // Run by the result popup's OK after a costume gift: her voice line and,
    // when her level rose past `preLevel`, the level-up popup.
    static void PlayPartnerPartsChangeSoundAndCheckLevelUp(int preLevel);

private:
    void Ask(PartnerRoomPopupType type);
    bool wired_ = false;
};

class Partner_PopupInventory : public PopupViewController {
public:
    static void RegisterTemplate();

    engine::Ref<engine::Toggle> _giftBtn, _clothBtn, _etcBtn;
    engine::Ref<engine::GameObject> _giftNewMark, _clothNewMark, _etcNewMark;
    engine::Ref<engine::Button> _closeBtn;
    engine::Ref<engine::Text> _emptyText;
    engine::Ref<engine::GameObject> _scrollContent, _giftPrefeb, _clotOrEtcPrefeb;
    PartnerHandBox _tempGiftObjTrans{PartnerHandBox::Size::Large};

    void Awake() override;
    void Show(const Skerry::ParametersReader& parameters) override;
    using PopupViewController::Show;
    void Hide() override;
    void OnBackKey() override { ButtonClose(); }

    void Init();
    void SetItemList(PartnerInventoryCategory itemType, bool isForce = false);
    void RefreshCurrentInvenCategory(PartnerInventoryCategory caterory);
    void ButtonGift(bool value) { OnTab(value, PartnerInventoryCategory::Gift); }
    void ButtonCloth(bool value) { OnTab(value, PartnerInventoryCategory::Clothes); }
    void ButtonEtc(bool value) { OnTab(value, PartnerInventoryCategory::Etc); }
    void ButtonClose();
    void PartnerGiftSpawnObj() { _tempGiftObjTrans.Spawn(true); }
    // The cells listed now, in order.
    std::vector<engine::GameObject*> Cells() const;

private:
    void OnTab(bool value, PartnerInventoryCategory tab);
    void ClearCells();
    bool closing_ = false;
};

class PartnerRoomPopupViewController : public PopupViewController {
public:
    static void RegisterTemplate();

    engine::Ref<engine::Text> _itemNameText, _priceText, _InfoText;
    engine::Ref<engine::RawImage> _itemGradeImage;
    engine::Ref<AtlasImage> _itemImg;
    engine::Ref<engine::GameObject> _priceObj;
    engine::Ref<engine::Button> _okBtn, _cancelBtn, _xBtn;
    std::shared_ptr<PartnerItemSlotDesc> _itemInfo;
    std::function<void(PartnerRoomPopupType)> _didOk;
    PartnerRoomPopupType _type = PartnerRoomPopupType::use;

    void Awake() override;
    void Open(const std::shared_ptr<PartnerItemSlotDesc>& itemInfo, PartnerRoomPopupType type,
              std::function<void(PartnerRoomPopupType)> callback);
    void Init();
    void ButtonOk();
    void ButtonCancel();
    void OnBackKey() override { ButtonCancel(); }
};

class PartnerResultPopupViewController : public PopupViewController {
public:
    static void RegisterTemplate();

    engine::Ref<engine::Text> _InfoText;
    engine::Ref<engine::Button> _okBtn;
    std::shared_ptr<PartnerItemSlotDesc> _itemInfo;
    std::function<void()> _didOk;
    PartnerRoomPopupType _type = PartnerRoomPopupType::use;

    void Awake() override;
    void Open(const std::shared_ptr<PartnerItemSlotDesc>& itemInfo, PartnerRoomPopupType type,
              std::function<void()> callback);
    void Init();
    void ButtonOk();
    void OnBackKey() override { ButtonOk(); }
};

} // namespace Rivercast
