/*
 * Drives the partner's figure from the states and fighting events it is told. A state change
 * places, shows or hides the figure and either plays an animation at once or leaves a value in
 * npcAniValue, which Update passes to the animator on a later frame and then clears. During the
 * landing Update also runs a random timer that makes the fish struggle. The model and the
 * sunglasses are borrowed, so each is handed back before another is taken.
 */
#include "fishing/RC_NPC.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/motion/Animator.h"
#include "engine/reactive/MessageBroker.h"
#include "engine/ui/ViewNode.h"
#include "fishing/RC_Fish.h"
#include "fishing/RC_InGame_Ui.h"
#include "fishing/scenery/CharacterManager.h"
#include "framework/PlaykitExtension.h"
#include "framework/QX_Define.h"
#include "framework/QX_Enum.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/QX_PoolManager.h"
#include "framework/screens/QX_Sound.h"
#include "partners/screens/Partner3DObjectViewController.h"
#include "partners/PartnerViewModel.h"

namespace Rivercast {

using Skerry::QX_Enum;
using Category = Skerry::QX_PoolManager::ePoolMgrCategory;
using Ani = QX_Enum::eNpcAniValue;

namespace {
constexpr float kTouchWaitMin = 7.5f, kTouchWaitMax = 9.5f;
float NextTouchWait() { return engine::Random::Range(kTouchWaitMin, kTouchWaitMax); }
} // namespace

// Update invokes the method by this name, so the string here and the one there must stay the same.
RC_NPC::RC_NPC() { RegisterMethod("TouchFishStruggle", &RC_NPC::TouchFishStruggle); }

// Copies just the table of places. Model, animator, sunglasses and subscriptions stay at their
// defaults, so two figures never share a borrowed object; the copy needs its own Init.
RC_NPC::RC_NPC(const RC_NPC& other) : engine::Component(other), npcPosRot(other.npcPosRot) {
    RegisterMethod("TouchFishStruggle", &RC_NPC::TouchFishStruggle);
}

void RC_NPC::Init(RC_InGame_Ui& page) {
    inGame = &page;
    SetPartner();
}

void RC_NPC::SetPartner() {
    auto partners = GameIoc::PartnerViewModel();
    const auto selected = partners ? partners->GetSelectedPartner() : nullptr;
    partnerIndex = selected ? selected->PartnerIndex : 0;
    auto& manager = CharacterManager::Instance();
    // The former model goes back before the next is requested, which also covers choosing the same
    // partner again. Index 0 means no partner, and then no model is borrowed.
    if (characterSystem) manager.ReleaseCharacter(characterSystem.get());
    characterSystem.reset();
    if (partnerIndex != 0)
        if (CharacterSystem* model = manager.GetCharacter(partnerIndex)) {
            Skerry::PlaykitExtension::SetParentLocalReset(model->transform(), &transform());
            characterSystem = model;
            if (model->animator) partnerAnimator = model->animator;
        }
    // A scene figure without a borrowed model keeps the animator it has.
    if (!partnerAnimator) partnerAnimator = GetComponentInChildren<engine::Animator>(true);
    const auto skills = partners ? partners->GetPartnerSkill() : nullptr;
    // Points at the Active part but shares ownership of the whole skill object, which therefore
    // lives as long as this pointer does.
    activeSkillInfo = skills ? std::shared_ptr<const PartnerCommonSkillDesc>(skills, &skills->Active) : nullptr;
    // SetPartner can run many times; clearing first keeps a single subscription, so a message
    // isn't handled twice.
    disposables_.Clear();
    const engine::Ref<RC_NPC> self(this);
    disposables_.Add(engine::MessageBroker::Default()
                         .Receive<Partner3DObjectViewController::ChangeAnimationMessage>()
                         .Subscribe([self](const Partner3DObjectViewController::ChangeAnimationMessage& message) {
                             if (self) self->npcAniValue = static_cast<int>(message.AniValue);
                         }));
}

void RC_NPC::ReleaseCharacter() {
    if (characterSystem) CharacterManager::Instance().ReleaseCharacter(characterSystem.get());
    characterSystem.reset();
    // Clear leaves the container usable, so a later SetPartner can subscribe again; OnDestroy uses
    // the final Dispose.
    disposables_.Clear();
}

void RC_NPC::OnDestroy() { disposables_.Dispose(); }

void RC_NPC::SetActive(bool isActive) { gameObject().SetActive(isActive); }

void RC_NPC::SetNpcPosRot(eMotion motion) {
    // The motion's number is the row: landing = 3 gives position (0.93, 0.52, 1.15) and a turn of
    // -35 degrees about y. A new motion needs its own row at the same index.
    const PosRot& place = npcPosRot[static_cast<std::size_t>(motion)];
    transform().SetPosition(place.position);
    transform().SetEulerAngles(place.rotation);
}

void RC_NPC::NpcAniPlay(int value) {
    // The enumerator's name is the animator state's name, so renaming one in eNpcAniValue breaks
    // its animation.
    if (partnerAnimator) partnerAnimator->Play(engine::EnumName(static_cast<Ani>(value)));
}

void RC_NPC::PlayVoice(const char* prefix) const {
    // For partner 70001 the prefix "VC_Result_" gives "VC_Result_70001", which must match an
    // eSound name; otherwise only a warning is logged.
    const std::string name = prefix + std::to_string(partnerIndex);
    // Only partners with recorded voices have one.
    if (auto sound = engine::ParseEnum<QX_Enum::eSound>(name))
        Skerry::QX_Sound::Instance().PlayEffect(*sound);
    else
        engine::Log::Warning("RC_NPC: no voice " + name);
}

void RC_NPC::PutOnSunGlasses() {
    auto* pools = Skerry::QX_PoolManager::Instance();
    if (!pools) return;
    // Takes back a pair still out, since sunGlasses can remember only one.
    ReturnSunGlasses();
    engine::Transform* glasses = pools->SpawnAccessories(Category::PlayerAccessories, "SunGlasses", false);
    if (!glasses) return;
    engine::GameObject* root = characterSystem ? &characterSystem->gameObject() : &gameObject();
    engine::GameObject* hand = engine::FindChild(*root, "DM_Arm_Right_Hand");
    // Without a hand of that name, the glasses hang on the figure itself.
    glasses->SetParent(hand ? &hand->transform() : &transform(), false);
    // These offsets are relative to the parent chosen above. Other partners keep the pose the
    // glasses came with.
    if (partnerIndex == kPartnerB) {
        glasses->SetLocalPosition({-0.0686f, 0.0141f, -0.0685f});
        glasses->SetLocalEulerAngles({-252.207f, 536.823f, -166.159f});
        glasses->SetLocalScale({0.7f, 0.7f, 0.7f});
    } else if (partnerIndex == kPartnerA) {
        glasses->SetLocalPosition({-0.1174f, -0.0048f, 0.0704f});
        glasses->SetLocalEulerAngles({68.92001f, -27.901f, 5.882f});
        glasses->SetLocalScale({0.7f, 0.7f, 0.7f});
    }
    glasses->gameObject().SetActive(true);
    sunGlasses = glasses;
}

void RC_NPC::ReturnSunGlasses() {
    if (sunGlasses)
        if (auto* pools = Skerry::QX_PoolManager::Instance())
            pools->DeSpawn(Category::PlayerAccessories, sunGlasses.get(), 0.0f);
    // Reset even when there is no pool manager, so the figure doesn't hold on to the old pair.
    sunGlasses.reset();
}

void RC_NPC::SetStatus(eInGameStatus status) {
    nowStatus = status;
    switch (status) {
    case eInGameStatus::Fishing_Prepare_Delay:
        // Off and then on, so that a figure already active is activated afresh before its pose is
        // played.
        SetActive(false);
        SetActive(true);
        SetNpcPosRot(eMotion::hiFive);
        NpcAniPlay(static_cast<int>(Ani::stand_glass));
        PutOnSunGlasses();
        break;
    case eInGameStatus::Fishing_Sunglasses_Give:
        // Only queued here: Update sends it, unlike NpcAniPlay, which acts at once.
        npcAniValue = static_cast<int>(Ani::stand_glass_give);
        break;
    case eInGameStatus::Fishing_Hifive:
        ReturnSunGlasses();
        break;
    case eInGameStatus::Cast_ready:
        SetActive(true);
        SetNpcPosRot(eMotion::ready);
        npcAniValue = static_cast<int>(Ani::stand_basic_loop);
        break;
    case eInGameStatus::Biting:
        SetActive(false);
        break;
    case eInGameStatus::Landing:
        SetActive(true);
        // The wait starts anew with each landing, so time left from an earlier fish doesn't count.
        landingTime = 0.0f;
        landing_fish_touchTime = NextTouchWait();
        SetNpcPosRot(eMotion::landing);
        NpcAniPlay(static_cast<int>(Ani::result));
        PlayVoice("VC_Result_");
        break;
    case eInGameStatus::Partner_View:
        SetNpcPosRot(eMotion::partnerView);
        break;
    default:
        break;
    }
}

void RC_NPC::SetFightingEvent(eFightingEvent event) {
    nowFightingEvent = event;
    // Other events are only recorded; the end of the run-away also returns the weapon and hides
    // the figure.
    if (event != eFightingEvent::RunAway_end) return;
    weaponAni.reset();
    if (weapon)
        if (auto* pools = Skerry::QX_PoolManager::Instance())
            pools->DeSpawn(Category::Weapon, &weapon->transform(), 0.0f);
    weapon.reset();
    SetActive(false);
}

void RC_NPC::SetLandingFishTouchTime() {
    landingTime = 0.0f;
    landing_fish_touchTime = NextTouchWait();
}

void RC_NPC::SetNpcAniValueFromLanding() {
    // Restarting the wait keeps the timed struggle from following right after this reaction.
    SetLandingFishTouchTime();
    npcAniValue = kStruggleReaction;
}

void RC_NPC::SetNpcAniValueFromeFishTouch() {
    SetLandingFishTouchTime();
    npcAniValue = kAngryReaction;
    PlayVoice("VC_Angry_");
}

void RC_NPC::TouchFishStruggle() {
    PlayVoice("VC_Surprise_");
    // The voice is played even if the page has no fish to move.
    if (inGame && inGame->fish) inGame->fish->PlayLandingStruggle(false);
}

void RC_NPC::Update() {
    // While the animator is inactive the landing timer stands still and a queued value is kept for
    // later.
    if (!partnerAnimator || !partnerAnimator->isActiveAndEnabled()) return;
    if (nowStatus == eInGameStatus::Landing) {
        landingTime += engine::Time::deltaTime();
        // With a drawn wait of 8 s, the first frame past 8 s queues the reaction, draws a new wait
        // and starts the struggle.
        if (landingTime > landing_fish_touchTime) {
            SetLandingFishTouchTime();
            npcAniValue = kStruggleReaction;
            Invoke("TouchFishStruggle", 0.0f);
        }
    }
    // Through -1, so that a value reaches the animator once.
    partnerAnimator->SetInteger(Skerry::QX_Define::NPC_ACTION, -1);
    // With nothing queued this is -1 again. The field holds one value, so of several set between
    // two updates only the last is sent.
    partnerAnimator->SetInteger(Skerry::QX_Define::NPC_ACTION, npcAniValue);
    npcAniValue = -1;
    if (weaponAni) weaponAni->SetInteger(Skerry::QX_Define::WEAPON_ACTION, -1);
}

} // namespace Rivercast
