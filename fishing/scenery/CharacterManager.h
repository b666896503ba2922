#pragma once
// The partner models of the process. A model is made from the template
// "Blueprints/0_Pool/Partner/Partner_<partner index>" the first time it is
// asked for and kept (parked, inactive, under the manager) between uses; the
// manager lives across scene changes, and the login forgets every model
// before the lobby opens, so a new account never shows the last one's.
#include <map>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "framework/SceneBehaviourSingleton.h"

namespace engine {
class Animator;
class GameObject;
} // namespace engine

namespace Rivercast {

// One partner model: its root and animator.
class CharacterSystem : public engine::Component {
public:
    int partnerIndex = 0;
    engine::Ref<engine::GameObject> baseObject;
    engine::Ref<engine::Animator> animator;
};

class CharacterManager : public Skerry::SceneBehaviourSingleton<CharacterManager> {
public:
    static constexpr const char* kModelFolder = "Blueprints/0_Pool/Partner/";

    // The process's manager, made on first use.
    static CharacterManager& Instance() { return *SceneBehaviourSingleton::Instance(); }

    // The partner's model, active; null (with an error line) when the
    // content has none.
    CharacterSystem* GetCharacter(int partnerIndex);
    // Parks the model under the manager, inactive.
    void ReleaseCharacter(CharacterSystem* model);
    // Forgets (and removes) every loaded model.
    void ClearCharacterDict();

private:
    std::map<int, engine::Ref<CharacterSystem>> characters_;
};

} // namespace Rivercast
