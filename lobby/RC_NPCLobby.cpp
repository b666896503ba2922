/*
 * Places a borrowed partner model in the lobby and turns taps on its body into animation requests
 * and calls to the lobby page. Init stores the partner and page, then Setting fetches the model,
 * fits it with a tap listener and collider, and finds its animator. A tap passes the double-tap
 * filter first, and the delayed call then decides by the animator's current state. Requests from
 * taps and from the idle timer meet in npcAniValue, which Update sends to the animator and clears.
 * RelaseCharacter must give the model back before another one is taken.
 */
#include "lobby/RC_NPCLobby.h"

#include <string>

#include "engine/EnumText.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/motion/TouchGesture.h"
#include "fishing/scenery/CharacterManager.h"
#include "fishing/scenery/ModelSearch.h"
#include "framework/PlaykitExtension.h"
#include "framework/QX_Define.h"
#include "framework/QX_Enum.h"
#include "framework/screens/QX_Sound.h"
#include "lobby/LobbyViewController.h"
#include "missions/tutorial/TutorialManager.h"
#include "partners/model/PartnerDesc.h"

namespace Rivercast {

namespace {
using Npc = Skerry::QX_Enum::eNpcAniValue;
// The enum names double as the animator's state names, so renaming an enum value breaks the state
// comparisons and NpcAniPlay.
std::string Name(Npc v) { return std::string(engine::EnumName(v)); }
} // namespace

RC_NPCLobby::RC_NPCLobby() { RegisterMethod("SingleTouchNpc", &RC_NPCLobby::SingleTouchNpc); }
// Copies only the index and the tap interval. The borrowed model stays with the original, so the
// copy cannot give it back, and the copy needs its own Init. The method is registered again so
// that the timed call by name reaches the new object.
RC_NPCLobby::RC_NPCLobby(const RC_NPCLobby& other)
    : engine::Component(other), arrIndex(other.arrIndex), timeBetweenTouchs(other.timeBetweenTouchs) {
    RegisterMethod("SingleTouchNpc", &RC_NPCLobby::SingleTouchNpc);
}

// 0 stands for no partner, and Setting then fetches no model.
int RC_NPCLobby::PartnerIndex() const { return partnerInfo ? partnerInfo->PartnerIndex : 0; }

void RC_NPCLobby::Init(LobbyViewController& page, std::shared_ptr<PartnerDesc> partner, int index) {
    lobby = &page;
    partnerInfo = std::move(partner);
    arrIndex = index;
    // PartnerIndex reads partnerInfo, so the partner must be stored before this. Any other partner
    // keeps the position the object already has.
    if (PartnerIndex() == kPartnerB) transform().SetLocalPosition({0.07f, -0.54f, 0.31f});
    else if (PartnerIndex() == kPartnerA) transform().SetLocalPosition({0.1f, -0.5f, 0.5f});
    Setting();
}

void RC_NPCLobby::Setting() {
    // A repeated call first returns the model held so far, so this object never holds two.
    if (_characterSystem) RelaseCharacter();
    CharacterSystem* model = PartnerIndex() != 0 ? CharacterManager::Instance().GetCharacter(PartnerIndex()) : nullptr;
    if (!model) return; // the manager logged the missing model
    Skerry::PlaykitExtension::SetParentLocalReset(model->transform(), &transform());
    _characterSystem = model;
    if (engine::GameObject* body = model->BodyObject()) {
        auto* touch = body->GetComponent<engine::TouchGesture>();
        if (!touch) touch = body->AddComponent<engine::TouchGesture>();
        // The component may already have been on the body, so earlier listeners are removed to get
        // one reaction per tap.
        touch->onTap.RemoveAllListeners();
        const engine::Ref<RC_NPCLobby> self(this);
        touch->onTap.AddListener([self](engine::Vector2) {
            if (self) self->OnTouchNpcGesture();
        });
        npcTouch = touch;
        auto* box = body->GetComponent<engine::BoxCollider>();
        if (!box) box = body->AddComponent<engine::BoxCollider>();
        // A default box; the two known partners replace its size and centre with values fitted to
        // their place.
        box->size = {1.0f, 1.0f, 1.0f};
        if (PartnerIndex() == kPartnerB) {
            box->center = {-0.83f, 2.8f, 1.0f};
            box->size = {0.84f, 0.1f, 2.35f};
        } else if (PartnerIndex() == kPartnerA) {
            box->center = {0.77f, 2.0f, 1.0f};
            box->size = {1.0f, 0.1f, 1.5f};
        }
        npcCollider = box;
    }
    if (!npcHeadDummy)
        if (engine::GameObject* head = FindActiveByName(model->transform(), "DM_Head_Top")) npcHeadDummy = &head->transform();
    _partnerAnimator = model->gameObject().GetComponentInChildren<engine::Animator>(true);
    InitNpcAniPlay();
    SetRandomAniIdleTime();
}

void RC_NPCLobby::RelaseCharacter() {
    if (!_characterSystem) return;
    // The touch parts go before the model is returned, while the body is still held here, so the
    // next borrower does not receive this partner's collider or listener.
    SetDestroyTouchComponents();
    CharacterManager::Instance().ReleaseCharacter(_characterSystem.get());
    _characterSystem.reset();
    _partnerAnimator.reset();
}

void RC_NPCLobby::SetDestroyTouchComponents() {
    if (npcCollider) engine::DestroyImmediate(npcCollider.get());
    if (npcTouch) engine::DestroyImmediate(npcTouch.get());
    npcCollider.reset();
    npcTouch.reset();
}

// Changes only the data; the model, place and touch area stay until Setting runs again.
void RC_NPCLobby::RefreshInfo(std::shared_ptr<PartnerDesc> partner, int index) {
    partnerInfo = std::move(partner);
    arrIndex = index;
}

void RC_NPCLobby::InitNpcAniPlay() {
    const bool tutorial = TutorialManager::Instance() && TutorialManager::Instance()->isTutorial;
    npcAniValue = static_cast<int>(tutorial ? Npc::lobby_look_start : Npc::lobby_basic_loop);
}

void RC_NPCLobby::SetRandomAniIdleTime() {
    // Whole seconds, both ends included.
    aniIdleTime = static_cast<float>(engine::Random::Range(kIdleMinSeconds, kIdleMaxSeconds + 1));
}

void RC_NPCLobby::OnTouchNpcGesture() {
    // The reaction is scheduled before the tap is judged, so the cancel below has to cover this
    // call as well as the first tap's. With taps at 1.00 s and 1.15 s the gap of 0.15 s is under
    // 0.2 s and neither tap reacts. The flag is then cleared, so a third tap counts as a first
    // one.
    Invoke("SingleTouchNpc", timeBetweenTouchs);
    const float now = static_cast<float>(engine::Time::time());
    if (doubleTouchInitialized && now - firstTouchTime < timeBetweenTouchs) {
        // A double tap: nothing happens.
        CancelInvoke("SingleTouchNpc");
        doubleTouchInitialized = false;
        return;
    }
    doubleTouchInitialized = true;
    firstTouchTime = now;
}

void RC_NPCLobby::SingleTouchNpc() {
    doubleTouchInitialized = false;
    OnTouchNpc(1);
}

void RC_NPCLobby::DoubleTouchNpc() { doubleTouchInitialized = false; }

void RC_NPCLobby::OnTouchNpc(int touchCount) {
    if (touchCount != 1 || !_partnerAnimator) return;
    // The decision rests on the state really playing, because npcAniValue is back at -1 after each
    // update. In a state other than the four named here the tap is ignored.
    animatorStateInfo = _partnerAnimator->GetCurrentAnimatorStateInfo(0);
    const std::string& state = animatorStateInfo.name;
    if (state == Name(Npc::lobby_basic_loop) || state == Name(Npc::lobby_basic_idle)) {
        npcAniValue = static_cast<int>(Npc::lobby_look_start);
        if (auto* page = lobby.get()) page->OnBtnNpc(arrIndex);
        // The voice name is built from the partner number, for example "VC_Touch_70001". Turning
        // back to idle below plays none.
        Skerry::QX_Sound::Instance().PlayEffect("VC_Touch_" + std::to_string(PartnerIndex()));
    } else if (state == Name(Npc::lobby_look_loop) || state == Name(Npc::lobby_look_start)) {
        npcAniValue = static_cast<int>(Npc::lobby_basic_loop);
        if (auto* page = lobby.get()) page->OnBtnNpc(arrIndex);
    }
}

void RC_NPCLobby::SetNpcAniValue(int value) {
    npcAniValue = value;
    if (value == static_cast<int>(Npc::lobby_look_loop)) SetRandomAniIdleTime();
}

// Starts the state directly, without going through the NPC_Action parameter that Update writes.
void RC_NPCLobby::NpcAniPlay(int value) {
    if (auto* animator = _partnerAnimator.get()) animator->Play(Name(static_cast<Npc>(value)));
}

void RC_NPCLobby::Update() {
    engine::Animator* animator = _partnerAnimator.get();
    // While the model is hidden the idle timer stands still and a waiting request is kept.
    if (!animator || !animator->gameObject().activeInHierarchy()) return;
    lobbyFlowTime += engine::Time::deltaTime();
    // The timer restarts with a new random length in any state, but the idle variation is
    // requested only from the basic loop, so it does not interrupt a partner who is looking at the
    // player.
    if (lobbyFlowTime >= aniIdleTime) {
        lobbyFlowTime = 0.0f;
        SetRandomAniIdleTime();
        if (animator->GetCurrentAnimatorStateInfo(0).name == Name(Npc::lobby_basic_loop))
            npcAniValue = static_cast<int>(Npc::lobby_basic_idle);
    }
    animator->SetInteger(Skerry::QX_Define::NPC_ACTION, -1);
    animator->SetInteger(Skerry::QX_Define::NPC_ACTION, npcAniValue);
    // A request made after this point waits for the next update.
    npcAniValue = -1;
}

} // namespace Rivercast
