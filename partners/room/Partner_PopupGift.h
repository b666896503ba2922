#pragma once
// The gift popup: every gift item of the partner bag with a counter, the
// total experience of what is chosen, and one server call that gives it all
// to the selected partner. She answers with a joyful animation, a voice line
// and a small box in her right hand; a gift that raises her level opens the
// partner level-up popup.
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/reactive/Disposable.h"
#include "framework/screens/PopupViewController.h"
#include "partners/model/PartnerItemPair.h"
#include "partners/room/PartnerRoomParts.h"

class AtlasImage;
class PartnerViewModel;
namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

namespace Rivercast {

class PartnerGiftViewController : public engine::Component {
public:
    engine::Ref<engine::Button> _addBtn, _addAndBoxBtn, _subBtn;
    engine::Ref<engine::GameObject> _selectObj;
    engine::Ref<engine::Text> _itemNameText, _haveAmountText, _expText;
    engine::Ref<AtlasImage> _giftImg;
    std::shared_ptr<PartnerItemSlotDesc> _giftDesc;
    engine::Disposable _giftAmountDisposable;

    void Awake() override;
    void OnDestroy() override { _giftAmountDisposable.Dispose(); }
    void SetInfo(const std::shared_ptr<PartnerItemSlotDesc>& itemInfo);
    void Init();
    void SetGiftObj();
    void ButtonAddGiftAmount();
    void ButtonSubGiftAmount();

private:
    bool wired_ = false;
};

class Partner_PopupGift : public PopupViewController {
public:
    static void RegisterTemplate();

    engine::Ref<engine::Button> _giveGiftBtn, _closeBtn;
    engine::Ref<engine::Text> _totalExp, _emptyText;
    engine::Ref<engine::GameObject> _scrollContent, _giftPrefeb;
    std::vector<std::shared_ptr<PartnerItemSlotDesc>> _partnerDescArray;
    int _currentTotalStats = 0;
    std::vector<engine::Disposable> _giftAmountDisposables;
    PartnerHandBox _tempGiftObjTrans{PartnerHandBox::Size::Small};

    void Awake() override;
    void Show(const Skerry::ParametersReader& parameters) override;
    using PopupViewController::Show;
    void Hide() override;
    void OnBackKey() override { ButtonClose(); }

    void Init();
    void SetGiftItemList(PartnerInventoryCategory type);
    int GetTotalExp() const;
    void ShowTotalExp();
    void ButtonGiveGift();
    static void CheckPartnerLevelUp(int curlevel, int preLevel);
    void ButtonClose();
    // The cells listed now, in order.
    std::vector<PartnerGiftViewController*> Cells() const;

private:
    engine::Routine ResultGiftPartner();
    void DisposeAmounts();
    bool giving_ = false;  // one gift call at a time
    bool closing_ = false; // the close has run for this showing
};

} // namespace Rivercast
