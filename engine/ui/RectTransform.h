#pragma once
// The screen rectangle of a widget, laid out in its parent's rectangle by
// anchors, as screen layouts are: the anchors are fractions of the parent's
// rectangle, `sizeDelta` is the size beyond the anchors' span, and
// `anchoredPosition` is the offset of the pivot from the anchors' reference
// point. The root rectangle (a root canvas) spans the canvas size.
//
// The headless screens are not laid out by a designer: a widget left at its
// parent's centre with no anchors or offset of its own has no known place
// relative to its siblings (they all sit at the centre). Such a widget is
// "unplaced"; touches aimed at it are not stopped by its unplaced cousins
// (EventSystem::Raycast). A widget is placed once it is given a place
// (`placed`, set by the view nodes' At, Anchors, Stretch and Size and by a
// scroll list's cells; or anchors off the centre or an offset), or laid over
// a sibling (`laidOver`): then it takes that sibling's rectangle and covers it.
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {x + width, y + height}; }
    Vector2 center() const { return {x + width / 2, y + height / 2}; }
    // Minimum edges inclusive, maximum edges exclusive.
    bool Contains(Vector2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100.0f, 100.0f};
    Vector2 pivot{0.5f, 0.5f};
    bool placed = false;
    // The name of a sibling whose rectangle this one takes (a cover over a
    // button); empty for none.
    std::string laidOver;

    // Given a place of its own (see above).
    bool HasPlace() const;
    // The sibling named by laidOver; null when none or not found.
    RectTransform* LaidOverRect() const;

    // The anchored position with the transform's local z.
    Vector3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(Vector3 v);

    // Anchors spanning the whole parent with no offsets.
    void Stretch();

    // The rectangle in the parent's space, relative to the pivot (x and y are
    // the offsets of the lower left corner from the pivot).
    Rect rect() const;
    // The rectangle in the coordinates of the root canvas (origin lower left).
    Rect CanvasRect() const;
    // The rectangle in screen pixels (the root canvas's scale applied).
    Rect ScreenRect() const;

    // Moves the pivot to where a world point shows on the root canvas
    // (Canvas::WorldToScreenPoint), by the anchored position; the widget is
    // placed from then on (and no longer laid over a sibling). Without a
    // canvas above, or on the root canvas itself, nothing.
    void SetWorldPosition(Vector3 world);

    // The size of the parent rectangle this one is laid out in.
    Vector2 ParentSize() const;
    RectTransform* ParentRect() const;
};

} // namespace engine
