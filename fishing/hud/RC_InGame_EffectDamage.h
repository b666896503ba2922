#pragma once
// A floating damage number over the fish, pooled as "Effect_Damage": the
// normal or critical damage, an add-damage number beside it, the miss mark,
// and the maximum mark when a hit reaches the cap (the global
// LIMIT_MAX_FISH_DAMAGE share of the fish's maximum HP). Its tweens run in
// real time, so the numbers keep their pace at the catch's slow motion.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/motion/Ease.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace Rivercast {

class RC_InGame_Ui;

class RC_InGame_EffectDamage : public engine::Component {
public:
    struct Shown {
        int damage = 0;
        int addDamage = 0;
        bool isMax = false;
    };
    // What a hit shows against the cap: at or over it, the cap (whole) and
    // no add number.
    static Shown Capped(float damage, float addDamage, float cap);

    engine::Ref<engine::Image> imageMiss, imageMaxDamage;
    engine::Ref<engine::Text> textNormalDamage, textCriDamage, textAddDamage;
    engine::Ref<engine::Text> damageText; // the text in use
    engine::Ease aniEaseType = engine::Ease::OutElastic;

    void Init(RC_InGame_Ui& inGame, float fishMaxHp, float damage, float addDamage, bool isCri);
    void SetMiss(RC_InGame_Ui& inGame);
    void OnCompleteAni();

private:
    void Place(RC_InGame_Ui& inGame, bool atRandomOffset);
};

} // namespace Rivercast
