#pragma once

namespace engine {

// Something that finishes over several frames (a scene load, an HTTP request,
// a resource read). Step-wise routines can wait on it; the frame loop polls
// isDone() once per frame, after the per-frame update.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    virtual bool isDone() const = 0;
    // 0 to 1; operations without a measurable progress report 0 until done, then 1.
    virtual float progress() const { return isDone() ? 1.0f : 0.0f; }
};

} // namespace engine
