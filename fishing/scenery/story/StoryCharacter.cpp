/*
 * Builds pooled dialogue figures, then dresses each with a face texture and an animation state.
 * RegisterTemplates has to run before Spawn can find a template, since the two share only the name
 * made of prefix and character id. The three SetData variants end in the same steps: npcId is
 * stored, then SetFace and PlayAni run. DespawnNpc hands the figure back to the pool that Spawn
 * took it from.
 */
#include "fishing/scenery/story/StoryCharacter.h"

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/motion/Animator.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ViewNode.h"
#include "engine/ui/ViewTemplates.h"
#include "framework/QX_App.h"
#include "framework/screens/QX_PoolManager.h"

namespace {

using Pool = Skerry::QX_PoolManager;

// The characters the story tables name.
constexpr int kCharacters[] = {70001, 70002, 70003};

// The picture's states: the dialogues play "talk"; "idle" otherwise.
std::shared_ptr<const engine::AnimatorController> FigureController(const std::string& name) {
    // The state names are what PlayAni receives from the dialogues, so renaming one here breaks
    // the callers that pass it.
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = name;
    controller->clips = {engine::AnimationClip{"idle", 1.0f, true, {}}, engine::AnimationClip{"talk", 1.0f, true, {}}};
    controller->states = {engine::AnimatorState{"idle", "idle", 1.0f}, engine::AnimatorState{"talk", "talk", 1.0f}};
    controller->defaultState = "idle";
    return controller;
}

} // namespace

void StoryCharacter::RegisterTemplates() {
    for (const int id : kCharacters) {
        const std::string name = kTemplatePrefix + std::to_string(id);
        // Makes a repeated call harmless: a name that is already registered keeps its first
        // template.
        if (engine::ViewTemplates::Has(name)) continue;
        engine::ViewTemplates::Register(name, engine::ViewNode(name)
                                                  .Add<engine::Animator>([name](engine::Animator& a) {
                                                      // The lambdas capture name and id by value because
                                                      // they can run long after this loop has ended. The
                                                      // child names below must match the ones Awake looks
                                                      // up.
                                                      a.SetController(FigureController(name));
                                                  })
                                                  .Add<StoryCharacter>([id](StoryCharacter& c) { c.npcId = id; })
                                                  .Children({
                                                      engine::RawImageNode("imageBase"),
                                                      engine::RawImageNode("imageFace"),
                                                  }));
    }
}

StoryCharacter* StoryCharacter::Spawn(int npcId, engine::Transform& anchor) {
    auto* pools = Pool::Instance();
    if (!pools) return nullptr;
    engine::Transform* copy =
        pools->SpawnStory(Pool::ePoolMgrCategory::Story, kTemplatePrefix + std::to_string(npcId), true);
    if (!copy) return nullptr;
    // A pooled copy may still carry the transform of its last use, so position, scale and rotation
    // are all set again under the new parent before the figure is shown.
    copy->SetParent(&anchor, false);
    copy->SetLocalPosition(kAnchorPosition);
    copy->SetLocalScale({1, 1, 1});
    copy->SetLocalRotation(engine::Quaternion::identity());
    copy->gameObject().SetActive(true);
    return copy->gameObject().GetComponent<StoryCharacter>();
}

void StoryCharacter::ShowForTutorial(engine::Ref<StoryCharacter>& held, engine::Transform* anchor, int faceId,
                                     const std::string& aniName) {
    // If the spawn yields null, held stays empty and the next call with an anchor tries again. A
    // figure already held is updated even when anchor is null.
    if (!held && anchor) held = Spawn(kTutorialCharacter, *anchor);
    if (auto* figure = held.get()) figure->SetDataForTutorial(faceId, aniName);
}

void StoryCharacter::Awake() {
    engine::GameObject& go = gameObject();
    // Only empty references are filled, so ones that are already set survive.
    if (!animator) animator = go.GetComponent<engine::Animator>();
    if (!imageBase) imageBase = engine::FindWidget<engine::RawImage>(go, "imageBase");
    if (!imageFace) imageFace = engine::FindWidget<engine::RawImage>(go, "imageFace");
}

void StoryCharacter::SetDataForTutorial(int faceId, const std::string& aniName) {
    npcId = kTutorialCharacter;
    SetFace(faceId);
    PlayAni(aniName);
}

void StoryCharacter::SetData(int nowPos, int activePos, int id, int faceId, const std::string& aniName) {
    // The parent is moved, not the picture itself. With nowPos 1 and activePos 1 it comes to the
    // front; with activePos 0, or with 2 in both, the order stays.
    if ((activePos == 0 || activePos == 1) && activePos == nowPos)
        if (engine::Transform* parent = transform().parent()) parent->SetAsLastSibling();
    npcId = id;
    SetFace(faceId);
    PlayAni(aniName);
}

void StoryCharacter::SetDataForPartnerLevelUpNoti(int partnerIndex, int faceId, const std::string& aniName) {
    // The partner index doubles as the character id that SetFace uses for the texture.
    npcId = partnerIndex;
    SetFace(faceId);
    PlayAni(aniName);
}

void StoryCharacter::SetFace(int faceId) {
    // Reads npcId, so callers must set that first or the face of the previous character is loaded.
    auto* face = imageFace.get();
    if (!face) return;
    face->gameObject().SetActive(faceId != 0);
    face->texture = Skerry::QX_App::GetTextureStoryCharacterFace(npcId, faceId);
}

void StoryCharacter::PlayAni(const std::string& aniName) {
    if (auto* a = animator.get()) a->Play(aniName);
}

void StoryCharacter::DespawnNpc() {
    if (auto* pools = Pool::Instance()) pools->DeSpawn(Pool::ePoolMgrCategory::Story, &transform(), 0);
}
