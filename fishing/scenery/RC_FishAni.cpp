/*
 * Gives a fish its animator controller by type and plays its states by name. The controllers sit
 * in a list on the application, indexed by fish type, of which each component keeps a copy.
 */
#include "fishing/scenery/RC_FishAni.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "framework/QX_App.h"

namespace Rivercast {

void RC_FishAni::Awake() {
    fishAni = gameObject().GetOrAddComponent<engine::Animator>();
    // The copy may be empty when the application has no controllers yet; SetFishAni fetches it
    // again in that case.
    if (Skerry::QX_App::HasInstance()) fishAniList = Skerry::QX_App::Instance()->fishAniList;
}

void RC_FishAni::SetFishAni(int fishType) {
    // Tested twice, before and after the list is renewed. A negative type, one past the end or a
    // null entry fails both times, and the animator then keeps the controller it had.
    const auto listed = [&] {
        return fishType >= 0 && static_cast<std::size_t>(fishType) < fishAniList.size() && fishAniList[fishType];
    };
    if (!listed() && Skerry::QX_App::HasInstance()) {
        // Woken before any scene gave the application its controllers (a
        // pooled model, the tank or a partner's bowl before any fight): the
        // application's list now, made when it has none.
        auto* app = Skerry::QX_App::Instance();
        if (app->fishAniList.empty()) InstallControllers();
        fishAniList = app->fishAniList;
    }
    if (!listed()) {
        engine::Log::Warning("[RC_FishAni] no animator controller for fish type " + std::to_string(fishType));
        return;
    }
    if (auto* animator = fishAni.get()) animator->SetController(fishAniList[fishType]);
}

void RC_FishAni::PlayAni(eFishAni ani) {
    // The state name is the enum member's spelling, the same text InstallControllers names its
    // states with.
    if (auto* animator = fishAni.get()) animator->Play(std::string(engine::EnumName(ani)));
}

void RC_FishAni::InstallControllers() {
    if (!Skerry::QX_App::HasInstance()) return;
    auto* app = Skerry::QX_App::Instance();
    // Emptied first so that type 0 stays at index 0 when this runs again.
    app->fishAniList.clear();
    for (int type = 0; type < kFishTypeCount; ++type) {
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->name = "Fish_" + std::to_string(type);
        for (const auto& [value, member] : engine::EnumText<eFishAni>::entries)
            controller->states.push_back({std::string(member), "", 1.0f});
        controller->parameters.push_back({"FishAni", engine::AnimatorParameterType::Int});
        app->fishAniList.push_back(std::move(controller));
    }
}

engine::AnimatorStateInfo RC_FishAni::GetAnimatorStateInfo() const {
    if (const auto* animator = fishAni.get()) return animator->GetCurrentAnimatorStateInfo(0);
    return {};
}

} // namespace Rivercast
