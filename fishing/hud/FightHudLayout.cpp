/*
 * Builds the tension gauge and the fish panel of the fight as node trees and connects their
 * components to the widgets inside. Each node function ends by handing its tree to a Wire
 * function, which fills the component's references by searching for child names. BindFightHud then
 * does the page's side: the reel button's press and release, and the page's own references to the
 * finished parts. Names are the sole link between a tree and its wiring, so a renamed node has to
 * be changed in both.
 */
#include "fishing/hud/FightHudLayout.h"

#include <string>

#include "data/TableData.h"
#include "engine/GameObject.h"
#include "engine/motion/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fishing/RC_InGame_Ui.h"
#include "fishing/hud/InGame_HighComboEffect.h"
#include "fishing/hud/InGame_Tension_EffectFinalPin.h"
#include "fishing/hud/RC_InGameTension.h"
#include "fishing/hud/RC_InGame_FishInfo.h"

namespace Rivercast {

namespace {

using engine::GameObject;
using engine::ImageNode;
using engine::TextNode;
using engine::ViewNode;

// Drawn damage lines; the table's group 0 decides how many show.
constexpr int kDamageLines = 5;

// Gives null both when no child has the name and when the child lacks the component, so a mistyped
// name shows up as an empty reference and not as an error here.
template <class T>
T* Find(GameObject& root, const std::string& name) {
    GameObject* go = engine::FindChild(root, name);
    return go ? go->GetComponent<T>() : nullptr;
}

GameObject* FindObject(GameObject& root, const std::string& name) { return engine::FindChild(root, name); }

// An image drawn in part, by an amount from 0 to 1: the tension bar starts half full at 0.5, the
// health bar full at 1.0. The amount is captured by value because the callback can run after this
// function has returned.
ViewNode FilledImage(std::string name, float fill) {
    return ImageNode(std::move(name)).Do([fill](GameObject& go) {
        auto* image = go.GetComponent<engine::Image>();
        image->type = engine::Image::Type::Filled;
        image->SetFillAmount(fill);
    });
}

// Takes the node by value and moves it out again, so it can wrap a temporary in the middle of a
// child list.
ViewNode WithAnimator(ViewNode node) { return std::move(node.Add<engine::Animator>()); }

// Expects the root built by TensionGaugeNode, which adds the RC_InGameTension component used here
// without a check. The children must already exist, since every reference is found by name.
void WireTension(GameObject& go) {
    auto* gauge = go.GetComponent<RC_InGameTension>();
    gauge->gaugeObject = &go;
    gauge->tensionBar = Find<engine::Image>(go, "tensionBar");
    gauge->imageLow = Find<engine::Image>(go, "imageLow");
    gauge->imageHigh = Find<engine::Image>(go, "imageHigh");
    for (int i = 0; i < kDamageLines; ++i) {
        const std::string n = std::to_string(i);
        gauge->tensionDamageBaseLine.emplace_back(FindObject(go, "damageLine_" + n));
        gauge->tensionDamageLine.emplace_back(FindObject(go, "damageLineOn_" + n));
        gauge->pinAni.emplace_back(Find<engine::Animator>(go, "damagePin_" + n));
    }
    gauge->textDamageLineStackCount = Find<engine::Text>(go, "textStackCount");
    // One node serves two references: the object for showing or hiding it, and its animator for
    // the effect.
    gauge->textStackInfoObj = FindObject(go, "stackInfo");
    gauge->stackEffect = Find<engine::Animator>(go, "stackInfo");
    gauge->finalPinBar = Find<engine::Image>(go, "finalPinBar");
    gauge->finalPinBarMoveEffect = FindObject(go, "finalPinMark");
    for (int k = 0; k < 3; ++k)
        gauge->finalPinResultRange[static_cast<std::size_t>(k)] =
            Find<engine::Image>(go, "finalPinRange_" + std::to_string(k));
    // The position in this list is the result's index: 0 None, 1 Miss, 2 Cool, 3 Perfect. It needs
    // a name for each slot of finalPinResultObj, because the loop runs to that array's size.
    const char* results[] = {"result_None", "result_Miss", "result_Cool", "result_Perfect"};
    for (std::size_t r = 0; r < gauge->finalPinResultObj.size(); ++r)
        gauge->finalPinResultObj[r] = FindObject(go, results[r]);
    gauge->textComboCount = Find<engine::Text>(go, "textCombo");
    gauge->comboCountEffect = Find<engine::Animator>(go, "textCombo");
    gauge->finalPinResetTimeBar = Find<engine::Image>(go, "finalPinResetBar");
    gauge->finalPinEffect = Find<InGame_Tension_EffectFinalPin>(go, "finalPinEffect");
    gauge->highComboEffect = Find<InGame_HighComboEffect>(go, "HighComboEffect");
    // Bar colours by combo step: white, then warmer.
    gauge->tensionBarComboColor = {engine::Color::white(), engine::Color(1.0f, 0.9f, 0.4f, 1.0f),
                                   engine::Color(1.0f, 0.7f, 0.2f, 1.0f), engine::Color(1.0f, 0.5f, 0.1f, 1.0f),
                                   engine::Color(1.0f, 0.3f, 0.1f, 1.0f), engine::Color(1.0f, 0.1f, 0.1f, 1.0f)};
    if (auto* effect = gauge->finalPinEffect.get()) {
        // The effect gets a link back to its gauge, while its two animators are looked up from the
        // gauge's root.
        effect->tension = gauge;
        effect->effectFinalPinTouch = Find<engine::Animator>(go, "fx_pin_touch");
        effect->effectFinalPinAppear = Find<engine::Animator>(go, "fx_pin_appear");
    }
    // These lookups start at the effect's own object, so they find its comboCount and comboValue
    // and not the gauge's textCombo.
    if (auto* combo = gauge->highComboEffect.get()) {
        combo->canvasGroup = combo->GetComponent<engine::CanvasGroup>();
        combo->ani = combo->GetComponent<engine::Animator>();
        combo->textComboCount = Find<engine::Text>(combo->gameObject(), "comboCount");
        combo->comboCountAni = Find<engine::Animator>(combo->gameObject(), "comboCount");
        combo->textComboValue = Find<engine::Text>(combo->gameObject(), "comboValue");
        combo->comboValueAni = Find<engine::Animator>(combo->gameObject(), "comboValue");
        // Thresholds and words pair up by position, from 5 with "Good" to 30 with "Fantastic", so
        // both lists should keep the same length.
        combo->arrComboCount = {5, 10, 20, 30};
        combo->arrComboValue = {"Good", "Great", "Excellent", "Fantastic"};
    }
}

// Counterpart of WireTension for the panel built by FishInfoNode, with the same need for the
// component and the children to exist first.
void WireFishInfo(GameObject& go) {
    auto* info = go.GetComponent<RC_InGame_FishInfo>();
    info->panelObject = &go;
    info->canvasGroupHpInfo = Find<engine::CanvasGroup>(go, "hpInfo");
    info->canvasGroupDistanceInfo = Find<engine::CanvasGroup>(go, "distanceInfo");
    info->canvasGroupMasterCupDamageInfo = Find<engine::CanvasGroup>(go, "damageInfo");
    // Where a transform is wanted, the object is tested first, because a missing node cannot be
    // asked for its transform; the plain references simply stay empty.
    if (GameObject* body = FindObject(go, "body")) info->fishInfoObjTransform = &body->transform();
    info->hpBar = Find<engine::Image>(go, "hpBar");
    // The order fixes the icon index: 0 normal, 1 angry, 2 confusion, 3 die.
    const char* icons[] = {"icon_normal", "icon_angry", "icon_confusion", "icon_die"};
    for (std::size_t i = 0; i < info->fishIcons.size(); ++i) info->fishIcons[i] = FindObject(go, icons[i]);
    info->fishEventIconEffectObj = FindObject(go, "fishEventIconEffect");
    if (GameObject* events = FindObject(go, "fishEvent")) info->fishEventParent = &events->transform();
    info->fishIconObj = FindObject(go, "icons");
    info->iconFishEvent = Find<engine::Image>(go, "iconFishEvent");
    info->fishEventTimeBar = Find<engine::Image>(go, "fishEventTimeBar");
    info->txtFishStatusInfo = Find<engine::Text>(go, "txtFishStatusInfo");
    // Starts at 1 because slot 0 has no icon node and stays empty; slot 1 takes "fishStatus_1",
    // the bleeding icon, and slot 4 "fishStatus_4", the weak one.
    for (std::size_t k = 1; k < info->fishStatusIcon.size(); ++k)
        info->fishStatusIcon[k] = Find<engine::Image>(go, "fishStatus_" + std::to_string(k));
    if (GameObject* numbers = FindObject(go, "fishStatusDamage")) info->fishStatusDamageParent = &numbers->transform();
    if (GameObject* numbers = FindObject(go, "fishRecovery")) info->fishRecoveryParent = &numbers->transform();
    info->nowDistance = Find<engine::Text>(go, "nowDistance");
    info->nowDistanceUnit = Find<engine::Text>(go, "nowDistanceUnit");
    info->maxDistance = Find<engine::Text>(go, "maxDistance");
    info->maxDistanceUnit = Find<engine::Text>(go, "maxDistanceUnit");
    info->nowDamage = Find<engine::Text>(go, "nowDamage");
    info->maxDamage = Find<engine::Text>(go, "maxDamage");
}

} // namespace

// Describes the gauge as an inactive tree, so it stays out of sight until something activates it.
ViewNode TensionGaugeNode() {
    ViewNode lines("damageLines");
    for (int i = 0; i < kDamageLines; ++i) {
        // The number in the name is what WireTension searches for, so both loops use the same
        // count, kDamageLines.
        const std::string n = std::to_string(i);
        lines.Child(ViewNode("damageLine_" + n));
        // The lit version of the line starts hidden over its base line.
        lines.Child(ViewNode("damageLineOn_" + n).Inactive());
        lines.Child(WithAnimator(ViewNode("damagePin_" + n)));
    }
    // The component is added before Then passes the tree to WireTension, which reads it at once.
    // The four result texts start inactive, and the combo effect carries its own group, which the
    // wiring picks up as its CanvasGroup.
    return std::move(ViewNode("TensionGauge")
                         .Inactive()
                         .Add<RC_InGameTension>()
                         .Children({
                             FilledImage("tensionBar", 0.5f),
                             ImageNode("imageLow"),
                             ImageNode("imageHigh"),
                             std::move(lines),
                             FilledImage("finalPinBar", 1.0f),
                             ViewNode("finalPinMark").Inactive(),
                             FilledImage("finalPinRange_0", 1.0f),
                             FilledImage("finalPinRange_1", 1.0f),
                             FilledImage("finalPinRange_2", 1.0f),
                             TextNode("result_None").Inactive(),
                             TextNode("result_Miss", "Miss").Inactive(),
                             TextNode("result_Cool", "Cool").Inactive(),
                             TextNode("result_Perfect", "Perfect").Inactive(),
                             WithAnimator(TextNode("textCombo", "0")),
                             FilledImage("finalPinResetBar", 0.0f),
                             WithAnimator(ViewNode("stackInfo")).Children({TextNode("textStackCount", "0")}),
                             ViewNode("finalPinEffect")
                                 .Add<InGame_Tension_EffectFinalPin>()
                                 .Children({WithAnimator(ViewNode("fx_pin_touch").Inactive()),
                                            WithAnimator(ViewNode("fx_pin_appear").Inactive())}),
                             ViewNode("HighComboEffect")
                                 .Group(0.0f)
                                 .Add<engine::Animator>()
                                 .Add<InGame_HighComboEffect>()
                                 .Children({WithAnimator(TextNode("comboCount", "0")),
                                            WithAnimator(TextNode("comboValue"))}),
                         })
                         .Then(&WireTension));
}

// Describes the fish panel, also inactive at first. Its contents sit under "body", whose transform
// the wiring hands to the component. Of the four mood icons only the normal one starts visible.
// The status icons are numbered from 1 without gaps because the wiring builds their names from the
// slot number; a fifth icon needs both a node and a slot.
ViewNode FishInfoNode() {
    return std::move(
        ViewNode("FishInfo")
            .Inactive()
            .Add<RC_InGame_FishInfo>()
            .Children({
                ViewNode("body").Children({
                    ViewNode("hpInfo").Group(0.0f).Children({FilledImage("hpBar", 1.0f)}),
                    ViewNode("icons").Children({ViewNode("icon_normal"), ViewNode("icon_angry").Inactive(),
                                                ViewNode("icon_confusion").Inactive(),
                                                ViewNode("icon_die").Inactive()}),
                    // The running fish event: its icon, name and time; hidden while none runs.
                    ViewNode("fishEvent").Inactive().Children({ImageNode("iconFishEvent"),
                                                               TextNode("txtFishStatusInfo"),
                                                               FilledImage("fishEventTimeBar", 0.0f),
                                                               ViewNode("fishEventIconEffect").Inactive()}),
                    // One icon per status effect (its sprite names the kind).
                    ViewNode("fishStatus").Children({ImageNode("fishStatus_1", "fishStatus_Bleeding").Inactive(),
                                                     ImageNode("fishStatus_2", "fishStatus_Stun").Inactive(),
                                                     ImageNode("fishStatus_3", "fishStatus_Slow").Inactive(),
                                                     ImageNode("fishStatus_4", "fishStatus_Weak").Inactive()}),
                    ViewNode("fishStatusDamage"),
                    ViewNode("fishRecovery"),
                    ViewNode("distanceInfo")
                        .Group(0.0f)
                        .Children({TextNode("nowDistance", "0.0"), TextNode("nowDistanceUnit", "m"),
                                   TextNode("maxDistance", "0.0"), TextNode("maxDistanceUnit", "m")}),
                    ViewNode("damageInfo").Group(0.0f).Children({TextNode("nowDamage", "0"), TextNode("maxDamage", "0")}),
                }),
            })
            .Then(&WireFishInfo));
}

// Runs once per page, after the HUD nodes are in place under it. The references at the end are
// skipped when already set, but the reel listeners are added on every call, so a second call would
// report each press twice.
void BindFightHud(RC_InGame_Ui& page) {
    GameObject& root = page.gameObject();
    // The reel is held, not tapped: its press and release are the pointer's.
    if (GameObject* reel = engine::FindChild(root, "Button_Reel")) {
        // Reuses a trigger already on the button, so listeners it holds are kept.
        auto* trigger = reel->GetOrAddComponent<engine::EventTrigger>();
        // The listeners hold a Ref and test it before use, so with an empty Ref a press does
        // nothing.
        const engine::Ref<RC_InGame_Ui> self(&page);
        trigger->AddListener(engine::EventTriggerType::PointerDown, [self](engine::PointerEventData&) {
            if (self) self->OnReelPress();
        });
        trigger->AddListener(engine::EventTriggerType::PointerUp, [self](engine::PointerEventData&) {
            if (self) self->OnReelRelease();
        });
    }
    // RC_Rod::Init reads the gauge's home position through this reference, so it has to be set
    // before the rod is initialised.
    if (!page.tensionBar) page.tensionBar = Find<RC_InGameTension>(root, "TensionGauge");
    if (!page.fishInfo) page.fishInfo = Find<RC_InGame_FishInfo>(root, "FishInfo");
    // The same effect object that the gauge refers to, since it is a child of the gauge; the page
    // and the gauge share it.
    if (!page.highComboEffect) page.highComboEffect = Find<InGame_HighComboEffect>(root, "HighComboEffect");
}

} // namespace Rivercast
