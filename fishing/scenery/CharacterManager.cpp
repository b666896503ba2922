#include "fishing/scenery/CharacterManager.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ObjectTemplate.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/motion/Animator.h"

namespace Rivercast {

CharacterSystem* CharacterManager::GetCharacter(int partnerIndex) {
    auto& slot = characters_[partnerIndex];
    if (!slot) {
        const std::string path = std::string(kModelFolder) + "Partner_" + std::to_string(partnerIndex);
        auto source = engine::Resources::Load<engine::ObjectTemplate>(path);
        if (!source) {
            characters_.erase(partnerIndex);
            engine::Log::Error("CharacterManager: the content has no partner model " + path);
            return nullptr;
        }
        engine::GameObject* model = engine::Instantiate(*source, &transform());
        auto* system = model->GetComponent<CharacterSystem>();
        if (!system) system = model->AddComponent<CharacterSystem>();
        system->partnerIndex = partnerIndex;
        system->baseObject = model;
        if (!system->animator) system->animator = model->GetComponentInChildren<engine::Animator>(true);
        slot = system;
    }
    slot->gameObject().SetActive(true);
    return slot.get();
}

void CharacterManager::ReleaseCharacter(CharacterSystem* model) {
    if (!model) return;
    model->transform().SetParent(&transform(), false);
    model->gameObject().SetActive(false);
}

void CharacterManager::ClearCharacterDict() {
    for (auto& [index, model] : characters_)
        if (model) engine::Destroy(&model->gameObject());
    characters_.clear();
}

} // namespace Rivercast
