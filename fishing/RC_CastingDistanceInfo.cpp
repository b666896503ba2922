/*
 * Keeps a floating text at the lure's point on screen and its distance up to date. Init hangs it
 * under the page and out of sight; after that FixedUpdate picks, by line state and page status,
 * whether to follow the lure, repeat the last value, let it drift or play the landing bounce.
 * These paths share distanceValue, which stays in the lure's world units and is turned into metres
 * only in SetDistance. Without a page, rod or line a physics step does nothing.
 */
#include "fishing/RC_CastingDistanceInfo.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/motion/Camera.h"
#include "engine/motion/Ease.h"
#include "engine/motion/Tween.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "fishing/InGame_LineRender.h"
#include "fishing/RC_InGame_Ui.h"
#include "fishing/RC_Lure.h"
#include "fishing/RC_ReelDistanceInfo.h"
#include "fishing/RC_Rod.h"
#include "fishing/hud/RC_InGame_FishInfo.h"
#include "framework/QX_DataManager.h"
#include "framework/QX_Define.h"
#include "platform/QX_Vibration.h"

namespace Rivercast {

void RC_CastingDistanceInfo::Awake() { FindTexts(); }

// The readout waits inactive in the layout until the first cast, so its texts
// are also looked for when it is first used.
void RC_CastingDistanceInfo::FindTexts() {
    if (!textDistance) textDistance = engine::FindWidget<engine::Text>(gameObject(), "textDistance");
    if (!textDistanceUnit) textDistanceUnit = engine::FindWidget<engine::Text>(gameObject(), "textDistanceUnit");
}

void RC_CastingDistanceInfo::Init(RC_InGame_Ui& page) {
    inGame = &page;
    transform().SetParent(&page.transform(), false);
    transform().SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
    // Far off to the side, so that nothing shows at a stale place before FollowLure sets a real
    // position.
    transform().SetLocalPosition(engine::Vector3(10000.0f, 0.0f, 0.0f));
    isFallDown = false;
    targetCamera = page.targetCamera ? page.targetCamera.get() : engine::Camera::main();
    DrawDrift();
    SetActive(true);
}

void RC_CastingDistanceInfo::DrawDrift() {
    isAddDistanceUp = engine::Random::Range(0, 100) % 2 == 0;
    addDistanceRandTime = engine::Random::Range(0.5f, 1.5f);
}

void RC_CastingDistanceInfo::SetActive(bool isActive) { gameObject().SetActive(isActive); }

void RC_CastingDistanceInfo::SetDistance(float posDistance) {
    FindTexts();
    // A value of 20 becomes 50 metres here. The stored distanceValue is not touched, so showing it
    // again on the next step does not scale it twice.
    const float metres = Skerry::QX_Define::CALCULATE_CASTING_FISH_POS_FOR_DISTANCE * posDistance;
    // Metres with one decimal or whole yards with ".0"; any other setting
    // shows the number as it is, without a unit.
    std::string unit;
    const int unitSetting = static_cast<int>(Skerry::QX_DataManager::Instance().distanceUnitType);
    const std::string text = RC_InGame_FishInfo::FormatDistance(metres, unitSetting, unit);
    if (textDistance) textDistance->text = text;
    if (textDistanceUnit) textDistanceUnit->text = unit;
    if (inGame && inGame->rod && inGame->rod->reelDistanceInfo) inGame->rod->reelDistanceInfo->SetDistance(metres);
}

void RC_CastingDistanceInfo::FollowLure() {
    const RC_Rod* rod = inGame && inGame->rod ? inGame->rod.get() : nullptr;
    if (!rod || !rod->lure) return;
    const engine::Vector3 lure = rod->lure->GetPosition();
    engine::Camera* world = engine::Camera::main();
    engine::Camera* screen = targetCamera ? targetCamera.get() : world;
    if (world && screen) {
        // The lure is seen by the main camera and the text by the target camera, so the point
        // passes through viewport coordinates, which both share. Setting the local z to 0
        // afterwards keeps the text in its parent's plane.
        const engine::Vector3 viewport = world->WorldToViewportPoint(lure);
        infoPosition = screen->ViewportToWorldPoint(viewport);
        infoPosition.y -= 0.1f;
        transform().SetPosition(infoPosition);
        const engine::Vector3 local = transform().localPosition();
        transform().SetLocalPosition(engine::Vector3(local.x, local.y, 0.0f));
    }
    distanceValue = lure.z;
}

void RC_CastingDistanceInfo::FixedUpdate() {
    RC_InGame_Ui* page = inGame.get();
    const InGame_LineRender* line = page && page->rod && page->rod->rodLine ? page->rod->rodLine.get() : nullptr;
    if (!page || !line) return;
    const eInGameStatus status = page->GetStatus();
    if (!line->isFallDownWater) {
        if (!line->isLineStateCurveDown && status == eInGameStatus::Casting) {
            FollowLure();
            SetDistance(distanceValue);
            return;
        }
        if (!line->isLineStateCurveDown && status != eInGameStatus::Bite_ready) {
            SetDistance(distanceValue);
            return;
        }
        // Reached before the line is in the water, once it curves down or the page is in
        // Bite_ready. With a wait of 0.8 s, the first step past 0.8 moves the value by 0.05, which
        // is 0.125 metres.
        addDistanceTime += engine::Time::deltaTime();
        if (addDistanceTime > addDistanceRandTime) {
            addDistanceTime = 0.0f;
            distanceValue += isAddDistanceUp ? kDriftStep : -kDriftStep;
            // The interval first, then the direction (the start draws them the other way round).
            addDistanceRandTime = engine::Random::Range(0.5f, 1.5f);
            isAddDistanceUp = engine::Random::Range(0, 100) % 2 == 0;
        }
    } else if (!isFallDown) {
        // Set first so that the bounce and the vibration come once per Init, although later steps
        // also find the line in the water.
        isFallDown = true;
        engine::DOMoveY(transform(), transform().position().y + 0.05f, 1.0f)->SetEase(engine::Ease::OutElastic);
        Skerry::QX_Vibration::LureDown();
    }
    SetDistance(distanceValue);
}

} // namespace Rivercast
