#pragma once
// The costume popup: costume parts of the selected partner by room (style:
// clothes and hair; accessories: head, face, upper body, arm) and tab. A tap
// on a cell puts the part on the room's figure as a preview, with its
// animation and voice line; the wear button makes an owned part permanent on
// the server; revert, or closing the popup, puts back what she wears in each
// of the six slots. The popup changes the figure only through the figure's
// costume and animation messages.
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "data/tables/PartnerItemType.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "framework/screens/PopupViewController.h"
#include "partners/model/PartnerItemPair.h"

class AtlasImage;
namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Toggle;
} // namespace engine

namespace Rivercast {

class Partner_PopupCloth;

class PartnerClothItemListUnit : public engine::Component {
public:
    engine::Ref<Partner_PopupCloth> _clothVc;
    engine::Ref<engine::Button> _selectBtn, _changeCostumeBtn, _descriptionBtn;
    engine::Ref<AtlasImage> _image;
    engine::Ref<engine::Text> _itemInfoText, _conditionText;
    engine::Ref<engine::GameObject> _selectObj, _wareObj, _lockObj, _conditionObj;
    PartnerItemType _type = PartnerItemType::Clothes;
    int _index = 0;      // the part's item index
    int _resourceId = 0; // what the figure and the server name it by
    bool _isEquip = false;
    bool _isUnlocked = false;

    PartnerItemType Type() const { return _type; }
    int ItemIndex() const { return _resourceId; }

    void Awake() override;
    void SetInfo(PartnerItemType type, int index, int resourceId, bool isEquip, bool unLocked);
    void ButtonSelectObj();
    void ButtonChangeCostume();
    void ButtonDescription();
    void SetPreviousSelectCancelObj();
    void SetPreviewRevert();

private:
    bool wired_ = false;
};

class Partner_PopupCloth : public PopupViewController {
public:
    enum class ClothRoomType { Style = 0, Accessories = 1 };
    enum class PartnerClothType { All = 0, Cloth = 1, Hair = 2, accHead = 3, accFace = 4, accUpperBody = 5, accArm = 6 };
    // One slot icon of a room's row: its check mark and the part it shows.
    struct LeftCategotyIcon {
        engine::Ref<engine::GameObject> _CheckIconImg;
        engine::Ref<AtlasImage> _ItemIconImg;
    };

    static void RegisterTemplate();
    // The part types a tab lists, in order.
    static std::vector<PartnerItemType> TypesOf(ClothRoomType room, PartnerClothType tab);

    ClothRoomType _currentClothRommT = ClothRoomType::Style;
    PartnerClothType _currentClothType = PartnerClothType::All;
    bool _isAllItemView = false;
    std::vector<std::shared_ptr<PartnerCostumeDesc>> _costumeDescList;
    engine::Ref<PartnerClothItemListUnit> _previousSelectObj;
    std::map<PartnerItemType, std::pair<int, engine::Ref<PartnerClothItemListUnit>>> _previousPreviewSavedDic;
    PartnerItemType _selectClothType = PartnerItemType::Clothes;
    int _selectIndex = 0;
    bool _isSliderPosDown = false;
    bool _isBottomSlideActive = false;
    engine::Vector3 _defaultBottomPos;
    engine::Vector2 _defaultContentPos;

    engine::Ref<engine::GameObject> _preViewObj, _clothRoomAllviewImg, _bottomGroupObj, _slideIcon, _clothContent,
        _clothPrefeb;
    engine::Ref<engine::Button> _preViewBtn, _clothRoomAllviewBnt, _slideBtn, _closeBtn;
    engine::Ref<engine::Toggle> _styleAllViewToggle, _accessoryAllViewTabToggle, _clothToggle, _hairTabToggle,
        _headTabToggle, _faceTabToggle, _uppperBodyTabToggle, _armToggle;
    std::vector<LeftCategotyIcon> _styleLeftAnchor;     // 0 hair, 1 clothes
    std::vector<LeftCategotyIcon> _accessoryLeftAnchor; // 0 head, 1 face, 2 upper body, 3 arm

    void Awake() override;
    void Show(const Skerry::ParametersReader& parameters) override;
    using PopupViewController::Show;
    void OnBackKey() override { ButtonClose(); }

    void Init();
    void ButtonStyleAllItemView(bool value) { OnTab(value, ClothRoomType::Style, PartnerClothType::All, 0); }
    void ButtonBottomCloth(bool value) { OnTab(value, ClothRoomType::Style, PartnerClothType::Cloth, 1); }
    void ButtonBottomHair(bool value) { OnTab(value, ClothRoomType::Style, PartnerClothType::Hair, 0); }
    void ButtonBottomAccHead(bool value) { OnTab(value, ClothRoomType::Accessories, PartnerClothType::accHead, 0); }
    void ButtonBottomAccFace(bool value) { OnTab(value, ClothRoomType::Accessories, PartnerClothType::accFace, 1); }
    void ButtonBottomAccUpperBody(bool value) {
        OnTab(value, ClothRoomType::Accessories, PartnerClothType::accUpperBody, 2);
    }
    void ButtonBottomAccArm(bool value) { OnTab(value, ClothRoomType::Accessories, PartnerClothType::accArm, 3); }
    void ButtonAccessoryAllItemView(bool value) { OnTab(value, ClothRoomType::Accessories, PartnerClothType::All, 0); }
    void ButtonClothRoomTypeAllItemView();
    void ButtonBottomSlider();
    void ResultSlider() { _isBottomSlideActive = false; }
    void ButtonSelectItemPreViewRevert();
    void ButtonClose();

    void PreviousSelectActive(PartnerClothItemListUnit* previousSelectObj);
    void SelectPreviewCostume(PartnerItemType type, int index, PartnerClothItemListUnit* previewRevertObj);
    void ChangeCoustume(PartnerItemType type, int index);

    void SetPartenrClothItem();
    void SetPreviewRevertCosutumeList();
    void SetLeftAnchorCheckObjOnOff(int leftAnchorIndex);
    void SetRevertCustomeCoustume();
    void SetEquipIcons();
    std::vector<PartnerClothItemListUnit*> Cells() const;

private:
    void OnTab(bool value, ClothRoomType room, PartnerClothType tab, int anchor);
    engine::Routine RecieveResultChangeCostume();
    bool wired_ = false;
};

} // namespace Rivercast
