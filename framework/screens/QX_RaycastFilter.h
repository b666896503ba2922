#pragma once
// Shapes where a widget can be touched: with a 2D box beside it, only the
// points inside the box (centred at the box's offset from the widget's
// centre) hit the widget; without one, every point the widget covers does.
#include "engine/BoxCollider2D.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

class QX_RaycastFilter : public engine::Component, public engine::ICanvasRaycastFilter {
public:
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::BoxCollider2D> collider2D;

    void Awake() override;
    bool IsRaycastLocationValid(engine::Vector2 screenPosition, engine::Camera* raycastEventCamera) override;
};
