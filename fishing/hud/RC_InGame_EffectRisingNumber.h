#pragma once
// The small numbers that rise over the fish panel for a moment: a fish
// event's damage ("-{0}", RC_InGame_EffectEventDamage) and recovery ("+{0}",
// RC_InGame_EffectRecovery) under the panel's recovery parent, a status
// effect's damage (the plain number, RC_InGame_EffectStatusDamage) under its
// status-damage parent. Each is a pooled effect; it rises over 0.5 s of game
// time (so it slows with the catch's slow motion) and goes back to the pool.
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Text;
class Transform;
} // namespace engine

namespace Rivercast {

class RC_InGame_Ui;

class RC_InGame_EffectRisingNumber : public engine::Component {
public:
    engine::Ref<RC_InGame_Ui> inGame;
    engine::Ref<engine::Text> normal; // the number's text

    void OnCompleteAni();
    // The three numbers' templates in the effect folder (the pool's preload
    // takes them in): a text "normal" under the effect.
    static void RegisterTemplates();

protected:
    // Shows the text under that parent of the fish panel and starts the rise.
    void Rise(RC_InGame_Ui& page, engine::Transform* parent, const std::string& text, float riseTo);
};

class RC_InGame_EffectEventDamage : public RC_InGame_EffectRisingNumber {
public:
    void Init(RC_InGame_Ui& page, float fishMaxHp, float damage);
};

class RC_InGame_EffectRecovery : public RC_InGame_EffectRisingNumber {
public:
    void Init(RC_InGame_Ui& page, float recovery);
};

class RC_InGame_EffectStatusDamage : public RC_InGame_EffectRisingNumber {
public:
    engine::Ref<engine::Text> txtStatusDamage;
    void Init(RC_InGame_Ui& page, float fishMaxHp, float damage);
};

// Spawns the pooled number ("Effect_EventDamage", "Effect_Recovery",
// "Effect_StatusDamage") and fills it; nothing when the pool lacks it.
void SpawnEventDamageNumber(RC_InGame_Ui& page, float fishMaxHp, float damage);
void SpawnRecoveryNumber(RC_InGame_Ui& page, float recovery);
void SpawnStatusDamageNumber(RC_InGame_Ui& page, float fishMaxHp, float damage);

} // namespace Rivercast
