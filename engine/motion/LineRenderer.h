#pragma once
// A line through a list of points, as state.
#include <stdexcept>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class LineRenderer : public Component {
public:
    Color startColor = Color::white();
    Color endColor = Color::white();
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    bool useWorldSpace = true;
    bool loop = false;

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Grows with points at the origin or drops points from the end.
    void SetPositionCount(int count) { positions_.resize(count < 0 ? 0 : static_cast<std::size_t>(count)); }
    // std::out_of_range outside [0, positionCount).
    void SetPosition(int index, Vector3 p) { positions_.at(Checked(index)) = p; }
    Vector3 GetPosition(int index) const { return positions_.at(Checked(index)); }
    // Sets the count to the number of points given.
    void SetPositions(const std::vector<Vector3>& points) { positions_ = points; }
    const std::vector<Vector3>& positions() const { return positions_; }

private:
    static std::size_t Checked(int index) {
        if (index < 0) throw std::out_of_range("LineRenderer: negative point index");
        return static_cast<std::size_t>(index);
    }
    std::vector<Vector3> positions_;
};

} // namespace engine
