/*
 * Throws the lure and handles its landing. A cast draws a random distance and starts a jump tween,
 * whose completion checks whether the attempt is still casting before it plays the splash and
 * marks the rod's line as in the water. Init has to come first: the landing does nothing without
 * the page, and the texture change nothing without the material.
 */
#include "fishing/RC_Lure.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/motion/MeshRenderer.h"
#include "engine/motion/Tween.h"
#include "engine/motion/TweenShortcuts.h"
#include "fishing/InGame_LineRender.h"
#include "fishing/RC_InGame_Ui.h"
#include "fishing/RC_Rod.h"
#include "framework/QX_App.h"
#include "framework/QX_Define.h"
#include "framework/screens/QX_PoolManager.h"
#include "framework/screens/QX_Sound.h"

namespace Rivercast {

using Skerry::QX_Define;
using Category = Skerry::QX_PoolManager::ePoolMgrCategory;

void RC_Lure::Init(RC_Rod& owner, RC_InGame_Ui& page) {
    rod = &owner;
    inGame = &page;
    if (!meshRenderer) meshRenderer = GetComponentInChildren<engine::MeshRenderer>(true);
    if (!mat && meshRenderer && !meshRenderer->materials.empty()) mat = meshRenderer->materials.front();
}

void RC_Lure::SetCasting() {
    castingDistance = engine::Random::Range(QX_Define::POINT_CASTING, QX_Define::POINT_CASTING + 10.0f);
    const engine::Vector3 end(1.5f, -300.0f, castingDistance / QX_Define::CALCULATE_CASTING_FISH_POS_FOR_DISTANCE);
    // Ends a jump that is still running, so that two tweens don't move the same transform.
    engine::DOKill(transform());
    // The tween can outlast the lure, so the callback tests this reference before it calls back.
    const engine::Ref<RC_Lure> self(this);
    engine::DOJump(transform(), end, 10.0f, 1, QX_Define::CASTINT_TIME)->OnComplete([self] {
        if (self) self->OnCastLanded();
    });
}

void RC_Lure::OnCastLanded() {
    RC_InGame_Ui* page = inGame.get();
    // A lure that comes down after the attempt left the cast makes no splash.
    if (!page || !page->IsGameStatus(eInGameStatus::Casting)) return;
    Skerry::QX_Sound::Instance().PlayEffect(Skerry::QX_Enum::eSound::FX_Water_Plop);
    if (auto* pools = Skerry::QX_PoolManager::Instance()) {
        // The page holds one splash at a time: the former goes back to the pool first, and a
        // failed spawn leaves null rather than the returned effect.
        if (page->LurePlop) pools->DeSpawn(Category::Effect, page->LurePlop.get(), 0.0f);
        engine::Transform* plop = pools->SpawnEffect(Category::Effect, "Water_Plop", true);
        page->LurePlop = plop;
        if (plop) {
            const engine::Vector3 at = GetPosition();
            // The jump aims at y = -300, so the splash takes only x and z from the lure and stays
            // at height 0.
            plop->SetPosition(engine::Vector3(at.x, 0.0f, at.z));
            plop->gameObject().SetActive(true);
        }
    }
    if (rod && rod->rodLine) rod->rodLine->isFallDownWater = true;
}

void RC_Lure::SetActive(bool isActive) { gameObject().SetActive(isActive); }

engine::Vector3 RC_Lure::GetPosition() const { return transform().position(); }

void RC_Lure::SetTexture(int itemIndex) {
    if (mat) mat->mainTexture = Skerry::QX_App::GetTextureEquipItem(Skerry::QX_Enum::eItemType::Lure, itemIndex);
}

} // namespace Rivercast
