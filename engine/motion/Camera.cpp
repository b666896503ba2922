/*
 * Converts points between world, screen and viewport space, and finds the main camera.
 * WorldToViewportPoint rescales the result of WorldToScreenPoint, and ScreenPointToRay builds on
 * ViewportToWorldPoint, so a change to the projection in one direction must be matched in the
 * other. The camera list is kept up to date by CameraEntry's constructors and destructor and read
 * by main.
 */
#include "engine/motion/Camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace engine {

namespace {
// Never destroyed: cameras of static objects may outlive any static list.
std::vector<detail::CameraEntry*>& AllCameras() {
    static auto* cameras = new std::vector<detail::CameraEntry*>;
    return *cameras;
}
} // namespace

namespace detail {
CameraEntry::CameraEntry() { AllCameras().push_back(this); }
// A clone adds its own address here; a defaulted copy constructor would leave it out of the list.
CameraEntry::CameraEntry(const CameraEntry&) { AllCameras().push_back(this); }
CameraEntry::~CameraEntry() { std::erase(AllCameras(), this); }
} // namespace detail

float Camera::aspect() const {
    if (aspect_) return *aspect_;
    const float h = static_cast<float>(Device::screenHeight());
    return h > 0 ? static_cast<float>(Device::screenWidth()) / h : 1.0f;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 local = Quaternion::Inverse(transform().rotation()) * (world - transform().position());
    const float w = static_cast<float>(Device::screenWidth());
    const float h = static_cast<float>(Device::screenHeight());
    float nx, ny;
    if (orthographic) {
        nx = local.x / (orthographicSize * aspect());
        ny = local.y / orthographicSize;
    } else {
        // The perspective divide needs a positive z: at 0 it would divide by zero, and behind the
        // camera it would mirror the point.
        if (local.z <= 0) return {0, 0, local.z};
        const float f = 1.0f / std::tan(fieldOfView * Mathf::Deg2Rad / 2.0f);
        nx = local.x * f / aspect() / local.z;
        ny = local.y * f / local.z;
    }
    // Maps -1..1 to pixels: nx = 0.5 on a screen 1000 wide gives 1.5 / 2 * 1000 = 750.
    return {(nx + 1.0f) / 2.0f * w, (ny + 1.0f) / 2.0f * h, local.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 screen = WorldToScreenPoint(world);
    const float w = static_cast<float>(Device::screenWidth());
    const float h = static_cast<float>(Device::screenHeight());
    return {w > 0 ? screen.x / w : 0.0f, h > 0 ? screen.y / h : 0.0f, screen.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const float nx = viewport.x * 2.0f - 1.0f;
    const float ny = viewport.y * 2.0f - 1.0f;
    Vector3 local;
    if (orthographic) {
        local = {nx * orthographicSize * aspect(), ny * orthographicSize, viewport.z};
    } else {
        const float f = 1.0f / std::tan(fieldOfView * Mathf::Deg2Rad / 2.0f);
        local = {nx * viewport.z * aspect() / f, ny * viewport.z / f, viewport.z};
    }
    return transform().position() + transform().rotation() * local;
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    const float w = static_cast<float>(Device::screenWidth());
    const float h = static_cast<float>(Device::screenHeight());
    const float vx = w > 0 ? screen.x / w : 0.0f;
    const float vy = h > 0 ? screen.y / h : 0.0f;
    const Vector3 nearPoint = ViewportToWorldPoint({vx, vy, nearClipPlane});
    if (orthographic) return Ray(nearPoint, transform().rotation() * Vector3{0.0f, 0.0f, 1.0f});
    // The direction is the offset from the camera to the near point, so nearClipPlane must not be
    // 0 in perspective.
    return Ray(nearPoint, nearPoint - transform().position());
}

Camera* Camera::main() {
    for (detail::CameraEntry* entry : AllCameras()) {
        // The cast holds only while each entry is the base part of a Camera, so no other class may
        // derive from CameraEntry.
        auto* c = static_cast<Camera*>(entry);
        if (detail::World::Findable(*c, false) && c->enabled() && c->CompareTag("MainCamera"))
            return c;
    }
    return nullptr;
}

} // namespace engine
