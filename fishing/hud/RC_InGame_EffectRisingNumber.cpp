/*
 * Shows small pooled numbers that appear on the fish panel and rise for half a second. A spawn
 * function takes the named effect from the pool and calls its Init, which picks a parent on the
 * page's fish panel, builds the text and hands both to Rise. Rise puts the reused object back to
 * its starting state and starts the tween, whose completion returns the object to the pool.
 * RegisterTemplates supplies templates under the same names the spawn functions ask for.
 */
#include "fishing/hud/RC_InGame_EffectRisingNumber.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/motion/Ease.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/ui/Text.h"
#include "fishing/RC_InGame_Ui.h"
#include "fishing/hud/RC_InGame_FishInfo.h"
#include "framework/screens/QX_PoolManager.h"

namespace Rivercast {

namespace {

using Pool = Skerry::QX_PoolManager;

// Gives null when there is no pool manager, when nothing is spawned or when the effect lacks the
// component, so callers test the result before calling Init.
template <class Number>
Number* SpawnNumber(const char* name) {
    Pool* pools = Pool::Instance();
    engine::Transform* effect = pools ? pools->Spawn(Pool::ePoolMgrCategory::Effect, name, true) : nullptr;
    return effect ? effect->gameObject().GetComponent<Number>() : nullptr;
}

engine::Transform* PanelPart(RC_InGame_Ui& page, bool statusDamage) {
    RC_InGame_FishInfo* panel = page.fishInfo.get();
    if (!panel) return nullptr;
    return statusDamage ? panel->fishStatusDamageParent.get() : panel->fishRecoveryParent.get();
}

// The number truncated toward zero; a value no integer holds shows as 0.
std::string Whole(float value) {
    // The cast below is undefined for NaN, infinity or a value outside long long, so those are
    // caught first; 12.9 passes and becomes "12".
    if (!std::isfinite(value) || std::fabs(value) >= 1e15f) return "0";
    return std::to_string(static_cast<long long>(value));
}

} // namespace

void RC_InGame_EffectRisingNumber::Rise(RC_InGame_Ui& page, engine::Transform* parent, const std::string& text,
                                        float riseTo) {
    inGame = &page;
    if (engine::Text* label = normal.get()) label->text = text;
    transform().SetParent(parent, false);
    // A reused effect still stands at the height where its last rise ended, so the position is
    // reset before the tween starts.
    transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    // The callback holds a Ref and tests it, because the component may be gone by the time the
    // tween ends.
    const engine::Ref<RC_InGame_EffectRisingNumber> self(this);
    engine::DOLocalMoveY(transform(), riseTo, 0.5f)->SetEase(engine::Ease::OutBack)->OnComplete([self] {
        if (self) self->OnCompleteAni();
    });
}

template <class Number>
void RegisterNumber(const char* name) {
    // The name must match the one passed to SpawnNumber, since it forms the last part of the
    // template's path.
    engine::Resources::RegisterTemplate(std::string("Blueprints/0_Pool/Effect/") + name, [](engine::GameObject& root) {
        auto* number = root.AddComponent<Number>();
        engine::GameObject* text = engine::GameObject::Create("normal");
        text->transform().SetParent(&root.transform(), false);
        number->normal = text->AddComponent<engine::Text>();
    });
}

void RC_InGame_EffectRisingNumber::RegisterTemplates() {
    RegisterNumber<RC_InGame_EffectEventDamage>("Effect_EventDamage");
    RegisterNumber<RC_InGame_EffectRecovery>("Effect_Recovery");
    RegisterNumber<RC_InGame_EffectStatusDamage>("Effect_StatusDamage");
}

void RC_InGame_EffectRisingNumber::OnCompleteAni() {
    if (Pool* pools = Pool::Instance()) pools->DeSpawn(Pool::ePoolMgrCategory::Effect, &transform(), 0.0f);
}

void RC_InGame_EffectEventDamage::Init(RC_InGame_Ui& page, float /*fishMaxHp*/, float damage) {
    Rise(page, PanelPart(page, false), "-" + Whole(damage), 20.0f);
}

void RC_InGame_EffectRecovery::Init(RC_InGame_Ui& page, float recovery) {
    Rise(page, PanelPart(page, false), "+" + Whole(recovery), 20.0f);
}

void RC_InGame_EffectStatusDamage::Init(RC_InGame_Ui& page, float /*fishMaxHp*/, float damage) {
    // An effect laid out with just its own text field lends that text to the base class, because
    // Rise writes to normal alone.
    if (!normal) normal = txtStatusDamage;
    Rise(page, PanelPart(page, true), Whole(damage), 10.0f);
}

void SpawnEventDamageNumber(RC_InGame_Ui& page, float fishMaxHp, float damage) {
    if (auto* number = SpawnNumber<RC_InGame_EffectEventDamage>("Effect_EventDamage")) number->Init(page, fishMaxHp, damage);
}

void SpawnRecoveryNumber(RC_InGame_Ui& page, float recovery) {
    if (auto* number = SpawnNumber<RC_InGame_EffectRecovery>("Effect_Recovery")) number->Init(page, recovery);
}

void SpawnStatusDamageNumber(RC_InGame_Ui& page, float fishMaxHp, float damage) {
    if (auto* number = SpawnNumber<RC_InGame_EffectStatusDamage>("Effect_StatusDamage"))
        number->Init(page, fishMaxHp, damage);
}

} // namespace Rivercast
