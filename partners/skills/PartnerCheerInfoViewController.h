#pragma once
// The cheer info popup: the selected partner's cheers in a list, one of them
// explained (its name, level and description, its abilities now and at the
// next level, what the next level costs) with the button that unlocks or
// raises it. It opens on the partner's current cheer, else on the first. It
// takes the cheer page's place: the page closes to open it, and it opens
// the page again when it closes.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/ViewNode.h"
#include "framework/screens/ViewController.h"
#include "partners/model/PartnerCheerDesc.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
} // namespace engine

class SimpleBlueprintPool;
class PartnerViewModel;
struct tb_PartnerCheerEx;

namespace Rivercast {

class PartnerCheerInfoViewController;

// One cheer in the info popup's list.
class PartnerCheerInfoItemViewController : public engine::Component {
public:
    // The cell's layout; the cell itself is the tap target.
    static engine::ViewNode Node(const std::string& name);

    engine::Ref<PartnerCheerInfoViewController> _cheerVc;
    engine::Ref<engine::Image> _iconImg;
    engine::Ref<engine::Button> _selectBtn;
    engine::Ref<engine::GameObject> _selectObj; // the selection frame
    engine::Ref<engine::Text> _levelText;
    engine::Ref<engine::Text> _nameText; // the cheer's name, beside its icon
    engine::Ref<engine::GameObject> _lockObj, _newMark, _levelBg;

    int _index = 0;       // the cheer id
    int _selectIndex = 0; // the position in the list
    int _level = 0;
    bool _isSelected = false;
    bool _isUnlocked = false;
    // Called with the cell's position and the cell when it is tapped.
    std::function<void(int, PartnerCheerInfoItemViewController*)> onClick;

    PartnerCheerInfoItemViewController() = default;
    PartnerCheerInfoItemViewController(const PartnerCheerInfoItemViewController& other) : engine::Component(other) {}

    void Awake() override;
    void SetInfo(const PartnerCheerDesc& cheerDesc, int selectIndex);
    void ButtonSelectObj();
    void SetSelectObj(bool isOn);
};

class PartnerCheerInfoViewController : public Skerry::ViewController {
public:
    engine::Ref<engine::Button> _closeBtn, _levelpUpBtn, _blindBtn;
    engine::Ref<engine::Text> _levelpUpText, _priceText, _cheerNameText, _cheerLevelText, _cheerInfoText,
        _currentAblilityText, _currentLevelText, _nextAblilityText, _nextLevelText;
    engine::Ref<engine::GameObject> _bgUp, _bgDown, _cheerItem, _materialItem, _priceObj, _unLockObj, _maxLevelObj,
        _maxUnlockObj;
    engine::Ref<engine::Transform> _cheerContent, _materialContent;
    engine::Ref<engine::Image> _priceImg, _cheerImg;

    static void RegisterTemplate();

    PartnerCheerInfoViewController();
    ~PartnerCheerInfoViewController() override;

    void Awake() override;
    void Show(const Skerry::ParametersReader& parameters) override;
    using Skerry::ViewController::Show;
    void OnBackKey() override;

    void Init();
    void SetCheerInfoItems(bool isFistOpen);
    void SelectRefreshCheerInfo(int selectArrayIndex, PartnerCheerInfoItemViewController* preSelectVc);
    void SetCheerInfo();
    void SetCheerStatusInfo();
    static std::string CheerAbilitiesToString(const tb_PartnerCheerEx& cheerTbl);
    // Lists the explained cheer's materials; whether every one is held
    // (true when there is none).
    bool SetMaterialList();
    void CheerOjectDeSpawnPool();
    void MaterialDeSpawnPool();
    void ButtonTryLevelup();
    void ButtonTryUnLock();
    void ButtonCancel();
    void ButtonClose();

    int SelectIndex() const { return _selectIndex; }
    const std::vector<std::shared_ptr<PartnerCheerDesc>>& CheerDescs() const { return _cheerDescArray; }
    std::vector<PartnerCheerInfoItemViewController*> Cells() const;

private:
    engine::Routine Enhance();
    PartnerCheerInfoItemViewController* CellAt(int position) const;

    std::shared_ptr<PartnerViewModel> _partnerVm;
    std::vector<std::shared_ptr<PartnerCheerDesc>> _cheerDescArray;
    int _selectIndex = 0;
    engine::Ref<PartnerCheerInfoItemViewController> _preSelectVc;
    std::unique_ptr<SimpleBlueprintPool> _cheerPool, _materialPool;
    // An unlock or level-up is out: another tap sends nothing more (the
    // cheer's record, and the materials it would consume, are the old ones
    // until the answer).
    bool _wired = false;
};

} // namespace Rivercast
