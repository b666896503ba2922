#pragma once
// A curve of keys (time, value, in and out slopes) evaluated by cubic Hermite
// pieces between neighbouring keys; before the first key it holds the first
// value, after the last the last value. An empty curve reads 0.
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
    Keyframe() = default;
    Keyframe(float t, float v, float in = 0.0f, float out = 0.0f) : time(t), value(v), inTangent(in), outTangent(out) {}
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);

    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }

    // Adds a key with flat slopes, kept in time order; a key already at that
    // time is left alone and -1 returned, else the new key's index.
    int AddKey(float time, float value);
    int AddKey(const Keyframe& key);

    float Evaluate(float time) const;

private:
    std::vector<Keyframe> keys_;
};

} // namespace engine
