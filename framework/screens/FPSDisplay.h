#pragma once
// A developer's frame-time display: the smoothed frame time and the rate it
// gives, as a label in the upper left corner of the screen. Nothing in the
// game creates it.
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/RectTransform.h"

// What the overlay draws: a label over a screen rectangle.
struct DebugLabel {
    engine::Rect rect;
    int fontSize = 0;
    engine::Color color;
    std::string text;
};

class FPSDisplay : public engine::Component {
public:
    float deltaTime = 0; // the smoothed frame time in seconds

    void Update() override;
    // "{0:0.0} ms ({1:0.} fps)"; before the first frame the rate reads 0.
    DebugLabel OnGUI() const;
};
