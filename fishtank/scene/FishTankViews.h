/*
 * Declares the views that show one selected tank from different sides. The tank strip owns the
 * selection: the page reads the selected tank from it, hands the strip to the slot list to build
 * its entries, and hands the detail a fish entry, its cell and the tank. Game data is shared
 * through shared_ptr, while widgets, cells and other scene objects are held by engine::Ref, which
 * can turn empty when the object goes, so a handle is tested before use. Choosing a slot therefore
 * needs a selected tank first, then a filled list, then the detail.
 */
#pragma once
// The pieces of the fish tank page: the strip of tanks with the selected
// tank's background and bulk sale buttons, the sliding list of the selected
// tank's slots, the fish detail and the buff description. The page
// (FishTank_Ui) joins them through the messages of FishTankMessages.h. Each
// piece finds its widgets by name in Awake.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "fishtank/FishTankInfo.h"
#include "fishtank/HaveFishInfo.h"
#include "framework/screens/ViewController.h"

// Forward declarations are enough here because the members hold these types only through Ref,
// shared_ptr or a plain pointer. A source file that calls into them has to include their own
// headers.
class AtlasImage;
class FishTankViewModel;
struct tb_FishTank;

namespace engine {
class Button;
class Camera;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Slider;
class Text;
class Transform;
} // namespace engine

namespace Rivercast {

class FishTank_FishScrollViewController;
class FishTankListUnit;
class FishTankSlotListUnit;
class SchoolController;

// The texts of the scene's screens: the key in its category.
std::string FishTankText(const std::string& key);
std::string CommonText(const std::string& key);
// The player holds at least `amount` of the item.
bool HoldsAtLeast(int itemIndex, int amount);

// Keeper of the selected tank. The page asks it for the selection each time and keeps no copy, so
// a new selection has to be made here before the slot list or the detail is refreshed.
class FishTank_FishTankListViewController : public engine::Component {
public:
    engine::Ref<engine::GameObject> _content;
    engine::Ref<engine::GameObject> _cellTemplate;
    engine::Ref<engine::Text> _fishTankNameLabel;
    engine::Ref<engine::Button> _sellMaxGrowthFishButton, _sellAllFishButton;
    std::vector<std::shared_ptr<FishTankInfo>> listItemFishTank;
    std::vector<engine::Ref<FishTankListUnit>> _listFishTankListUnit;
    std::shared_ptr<tb_FishTank> tbFishTank;
    engine::Ref<engine::Transform> _backgroundInst;
    engine::Ref<Rivercast::SchoolController> _schoolController;
    std::shared_ptr<FishTankInfo> _fishTankInfo;
    int selectFishTankIndex = 0;
    int selectFishTankListIndex = 0;
    std::shared_ptr<FishTankViewModel> _fishTankViewModel;

    void Awake() override;
    void OnDestroy() override;

    void Show();
    // Does no more than take down the background: the cells are not cleared and the selection is
    // not reset here.
    void Hide() { DeSpawnBackground(); }
    void SetFishTankInfo(const std::shared_ptr<FishTankInfo>& tank);
    void DeSpawnBackground();
    void SetupFishTankListView();
    void ClearFishTankListView();
    void EnterFishTank(int index);
    void ChangeFishTankInfo();
    void SetRepresentFishTank(const std::shared_ptr<FishTankInfo>& tank);
    void BuyFishTank(int index);
    void PopupSuccessBuyFishTank();
    void OnBtnSellMaxGrowthFish();
    void OnBtnSellAllFish();

