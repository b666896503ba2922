#pragma once
// The partner room's 3D figure: the selected partner's model standing beside
// her fish bowl, with the bowl's fill gauge, the tap area that opens the
// figure's option buttons (cheer, gift, costume, skill, close) and the
// animation requests passed to the model's animator, one frame each.
//
// The room page (Partner_Ui) shows the figure when it is shown and hides it
// when it hides; the model stays under the figure's anchor until the next
// partner change releases it. Its broker messages are declared with the
// partner model (PartnerMessages.h) so that code below this library can send
// them.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "data/tables/PartnerItemType.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/ui/ViewNode.h"
#include "framework/QX_Enum.h"
#include "framework/screens/ViewController.h"
#include "partners/PartnerMessages.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class Text;
class Transform;
} // namespace engine

class PartnerViewModel;

namespace Rivercast {

class CharacterSystem;

class Partner3DObjectViewController : public Skerry::ViewController, public PartnerFigureMessages {
public:
    using eNpcAniValue = Skerry::QX_Enum::eNpcAniValue;
    // The idle animations the random routine draws from.
    enum class RandomAny { stand_idle01 = 0, stand_idle02 = 1, fishbowl_look_loop = 2 };

    // The figure's layout, a part of the room page's template.
    static engine::ViewNode Node();
    // The stand-in models the figure spawns from the pools (weapons
    // "Show_Weapon_<skill>", bowls "FishBowl_<resource>"), for the sample
    // content's rows.
    static void RegisterTemplates();

    std::shared_ptr<PartnerViewModel> _partnerVm;
    engine::Ref<CharacterSystem> _characterSystem;
    engine::Ref<engine::GameObject> npcObject;
    engine::Ref<engine::Animator> _partnerAnimator;
    int npcAniValue = 0;
    engine::Ref<engine::Transform> _fishBowlInst, _weaponInst;

    engine::Ref<engine::Button> _partnerClickBtn, _cheerBtn, _giftBtn, _clothBtn, _skillBtn, _optionCloseBtn;
    engine::Ref<engine::GameObject> _partnerOptionObj, _bowlInfoObj, _partnerBowlObj, _cheerNewMark, _skillNewMark;
    engine::Ref<engine::Transform> _partnerAnchor, _weaponAnchor, _bowl3dRoot;
    engine::Ref<engine::Image> _bowlGauge, _bowlGiftIcon;
    engine::Ref<engine::Text> _bowlPercentText, _bowlNameText;

    Partner3DObjectViewController() = default;
    Partner3DObjectViewController(const Partner3DObjectViewController& other)
        : Skerry::ViewController(other), PartnerFigureMessages(other) {}

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void Show(const Skerry::ParametersReader& parameters) override;
    using Skerry::ViewController::Show;
    void Hide() override;

    // Whether the option buttons show (in the scene); setting them also
    // refreshes the cheer and skill new marks.
    bool PartnerOptionObj() const;
    void SetPartnerOptionObj(bool isActive);
    void SetPartnerClickBtn(bool isActive);
    void SetPartnerBowlObj(bool isActive);
    // Switches the random idle animations (with their voices) on or off.
    void SetIsPartnerRandomAni(bool isActive);
    bool IsRandomAniRunning() const { return _randomAniPlay.has_value(); }
    void SetNpcAniValue(int value) { npcAniValue = value; }

    void ChangePartner();
    void ChangePartnerParts(PartnerItemType partsType, int partsIndex);
    void SetFishBowlInfo();
    void SetupWeapon(int weaponId);
    void NpcAniPlay(eNpcAniValue value);
    // The sound named by the format with the selected partner's index; a
    // name that is no sound is logged and nothing plays.
    void PlayPartnerPartsChangeSound(const std::string& partsName);
    // The bowl gauge for a fill value (above 1: full bowls waiting).
    void SetBowlGauge(float value);
    // Run with each bowl model the figure spawns and the bowl's fill, for the
    // bowl's own display (its fish) that the fish bowl screens attach.
    static std::function<void(engine::GameObject&, float)>& FishBowlSpawned();

    void OnClickPartner();
    void OnClickCheer();
    void OnClickGift();
    void OnClickCloth();
    void OnClickSkill();
    void OnClickOptionClose();

private:
    void Setup();
    void ReleaseSubscriptions();
    int SelectedIndex() const;
    engine::Routine RandomAniPlay();

    engine::CompositeDisposable _subscriptions;
    std::optional<engine::RoutineHandle> _randomAniPlay;
    bool _wired = false;
};

// Turns the room's partner model about its vertical axis while the player
// drags across the figure; the model is unturned when the area is disabled.
class Partner_TouchRotate : public engine::Component {
public:
    float _dragValue = 1.0f;
    bool isDrag = false;
    float _oriPos = 0, _dragPos = 0, _distansPos = 0;
    engine::Ref<engine::Transform> _baseModel;

    void OnEnable() override;
    void OnDisable() override;
    void DragStart(float pointerX);
    void DragOn(float pointerX);
    void DragEnd() { isDrag = false; }
    void SetDrag(bool drag) { isDrag = drag; }
};

} // namespace Rivercast
