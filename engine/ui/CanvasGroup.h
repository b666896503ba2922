#pragma once
// Opacity and input switches for a widget and everything under it. Groups
// multiply their alphas down the tree; a group that is not interactable or
// does not block raycasts turns that off for its whole subtree, up to a group
// that ignores its parents.
#include "engine/Component.h"

namespace engine {

class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

} // namespace engine
