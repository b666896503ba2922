#pragma once
// Small helpers of the screens' own code over their layouts' objects.
#include <functional>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"

namespace Skerry {

// Every child of parent but `keep` (a list's cell template) goes: hidden and
// taken out at once, destroyed at the end of the frame.
inline void ClearChildren(engine::GameObject& parent, const engine::GameObject* keep) {
    engine::Transform& t = parent.transform();
    for (int i = t.childCount() - 1; i >= 0; --i) {
        engine::GameObject& child = t.GetChild(i).gameObject();
        if (&child == keep) continue;
        child.SetActive(false);
        child.transform().SetParent(nullptr, false);
        engine::Destroy(&child);
    }
}

// A click of the button runs the action on its owner while the owner lives;
// nothing when the layout left the button out.
template <class T>
void OnClick(engine::Button* button, T* owner, std::function<void(T&)> action) {
    if (!button) return;
    const engine::Ref<T> self(owner);
    button->onClick.AddListener([self, action] {
        if (auto* o = self.get()) action(*o);
    });
}

template <class T>
void OnClick(engine::Button* button, T* owner, void (T::*method)()) {
    OnClick<T>(button, owner, std::function<void(T&)>([method](T& o) { (o.*method)(); }));
}

// The components `Cell` of the active children of content, in order: a
// list's shown cells (the hidden template and cells going back are not).
template <class Cell>
std::vector<Cell*> CellsUnder(const engine::Transform* content) {
    std::vector<Cell*> cells;
    if (content)
        for (int i = 0; i < content->childCount(); ++i) {
            engine::GameObject& go = content->GetChild(i).gameObject();
            if (!go.activeSelf()) continue;
            if (auto* cell = go.GetComponent<Cell>()) cells.push_back(cell);
        }
    return cells;
}

} // namespace Skerry
