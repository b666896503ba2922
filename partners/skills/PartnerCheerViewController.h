#pragma once
// The selected partner's cheers: one icon per cheer with its level, the
// current cheer marked. Tapping the current cheer replays its pose and voice;
// tapping another unlocked one makes it the partner's cheer on the server,
// then the pose and voice play, the mark moves and the fishing page's buff
// list is told. A locked cheer reads "Lv -" and takes no tap. The info
// button swaps the page for the cheer info popup (which swaps back when it
// closes); the close gives the room, or the fishing close view, its buttons
// back.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/ViewNode.h"
#include "framework/QX_Enum.h"
#include "framework/screens/PopupViewController.h"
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

namespace Rivercast {

class PartnerCheerViewController;

// One cheer's icon on the page.
class PartnerCheerItemViewController : public engine::Component {
public:
    // The cell's layout; the cell itself is the tap target.
    static engine::ViewNode Node(const std::string& name);

    engine::Ref<PartnerCheerViewController> _cheerVc;
    engine::Ref<engine::Image> _iconImg;
    engine::Ref<engine::GameObject> _activationObj; // the current cheer's mark
    engine::Ref<engine::Button> _activationBtn;
    engine::Ref<engine::Text> _levelText;
    engine::Ref<engine::Text> _nameText; // the cheer's name, beside its icon
    engine::Ref<engine::GameObject> _lockObj;

    int _index = 0; // the cheer id
    int _level = 0;
    bool _isSelected = false;
    bool _isUnlocked = false;

    PartnerCheerItemViewController() = default;
    // A copy finds its own widgets when it wakes; the page sets `_cheerVc`.
    PartnerCheerItemViewController(const PartnerCheerItemViewController& other) : engine::Component(other) {}

    void Awake() override;
    void SetInfo(int index, int level, bool isSelected, bool isUnLocked);
    void ActiveCheerAction();
};

class PartnerCheerViewController : public PopupViewController {
public:
    using eNpcAniValue = Skerry::QX_Enum::eNpcAniValue;

    engine::Ref<engine::Button> _closeBtn, _InfoBtn;
    engine::Ref<engine::Transform> _cheerContent;
    engine::Ref<engine::GameObject> _cheerItem, _newMark;

    static void RegisterTemplate();

    PartnerCheerViewController();
    ~PartnerCheerViewController() override;

    void Awake() override;
    void Show(const Skerry::ParametersReader& parameters) override;
    using PopupViewController::Show;
    void OnBackKey() override;

    void Init();
    void SetCheerIconList();
    void CheerItemDeSpawnPool();
    // A cell was tapped: `currentCheerId` is its cheer; the callback runs
    // once a change to it has been answered.
    void SetCheerBuff(int currentCheerId, std::function<void()> selectAciveCallback);
    void PlayAnimationAndSound(int cheerId);
    // Plays the voice named `partsName` with the selected partner's index
    // for {0}; a name that is no sound is logged and nothing plays.
    void PlayPartnerPartsChangeSound(const std::string& partsName);
    void ButtonPopupCheerInfo();
    void ButtonClose();

    // The pose of a cheer: its level-1 row's animation, a member name of
    // eNpcAniValue; cheer_fighting when the name is none or the row is
    // missing (both logged).
    static eNpcAniValue CheerPose(int cheerId);
    // The voice of a pose, "{0}" standing for the partner's index; empty for
    // a pose without one.
    static std::string CheerVoice(eNpcAniValue pose);

    int CurrentCheerId() const { return _currentCheerId; }
    const std::vector<std::shared_ptr<PartnerCheerDesc>>& CheerDescs() const { return _cheerDescArray; }
    // The cells shown, in the list's order.
    std::vector<PartnerCheerItemViewController*> Cells() const;

private:
    engine::Routine ChangeCheer(int cheerId);

    std::shared_ptr<PartnerViewModel> _partnerVm;
    std::vector<std::shared_ptr<PartnerCheerDesc>> _cheerDescArray;
    std::function<void()> _previousSelectObjCallback;
    int _currentCheerId = 0;
    std::unique_ptr<SimpleBlueprintPool> _cheerPool;
    bool _wired = false;
};

} // namespace Rivercast
