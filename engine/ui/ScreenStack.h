#pragma once
// The open screens, from the bottom up, as the console front shows them. By
// default they are the objects that carry a ScreenMarker and, for root
// canvases without marked objects inside, the root canvases themselves, in
// drawing order. The screen navigation of the game plugs in its own list
// (pages, popups and system popups of its history) with SetProvider.
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {

class GameObject;

// Marks an object as one screen; `layer` says what kind ("page", "popup", ...).
// A screen of the layer "bar" (the top bar) stays above the others: the
// console front shows it besides the top screen.
class ScreenMarker : public Component {
public:
    static constexpr const char* kBarLayer = "bar";
    std::string layer = "screen";
};

struct ScreenEntry {
    std::string name;
    std::string layer;
    Ref<GameObject> root;
};

class ScreenStack {
public:
    using Provider = std::function<std::vector<ScreenEntry>()>;

    // An empty provider brings back the default. Reset with the statics.
    static void SetProvider(Provider provider);
    static std::vector<ScreenEntry> OpenScreens();
    static std::vector<ScreenEntry> DefaultScreens();
};

} // namespace engine
