#pragma once
// The line-tension gauge of the fight. Holding the reel raises the tension,
// releasing it lets it fall; held at the upper limit or at zero for too long
// the fish is lost. The damage lines across the bar are what the fish's damage
// test reads; every rise also fills the fever gauge that powers the partner's
// active skill. Releasing the reel is judged against the stage's final-pin
// bands (`CheckFinalPin`): consecutive Perfects build the combo that moves the
// damage lines and raises the pin's damage.
//
// The fish reads `GetTensionBarFillAmount()` and `addTensionUpValue`; it runs
// just before the gauge in the page's frame, so it sees the previous frame's.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/EnumText.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "framework/QX_Enum.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class Text;
} // namespace engine

#include "fishing/InGameFrame.h"

struct tb_FinalPinInfoEx;

namespace Rivercast {

class InGame_HighComboEffect;
class InGame_Tension_EffectFinalPin;
class RC_InGame_Ui;

class RC_InGameTension : public engine::Component, public IInGameFrameActor {
public:
    enum class eTensionBarShakeType { Normal = 0, Hold = 1, Die = 2 };

    // ---- layout ----
    engine::Ref<engine::GameObject> gaugeObject; // the gauge's own object (shown and hidden)
    engine::Ref<engine::Image> tensionBar;
    engine::Ref<engine::Image> imageLow;
    engine::Ref<engine::Image> imageHigh;
    std::vector<engine::Ref<engine::GameObject>> tensionDamageBaseLine;
    std::vector<engine::Ref<engine::GameObject>> tensionDamageLine; // the highlights
    std::vector<engine::Ref<engine::Animator>> pinAni;
    engine::Ref<engine::Text> textDamageLineStackCount;
    engine::Ref<engine::GameObject> textStackInfoObj;
    engine::Ref<engine::Animator> stackEffect;
    std::vector<engine::Color> tensionBarComboColor;
    // Final pin and combo.
    engine::Ref<engine::Image> finalPinBar;
    engine::Ref<engine::GameObject> finalPinBarMoveEffect;
    std::array<engine::Ref<engine::Image>, 3> finalPinResultRange;
    std::array<engine::Ref<engine::GameObject>, 4> finalPinResultObj; // by eFinalPinResult
    engine::Ref<engine::Text> textComboCount;
    engine::Ref<engine::Animator> comboCountEffect;
    engine::Ref<engine::Image> finalPinResetTimeBar;
    engine::Ref<InGame_Tension_EffectFinalPin> finalPinEffect;
    engine::Ref<InGame_HighComboEffect> highComboEffect;

    // ---- state ----
    engine::Ref<RC_InGame_Ui> inGame;
    bool isActive = false;
    float G_MAX_TENSION = 0.0f;
    float nowTensionValue = 0.0f;
    int barMoveDirect = -1;
    float addTensionUpValue = 0.0f;
    bool tensionFail = false;
    float tensionHighFlowTime = 0.0f;
    float tensionLowFlowTime = 0.0f;
    float tensionBarShakeTime = 0.0f;
    bool isTensionBarPlusShake = false;
    float nowFeverValue = 0.0f;
    bool isFeverReady = false;
    float totalNormalTensionUpValue = 0.0f;
    float totalHighTensionUpValue = 0.0f;
    int arrCheckedDamageLine = -1;
    int damageLineStackCount = 0;
    std::array<engine::Color, 2> textTensionColor{}; // imageHigh's, imageLow's
    std::shared_ptr<tb_FinalPinInfoEx> tbFinalPinInfo;
    float finalPinCoolTime = 0.0f;
    int comboCount = 0;
    int displayComboCount = 0;
    float finalPinResetTime = 0.0f;
    float maxFinalPinResetTime = 0.0f;

    void Awake() override;

    // At every entry to a fight: the first call binds the page and reads the
    // layout of the damage lines; every call resets the final pin.
    void Init(engine::Ref<RC_InGame_Ui> page);
    void SetActive(bool active, bool isFeverReset);
    void InitFever();