    // The method bears the name of its return type, which hides the type inside the class; hence
    // the qualified name here and in the member above. Returns null when the handle is empty.
    Rivercast::SchoolController* SchoolController() const { return _schoolController.get(); }
    const std::shared_ptr<tb_FishTank>& SelectedFishTank() const { return tbFishTank; }
    // Returns a reference to the member, so what it names changes with the next selection. Copy
    // the shared_ptr to keep one tank across a popup or a request.
    const std::shared_ptr<FishTankInfo>& SelectedFishTankInfo() const { return _fishTankInfo; }

private:
    void PublishSale(eFishTankSellType type, const std::vector<std::shared_ptr<HaveFishInfo>>& fish);
    bool _wired = false;
};

class FishTankListUnit : public engine::Component {
public:
    engine::Ref<FishTank_FishTankListViewController> ui;
    engine::Ref<AtlasImage> iconFishTank, iconBuyItem, MaxRewardIcon;
    engine::Ref<engine::Text> textFishTankName, textFishCount, textBuyCost, textFishTankBuff, MaxRewardValue;
    engine::Ref<engine::GameObject> fishCountInfo, iconMaxFishGrowth, selectMark, fishTankBuffInfo;
    // Two marks, matching the nodes representMark_0 and representMark_1 of the cell template in
    // the page's tree.
    engine::Ref<engine::GameObject> representMark[2];
    engine::Ref<engine::Button> _representButton, _addSlotButton, _enterButton, _buyButton;
    std::shared_ptr<FishTankInfo> _fishTankInfo;
    std::shared_ptr<tb_FishTank> _fishtankRecord;
    int _index = 0;
    bool IsSelected = false;

    void Awake() override;
    void Init(const std::shared_ptr<FishTankInfo>& tank, int index);
    void SetInfo();
    void SetActiveSelectMark(bool on);
    void OnBtnBuy();
    void OnBtnEnter();
    void OnBtnRepresent();
    void OnBtnAddSlot();

private:
    void Wire();
    bool _wired = false;
};

class FishTank_FishListViewController : public Skerry::ViewController {
public:
    static constexpr float ROTATE_DURATION = 0.3f;
    static constexpr float SLIDE_DURATION = 0.4f;

    engine::Ref<engine::RectTransform> _moveTransform;
    engine::Ref<engine::Button> _slideButton;
    engine::Ref<engine::GameObject> _arrowImage;
    engine::Ref<engine::GameObject> _content;
    engine::Ref<engine::GameObject> _cellTemplate;
    // Starts open. The page reads it when enjoy mode is switched and calls OnChangeToggle only
    // while it is true.
    bool _isOpened = true;
    // The chosen slot, or -1 for none. The page writes it directly, and does so before asking for
    // the selected cell or updating the bottom buttons.
    int SelectedIndex = -1;
    std::shared_ptr<FishTankViewModel> _fishTankViewModel;
    std::vector<std::shared_ptr<HaveFishInfo>> _listItem;

    void Awake() override;
    // Overriding this Show hides the base's other overloads; the using line below brings them
    // back, which lets the page call Show() with no parameters.
    void Show(const Skerry::ParametersReader& parameters) override;
    using Skerry::ViewController::Show;

    void OnChangeToggle(bool isSmooth);
    void CloseToggle();
    void DeselectFishSlot();
    void ClearListChild();
    void EnterFishTank();
    FishTankSlotListUnit* GetSelectedListUnit() const;
    // Has to accept an index with no entry: the page passes SelectedIndex even when it is -1, and
    // tests the result for null.
    std::shared_ptr<HaveFishInfo> GetFishInfo(int index) const;
    void DictionaryToList(FishTank_FishTankListViewController& tankList);
    void SetListObj(const std::shared_ptr<HaveFishInfo>& entry, int slotIndex);

private:
    bool _wired = false;
};

class FishTankSlotListUnit : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> slotTypeObj; // by eFishTankSlotType
    engine::Ref<AtlasImage> iconFish;
    engine::Ref<engine::Text> textName;
    // Filled from the nodes rarity_0 to rarity_4, five in the cell template.
    std::vector<engine::Ref<engine::GameObject>> rarity;
    engine::Ref<engine::GameObject> iconLock, iconTextMax, growthBarMax, _highlightImage;
    engine::Ref<engine::Image> growthBar;
    engine::Ref<engine::Button> _selectButton, _addSlotButton;
    int _index = 0;
    std::shared_ptr<HaveFishInfo> _haveFishInfo;
    float flowTime = 0.0f;
    bool enableGrowth = false;
    bool isMaxGrowth = false;
    bool IsSelected = false;
    bool _isBusyOfFishScrollView = false;
    bool _isBusyOfHideDetailView = false;

