/*
 * Shows the selected partner's figure with her weapon and fish bowl, and the option buttons beside
 * her. Show leads to Setup, which has ChangePartner place the figure, weapon and bowl and then
 * subscribes to messages about the partner, costume, animation and bowl. Animation requests wait
 * in npcAniValue until Update passes them to the animator. Taps publish a room state, and most of
 * them push a popup. Hide stops the idle loop, ends the subscriptions and returns weapon and bowl
 * to their pools. Partner_TouchRotate turns the selected partner's model by dragging.
 */
#include "partners/screens/Partner3DObjectViewController.h"

#include "engine/EnumText.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/motion/Animator.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewTemplates.h"
#include "fishing/scenery/CharacterManager.h"
#include "framework/NetFormat.h"
#include "framework/PlaykitExtension.h"
#include "framework/QX_Define.h"
#include "framework/QX_Util.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/QX_PoolManager.h"
#include "framework/screens/QX_Sound.h"
#include "framework/screens/Shown.h"
#include "framework/screens/ViewParts.h"
#include "partners/PartnerViewModel.h"
#include "partners/model/FishBowlSplit.h"

namespace Rivercast {

namespace {

using engine::ButtonNode;
using engine::ImageNode;
using engine::TextNode;
using engine::ViewNode;
using Skerry::QX_Enum;
using ePoolMgrCategory = Skerry::QX_PoolManager::ePoolMgrCategory;

// Time in which the option buttons grow from nothing to full size.
constexpr float kOptionOpenSeconds = 0.2f;

// The sound of that name, or nothing (logged) when the name is no sound: a
// partner beyond the content's voices plays nothing rather than failing.
std::optional<QX_Enum::eSound> SoundNamed(const std::string& name) {
    const auto sound = engine::ParseEnum<QX_Enum::eSound>(name);
    if (!sound) engine::Log::Warning("Partner figure: no sound is named " + name);
    return sound;
}

// The partner index completes the sound's name: "VC_Touch_{0}" with partner 3 looks for the
// enumerator VC_Touch_3. A new partner therefore needs enumerators that follow this pattern.
void PlayVoice(const std::string& format, int partnerIndex) {
    if (const auto sound = SoundNamed(sys::Format(format, partnerIndex))) Skerry::QX_Sound::Instance().PlayEffect(*sound);
}

// Pushes a popup of the option buttons. One that cannot open (its screen is
// not there) would leave the room with its parts hidden and nothing to
// restore them: the options come back.
void PushFromOptions(Rivercast::ePopupUi popup) {
    // Callers publish their own room state before this call. Publishing it afterwards would
    // override the option menu that is restored here on failure.
    if (Rivercast::FlowNavigationHelper::PushPopup<Skerry::ViewController>(popup)) return;
    engine::Log::Warning("Partner figure: " + std::string(engine::EnumName(popup)) + " did not open");
    Rivercast::ActivePartnerMainInteraction::OptionMenu().Publish();
}

} // namespace

// ---------------------------------------------------------------- layout

ViewNode Partner3DObjectViewController::Node() {
    // Awake finds the parts by these names, so both places have to change together. The two
    // anchors and _bowl3dRoot start empty and receive the figure, the weapon and the bowl at run
    // time.
    return ViewNode("Partner3DObject")
        .Stretch()
        .Add<Partner3DObjectViewController>()
        .Children({
            ViewNode("_partnerAnchor"),
            ViewNode("_weaponAnchor"),
            // The invisible area over the figure: a tap opens its options.
            ButtonNode("_partnerClickBtn").Size(260, 520).At(0, 0),
            ViewNode("_partnerOptionObj").Inactive().Size(300, 420).At(260, 0).Children({
                ButtonNode("_cheerBtn", "Cheer").Children({ImageNode("_cheerNewMark", "new_mark").Inactive()}),
                ButtonNode("_giftBtn", "Gift"),
                ButtonNode("_clothBtn", "Costume"),
                ButtonNode("_skillBtn", "Skill").Children({ImageNode("_skillNewMark", "new_mark").Inactive()}),
                ButtonNode("_optionCloseBtn", "Close"),
            }),
            ViewNode("_partnerBowlObj").Size(250, 220).At(450, -120).Children({
                ViewNode("_bowl3dRoot"),
                ViewNode("_bowlInfoObj").Children({
                    TextNode("_bowlNameText"),
                    ImageNode("_bowlGauge", "bowl_gauge"),
                    TextNode("_bowlPercentText"),
                    ImageNode("_bowlGiftIcon", "bowl_gift"),
                }),
                // The room page's button to the fish bowl popup, shown with the bowl.
                ButtonNode("_fishBowlOpenBtn", "Fish bowl"),
            }),
        });
}

void Partner3DObjectViewController::RegisterTemplates() {
    // The names have to match the ones SetupWeapon and SetFishBowlInfo put together: skill 501
    // gives "Show_Weapon_501", and a bowl with resource 2 gives "FishBowl_2".
    for (int skill : {501, 502, 503})
        engine::ViewTemplates::Register("Show_Weapon_" + std::to_string(skill), ViewNode("Show_Weapon_" + std::to_string(skill)));
    for (int bowl : {1, 2})
        engine::ViewTemplates::Register("FishBowl_" + std::to_string(bowl), ViewNode("FishBowl_" + std::to_string(bowl)));
}

void Partner3DObjectViewController::Awake() {
    // The widgets are looked up and the click handlers attached once; a repeated Awake leaves
    // here.
    if (_wired) return;
    _wired = true;
    engine::GameObject& go = gameObject();
    auto button = [&go](const char* name) { return engine::Ref<engine::Button>(engine::FindWidget<engine::Button>(go, name)); };
    auto object = [&go](const char* name) { return engine::Ref<engine::GameObject>(engine::FindChild(go, name)); };
    auto transform = [&go](const char* name) {
        engine::GameObject* child = engine::FindChild(go, name);
        return engine::Ref<engine::Transform>(child ? &child->transform() : nullptr);
    };
    _partnerClickBtn = button("_partnerClickBtn");
    _cheerBtn = button("_cheerBtn");
    _giftBtn = button("_giftBtn");
    _clothBtn = button("_clothBtn");
    _skillBtn = button("_skillBtn");
    _optionCloseBtn = button("_optionCloseBtn");
    _partnerOptionObj = object("_partnerOptionObj");
    _bowlInfoObj = object("_bowlInfoObj");
    _partnerBowlObj = object("_partnerBowlObj");
    _cheerNewMark = object("_cheerNewMark");
    _skillNewMark = object("_skillNewMark");
    _partnerAnchor = transform("_partnerAnchor");
    _weaponAnchor = transform("_weaponAnchor");
    _bowl3dRoot = transform("_bowl3dRoot");
    _bowlGauge = engine::FindWidget<engine::Image>(go, "_bowlGauge");
    _bowlGiftIcon = engine::FindWidget<engine::Image>(go, "_bowlGiftIcon");
    _bowlPercentText = engine::FindWidget<engine::Text>(go, "_bowlPercentText");
    _bowlNameText = engine::FindWidget<engine::Text>(go, "_bowlNameText");
    using Self = Partner3DObjectViewController;
    Skerry::OnClick<Self>(_partnerClickBtn.get(), this, &Self::OnClickPartner);
    Skerry::OnClick<Self>(_cheerBtn.get(), this, &Self::OnClickCheer);
    Skerry::OnClick<Self>(_giftBtn.get(), this, &Self::OnClickGift);
    Skerry::OnClick<Self>(_clothBtn.get(), this, &Self::OnClickCloth);
    Skerry::OnClick<Self>(_skillBtn.get(), this, &Self::OnClickSkill);
    Skerry::OnClick<Self>(_optionCloseBtn.get(), this, &Self::OnClickOptionClose);
}

// ---------------------------------------------------------------- show and hide

void Partner3DObjectViewController::Show(const Skerry::ParametersReader& parameters) {
    Skerry::ViewController::Show(parameters);
    Setup();
}

// Brings the figure to a fresh state on each Show. The view model is fetched before ChangePartner,
// which reads the selected partner from it, and the subscriptions come last, so messages are
// answered only once the figure is in place.
void Partner3DObjectViewController::Setup() {
    Skerry::SetShown(_bowlInfoObj, true);
    if (_bowl3dRoot) _bowl3dRoot->gameObject().SetActive(true);
    Skerry::SetShown(_partnerBowlObj, true);
    _partnerVm = GameIoc::PartnerViewModel();
    npcObject.reset();
    ChangePartner();
    _randomAniPlay.reset();
    ActivePartnerMainInteraction::RoomDefault().Publish();
    // Drops the subscriptions of an earlier Setup, so a second Show without a Hide does not handle
    // each message twice. Clear leaves the collection usable for the ones added below.
    _subscriptions.Clear();
    // The handlers hold this ref and test it before use, so a message that arrives after the
    // figure is gone does nothing.
    const engine::Ref<Partner3DObjectViewController> self(this);
    auto& broker = engine::MessageBroker::Default();
    _subscriptions.Add(broker.Receive<ChangePartnerMessage>().Subscribe([self](const ChangePartnerMessage&) {
        if (self) self->ChangePartner();
    }));
    _subscriptions.Add(broker.Receive<ChangeCostumeMessage>().Subscribe([self](const ChangeCostumeMessage& message) {
        if (self) self->ChangePartnerParts(message.ItemType, message.ItemIndex);
    }));
    // The message does not touch the animator itself. It leaves the value in npcAniValue for the
    // next Update, the same way as the taps and the idle loop.
    _subscriptions.Add(broker.Receive<ChangeAnimationMessage>().Subscribe([self](const ChangeAnimationMessage& message) {
        if (self) self->npcAniValue = static_cast<int>(message.AniValue);
    }));
    _subscriptions.Add(broker.Receive<PartnerFishBowlMessages::ChangeMessage>().Subscribe([self](const PartnerFishBowlMessages::ChangeMessage&) {
        if (self) self->SetFishBowlInfo();
    }));
    // The gauge follows a value of the view model instead of a broker message, so without a view
    // model it is not updated. SetFishBowlInfo does not set the gauge.
    if (_partnerVm)
        _subscriptions.Add(_partnerVm->SelectedFishbowlPointNormalize().Subscribe([self](float value) {
            if (self) self->SetBowlGauge(value);
        }));
    Skerry::SetShown(_cheerNewMark, _partnerVm && _partnerVm->IsItCheerUpgradeable());
    Skerry::SetShown(_skillNewMark, _partnerVm && _partnerVm->IsItAllSkillUpUpgradeable());
}

// The character model is not given back here: _characterSystem keeps it until the next
// ChangePartner releases it. Weapon and bowl do go back, and the next Show spawns them again
// through Setup.
void Partner3DObjectViewController::Hide() {
    SetIsPartnerRandomAni(false);
    Skerry::ViewController::Hide();
    _subscriptions.Clear();
    auto* pools = Skerry::QX_PoolManager::Instance();
    if (auto* weapon = _weaponInst.get()) pools->DeSpawn(ePoolMgrCategory::Weapon, weapon, 0);
    if (auto* bowl = _fishBowlInst.get()) pools->DeSpawn(ePoolMgrCategory::Object, bowl, 0);
    // Emptied after the return to the pool. Otherwise the next SetupWeapon or SetFishBowlInfo
    // would return the same instance a second time, perhaps while another owner is using it.
    _weaponInst.reset();
    _fishBowlInst.reset();
}

void Partner3DObjectViewController::OnDestroy() { _subscriptions.Dispose(); }

// Gives 0 when no partner is selected. The voice names and the body exchange are built on this
// index.
int Partner3DObjectViewController::SelectedIndex() const {
    const auto selected = _partnerVm ? _partnerVm->GetSelectedPartner() : nullptr;
    return selected ? selected->PartnerIndex : 0;
}

// ---------------------------------------------------------------- the partner

void Partner3DObjectViewController::ChangePartner() {
    if (!_partnerVm) _partnerVm = GameIoc::PartnerViewModel();
    const auto selected = _partnerVm ? _partnerVm->GetSelectedPartner() : nullptr;
    auto& characters = CharacterManager::Instance();
    if (auto* model = _characterSystem.get()) characters.ReleaseCharacter(model);
    // These refs all point into the model just released. They are cleared before the selection is
    // tested, so on the early return below Update and the costume changes find nothing to work on.
    _characterSystem.reset();
    _partnerAnimator.reset();
    npcObject.reset();
    if (!selected) {
        engine::Log::Warning("Partner figure: no partner is selected");
        return;
    }
    // The anchor is hidden while the model is attached and its local transform reset, and shown
    // again once that is done, so no half-placed figure is drawn.
    if (_partnerAnchor) _partnerAnchor->gameObject().SetActive(false);
    if (CharacterSystem* model = characters.GetCharacter(selected->PartnerIndex)) {
        Skerry::PlaykitExtension::SetParentLocalReset(model->transform(), _partnerAnchor.get());
        _characterSystem = model;
        npcObject = model->BaseObject();
        // The animator is looked for under the base object first; the model's own one is the
        // fallback when there is none.
        if (auto* base = npcObject.get()) _partnerAnimator = base->GetComponentInChildren<engine::Animator>(true);
        if (!_partnerAnimator) _partnerAnimator = model->animator;
    }
    if (_partnerAnchor) _partnerAnchor->gameObject().SetActive(true);
    // Played directly rather than requested through npcAniValue, so the new figure starts standing
    // whatever pose the model was last in.
    if (auto* animator = _partnerAnimator.get()) animator->Play("stand_basic_loop");
    Skerry::SetShown(_bowlInfoObj, true);
    if (_bowl3dRoot) _bowl3dRoot->gameObject().SetActive(true);
    SetFishBowlInfo();
    // The weapon shown belongs to the partner's active skill. Without skills the id is 0, which
    // makes SetupWeapon take the old weapon away and show none.
    const auto skills = _partnerVm->GetPartnerSkill();
    SetupWeapon(skills ? skills->Active.SkillId : 0);
    // Sent last, when figure, bowl and weapon are already the new partner's, so a listener that
    // looks at them does not meet the old ones.
    engine::MessageBroker::Default().Publish(RefreshPartnerInfo{});
}

// Holds at most one weapon. The old one goes back to the pool before the id is checked, so an id
// of 0 or less serves to clear the slot.
void Partner3DObjectViewController::SetupWeapon(int weaponId) {
    auto* pools = Skerry::QX_PoolManager::Instance();
    if (auto* weapon = _weaponInst.get()) pools->DeSpawn(ePoolMgrCategory::Weapon, weapon, 0);
    _weaponInst.reset();
    if (weaponId <= 0) return;
    if (engine::Transform* weapon = pools->SpawnWeapon(ePoolMgrCategory::Weapon, sys::Format("Show_Weapon_{0}", weaponId), true)) {
        Skerry::PlaykitExtension::SetParentLocalReset(*weapon, _weaponAnchor.get());
        weapon->gameObject().SetActive(true);
        // Kept only when the spawn succeeded. With no instance the ref stays empty, and the next
        // call has nothing to return.
        _weaponInst = weapon;
    }
}

// Changes the name and the bowl model. The old bowl is returned to the pool before the new one is
// looked up, so a partner without a bowl ends with an empty stand instead of the previous
// partner's bowl.
void Partner3DObjectViewController::SetFishBowlInfo() {
    if (_bowlNameText) _bowlNameText->text = _partnerVm ? _partnerVm->GetFishBowlName() : std::string();
    auto* pools = Skerry::QX_PoolManager::Instance();
    if (auto* bowl = _fishBowlInst.get()) pools->DeSpawn(ePoolMgrCategory::Object, bowl, 0);
    _fishBowlInst.reset();
    const auto fishBowl = _partnerVm ? _partnerVm->GetFishBowlByPartnerIndex() : nullptr;
    if (!fishBowl || !fishBowl->Item) return;
    const std::string name = sys::Format("FishBowl_{0}", fishBowl->Item->ResourceId);
    if (engine::Transform* bowl = pools->SpawnObject(ePoolMgrCategory::Object, name, true)) {
        Skerry::PlaykitExtension::SetParentLocalReset(*bowl, _bowl3dRoot.get());
        bowl->gameObject().SetActive(true);
        _fishBowlInst = bowl;
        // The hook is called after the bowl is attached and active, with the bowl's fill at that
        // moment. Later changes of the value do not come through here.
        if (FishBowlSpawned()) FishBowlSpawned()(bowl->gameObject(), fishBowl->PointNormalize.Value());
    }
}

// One hook shared by all figures, created on first use. The result is a reference, so assigning to
// it installs the hook; it starts empty and has to be tested before the call.
std::function<void(engine::GameObject&, float)>& Partner3DObjectViewController::FishBowlSpawned() {
    static std::function<void(engine::GameObject&, float)> hook;
    return hook;
}

// The split gives the part to draw and a count of full bowls. A gauge of 0.256 fills the image to
// 0.256 and is written as "25.6%".
void Partner3DObjectViewController::SetBowlGauge(float value) {
    const FishBowlSplit split = FishBowlSplit::Of(value);
    if (_bowlGauge) _bowlGauge->SetFillAmount(split.gauge);
    if (_bowlPercentText) _bowlPercentText->text = sys::Format("{0:f1}%", split.gauge * 100.0f);
    // The colour stays the same and only the opacity tells the state: fully opaque from one full
    // bowl on, about 0.39 (100 of 255) below that.
    if (_bowlGiftIcon)
        _bowlGiftIcon->color = engine::Color(0.0f, 168.0f / 255.0f, 1.0f, split.full >= 1 ? 1.0f : 100.0f / 255.0f);
}

// Changes the model on display only; what the partner owns or wears in the data is not written
// here. Without a model the message is dropped, since ChangePartner has nothing on show.
void Partner3DObjectViewController::ChangePartnerParts(PartnerItemType partsType, int partsIndex) {
    CharacterSystem* model = _characterSystem.get();
    if (!model) return;
    // An accessory index of 0 is "nothing in that slot": the costume popup's
    // revert and close send it for a slot she wears nothing in, so a
    // previewed piece comes off the shared model instead of staying on it.
    // Her clothes are what she stands in: a body of 0 keeps the one worn.
    switch (partsType) {
    case PartnerItemType::Clothes:
        // A body is exchanged for a given partner, so her index is passed too; the accessory calls
        // need only the piece or the slot. For example, AccHead with 0 clears the head slot, while
        // AccHead with 12 puts on piece 12.
        if (partsIndex != 0) model->ExchangeBody(SelectedIndex(), partsIndex);
        break;
    case PartnerItemType::AccHead:
    case PartnerItemType::AccFace:
    case PartnerItemType::AccUpperBody:
    case PartnerItemType::AccArm:
    case PartnerItemType::Hair:
        if (partsIndex == 0) model->DeleteAccessories(partsType);
        else model->ExchangeAccessories(partsIndex);
        break;
    default:
        break;
    }
}

// partsName is a pattern with {0} in it, which PlayVoice fills with the selected partner's index.
void Partner3DObjectViewController::PlayPartnerPartsChangeSound(const std::string& partsName) {
    PlayVoice(partsName, SelectedIndex());
}

// Goes to the animator at once, past npcAniValue and Update. It plays the state named like the
// enumerator, so the names in eNpcAniValue have to match the animator's states.
void Partner3DObjectViewController::NpcAniPlay(eNpcAniValue value) {
    if (auto* animator = _partnerAnimator.get()) animator->Play(engine::EnumName(value));
}

// A request reaches the animator for exactly one frame: the parameter is
// -1 again in the frame after, and the later of two requests in one frame
// is the one it sees.
void Partner3DObjectViewController::Update() {
    engine::Animator* animator = _partnerAnimator.get();
    // Without an animator the request is not used up: npcAniValue keeps it until a figure with an
    // animator is there.
    if (!animator) return;
    animator->SetInteger(Skerry::QX_Define::NPC_ACTION, -1);
    animator->SetInteger(Skerry::QX_Define::NPC_ACTION, npcAniValue);
    npcAniValue = -1;
}

// ---------------------------------------------------------------- switches

bool Partner3DObjectViewController::PartnerOptionObj() const {
    // False as well when the options are switched on but a parent is hidden, so it tells whether
    // they can be seen, not how they were last set.
    return _partnerOptionObj && _partnerOptionObj->activeInHierarchy();
}

// The marks are worked out again on each switch, so after an upgrade in a popup they are right
// when the options come back.
void Partner3DObjectViewController::SetPartnerOptionObj(bool isActive) {
    Skerry::SetShown(_partnerOptionObj, isActive);
    Skerry::SetShown(_cheerNewMark, _partnerVm && _partnerVm->IsItCheerUpgradeable());
    Skerry::SetShown(_skillNewMark, _partnerVm && _partnerVm->IsItAllSkillUpUpgradeable());
}

void Partner3DObjectViewController::SetPartnerClickBtn(bool isActive) { Skerry::SetShown(_partnerClickBtn, isActive); }

void Partner3DObjectViewController::SetPartnerBowlObj(bool isActive) { Skerry::SetShown(_partnerBowlObj, isActive); }

void Partner3DObjectViewController::SetIsPartnerRandomAni(bool isActive) {
    if (isActive) {
        // Started only when no loop is held, so asking twice does not make her act and speak at
        // double rate. Stopping clears the handle, which is what lets the next request start a new
        // loop.
        if (!_randomAniPlay) _randomAniPlay = StartCoroutine(RandomAniPlay());
        return;
    }
    if (_randomAniPlay) StopCoroutine(*_randomAniPlay);
    _randomAniPlay.reset();
}

// Has no end of its own and runs until SetIsPartnerRandomAni(false) stops it. Each round waits
// first, so she stays quiet for some seconds after the loop starts.
engine::Routine Partner3DObjectViewController::RandomAniPlay() {
    static constexpr const char* kVoices[] = {"VC_Stand_Idle_1_{0}", "VC_Stand_Idle_2_{0}", "VC_Fishbowl_{0}"};
    static constexpr eNpcAniValue kAnimations[] = {eNpcAniValue::stand_idle01, eNpcAniValue::stand_idle02,
                                                   eNpcAniValue::fishbowl_look_loop};
    for (;;) {
        co_await engine::WaitForSeconds(static_cast<float>(QX_Util::RandomRange(5, 10)));
        // One number picks from both tables, so entries at the same position belong together and
        // the tables must stay equally long. With 1, partner 3 plays stand_idle02 and the voice
        // VC_Stand_Idle_2_3. A new entry needs the upper limit raised too.
        const int r = QX_Util::RandomRange(0, 3);
        npcAniValue = static_cast<int>(kAnimations[r]);
        PlayVoice(kVoices[r], SelectedIndex());
    }
}

// ---------------------------------------------------------------- taps

void Partner3DObjectViewController::OnClickPartner() {
    // The room state is only published here. This class does not subscribe to it, so its own parts
    // change through SetPartnerOptionObj and the other switches.
    ActivePartnerMainInteraction::OptionMenu().Publish();
    if (engine::GameObject* options = _partnerOptionObj.get()) {
        for (auto* button : {_cheerBtn.get(), _giftBtn.get(), _clothBtn.get(), _skillBtn.get(), _optionCloseBtn.get()}) {
            if (!button) continue;
            engine::Transform& t = button->transform();
            // Back to zero on each tap, since the last opening left the buttons at full size and
            // the growth would not be seen.
            t.SetLocalScale({0, 0, 0});
            engine::DOScale(t, 1.0f, kOptionOpenSeconds);
        }
        (void)options;
    }
    // Only stored here; the animator gets it at the next Update.
    npcAniValue = static_cast<int>(eNpcAniValue::look_start);
    PlayVoice("VC_Touch_{0}", SelectedIndex());
    Skerry::QX_Sound::Instance().PlayUiButtonSound();
}

void Partner3DObjectViewController::OnClickCheer() {
    ActivePartnerMainInteraction::AllHidden().Publish();
    PushFromOptions(ePopupUi::Popup_PartnerCheer);
}

void Partner3DObjectViewController::OnClickGift() {
    // The gift popup keeps the info on show, where cheer, costume and skill hide all parts.
    ActivePartnerMainInteraction::InfoOnly().Publish();
    PushFromOptions(ePopupUi::Popup_PartnerGift);
}

void Partner3DObjectViewController::OnClickCloth() {
    ActivePartnerMainInteraction::AllHidden().Publish();
    PushFromOptions(ePopupUi::Popup_PartnerCloth);
    // Set after the push, so this pose replaces a request made earlier in the same frame.
    npcAniValue = static_cast<int>(eNpcAniValue::style_loop);
}

void Partner3DObjectViewController::OnClickSkill() {
    ActivePartnerMainInteraction::AllHidden().Publish();
    PushFromOptions(ePopupUi::Popup_PartnerSkill);
}

void Partner3DObjectViewController::OnClickOptionClose() {
    ActivePartnerMainInteraction::RoomDefault().Publish();
    // Takes her out of the look_start pose that the tap on her began.
    npcAniValue = static_cast<int>(eNpcAniValue::stand_basic_loop);
}

// ---------------------------------------------------------------- drag rotation

namespace {

// Gives null when there is no view model, no selected partner or no model for her; the callers
// then leave the rotation alone.
engine::Transform* SelectedModel() {
    if (const auto partners = GameIoc::PartnerViewModel())
        if (const auto selected = partners->GetSelectedPartner())
            if (CharacterSystem* model = CharacterManager::Instance().GetCharaterAncherTrans(selected->PartnerIndex))
                return &model->transform();
    return nullptr;
}

} // namespace

// Clearing isDrag means that a move arriving before the next DragStart is ignored instead of being
// measured from an old position.
void Partner_TouchRotate::OnEnable() {
    _baseModel = SelectedModel();
    isDrag = false;
}

void Partner_TouchRotate::OnDisable() {
    // The model is also shown elsewhere, so the turn is taken back and she faces the front again
    // when the drag area goes off.
    if (auto* model = _baseModel.get()) model->SetLocalRotation(engine::Quaternion::identity());
}

void Partner_TouchRotate::DragStart(float pointerX) {
    // The area may have woken before the partner's model was made, or
    // across a partner change.
    _baseModel = SelectedModel();
    isDrag = true;
    _oriPos = pointerX;
}

void Partner_TouchRotate::DragOn(float pointerX) {
    // Moves count only after DragStart has set a start position.
    if (!isDrag) return;
    _dragPos = pointerX;
    // A move to the left is positive: from 300 to 280 gives 20. The turn is about the vertical
    // axis only, scaled by _dragValue and added to the rotation the model already has.
    _distansPos = _oriPos - _dragPos;
    if (auto* model = _baseModel.get())
        model->SetLocalRotation(model->localRotation() *
                                engine::Quaternion::Euler(0.0f, _distansPos * 0.017453292f * _dragValue, 0.0f));
    // The next move is measured from here, so each event adds just its own step. After 300 to 280,
    // going on to 270 adds 10, not 30.
    _oriPos = _dragPos;
}

} // namespace Rivercast
