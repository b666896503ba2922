/*
 * Lends the fish the tween of a jump resource, so that jumps are tuned in the resource. Awake
 * turns easeID into the resource name, for example 1 into "MiddleFishJumpEase", and copies the
 * tween; Jump plays that copy.
 */
#include "framework/screens/QX_FishJump.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "framework/QX_Util.h"

void QX_FishJump::Awake() {
    const std::string name = engine::EnumName(static_cast<eFishJumpType>(easeID));
    const auto resource = engine::Resources::Load<engine::ObjectTemplate>(name);
    if (!resource) {
        engine::Log::Error("QX_FishJump: there is no jump resource " + name);
        return;
    }
    // The resource's tween is read from a copy made for that, removed at once.
    engine::GameObject* source = engine::Instantiate(*resource);
    source->SetActive(false);
    if (const auto* tween = source->GetComponent<engine::TweenAnimation>())
        FishAni = QX_Util::CopyComponent(*tween, gameObject());
    else
        engine::Log::Error("QX_FishJump: the jump resource " + name + " has no tween");
    engine::DestroyImmediate(source);
}

// A jump asked for during a jump is dropped, not queued. The tween is null when Awake found none.
void QX_FishJump::Jump() {
    engine::TweenAnimation* tween = FishAni.get();
    if (!tween || tween->IsPlaying()) return;
    tween->DORestart(true);
}
