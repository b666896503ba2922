#pragma once
// The partner's speech on the fishing page, both pooled from the UI pool:
// the notice ("PartnerNotice": picture, name, comment, sliding in from
// startPosX to endPosX) and the small notice ("PartnerNotice_Small", growing
// in: the automatic skill's and the groggy fish's comments).
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class RawImage;
class Text;
class Transform;
} // namespace engine

namespace Rivercast {

// The selected partner's name as the notices show it: the nickname, else
// the text "PartnerName_<index>".
std::string PartnerNoticeName();
// Whether the player has a selected partner (an account in its tutorial has none).
bool HasSelectedPartner();
int PartnerNoticeIndex();

class RC_InGame_PartnerNotice : public engine::Component {
public:
    RC_InGame_PartnerNotice();
    RC_InGame_PartnerNotice(const RC_InGame_PartnerNotice& other);

    engine::Ref<engine::RawImage> imagePartner;
    engine::Ref<engine::Text> textParnterName, comment;
    float startPosX = 0.0f, endPosX = 0.0f, animationTime = 0.3f;

    // With a duration above 0 it goes back to the pool after that many seconds.
    void Open(const std::string& text, int emotionType, float duration);
    void RemoveNotice();
};

class RC_InGame_PartnerNotice_Small : public engine::Component {
public:
    RC_InGame_PartnerNotice_Small();
    RC_InGame_PartnerNotice_Small(const RC_InGame_PartnerNotice_Small& other);

    engine::Ref<engine::Transform> objTransform; // the body that grows in
    engine::Ref<engine::RawImage> iconPartner;
    engine::Ref<engine::Text> textParnterName, comment;
    float autoSkillActiveTime = 2.0f; // seconds the automatic skill's comment stays

    // "InGame_PartnerNotice_Auto_<1..3>_<partner>"; pops off after autoSkillActiveTime.
    void OpenAutoSkill();
    // "InGame_PartnerNotice_Groggy_<1..3>_<partner>"; stays until closed.
    void OpenFishDie();
    void SetComment(const std::string& text);
    void AniPlayPopOff();
    void Despawn();

private:
    void Open();
};

} // namespace Rivercast
