/*
 * Fills in and animates one pooled popup for a hit or a miss, then hands it back to the pool. Init
 * and SetMiss both start by hiding what an earlier use may have left visible, then attach the
 * popup under the page's fishDamageParent and start scale tweens. The tween on the main number, or
 * on the miss image, ends in OnCompleteAni, which despawns the object.
 */
#include "fishing/hud/RC_InGame_EffectDamage.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fishing/RC_InGame_Ui.h"
#include "framework/QX_App.h"
#include "framework/screens/QX_PoolManager.h"

namespace Rivercast {

namespace {
void Enable(const engine::Ref<engine::Text>& text, bool on) {
    if (text) text->gameObject().SetActive(on);
}
} // namespace

// The sum is tested, and meeting the cap exactly counts as max. With a cap of 100, 70 + 30 gives
// {100, 0, true}, while 70.6 + 20.9 gives {70, 20, false}, fractions dropped.
RC_InGame_EffectDamage::Shown RC_InGame_EffectDamage::Capped(float damage, float addDamage, float cap) {
    if (damage + addDamage >= cap) return Shown{static_cast<int>(cap), 0, true};
    return Shown{static_cast<int>(damage), static_cast<int>(addDamage), false};
}

void RC_InGame_EffectDamage::Place(RC_InGame_Ui& inGame, bool atRandomOffset) {
    engine::Transform* parent = inGame.fishDamageParent.get();
    transform().SetParent(parent, false);
    engine::Vector3 offset;
    if (atRandomOffset) {
        offset.x = static_cast<float>(engine::Random::Range(-50, 50));
        offset.y = static_cast<float>(engine::Random::Range(0, 50));
    }
    transform().SetLocalPosition(offset);
    transform().SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
}

void RC_InGame_EffectDamage::Init(RC_InGame_Ui& inGame, float fishMaxHp, float damage, float addDamage, bool isCri) {
    Enable(textNormalDamage, false);
    Enable(textCriDamage, false);
    Enable(textAddDamage, false);
    if (imageMiss) imageMiss->gameObject().SetActive(false);
    // The cap scales with the fish's maximum health: a setting of 0.5 and 200 health give 100.
    const float cap = Skerry::QX_App::Instance()->GetGlobal(Skerry::QX_Enum::eGlobal::LIMIT_MAX_FISH_DAMAGE) * fishMaxHp;
    const Shown shown = Capped(damage, addDamage, cap);
    if (imageMaxDamage) {
        imageMaxDamage->gameObject().SetActive(shown.isMax);
        if (shown.isMax) {
            imageMaxDamage->transform().SetLocalScale(engine::Vector3(1.5f, 1.5f, 1.5f));
            engine::DOScale(imageMaxDamage->transform(), 1.0f, 0.8f)->SetEase(aniEaseType)->SetUpdate(true);
        }
    }
    damageText = isCri ? textCriDamage : textNormalDamage;
    Enable(damageText, true);
    if (damageText) damageText->text = std::to_string(shown.damage);
    Place(inGame, true);
    const engine::Ref<RC_InGame_EffectDamage> self(this);
    if (damageText) {
        damageText->transform().SetLocalScale(engine::Vector3(2.0f, 2.0f, 2.0f));
        // At 1.0 s this outlasts the 0.8 s tweens started alongside it, so the despawn cannot cut
        // them short. SetUpdate(true) ignores the time scale, so the popup still finishes while
        // the game is slowed or paused.
        engine::DOScale(damageText->transform(), 1.0f, 1.0f)
            ->SetEase(aniEaseType)
            ->SetUpdate(true)
            ->OnComplete([self] {
                if (self) self->OnCompleteAni();
            });
    }
    // Zero both for a capped hit, whose main number already stands for the whole sum, and for a
    // bonus below 1 after truncation.
    if (shown.addDamage > 0 && textAddDamage) {
        Enable(textAddDamage, true);
        textAddDamage->text = std::to_string(shown.addDamage);
        textAddDamage->transform().SetLocalScale(engine::Vector3(2.0f, 2.0f, 2.0f));
        engine::DOScale(textAddDamage->transform(), 1.0f, 0.8f)->SetEase(aniEaseType)->SetUpdate(true);
    }
}

void RC_InGame_EffectDamage::SetMiss(RC_InGame_Ui& inGame) {
    if (imageMaxDamage) imageMaxDamage->gameObject().SetActive(false);
    Enable(textNormalDamage, false);
    Enable(textCriDamage, false);
    Enable(textAddDamage, false);
    // No random offset here: a miss sits exactly at the parent's origin.
    Place(inGame, false);
    if (!imageMiss) return;
    imageMiss->gameObject().SetActive(true);
    imageMiss->transform().SetLocalScale(engine::Vector3(1.5f, 1.5f, 1.5f));
    const engine::Ref<RC_InGame_EffectDamage> self(this);
    engine::DOScale(imageMiss->transform(), 1.0f, 0.8f)->SetEase(aniEaseType)->SetUpdate(true)->OnComplete([self] {
        if (self) self->OnCompleteAni();
    });
}

void RC_InGame_EffectDamage::OnCompleteAni() {
    Skerry::QX_PoolManager::Instance()->DeSpawn(Skerry::QX_PoolManager::ePoolMgrCategory::Effect, &transform(), 0.0f);
}

} // namespace Rivercast
