#pragma once
// The supply box popup ("Popup_SupplyBox"), opened from the lobby: the owned
// boxes in a list that recycles its cells (SupplyListUnitController), one of
// them selected, and the open button. Inside it the reward view
// (SupplyBoxRewardViewController), shown over the list after an opening: a
// card per reward (SupplyBoxRewardUnitController), the drawn ones face down
// until revealed; once every card is up the owned list is read again and the
// one button opens the next box of the same entry.
//
// Every show reads the owned list ("/shop/buyRead") before it lists it; the
// reward view starts hidden. Closing the popup clears every new mark and the
// lobby's flag and runs the opener's "did_ok".
#include <functional>
#include <string>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/RecyclingScrollList.h"
#include "framework/screens/PopupViewController.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class RawImage;
class Text;
class Transform;
} // namespace engine

class AtlasImage;
class ListUnitTierLocked;
class SupplyBoxViewModel;
class SupplyBoxRewardViewController;
class SupplyListUnitController;
struct SupplyBoxRewardedItemDesc;

// The action that clears a cell's selection mark, with the cell it belongs
// to: the popup runs the kept one only when another cell is selected.
struct SupplyBoxNonSelectCallback {
    engine::Ref<SupplyListUnitController> target;
    std::function<void()> action;
    bool SameTarget(const SupplyBoxNonSelectCallback& other) const { return target.get() == other.target.get(); }
    explicit operator bool() const { return static_cast<bool>(action); }
};

class SupplyBoxViewController : public Rivercast::PopupViewController {
public:
    struct SelectItemFromUnitMessage {
        int index = 0;
        SupplyBoxNonSelectCallback action;
    };

    engine::Ref<engine::RecyclingScrollList> _scrollRect;
    engine::Ref<engine::Button> _blindCloseBtn;
    engine::Ref<engine::Button> _closeBtn;
    engine::Ref<engine::Button> _openBtn;
    engine::Ref<engine::Text> _emptyText;
    engine::Ref<SupplyBoxRewardViewController> _sbRewardVc;
    std::shared_ptr<SupplyBoxViewModel> _supplyBoxVm;
    SupplyBoxNonSelectCallback _callbackNonSelect;
    std::function<void()> _refreshCallback;
    int _currentArrayIndex = 0;

    // The popup's view template (with the reward view and the card) and the
    // cell template.
    static void RegisterTemplate();

    void Awake() override;
    void Show(const Skerry::ParametersReader& parameters) override;
    using Rivercast::PopupViewController::Show;
    void Hide() override;
    // With the reward view up, its own back key; else the popup closes.
    void OnBackKey() override;

    void RegisteredCallbackNonSelected(int arrayIndex, const SupplyBoxNonSelectCallback& callbackNonSelect);
    void SetSupplyBoxInfo();
    void ButtonSupplyBoxOpen();
    // The next box of the entry opened last (the reward view's open-next):
    // the entry of that owned-box id, wherever the re-read list put it.
    void OpenNextOfOpened();
    void ButtonClose();

private:
    engine::Routine ReadList();
    engine::Routine Open(int idx);
    bool _wired = false;
    bool _registered = false;
};

class SupplyListUnitController : public engine::Component, public engine::IScrollCell {
public:
    engine::Ref<AtlasImage> _supplyImg;
    engine::Ref<engine::GameObject> _newIconObj;
    engine::Ref<engine::Button> _infoIconBtn;
    engine::Ref<engine::Button> _selectBtn;
    engine::Ref<engine::GameObject> _selectObj;
    engine::Ref<engine::Text> _cntText;
    engine::Ref<ListUnitTierLocked> _tierLocked;
    engine::Ref<engine::RawImage> _bg;
    int _index = 0;
    int _cnt = 0;

    SupplyListUnitController() = default;
    SupplyListUnitController(const SupplyListUnitController& other) : engine::Component(other) {}

    void Awake() override;
    void ScrollCellIndex(int index) override;
    void ButtonSelectSupplyBox();
    void CallbackNonSelect();
    void ButtonSupplyboxInfoPreview();
    void ButtonDescription();
    bool Selected() const;

private:
    void Wire();
    bool _wired = false;
};

class SupplyBoxRewardViewController : public Skerry::ViewController {
public:
    engine::Ref<engine::Text> _titleText;
    engine::Ref<engine::Button> _okBtn;
    engine::Ref<engine::Button> _allViewBtn;
    engine::Ref<engine::Button> _closeBtn;
    engine::Ref<engine::Transform> _content;
    engine::Ref<engine::GameObject> _cardTemplate;
    engine::Ref<SupplyBoxViewController> _sbVc;
    std::shared_ptr<SupplyBoxViewModel> _supplyVm;

    SupplyBoxRewardViewController() = default;
    SupplyBoxRewardViewController(const SupplyBoxRewardViewController& other) : Skerry::ViewController(other) {}

    void Awake() override;
    // Over the list, rebuilt from the last opening's rewards.
    void Show(const Skerry::ParametersReader& parameters) override;
    using Skerry::ViewController::Show;
    void OnBackKey() override;
    // Taken off the popup (hidden and inactive).
    void HideView();

    void SetSupplyBoxRewardedItemList();
    void CheckItemAllView();
    void ButtonAllView();
    void ButtonReOpen();
    void ButtonClose();
    void ButtonOk();

    // The all-view button's role: reveal every card, or open the next box.
    enum class AllViewRole { RevealAll, OpenNext };
    AllViewRole allViewRole() const { return _role; }

private:
    void Wire();
    void SetAllViewRole(AllViewRole role, bool enabled);
    engine::Routine ReRead();
    AllViewRole _role = AllViewRole::RevealAll;
    bool _wired = false;
};

class SupplyBoxRewardUnitController : public engine::Component {
public:
    engine::Ref<AtlasImage> _img;
    engine::Ref<engine::RawImage> _imgBg;
    engine::Ref<engine::Text> _cnt;
    engine::Ref<engine::Button> _imgOpenBtn;
    engine::Ref<engine::Button> _imgItemInfoBtn;
    engine::Ref<engine::GameObject> _questionObj;
    engine::Ref<engine::Animator> _ani;
    engine::Ref<SupplyBoxRewardViewController> _sbrVc;
    int arrayIndex = 0;
    int itemIndex = 0;
    int _itemCnt = 0;

    SupplyBoxRewardUnitController() = default;
    SupplyBoxRewardUnitController(const SupplyBoxRewardUnitController& other) : engine::Component(other) {}

    void Awake() override;
    void SetInfo(int rewardArrayIndex);
    void SetConfirmaitonImg(const SupplyBoxRewardedItemDesc& line);
    // Reveals the card (again: a card face up plays its animation again).
    void ButtonShowImg();
    void ButtonShowItemInfo();

private:
    void Wire();
    bool _wired = false;
};
