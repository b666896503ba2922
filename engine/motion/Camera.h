#pragma once
// A camera: its view is given by its object's transform (position, rotation),
// its field of view (vertical, degrees) and its aspect (width / height, the
// screen's unless set).
#include <memory>
#include <optional>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ray.h"

namespace engine {

struct RenderTexture;

namespace detail {
// Keeps the list of the cameras alive, in the order made (a clone is made
// when cloned), so that looking for the main camera walks only cameras.
class CameraEntry {
protected:
    CameraEntry();
    CameraEntry(const CameraEntry&);
    CameraEntry& operator=(const CameraEntry&) { return *this; }
    ~CameraEntry();
};
} // namespace detail

class Camera : public Component, private detail::CameraEntry {
public:
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;
    float depth = 0.0f;
    // The colour the screen is cleared to before the camera draws.
    Color backgroundColor{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};
    // Where the camera draws: null for the screen.
    std::shared_ptr<RenderTexture> targetTexture;

    float aspect() const;
    void SetAspect(float a) { aspect_ = a; }
    void ResetAspect() { aspect_.reset(); }

    // Screen pixels (x, y) and the distance in front of the camera (z); z <= 0
    // for points behind it.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // The same in viewport units: (0, 0) bottom left to (1, 1) top right.
    Vector3 WorldToViewportPoint(Vector3 world) const;
    // The world point at viewport (x, y) and distance z in front of the camera.
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    // The ray from the near plane through the screen pixel (x, y) (z is not
    // read): from the camera outwards in perspective, along the view in
    // orthographic.
    Ray ScreenPointToRay(Vector3 screen) const;

    // The enabled camera tagged "MainCamera" (the first made), else null.
    // Fight code asks every frame.
    static Camera* main();

private:
    std::optional<float> aspect_;
};

} // namespace engine
