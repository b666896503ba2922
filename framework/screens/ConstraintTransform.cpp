/*
 * Copies the target's pose onto the component's own transform each frame; with either reference
 * empty nothing changes.
 */
#include "framework/screens/ConstraintTransform.h"

void ConstraintTransform::Update() {
    engine::Transform* target = m_target.get();
    engine::Transform* own = m_transform.get();
    if (!target || !own) return;
    own->SetPosition(target->position());
    own->SetRotation(target->rotation());
    own->SetLocalScale(scaleMode == ScaleMode::LocalScale ? target->localScale() : target->lossyScale());
}
