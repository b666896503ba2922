#pragma once
// A developer popup over the development server's cheat endpoints: force
// the next bite (a chosen fish at a chosen size on the current stage), set
// the player's level, grade, tier and currencies, the selected partner's
// level, add any item or partner item, and set the reinforcement of an owned
// rod or reel. Its texts are fixed Korean strings, not localized. No screen
// of the game pushes it: a developer does, as the system popup
// "Popup_DeviceBiteCheat" with "category" (Category) and "stage" (the stage
// of the forced bite; -1 when absent).
//
// Every successful call pops the popup, so one opening performs at most one
// cheat; a failed call takes the default result-code handling and leaves it
// open. The endpoints' request records are pooled and never cleared: a key
// this popup does not set carries its last value (0 on a fresh record).
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/reactive/CompositeDisposable.h"
#include "fishing/InGameBiteCheat.h"
#include "framework/screens/PopupViewController.h"

struct tb_FishEx;
struct tb_ItemEx;
struct tb_PartnerItemEx;
class ItemInfo;

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class InputField;
class RecyclingScrollList;
class Slider;
class Text;
class Toggle;
} // namespace engine

namespace Rivercast {

class Popup_DeviceBiteCheat : public PopupViewController {
public:
    enum class Category { Bite = 0, Player = 1 };
    using BiteCheatMessage = Rivercast::BiteCheatMessage;

    static constexpr const char* kName = "Popup_DeviceBiteCheat";
    static constexpr const char* kNoFish = "선택한 물고기가 없다.";
    static constexpr const char* kNoItem = "선택한 아이템이 없다.";
    static constexpr const char* kCurrent = "현재 ";

    // Its view template and its cells' templates.
    static void RegisterTemplate();

    // ---- widgets set in the layout
    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::GameObject> _biteCategoryObject, _playerCategoryObject;
    engine::Ref<engine::Text> _biteFishIdLabel, _biteFishSizeLabel;
    engine::Ref<engine::Button> _biteFishIdListButton, _biteButton;
    engine::Ref<engine::Slider> _biteFishSizeSlider;
    engine::Ref<engine::CanvasGroup> _fishIdListCanvasGroup;
    engine::Ref<engine::RecyclingScrollList> _fishIdListScrollRect;
    engine::Ref<engine::Button> _fishIdListSelectedButton, _fishIdListCloseButton;

    engine::Ref<engine::Toggle> _playerToggle;
    engine::Ref<engine::Toggle> _playerLvToggle, _gradeLvToggle, _tierLvToggle, _hookAmountToggle, _coinAmountToggle,
        _coralAmountToggle, _pearlAmountToggle, _materialAmountToggle;
    engine::Ref<engine::InputField> _playerLvInputField, _gradeLvInputField, _tierLvInputField, _hookAmountInputField,
        _coinAmountInputField, _coralAmountInputField, _pearlAmountInputField, _materialAmountInputField;
    engine::Ref<engine::Button> _playerSettingButton;
    engine::Ref<engine::InputField> _partnerInputField;
    engine::Ref<engine::Button> _partnerSettingButton;
    engine::Ref<engine::Text> _itemIdLabel;
    engine::Ref<engine::InputField> _itemAmountInputField;
    engine::Ref<engine::Button> _itemIdSettingButton, _itemIdListOpenButton;
    engine::Ref<engine::CanvasGroup> _itemIdListCanvasGroup;
    engine::Ref<engine::RecyclingScrollList> _itemIdListScrollRect;
    engine::Ref<engine::Button> _itemIdListSelectedButton, _itemIdListCloseButton;
    engine::Ref<engine::Text> _itemEnhanceIdLabel, _itemEnhanceLvLabel;
    engine::Ref<engine::Slider> _itemEnhanceLvSlider;
    engine::Ref<engine::Button> _itemEnhanceSettingButton, _itemEnhanceListOpenButton;
    engine::Ref<engine::CanvasGroup> _itemEnhanceListCanvasGroup;
    engine::Ref<engine::RecyclingScrollList> _itemEnhanceListScrollRect;
    engine::Ref<engine::Button> _itemEnhanceListSelectedButton, _itemEnhanceListCloseButton;

    // ---- choices, while the popup lives
    std::vector<std::shared_ptr<tb_FishEx>> _fishes;
    std::shared_ptr<tb_FishEx> _selectedFishRecord;
    int _selectedFishSize = 0;
    int _selectedStageIndex = -1;
    std::vector<std::shared_ptr<tb_ItemEx>> _items;
    std::vector<std::shared_ptr<tb_PartnerItemEx>> _partnerItems;
    std::shared_ptr<tb_ItemEx> _selectedItem;
    std::shared_ptr<tb_PartnerItemEx> _selectedPartnerItem;
    std::vector<std::shared_ptr<ItemInfo>> _enhanceItems;
    std::shared_ptr<ItemInfo> _selectedEnhanceItem;

    Popup_DeviceBiteCheat() = default;
    // A copy finds its own widgets and keeps no choices or subscriptions.
    Popup_DeviceBiteCheat(const Popup_DeviceBiteCheat& other) : PopupViewController(other) {}

    void Awake() override;
    void Show(const Skerry::ParametersReader& parameters) override;
    void OnDisable() override;

    // ---- bite page
    void SetupBitePage();
    void OnClickFishIdList();
    void OnClickFishIdListSelected();
    void OnFishSizeChanged(float value);
    void OnClickBite();
    // ---- player page
    void SetupPlayerPage();
    void OnClickPlayerSetting();
    void OnClickPartnerSetting();
    void OnClickItemIdList();
    void OnClickItemIdListSelected();
    void OnClickItemSetting();
    void OnClickItemEnhanceList();
    void OnClickItemEnhanceListSelected();
    void OnItemEnhanceLevelChanged(float value);
    void OnClickItemEnhanceSetting();

    void Close();

    // The forced bite's size for a slider value v (0..1): the fish's minimum
    // plus the smallest whole number not below (max - min) * v.
    static int FishSizeAt(int minLength, int maxLength, float v);

private:
    void Wire();
    static void OpenList(engine::CanvasGroup* group);
    static void CloseList(engine::CanvasGroup* group);
    static void HideList(engine::CanvasGroup* group);
    bool wired_ = false;
    engine::CompositeDisposable subscriptions_;
};

} // namespace Rivercast
