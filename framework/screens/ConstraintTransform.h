#pragma once
// Follows a target each frame: its world position and rotation, and its
// local scale or its world scale.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

class ConstraintTransform : public engine::Component {
public:
    enum class ScaleMode { LocalScale = 0, HierarchyScale = 1 };

    float m_version = 1.04f;
    engine::Ref<engine::Transform> m_target;
    ScaleMode scaleMode = ScaleMode::LocalScale;
    engine::Ref<engine::Transform> m_transform;

    void Awake() override { m_transform = &transform(); }
    void Update() override;
};
