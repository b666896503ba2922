#pragma once
// The fishing line: through the rod's guides to the tip, and from the tip to
// the lure or the fish. While the lure flies out the line from the tip is a
// catenary whose parameter runs through three phases (arching,
// straightening, dropping onto the water); the end of the last phase asks,
// once per cast and 1 to 1.5 s later, for the fight's bite-ready step.
// Driven by the rod within the page's frame.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "fishing/eInGameStatus.h"

namespace engine {
class LineRenderer;
class Transform;
} // namespace engine

namespace Rivercast {

class RC_InGame_Ui;
class RC_Rod;

class InGame_LineRender : public engine::Component {
public:
    InGame_LineRender();
    InGame_LineRender(const InGame_LineRender& other);

    engine::Ref<RC_InGame_Ui> inGame;
    engine::Ref<engine::LineRenderer> lineRender;
    int guideCount = 7;
    std::vector<engine::Ref<engine::Transform>> guidePositions;
    engine::Ref<engine::Transform> startPosition;
    engine::Ref<engine::Transform> endPosition;
    float wireCatenary = 5.0f;
    float wireCatenaryTargetValue = 0.0f;
    bool isStartStraightLine = false;
    bool isLineStateCurveDown = false;
    bool isStartCurveDownLine = false;
    bool isFallDownWater = false;
    std::string startHexColor, endHexColor;

    // The guides are the rod model's "Rod_Line_Dummy_1" to "_7" (under rod).
    void Init(RC_InGame_Ui& page, engine::Transform* lineStart, RC_Rod& rod);
    void ResetLinePositionCount();
    void InitLineInfo();
    // The line item's two colours (its row's LineColor, HTML colour texts);
    // a text that does not parse leaves that end's colour as it was.
    void SetColors(int itemIndex);
    void EnableRodLine(bool enable);
    void SetUpdateGuidePosition();
    void SetEndPosition(engine::Transform* target);
    void SetEndPosition(float x, float y, float z);
    // Advances the flight curve; only Casting does anything.
    void UpdateLine(eInGameStatus state);
    // The timed call that asks the rod for the bite-ready step.
    void InvokeBiteReady();

    // The catenary from s to e with parameter a: floor(|e - s|) + 1 points,
    // one unit apart along the chord, lifted (a > 0) or lowered (a < 0).
    static std::vector<engine::Vector3> ComputeLine(engine::Vector3 s, engine::Vector3 e, float a);

    // The rod's per-frame call: guides follow, the curve advances.
    void FrameStep(eInGameStatus state);

private:
    engine::Ref<RC_Rod> rod_;
};

} // namespace Rivercast
