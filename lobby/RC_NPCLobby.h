#pragma once
// A partner standing in the lobby: it borrows the partner's model from the
// character manager, stands at the partner's place, idles with random pauses
// (20 to 27 s) and reacts to a tap on its body (a touch area on the model's
// body object, reached through its box collider as a finger's touch would):
// after 0.2 s, unless a second tap came within that time, it looks at the
// player and asks the lobby to open (or close) the partner menu for it, with
// the partner's touch voice when it was idling. The animation value it asks
// for is sent on "NPC_Action" for one frame (-1 on every other frame).
#include <memory>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/motion/Animator.h"

namespace engine {
class BoxCollider;
class TouchGesture;
class Transform;
} // namespace engine

class LobbyViewController;
struct PartnerDesc;

namespace Rivercast {

class CharacterSystem;

class RC_NPCLobby : public engine::Component {
public:
    static constexpr int kPartnerA = 70001, kPartnerB = 70002;
    static constexpr int kIdleMinSeconds = 20, kIdleMaxSeconds = 27;

    engine::Ref<LobbyViewController> lobby;
    std::shared_ptr<PartnerDesc> partnerInfo;
    int arrIndex = 0;
    engine::Ref<CharacterSystem> _characterSystem;
    engine::Ref<engine::Animator> _partnerAnimator;
    int npcAniValue = -1; // sent on the next frame; -1 none
    engine::AnimatorStateInfo animatorStateInfo;
    engine::Ref<engine::Transform> npcHeadDummy;
    float lobbyFlowTime = 0.0f;
    float aniIdleTime = 0.0f;
    engine::Ref<engine::TouchGesture> npcTouch;
    engine::Ref<engine::BoxCollider> npcCollider;
    float firstTouchTime = 0.0f;
    float timeBetweenTouchs = 0.2f;
    bool doubleTouchInitialized = false;

    RC_NPCLobby();
    RC_NPCLobby(const RC_NPCLobby& other);

    void Init(LobbyViewController& page, std::shared_ptr<PartnerDesc> partner, int index);
    // Takes the partner's model and dresses it, with its touch area.
    void Setting();
    // Gives the model back and removes its touch area.
    void RelaseCharacter();
    void SetDestroyTouchComponents();
    void RefreshInfo(std::shared_ptr<PartnerDesc> partner, int index);
    // 202 (look at the player) during the tutorial, else 200 (the idle loop).
    void InitNpcAniPlay();
    void SetRandomAniIdleTime();
    // The double-tap filter on every tap of the body.
    void OnTouchNpcGesture();
    // Timed call: the filter is cleared and the tap reacts.
    void SingleTouchNpc();
    void OnTouchNpc(int touchCount);
    void DoubleTouchNpc();
    void SetNpcAniValue(int value);
    void NpcAniPlay(int value);
    int PartnerIndex() const;

    void Update() override;
};

} // namespace Rivercast
