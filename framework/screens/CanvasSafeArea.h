#pragma once
// Fits a panel to the screen's safe area by its anchors: at creation the
// area is the whole screen (the device's own insets are not consulted), so
// the panel spans anchors (0, 0) to (1, 1). CanvasSafeArea and
// QX_CanvasSafeArea are the same component under the two names the layouts
// use.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/RectTransform.h"

namespace Skerry {

class SafeAreaPanel : public engine::Component {
public:
    engine::Ref<engine::RectTransform> _panel;

    void Awake() override { TrySafeArea(); }
    // The whole screen as the safe area.
    void TrySafeArea();
    // The fixed area of a notched phone: (0, 102) with the screen's width and 2202 pixels high.
    void TryiPhoneXSafeArea();
    // Anchors from an area in screen pixels.
    void ApplySafeArea(engine::Rect area);
    // As the layout editor's reset: the panel is the component's own rectangle.
    void Reset();
};

class CanvasSafeArea : public SafeAreaPanel {};
class QX_CanvasSafeArea : public SafeAreaPanel {};

} // namespace Skerry
