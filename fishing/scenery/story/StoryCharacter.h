#pragma once
// The flat character picture of the story and tutorial dialogues: a
// character's picture with a face image and an animation state. The
// pictures are the templates "StoryCharacter_<character id>" of the Story
// pool; a dialogue spawns one under its character anchor (Spawn) and sets it
// up, the tutorial's with the first partner (SetDataForTutorial).
//
// Its own folder and library, below the tutorial: the dialogues that show it
// sit under the fishing scene, which links them.
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class Animator;
class RawImage;
class Transform;
} // namespace engine

class StoryCharacter : public engine::Component {
public:
    static constexpr const char* kTemplatePrefix = "StoryCharacter_";
    // The figure the tutorial's dialogues show (the first partner).
    static constexpr int kTutorialCharacter = 70001;
    // Where a dialogue puts the picture under its anchor.
    static constexpr engine::Vector3 kAnchorPosition{180, 0, 0};

    // The view templates of the pictures: one per character the story tables
    // name (the partners 70001 to 70003).
    static void RegisterTemplates();
    // A picture of the character from the Story pool under `anchor`, at
    // kAnchorPosition with unit scale and no rotation; null (logged by the
    // pool) when the content has none.
    static StoryCharacter* Spawn(int npcId, engine::Transform& anchor);
    // The tutorial dialogues' guide figure: `held` is spawned under `anchor`
    // the first time (kept with the dialogue after), then set up with the
    // face and state.
    static void ShowForTutorial(engine::Ref<StoryCharacter>& held, engine::Transform* anchor, int faceId,
                                const std::string& aniName);

    engine::Ref<engine::RawImage> imageBase;
    engine::Ref<engine::RawImage> imageFace;
    engine::Ref<engine::Animator> animator; // its own, taken at creation
    int npcId = 0; // whose face textures are used

    StoryCharacter() = default;
    StoryCharacter(const StoryCharacter& other) : engine::Component(other) {}

    void Awake() override;

    // The first partner with that face, playing that state.
    void SetDataForTutorial(int faceId, const std::string& aniName);
    // A story line's picture: when the speaker's place (`activePos`, 0 or 1)
    // is this picture's own (`nowPos`), its parent goes in front of its
    // siblings; then the character, its face and its state.
    void SetData(int nowPos, int activePos, int npcId, int faceId, const std::string& aniName);
    // The partner's picture for its level-up notice.
    void SetDataForPartnerLevelUpNoti(int partnerIndex, int faceId, const std::string& aniName);
    // Face 0 hides the face image; the texture
    // "Icon/storyMission/storyCharacterFace_<npcId>_<face>" is loaded in
    // either case.
    void SetFace(int faceId);
    void PlayAni(const std::string& aniName);
    // Back to the Story pool.
    void DespawnNpc();
};
