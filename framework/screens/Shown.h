#pragma once
// Shows or hides a widget's object; nothing when the layout left it out
// (any widget of a layout may be absent).
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace Skerry {

template <class W>
void SetShown(const engine::Ref<W>& widget, bool shown) {
    if (widget) widget->gameObject().SetActive(shown);
}

inline void SetShown(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

inline void SetShown(const engine::Ref<engine::GameObject>& go, bool shown) { SetShown(go.get(), shown); }

} // namespace Skerry
