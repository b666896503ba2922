/*
 * Registers its textures with Caustics_Renderer in Start, asks for a render in each Update and
 * clears the flags at the end of the frame.
 */
#include "fishing/scenery/Caustics_Generator.h"

#include "engine/GameObject.h"
#include "engine/motion/Light.h"
#include "engine/motion/RenderTexture.h"
#include "fishing/scenery/Caustics_Renderer.h"

void Caustics_Generator::Start() {
    if (!causticTexture || !renderTexture) return; // not dressed: nothing to keep up to date
    Caustics_Renderer::Setup(causticTexture, renderTexture, causticsMaterial);
    registered_ = true;
    if (auto* light = gameObject().GetComponent<engine::Light>()) light->cookie = renderTexture;
    StartCoroutine(ResetAtEndOfFrame());
}

void Caustics_Generator::Update() {
    if (registered_) Caustics_Renderer::UpdateTexture(renderTexture);
}

// Each registered generator runs this loop; clearing again is harmless, because the renders are
// requested earlier, in Update.
engine::Routine Caustics_Generator::ResetAtEndOfFrame() {
    for (;;) {
        co_await engine::WaitForEndOfFrame{};
        Caustics_Renderer::Reset();
    }
}
