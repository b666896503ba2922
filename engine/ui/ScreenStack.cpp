/*
 * Lists the open screens by asking the plugged-in provider or, without one, by searching the
 * active objects under each root canvas for markers.
 */
#include "engine/ui/ScreenStack.h"

#include "engine/GameObject.h"
#include "engine/Statics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {

ScreenStack::Provider& CurrentProvider() {
    static ScreenStack::Provider provider;
    static bool registered = false;
    if (!registered) {
        registered = true;
        // Registered once, on first use, so that the reset of the statics drops the provider and
        // whatever it captured.
        Statics::Register([] { provider = nullptr; });
    }
    return provider;
}

void CollectMarked(GameObject& go, std::vector<ScreenEntry>& out) {
    if (!go.activeInHierarchy()) return;
    // The search stops at a marker, so a marked object inside another is not listed separately. An
    // inactive object hides its whole branch.
    if (auto* m = go.GetComponent<ScreenMarker>()) {
        out.push_back({go.name(), m->layer, &go});
        return;
    }
    for (Transform* child : go.transform().children()) CollectMarked(child->gameObject(), out);
}

} // namespace

void ScreenStack::SetProvider(Provider provider) { CurrentProvider() = std::move(provider); }

std::vector<ScreenEntry> ScreenStack::OpenScreens() {
    if (auto& p = CurrentProvider()) return p();
    return DefaultScreens();
}

std::vector<ScreenEntry> ScreenStack::DefaultScreens() {
    std::vector<ScreenEntry> screens;
    for (Canvas* canvas : EventSystem::RootCanvasesInDrawOrder()) {
        GameObject& root = canvas->gameObject();
        if (!root.activeInHierarchy()) continue;
        std::vector<ScreenEntry> marked;
        CollectMarked(root, marked);
        if (marked.empty()) screens.push_back({root.name(), "canvas", &root});
        else screens.insert(screens.end(), marked.begin(), marked.end());
    }
    // Marked screens outside every canvas.
    for (ScreenMarker* m : FindObjectsOfType<ScreenMarker>()) {
        // Markers under a canvas belong to the search above and would be listed twice without this
        // test. The rest go to the end, which puts them on top.
        if (m->GetComponentInParent<Canvas>()) continue;
        screens.push_back({m->gameObject().name(), m->layer, &m->gameObject()});
    }
    return screens;
}

} // namespace engine
