/*
 * Builds the cheer page and runs it: a showing reads the partner's cheers from the model and fills
 * the list with pooled cells, and a tap on a cell comes back to the page through SetCheerBuff. A
 * tap on the current cheer replays its pose and voice at once, while a tap on another starts a
 * coroutine that waits for the server, plays, rebuilds the list and tells the buff list. Whether a
 * tap replays or asks hangs on the current cheer id, which the list build and the tap both write.
 * Poses go out as messages on the default broker, so the page itself never touches the partner
 * figure.
 */
#include "partners/skills/PartnerCheerViewController.h"

#include <utility>

#include "data/tables/tb_PartnerCheer.h"
#include "engine/EnumText.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/reactive/MessageBroker.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/NetFormat.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/QX_Localization.h"
#include "framework/screens/QX_Sound.h"
#include "framework/screens/ScreenTemplates.h"
#include "framework/screens/Shown.h"
#include "framework/screens/SimpleBlueprintPool.h"
#include "framework/screens/ViewParts.h"
#include "partners/PartnerMessages.h"
#include "partners/PartnerViewModel.h"
#include "partners/screens/AllBuffListViewController.h"

namespace Rivercast {

namespace {

using engine::ButtonNode;
using engine::ImageNode;
using engine::TextNode;
using engine::ViewNode;
using eNpcAniValue = Skerry::QX_Enum::eNpcAniValue;

// Only a member's own name: the enum parser also takes decimal numbers,
// which would give poses and sounds that do not exist.
template <class E>
std::optional<E> ParseMemberName(const std::string& text) {
    // The value found is turned back into its name and compared with the text. A text such as "2"
    // may parse to a member, but that member's name is not "2", so it is dropped; "cheer_dance"
    // comes back as itself and passes.
    const auto value = engine::ParseEnum<E>(text);
    if (value && engine::EnumName(*value) == text) return value;
    return std::nullopt;
}

// The node names are what the Awake methods search for, so a rename here must be matched there.
// The _cheerItem node stays inactive because it is only the template the pool copies.
void BuildPage(engine::GameObject& root) {
    ViewNode("Popup_PartnerCheer")
        .Stretch()
        .Group()
        .Add<PartnerCheerViewController>()
        .Children({
            TextNode("_titleText", "Cheers"),
            ViewNode("_cheerContent"),
            PartnerCheerItemViewController::Node("_cheerItem").Inactive(),
            ButtonNode("_InfoBtn", "Info").Children({ImageNode("_newMark", "new_mark").Inactive()}),
            ButtonNode("_closeBtn", "Close"),
        })
        .BuildRoot(root);
}

} // namespace

// ---------------------------------------------------------------- icon cell

ViewNode PartnerCheerItemViewController::Node(const std::string& name) {
    // ButtonNode puts the button on the same object as the controller, which is why Awake takes it
    // with GetComponent and searches for the other widgets by name.
    return ButtonNode(name).Add<PartnerCheerItemViewController>().Children({
        TextNode("_nameText"),
        ImageNode("_iconImg"),
        TextNode("_levelText"),
        ViewNode("_activationObj").Inactive().Children({TextNode("currentText", "Current")}),
        ImageNode("_lockObj", "lock").Inactive(),
    });
}

// Looks only for references that are still empty, so the page can call it again on a reused cell
// without harm.
void PartnerCheerItemViewController::Awake() {
    engine::GameObject& go = gameObject();
    if (!_activationBtn) _activationBtn = go.GetComponent<engine::Button>();
    if (!_iconImg) _iconImg = engine::FindWidget<engine::Image>(go, "_iconImg");
    if (!_levelText) _levelText = engine::FindWidget<engine::Text>(go, "_levelText");
    if (!_nameText) _nameText = engine::FindWidget<engine::Text>(go, "_nameText");
    if (!_activationObj) _activationObj = engine::FindChild(go, "_activationObj");
    if (!_lockObj) _lockObj = engine::FindChild(go, "_lockObj");
}

// A cell may have shown another cheer before, so every visible part is written again, also the
// hidden ones. Cheer 3 at level 2 gets the sprite "Partner_Buff_3", the text "Lv 2" and the name
// under the key "PartnerCheerName_3".
void PartnerCheerItemViewController::SetInfo(int index, int level, bool isSelected, bool isUnLocked) {
    _index = index;
    _level = level;
    _isSelected = isSelected;
    _isUnlocked = isUnLocked;
    if (auto* button = _activationBtn.get()) {
        // A reused cell still carries its former listener; left in place, one tap would run the
        // action twice.
        button->onClick.RemoveAllListeners();
        // A locked cheer cannot be chosen: its icon takes no tap.
        button->SetInteractable(isUnLocked);
        if (isUnLocked) Skerry::OnClick<PartnerCheerItemViewController>(button, this, &PartnerCheerItemViewController::ActiveCheerAction);
    }
    Skerry::SetShown(_activationObj, isSelected);
    Skerry::SetShown(_lockObj, !isUnLocked);
    if (auto* icon = _iconImg.get()) icon->sprite = sys::Format("Partner_Buff_{0}", index);
    if (auto* text = _levelText.get()) text->text = level > 0 ? "Lv " + std::to_string(level) : "Lv -";
    if (auto* text = _nameText.get())
        text->text = Skerry::QX_Localization::Instance().GetText(sys::Format("PartnerCheerName_{0}", index),
                                                                 Skerry::eTextCategory::Partner);
}

void PartnerCheerItemViewController::ActiveCheerAction() {
    auto* page = _cheerVc.get();
    if (!page) return;
    // The callback takes a copy of the button's reference and not the cell itself, and looks at it
    // again when it runs, since the answer can come much later than the tap.
    const engine::Ref<engine::Button> button = _activationBtn;
    page->SetCheerBuff(_index, [button] {
        if (auto* b = button.get()) b->gameObject().SetActive(true);
    });
}

// ---------------------------------------------------------------- page

void PartnerCheerViewController::RegisterTemplate() {
    engine::Resources::RegisterTemplate(std::string(Skerry::ScreenTemplates::kPopupFolder) + "Popup_PartnerCheer",
                                        &BuildPage);
}

// Constructor and destructor are defined here because SimpleBlueprintPool is only declared in the
// header, and the unique_ptr to it needs the complete type.
PartnerCheerViewController::PartnerCheerViewController() = default;
PartnerCheerViewController::~PartnerCheerViewController() = default;

void PartnerCheerViewController::Awake() {
    PopupViewController::Awake();
    // A second Awake must not add the button listeners again or replace the pool that already has
    // cells out.
    if (_wired) return;
    _wired = true;
    engine::GameObject& go = gameObject();
    _closeBtn = engine::FindWidget<engine::Button>(go, "_closeBtn");
    _InfoBtn = engine::FindWidget<engine::Button>(go, "_InfoBtn");
    if (auto* content = engine::FindChild(go, "_cheerContent")) _cheerContent = &content->transform();
    _cheerItem = engine::FindChild(go, "_cheerItem");
    _newMark = engine::FindChild(go, "_newMark");
    // The free cells wait, inactive, beside their template.
    if (auto* source = _cheerItem.get())
        _cheerPool = std::make_unique<SimpleBlueprintPool>(source->transform().parent(), source, 0);
    using Self = PartnerCheerViewController;
    Skerry::OnClick<Self>(_closeBtn.get(), this, &Self::ButtonClose);
    Skerry::OnClick<Self>(_InfoBtn.get(), this, &Self::ButtonPopupCheerInfo);
}

// The list is built at each showing, so the page opens with the model's present levels and marks
// and not with those of its last opening.
void PartnerCheerViewController::Show(const Skerry::ParametersReader& parameters) {
    PopupViewController::Show(parameters);
    Init();
}

void PartnerCheerViewController::OnBackKey() { ButtonClose(); }

void PartnerCheerViewController::Init() {
    engine::MessageBroker::Default().Publish(PartnerFigureMessages::ChangeAnimationMessage{eNpcAniValue::look_start});
    // Set before the list is built, because SetCheerIconList reads the cheers and the upgrade mark
    // through it.
    _partnerVm = GameIoc::PartnerViewModel();
    SetCheerIconList();
}

void PartnerCheerViewController::CheerItemDeSpawnPool() {
    if (_cheerPool) _cheerPool->DespawnChildren(_cheerContent.get());
}

void PartnerCheerViewController::SetCheerIconList() {
    // The old cells go back first; otherwise the new ones would be added behind them.
    CheerItemDeSpawnPool();
    _cheerDescArray = _partnerVm ? _partnerVm->GetPartnerCheerData() : decltype(_cheerDescArray){};
    // The current cheer is read anew from the model at every build; with
    // none marked, no cheer is current.
    _currentCheerId = 0;
    if (_cheerPool && _cheerContent) {
        for (const auto& cheer : _cheerDescArray) {
            if (!cheer) continue;
            engine::GameObject* go = _cheerPool->Spawn(_cheerContent.get());
            if (!go) break;
            go->SetName("cheer_" + std::to_string(cheer->CheerId));
            go->SetActive(true);
            if (auto* cell = go->GetComponent<PartnerCheerItemViewController>()) {
                // The order counts: SetInfo writes through the widgets that Awake finds, and a tap
                // needs _cheerVc to reach the page.
                cell->_cheerVc = this;
                cell->Awake();
                cell->SetInfo(cheer->CheerId, cheer->CheerLv, cheer->Selected, cheer->Unlocked);
            }
            // Should several cheers be marked, the last one in the list counts as current.
            if (cheer->Selected) _currentCheerId = cheer->CheerId;
        }
    }
    Skerry::SetShown(_newMark, _partnerVm && _partnerVm->IsItCheerUpgradeable());
}

// With cheer 2 current, a tap on 2 replays it and drops the callback. A tap on 5 keeps the
// callback, records 5 and sends the request; the visible mark stays on 2 until the answer has
// rebuilt the list.
void PartnerCheerViewController::SetCheerBuff(int currentCheerId, std::function<void()> selectAciveCallback) {
    if (currentCheerId == _currentCheerId) {
        PlayAnimationAndSound(currentCheerId);
        return;
    }
    _previousSelectObjCallback = std::move(selectAciveCallback);
    // Recorded before the answer: after a failed change, a second tap on the
    // same cheer replays it rather than asking again, until the list is built
    // anew.
    _currentCheerId = currentCheerId;
    StartCoroutine(ChangeCheer(currentCheerId));
}

engine::Routine PartnerCheerViewController::ChangeCheer(int cheerId) {
    // The local copy keeps the model alive for as long as the coroutine waits.
    const auto partners = _partnerVm;
    if (!partners) co_return;
    const auto handle = partners->RequestChangeCheer(cheerId);
    co_await handle;
    // A refused change ends here: no pose, no callback, no rebuild and no message to the buff
    // list.
    if (!handle->IsSuccess()) co_return;
    PlayAnimationAndSound(_currentCheerId);
    // The slot is emptied before the call, so a callback runs once and is not held afterwards. It
    // switches the tapped button's object on, so it comes before the rebuild settles which cells
    // are in use.
    if (auto callback = std::exchange(_previousSelectObjCallback, nullptr)) callback();
    SetCheerIconList();
    engine::MessageBroker::Default().Publish(AllBuffListViewController::ChangePartnerBuff{});
}

PartnerCheerViewController::eNpcAniValue PartnerCheerViewController::CheerPose(int cheerId) {
    // Only the level-1 row is asked, so a cheer has the same pose at each of its levels.
    const auto row = tb_PartnerCheer::Manager.GetItem(cheerId, 1);
    if (!row) {
        engine::Log::Error("Cheer " + std::to_string(cheerId) + ": no level-1 row; it cheers with cheer_fighting");
        return eNpcAniValue::cheer_fighting;
    }
    if (const auto pose = ParseMemberName<eNpcAniValue>(row->CheerAnimation)) return *pose;
    engine::Log::Error("Cheer " + std::to_string(cheerId) + ": \"" + row->CheerAnimation +
                       "\" is no animation; it cheers with cheer_fighting");
    return eNpcAniValue::cheer_fighting;
}

std::string PartnerCheerViewController::CheerVoice(eNpcAniValue pose) {
    switch (pose) {
    case eNpcAniValue::cheer_fighting: return "VC_Fighting_{0}";
    case eNpcAniValue::cheer_handheart: return "VC_Handheart_{0}";
    case eNpcAniValue::cheer_heartgun: return "VC_Heartgun_{0}";
    case eNpcAniValue::cheer_dance: return "VC_Dance_{0}";
    default: return {};
    }
}

void PartnerCheerViewController::PlayAnimationAndSound(int cheerId) {
    // The pose is worked out once and used for both figure and voice, so the two agree. A pose for
    // which CheerVoice has no entry is shown without sound.
    const eNpcAniValue pose = CheerPose(cheerId);
    engine::MessageBroker::Default().Publish(PartnerFigureMessages::ChangeAnimationMessage{pose});
    if (const std::string voice = CheerVoice(pose); !voice.empty()) PlayPartnerPartsChangeSound(voice);
}

void PartnerCheerViewController::PlayPartnerPartsChangeSound(const std::string& partsName) {
    const auto selected = _partnerVm ? _partnerVm->GetSelectedPartner() : nullptr;
    const int partner = selected ? selected->PartnerIndex : 0;
    // For partner 7, "VC_Dance_{0}" becomes "VC_Dance_7", which must be the exact name of an
    // eSound member to be played. With no partner selected the number is 0.
    const std::string name = sys::Format(partsName, partner);
    if (const auto sound = ParseMemberName<Skerry::QX_Enum::eSound>(name))
        Skerry::QX_Sound::Instance().PlayEffect(*sound);
    else
        engine::Log::Warning("Partner cheer: no voice " + name);
}

void PartnerCheerViewController::ButtonPopupCheerInfo() {
    // The page is popped before the popup is pushed, so the two do not lie on top of each other.
    FlowNavigationHelper::Pop(this);
    FlowNavigationHelper::PushPopup(ePopupUi::Popup_PartnerCheerInfo);
}

// The back key comes here too, so both ways out return the figure to its standing loop and publish
// the interaction message before the page goes.
void PartnerCheerViewController::ButtonClose() {
    engine::MessageBroker::Default().Publish(
        PartnerFigureMessages::ChangeAnimationMessage{eNpcAniValue::stand_basic_loop});
    ActivePartnerMainInteraction::RoomDefault().Publish();
    FlowNavigationHelper::Pop(this);
}

std::vector<PartnerCheerItemViewController*> PartnerCheerViewController::Cells() const {
    return Skerry::CellsUnder<PartnerCheerItemViewController>(_cheerContent.get());
}

} // namespace Rivercast
