/*
 * Drives the panel that follows the hooked fish, and decides when the fish is lost. Init binds the
 * page once and hides the panel; SetActive shows it and, outside the damage contest, reads the
 * line length that the distance checks compare against. While the panel is shown, UpdateInfo
 * refreshes the distance, then the panel's position, then the marker. The distance step colours
 * and scales the readout and, at the end of the line, puts the page into its escape status. HP,
 * icons, damage numbers and the fish event are updated by separate calls.
 */
#include "fishing/hud/RC_InGame_FishInfo.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/motion/Camera.h"
#include "engine/motion/Ease.h"
#include "engine/motion/LineRenderer.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fishing/FishData.h"
#include "fishing/FishEventData.h"
#include "fishing/RC_Fish.h"
#include "fishing/RC_InGame_Ui.h"
#include "fishing/hud/RC_InGame_EffectDamage.h"
#include "framework/NetFormat.h"
#include "framework/QX_DataManager.h"
#include "framework/QX_Util.h"
#include "framework/screens/QX_PoolManager.h"
#include "framework/screens/Shown.h"

namespace Rivercast {

using Skerry::QX_Enum;

using Skerry::SetShown;

namespace {

void Alpha(const engine::Ref<engine::CanvasGroup>& group, float alpha) {
    if (group) group->alpha = alpha;
}

Skerry::QX_DataManager& Data() { return Skerry::QX_DataManager::Instance(); }

} // namespace

// ---- rules on their own

std::string RC_InGame_FishInfo::FormatDistance(float metres, int unitSetting, std::string& unit) {
    float value = metres;
    if (unitSetting == 0) {
        unit = engine::EnumName(QX_Enum::eUnitType::m);
    } else if (unitSetting == 1) {
        unit = engine::EnumName(QX_Enum::eUnitType::yd);
        // The conversion is fed centimetres, hence the factor of 100, and its result loses its
        // fraction: 10 m is about 10.94 yards and reads "10.0".
        value = std::trunc(QX_Util::ConvertUnit(metres * 100.0f, QX_Enum::eUnitType::yd));
    }
    return sys::Format("{0:F1}", value);
}

// Takes 50 of 200 HP to 0.25. The zero test avoids a division by zero, and NaN is tested before
// the clamp because std::clamp would let it through.
float RC_InGame_FishInfo::HpFill(float hp, float maxHp) {
    if (maxHp == 0.0f) return 0.0f;
    const float fill = hp / maxHp;
    return std::isnan(fill) ? 0.0f : std::clamp(fill, 0.0f, 1.0f);
}

// ---- set-up and showing

void RC_InGame_FishInfo::Awake() {
    // Invoke and CancelInvoke find these methods by name, so the strings must stay equal to the
    // ones used further down.
    RegisterMethod("SetHideFishEventIconEffectObj", &RC_InGame_FishInfo::SetHideFishEventIconEffectObj);
    RegisterMethod("OnCompleteFishEventIconDeduction", &RC_InGame_FishInfo::OnCompleteFishEventIconDeduction);
}

bool RC_InGame_FishInfo::IsUrcContest() const {
    return Data().inGameType == QX_Enum::eInGameType::MasterCup && Data().masterCupType == QX_Enum::eMasterCupType::URC;
}

void RC_InGame_FishInfo::Init(engine::Ref<RC_InGame_Ui> page) {
    // A camera set in the layout wins; the page's camera just fills an empty slot.
    if (!targetCamera && page && page->targetCamera) targetCamera = page->targetCamera;
    // The page and the resting height are taken on the first call alone. SetNowPosition keeps
    // returning the panel to that height, so reading it again later could record a moved panel.
    if (!bound_) {
        bound_ = true;
        inGame = page;
        InitLocalPositionY = transform().localPosition().y;
    }
    SetActiveFishEventIconEffectObj(false);
    SetActive(false);
}

bool RC_InGame_FishInfo::IsActive() const {
    return panelObject ? panelObject->activeSelf() : gameObject().activeSelf();
}

// Starts from a known state each time: scale 1 and the three groups transparent, after which the
// groups for the current mode are made visible. The damage contest shows its damage group and
// returns before the line length is read, as CheckMaxLineDistance does not apply there.
void RC_InGame_FishInfo::SetActive(bool active) {
    if (panelObject) panelObject->SetActive(active);
    else gameObject().SetActive(active);
    InitFishInfoObjScale();
    Alpha(canvasGroupHpInfo, 0.0f);
    Alpha(canvasGroupDistanceInfo, 0.0f);
    Alpha(canvasGroupMasterCupDamageInfo, 0.0f);
    if (IsUrcContest()) {
        Alpha(canvasGroupMasterCupDamageInfo, 1.0f);
        return;
    }
    Alpha(canvasGroupHpInfo, 1.0f);
    Alpha(canvasGroupDistanceInfo, 1.0f);
    // The line length is read on showing and not per frame, so a change to the ability during a
    // fight needs another SetMaxDistanceInfo call to count.
    if (active) SetMaxDistanceInfo();
}

void RC_InGame_FishInfo::UpdateInfo() {
    if (!IsActive()) return;
    SetNowDistance();
    SetNowPosition();
    SetFishPositionIcon();
}

// ---- HP and state icon

void RC_InGame_FishInfo::SetHp() {
    if (!inGame || !inGame->fish || !hpBar) return;
    const auto& fish = *inGame->fish;
    const float fill = HpFill(static_cast<float>(fish.nowHp), static_cast<float>(fish.maxHp));
    hpBar->SetFillAmount(fill);
    hpBar->color = fill <= 0.25f ? hpLowColor : engine::Color::white();
}

void RC_InGame_FishInfo::SetFishStatus() {
    // Death is tested first, so a fighting event still running cannot put another icon on a dead
    // fish.
    if (inGame && inGame->fish && inGame->fish->IsDie()) {
        SetFishIcon(eFishIcon::die);
        return;
    }
    if (!inGame) return;
    switch (inGame->nowFightingEvent) {
    case eFightingEvent::None: SetFishIcon(eFishIcon::normal); break;
    case eFightingEvent::Fever_start: SetFishIcon(eFishIcon::confusion); break;
    default: break; // the icon stays as it is
    }
}

void RC_InGame_FishInfo::SetFishIcon(eFishIcon icon) {
    // Any caller's choice gives way to the die icon once the fish is dead.
    if (inGame && inGame->fish && inGame->fish->IsDie()) icon = eFishIcon::die;
    const auto shown = static_cast<std::size_t>(icon);
    if (shown >= fishIcons.size() && !loggedIcon_) {
        loggedIcon_ = true;
        engine::Log::Warning("RC_InGame_FishInfo: no icon " + engine::EnumName(icon));
    }
    // Switches every slot, so at most one icon is left on; an index outside the array hides them
    // all.
    for (std::size_t i = 0; i < fishIcons.size(); ++i) SetShown(fishIcons[i], i == shown);
}

void RC_InGame_FishInfo::SetStatusInfo(int statusType, bool isActive, float /*time*/) {
    // The type is used directly as the array index, so it is checked on both sides before the cast
    // to an unsigned size.
    if (statusType < 0 || statusType >= static_cast<int>(fishStatusIcon.size())) {
        engine::Log::Warning("RC_InGame_FishInfo: no status icon " + std::to_string(statusType));
        return;
    }
    if (const auto& icon = fishStatusIcon[static_cast<std::size_t>(statusType)]) icon->gameObject().SetActive(isActive);
}

// ---- distances

void RC_InGame_FishInfo::SetMaxDistanceInfo() {
    maxDistanceValue = inGame ? inGame->GetTotalPlayerAbility(QX_Enum::eAbilityType::LineLength) : 0.0f;
    const std::string text = FormatDistance(maxDistanceValue, static_cast<int>(Data().distanceUnitType), strUnit);
    if (maxDistance) maxDistance->text = text;
    if (maxDistanceUnit) maxDistanceUnit->text = strUnit;
}

// Reads the fish's distance, then picks colour and scale from percentages of the line length. With
// 50 m of line the caution colour starts at 35 m, and the warning colour and larger scale at 45 m.
void RC_InGame_FishInfo::SetNowDistance() {
    if (!inGame || !inGame->fish) return;
    const auto& fish = *inGame->fish;
    const float metres = fish.nowDistance;
    const std::string text = FormatDistance(metres, static_cast<int>(Data().distanceUnitType), strUnit);
    if (nowDistance) nowDistance->text = text;
    if (nowDistanceUnit) nowDistanceUnit->text = strUnit;
    const bool living = !fish.IsDie();
    if (metres >= maxDistanceValue * warningDistanceRate / 100.0f) {
        SetFishInfoObjScale(warningFishInfoScale);
        if (nowDistance) nowDistance->color = warningDistanceColor;
    } else {
        if (nowDistance)
            nowDistance->color =
                metres >= maxDistanceValue * cautionDistanceRate / 100.0f ? cautionDistanceColor : engine::Color::white();
        // A dead fish keeps its present scale here; resetting it each frame would undo the
        // enlargement that SetFishInfoObjChangeScale animates on death.
        if (living) InitFishInfoObjScale();
    }
    // Comes last, because it may change the page's status, and the readout should already show the
    // distance at which the line ran out.
    CheckMaxLineDistance();
}

void RC_InGame_FishInfo::CheckMaxLineDistance() {
    if (IsUrcContest() || !inGame || !inGame->fish) return;
    // Reaching the limit exactly already counts: with 50 m of line, 49.9 m holds and 50 m loses
    // the fish. maxDistanceValue must therefore be set first, since at 0 any fish would be lost at
    // once.
    if (maxDistanceValue > inGame->fish->nowDistance) return;
    // The line snaps; the escape stops the fish's update, so this runs once.
    inGame->SetStatus(eInGameStatus::Fish_escape);
    if (Data().inGameType != QX_Enum::eInGameType::Tutorial) SetEscapePartnerNotice();
}

void RC_InGame_FishInfo::SetEscapePartnerNotice() {
    if (inGame) inGame->SetFishEscapePartnerNotice(false);
}

// ---- following the fish

namespace {
// The anchor (the fish's water trail) seen by the main camera, as a point of
// the panel's own camera; the trail's own position without cameras.
engine::Vector3 AnchorPoint(const engine::Transform& anchor, const engine::Camera* target) {
    const engine::Camera* main = engine::Camera::main();
    if (!main || !target) return anchor.position();
    // The viewport point is the link between the two cameras: the main one turns the trail into a
    // screen position, and the panel's own turns that back into its world.
    const engine::Vector3 viewport = main->WorldToViewportPoint(anchor.position());
    return target->ViewportToWorldPoint({viewport.x, viewport.y, viewport.z});
}
} // namespace

void RC_InGame_FishInfo::SetNowPosition() {
    if (!inGame || !inGame->fishMoveWaterEffect) return;
    const engine::Vector3 anchor = AnchorPoint(*inGame->fishMoveWaterEffect, targetCamera.get());
    infoPosition = engine::Vector3(anchor.x + 0.5f, anchor.y + 0.7f, 0.0f);
    auto& t = transform();
    // The panel covers a share of the remaining way each frame, 0.2 of it at 0.02 s. The clamp
    // stops it overshooting on frames longer than 0.1 s.
    const float share = std::clamp(engine::Time::deltaTime() * 10.0f, 0.0f, 1.0f);
    t.SetPosition(engine::Vector3::Lerp(t.position(), infoPosition, share));
    const engine::Vector3 local = t.localPosition();
    // The height from Init is put back after the move, so the panel follows the fish sideways but
    // does not bob with it.
    t.SetLocalPosition({local.x, InitLocalPositionY, 0.0f});
}

void RC_InGame_FishInfo::SetFishPositionIcon() {
    if (!inGame || !inGame->fishMoveWaterEffect || !iconfishPosition) return;
    const engine::Vector3 anchor = AnchorPoint(*inGame->fishMoveWaterEffect, targetCamera.get());
    moveWarterPosition = engine::Vector3(anchor.x, anchor.y, 0.0f);
    iconfishPosition->SetPosition(moveWarterPosition);
    const engine::Vector3 local = iconfishPosition->localPosition();
    // Setting the world position can leave a local depth behind, so z is flattened to keep the
    // marker in the panel's plane.
    iconfishPosition->SetLocalPosition({local.x, local.y, 0.0f});
    // Point 1 is the line's second point, which exists only with two or more positions. It is
    // given in local coordinates, offset from the marker.
    if (fishPositionLineRender && fishPositionLineRender->positionCount() > 1)
        fishPositionLineRender->SetPosition(1, iconfishPosition->localPosition() + engine::Vector3(30.1f, 11.7f, 0.0f));
}

// ---- numbers

void RC_InGame_FishInfo::SetDamageEffect(float fishMaxHp, float damage, float addDamage, bool isCri) {
    engine::Transform* effect = Skerry::QX_PoolManager::Instance()->SpawnEffect(
        Skerry::QX_PoolManager::ePoolMgrCategory::Effect, "Effect_Damage", true);
    if (!effect || !inGame) return;
    if (auto* number = effect->gameObject().GetComponent<RC_InGame_EffectDamage>())
        number->Init(*inGame, fishMaxHp, damage, addDamage, isCri);
}

void RC_InGame_FishInfo::SetUrcDamage(float damage) {
    if (!IsUrcContest()) return;
    // The fraction is dropped, so 99.9 damage reads "99".
    if (nowDamage) nowDamage->text = std::to_string(static_cast<long long>(damage));
}

void RC_InGame_FishInfo::SetMaxUrcDamage(float damage) {
    if (maxDamage) maxDamage->text = std::to_string(static_cast<long long>(damage));
}

void RC_InGame_FishInfo::SetNowDistanceFontSize(int size) {
    if (nowDistance && nowDistance->fontSize != size) nowDistance->fontSize = size;
}

// ---- scale

void RC_InGame_FishInfo::SetFishInfoObjScale(float scale) {
    if (fishInfoObjTransform) fishInfoObjTransform->SetLocalScale({scale, scale, 1.0f});
}

void RC_InGame_FishInfo::InitFishInfoObjScale() {
    if (fishInfoObjTransform) fishInfoObjTransform->SetLocalScale({1.0f, 1.0f, 1.0f});
}

void RC_InGame_FishInfo::SetFishInfoObjChangeScale(bool isDie) {
    if (!fishInfoObjTransform) return;
    // Resets the scale first, so the tween always grows from 1 whatever size the distance check
    // left.
    InitFishInfoObjScale();
    const float target = isDie ? dieFishInfoScale : warningFishInfoScale;
    engine::DOScale(*fishInfoObjTransform, engine::Vector3(target, target, 1.0f), 0.1f)->SetEase(engine::Ease::OutCubic);
}

// ---- fish-event icon

void RC_InGame_FishInfo::SetFishEventIconExpand() {
    SetActiveFishEventIconEffectObj(true);
    // Hides the effect again after 1.5 s through the name registered in Awake.
    Invoke("SetHideFishEventIconEffectObj", 1.5f);
}

void RC_InGame_FishInfo::SetActiveFishEventIconEffectObj(bool active) { SetShown(fishEventIconEffectObj, active); }

void RC_InGame_FishInfo::SetHideFishEventIconEffectObj() { SetActiveFishEventIconEffectObj(false); }

// Completes the fish event at once, with no shrinking step in between.
void RC_InGame_FishInfo::SetFishEventIconReduction() { OnCompleteFishEventIconDeduction(); }

void RC_InGame_FishInfo::OnCompleteFishEventIconDeduction() {
    if (auto& events = Data().fishEventData) events->CompleteFishEvent();
}

// Restores the event icon's size and drops a completion still waiting under that name, so it
// cannot end the event later.
void RC_InGame_FishInfo::CancelInvokeFishEventIconDeduction() {
    if (fishEventParent) fishEventParent->SetLocalScale({1.0f, 1.0f, 1.0f});
    CancelInvoke("OnCompleteFishEventIconDeduction");
}

} // namespace Rivercast