    int Index() const { return _index; }

    void Awake() override;
    void OnDestroy() override;
    void Init(const std::shared_ptr<HaveFishInfo>& entry, int slotIndex);
    void CheckGrowth();
    void SetLockIcon(bool on);
    void SetSelectedMark(bool on);
    void SetSelectedIcon(bool on);
    void OnBtnSelect();
    void OnBtnAddSlot();

private:
    void Wire();
    bool _wired = false;
};

// Shows one fish in large form. It keeps the fish, its tank and a handle to the slot's cell from
// Show onward, so the page passes all three again at each new choice.
class FishTank_FishDetailViewController : public engine::Component {
public:
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::Button> _sellButton, _changeFishTankButton, _lockButton;
    engine::Ref<engine::GameObject> _iconLockImage, _iconUnlockImage, _bossMark, _predatorMark, _fishCoinInfoObject;
    engine::Ref<engine::Text> _fishNameLabel, _maxGrowthPriceLabel, _remainTimeLabel, _nowGrowthPriceLabel;
    engine::Ref<AtlasImage> _nowGrowthPriceImage;
    engine::Ref<engine::Slider> _fishGrowthBar;
    std::vector<engine::Ref<engine::GameObject>> _fishRarityObjects;
    engine::Ref<engine::Transform> _fishParent;
    std::shared_ptr<FishTankInfo> _fishTankInfo;
    std::shared_ptr<HaveFishInfo> _haveFishInfo;
    engine::Ref<FishTankSlotListUnit> _slotListUnit;
    std::shared_ptr<FishTankViewModel> _fishTankViewModel;
    // The fish's model on the detail's stage.
    engine::Ref<engine::Transform> _fishTrans;

    void Awake() override;
    // The growth refresh: once a second of physics steps while the shown
    // fish grows.
    void FixedUpdate() override;

    // The page calls this last in its own Show, when the tank is selected and the slot list is
    // filled.
    void Setup();
    void Show(const std::shared_ptr<HaveFishInfo>& fish, FishTankSlotListUnit* cell,
              const std::shared_ptr<FishTankInfo>& tank);
    // Takes the model off the stage or brings it back without closing the detail, for when another
    // screen covers the page. Take care with the overload below: a raw HaveFishInfo pointer would
    // convert to bool and land here.
    void ShowFish(bool shown);
    void ShowFish(const std::shared_ptr<HaveFishInfo>& fish);
    void SetGrowthFishInfo(const HaveFishInfo& fish);
    void SetLockSelectFish(bool locked);
    void SetBottomBtnStatus();
    // The page passes true only for a chosen slot that holds a fish which is not locked.
    void SetBottomBtnStatus(bool on);
    // Must be harmless when nothing is shown, since the page also calls it at each refresh and at
    // its first show.
    void Hide();
    bool IsShown() const;
    void OnBtnSellFish();
    void OnBtnChangeFishTank();
    void OnBtnLock();
    void CallBackSuccessMoveFish();

    // "{hours of the day}:{mm}:{ss}" of a time span (whole days are not shown).
    static std::string RemainTimeText(double seconds);

    // The 3D stage under `_fishParent`.
    FishTank_FishScrollViewController* Stage() const;
    // The world camera of the canvas above (the interface camera), or null.
    engine::Camera* CanvasCamera() const;

private:
    void DespawnModel();
    bool _wired = false;
};

// Text overlay above the page. Its object is inactive at first and the page activates it before
// Show; its IsVisible then decides whether the back key closes it.
class FishTank_BuffViewController : public Skerry::ViewController {
public:
    static constexpr const char* OPEN_COLOR = "ffffffff";
    static constexpr const char* CLOSE_COLOR = "808080ff";

    engine::Ref<engine::Text> _explainText;
    engine::Ref<engine::Button> _closeButton;

    void Awake() override;
    void Show(const Skerry::ParametersReader& parameters) override;
    using Skerry::ViewController::Show;
    void Hide() override;
    void OnHideComplete() override;

private:
    bool _wired = false;
};

} // namespace Rivercast