    // The gauge's work of one frame of `dt` seconds (only while shown).
    void UpdateTension(float dt);
    // One frame of the gauge, run by the page in its frame order.
    void FrameUpdate() override;

    void SetTensionBar();
    void SetTensionBarShake(eTensionBarShakeType type, float dt);
    void SetFail(float tension);

    void CheckTotalTensionValueForFever(bool isTensionUp, float amount);
    void AddFeverValue(float add);
    float GetFeverValue() const { return nowFeverValue; }
    void OnBtnActiveFever();

    // nowTensionValue / G_MAX_TENSION within 0..1; 0 while G_MAX_TENSION is 0.
    float GetTensionBarFillAmount() const;

    void CheckedDamageLineEffect(int index);
    void UnCheckDamageLineEffect();
    void AddDamageLineStackCount();
    void SetDamageLineStackCount(int count);
    void SetTextDamageLineStackCount();
    void SetTensionBarMoveType(int moveType) { barMoveDirect = moveType; }
    void SetEscapePartnerNotice();

    // ---- final pin and combo ----
    void CheckFinalPin();
    void SetComboCount(int count);
    void AddComboCount();
    void CheckTutorialConditionForTensionCombo();
    void SetFinalPinResult(Skerry::QX_Enum::eFinalPinResult result);
    void InitFinalPinResult();
    void SetFinalPinBar(bool isFull);
    void SetFinalPinResetTimeBar(float time, bool isFull);
    void SetActiveFinalPinMoveEffect(bool active);
    void SetActiveTextStackInfoObj(bool active);
    void SetTensionBarColor(int step);
    void SetDamageLinePosition(int step);

    // A fill of value / maximum for a bar: 0 for a maximum of 0 (or a result
    // that is no number), else clamped to 0..1.
    static float SafeFill(float value, float maximum);
    // The tension's rise per second while reeling, before fish events: the
    // default speed scaled by the strength difference, then raised to the
    // minimum or capped at the maximum.
    static float ReelRiseSpeed(float defaultSpeed, float fishStr, float playerStr, float minSpeed, float maxSpeed);
    // Whether a bar fill is in a warning zone: 0 to 0.2, or 0.8 up to but not
    // including a full bar.
    static bool IsWarningFill(float fill);

private:
    void ResetFinalPin();
    bool IsFishDie() const;
    float FishAbility(Skerry::QX_Enum::eFishAbilityType kind) const;
    float PlayerAbility(Skerry::QX_Enum::eAbilityType kind) const;
    static float Global(Skerry::QX_Enum::eGlobal key);
    int TutorialNextCondition() const;
    bool IsTutorialType() const;

    void ImpactShake(float strength);
    void ReadTuning();

    // The global tuning values the gauge reads, taken at every Init (the
    // table never changes once loaded; reading it per frame would only cost).
    struct Tuning {
        float upSpeed = 0, downSpeed = 0, minUpSpeed = 0, maxUpSpeed = 0;
        float failMaxRate = 0, failMaxDelay = 0, failMinDelay = 0;
        float jumpingUp = 0, runawayRate = 0, holdUpSpeed = 0, holdDownSpeed = 0;
        float maxNormalTension = 0, normalAmountForFever = 0, highAmountForFever = 0;
        float normalFeverInc = 0, highFeverInc = 0, limitMaxFishDamage = 0;
    } tuning_;
    bool bound_ = false;
    bool loggedPinGroup_ = false;
    bool loggedPinJudge_ = false;
    bool loggedStackBoost_ = false;
};

} // namespace Rivercast

RC_ENUM_TEXT(Rivercast::RC_InGameTension::eTensionBarShakeType,
    {Rivercast::RC_InGameTension::eTensionBarShakeType::Normal, "Normal"},
    {Rivercast::RC_InGameTension::eTensionBarShakeType::Hold, "Hold"},
    {Rivercast::RC_InGameTension::eTensionBarShakeType::Die, "Die"});
