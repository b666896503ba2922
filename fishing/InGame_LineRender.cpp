/*
 * Draws the line as a list of points: slots 0 to guideCount - 1 follow the rod's guides, and the
 * slots after them hold one end point or, in Casting, a sampled catenary. Init binds the guides
 * and the renderer, InitLineInfo rearms the phases for a cast, and FrameStep then drives both.
 * Three flags and wireCatenary carry the flight from one phase to the next until the timed call
 * reaches the rod.
 */
#include "fishing/InGame_LineRender.h"

#include <cmath>

#include "data/tables/tb_Item.h"
#include "engine/ColorUtility.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/motion/LineRenderer.h"
#include "engine/ui/ViewNode.h"
#include "fishing/RC_InGame_Ui.h"
#include "fishing/RC_Rod.h"

namespace Rivercast {

using engine::Vector3;

InGame_LineRender::InGame_LineRender() { RegisterMethod("InvokeBiteReady", &InGame_LineRender::InvokeBiteReady); }

// Copies settings only. The scene references, the guides and the phase flags start at their
// defaults, so a copy has to go through Init before it can draw a flight.
InGame_LineRender::InGame_LineRender(const InGame_LineRender& other)
    : engine::Component(other), guideCount(other.guideCount), wireCatenary(other.wireCatenary),
      startHexColor(other.startHexColor), endHexColor(other.endHexColor) {}

void InGame_LineRender::Init(RC_InGame_Ui& page, engine::Transform* lineStart, RC_Rod& rod) {
    inGame = &page;
    rod_ = &rod;
    endPosition.reset();
    wireCatenary = 5.0f;
    if (!lineRender) lineRender = GetComponent<engine::LineRenderer>();
    guidePositions.clear();
    for (int i = 1; i <= guideCount; ++i) {
        engine::GameObject* guide = engine::FindChild(rod.gameObject(), "Rod_Line_Dummy_" + std::to_string(i));
        // A guide missing from the model still takes a place as an empty entry, so entry i keeps
        // matching point i and the later guides do not shift.
        guidePositions.emplace_back(guide ? &guide->transform() : nullptr);
    }
    // The curve starts at the last guide; lineStart stands in only when that guide is missing or
    // there are no guides.
    startPosition = !guidePositions.empty() && guidePositions.back() ? guidePositions.back() : engine::Ref<engine::Transform>(lineStart);
    ResetLinePositionCount();
}

void InGame_LineRender::ResetLinePositionCount() {
    // SetEndPosition only raises the point count, so without this reset the points of a finished
    // flight curve would remain after the end point. With 7 guides this gives 8 points.
    if (lineRender) lineRender->SetPositionCount(guideCount + 1);
}

void InGame_LineRender::InitLineInfo() {
    // All three flags must be false for a cast to begin with the arching phase. A leftover
    // isLineStateCurveDown alone would hold the curve still, and the bite-ready call would not
    // come.
    isLineStateCurveDown = false;
    wireCatenary = 5.0f;
    isStartCurveDownLine = false;
    isStartStraightLine = false;
}

void InGame_LineRender::SetColors(int itemIndex) {
    const auto row = tb_Item::Manager.GetItemByIndex(itemIndex);
    if (!row) {
        engine::Log::Warning("InGame_LineRender: no item row " + std::to_string(itemIndex) + " for the line colours");
        return;
    }
    const auto& colors = row->LineColor;
    startHexColor = colors.size() > 0 ? std::string(colors[0]) : std::string();
    endHexColor = colors.size() > 1 ? std::string(colors[1]) : std::string();
    if (!lineRender) return;
    if (auto color = engine::ColorUtility::TryParseHtmlString(startHexColor)) lineRender->startColor = *color;
    if (auto color = engine::ColorUtility::TryParseHtmlString(endHexColor)) lineRender->endColor = *color;
}

void InGame_LineRender::EnableRodLine(bool enable) {
    if (lineRender) lineRender->SetEnabled(enable);
}

void InGame_LineRender::SetUpdateGuidePosition() {
    if (!lineRender) return;
    if (lineRender->positionCount() < guideCount) lineRender->SetPositionCount(guideCount + 1);
    for (int i = 0; i < guideCount && i < static_cast<int>(guidePositions.size()); ++i)
        if (guidePositions[i]) lineRender->SetPosition(i, guidePositions[i]->position());
}

void InGame_LineRender::SetEndPosition(engine::Transform* target) {
    // Null clears the followed end but leaves the point drawn last where it is.
    endPosition = target;
    if (target) SetEndPosition(target->position().x, target->position().y, target->position().z);
}

void InGame_LineRender::SetEndPosition(float x, float y, float z) {
    if (!lineRender) return;
    if (lineRender->positionCount() < guideCount + 1) lineRender->SetPositionCount(guideCount + 1);
    lineRender->SetPosition(guideCount, Vector3(x, y, z));
}

std::vector<Vector3> InGame_LineRender::ComputeLine(Vector3 s, Vector3 e, float a) {
    const Vector3 chord = e - s;
    const float d = chord.magnitude();
    // Counts whole units along the chord: a length of 3.5 gives 4 points, at 0, 1, 2 and 3.5, so
    // the last gap takes up the fraction. Below a length of 1 only the end point is left.
    const int n = static_cast<int>(d + 1.0f);
    std::vector<Vector3> points;
    if (n <= 1) {
        points.push_back(e);
        return points;
    }
    points.resize(static_cast<std::size_t>(n));
    points.front() = s;
    points.back() = e;
    const Vector3 u = d > 0 ? chord / d : Vector3();
    // A zero parameter is the straight chord (the height's limit).
    const float top = a != 0.0f ? a * std::cosh(d / (2.0f * a)) : 0.0f;
    for (int i = 1; i <= n - 2; ++i) {
        // Height above the chord, zero at both ends and largest in the middle. For d = 20 the
        // middle rises 13.8 with a = 5 and 0.17 with a = 300, and sinks 0.63 with a = -80.
        const float lift = a != 0.0f ? top - a * std::cosh((static_cast<float>(i) - d / 2.0f) / a) : 0.0f;
        points[static_cast<std::size_t>(i)] = s + u * static_cast<float>(i) + Vector3(0.0f, lift, 0.0f);
    }
    return points;
}

void InGame_LineRender::UpdateLine(eInGameStatus state) {
    if (state != eInGameStatus::Casting) return;
    const float dt = engine::Time::deltaTime();
    if (isStartCurveDownLine) {
        wireCatenaryTargetValue = -80.0f;
        wireCatenary = engine::Mathf::Lerp(wireCatenary, wireCatenaryTargetValue, dt * 5.0f);
        // Climbs from -3000 toward -80 in about a second. Passing -100 clears the flag, so the
        // timed call is set up once; isLineStateCurveDown stays true and keeps the first phase
        // from starting over.
        if (wireCatenary > -100.0f) {
            isStartCurveDownLine = false;
            Invoke("InvokeBiteReady", engine::Random::Range(1.0f, 1.5f));
        }
    } else if (isStartStraightLine) {
        wireCatenaryTargetValue = 3500.0f;
        wireCatenary = engine::Mathf::Lerp(wireCatenary, wireCatenaryTargetValue, dt * 5.0f);
        if (wireCatenary > 3000.0f) {
            // At 3000 of either sign the line is almost straight, about 0.02 off over 20 units, so
            // the sign can flip from rise to sag without a visible jump.
            wireCatenary = -3000.0f;
            isLineStateCurveDown = true;
            isStartCurveDownLine = true;
            isStartStraightLine = false;
        }
    } else if (!isLineStateCurveDown) {
        wireCatenaryTargetValue = 300.0f;
        wireCatenary = engine::Mathf::Lerp(wireCatenary, wireCatenaryTargetValue, dt / 3.0f);
        // Reached a little over three seconds after starting from 5. The target of 300 lies beyond
        // this threshold because the Lerp slows as it nears its target.
        if (wireCatenary > 200.0f) isStartStraightLine = true;
    }
    // Checked after the phases, so a missing renderer or end stops the drawing but not the timing
    // of the bite-ready call.
    if (!lineRender || !startPosition || !endPosition) return;
    const std::vector<Vector3> curve = ComputeLine(startPosition->position(), endPosition->position(), wireCatenary);
    // The count follows the chord's length, which changes in flight, and is set before the points
    // are written. A chord of 12.4 with 7 guides gives 7 + 13 = 20 points.
    lineRender->SetPositionCount(guideCount + static_cast<int>(curve.size()));
    for (int i = 0; i < guideCount && i < static_cast<int>(guidePositions.size()); ++i)
        if (guidePositions[i]) lineRender->SetPosition(i, guidePositions[i]->position());
    for (std::size_t i = 0; i < curve.size(); ++i) lineRender->SetPosition(guideCount + static_cast<int>(i), curve[i]);
}

void InGame_LineRender::InvokeBiteReady() {
    if (rod_) rod_->InvokeBiteReady(0.0f);
}

void InGame_LineRender::FrameStep(eInGameStatus state) {
    // The guides follow the rod in every state; outside Casting and Bite_ready the end stays where
    // a caller last put it.
    SetUpdateGuidePosition();
    if (state == eInGameStatus::Casting) {
        UpdateLine(state);
    } else if (state == eInGameStatus::Bite_ready && endPosition) {
        SetEndPosition(endPosition.get());
    }
}

} // namespace Rivercast
