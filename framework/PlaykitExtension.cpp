/*
 * Implements the helpers that stay out of the header: the shared random generator, colour text,
 * moves of one local coordinate, re-parenting, canvas size and pointer triggers. The transform
 * setters change the object they are given and return the same reference, so calls can be chained.
 * The generator is the one piece of state kept between calls, and Shuffle in the header draws from
 * it.
 */
#include "framework/PlaykitExtension.h"

#include "engine/Statics.h"
#include "framework/NetFormat.h"

namespace Skerry {

std::mt19937& PlaykitExtension::rng() {
    static std::mt19937 generator{std::random_device{}()};
    // The comma expression yields true whatever Register does, so a static bool can make the
    // registration run once, on first use. The callback reseeds the same object, which keeps
    // references handed out earlier valid.
    static const bool registered =
        (engine::Statics::Register([] { generator.seed(std::random_device{}()); }), true);
    (void)registered;
    return generator;
}

std::string PlaykitExtension::ToRGBHex(engine::Color c) {
    // ToByte clamps and then truncates: 0.5 gives 127, written as 7F.
    return sys::Format("#{0:X2}{1:X2}{2:X2}", ToByte(c.r), ToByte(c.g), ToByte(c.b));
}

namespace {

// The member pointer selects the coordinate; the whole position is read and written back so the
// other two keep their values.
engine::Transform& SetLocalCoordinate(engine::Transform& t, float engine::Vector3::*coordinate, float value) {
    engine::Vector3 p = t.localPosition();
    p.*coordinate = value;
    t.SetLocalPosition(p);
    return t;
}

} // namespace

engine::Transform& PlaykitExtension::SetLocalPositionX(engine::Transform& t, float x) {
    return SetLocalCoordinate(t, &engine::Vector3::x, x);
}

engine::RectTransform& PlaykitExtension::SetLocalPositionX(engine::RectTransform& t, float x) {
    SetLocalPositionX(t.transform(), x);
    return t;
}

engine::Transform& PlaykitExtension::SetLocalPositionY(engine::Transform& t, float y) {
    return SetLocalCoordinate(t, &engine::Vector3::y, y);
}

engine::Transform& PlaykitExtension::SetLocalPositionZ(engine::Transform& t, float z) {
    return SetLocalCoordinate(t, &engine::Vector3::z, z);
}

engine::Transform& PlaykitExtension::SetParentLocalReset(engine::Transform& t, engine::Transform* parent) {
    // The parent is set first, so the values below are relative to the new parent.
    t.SetParent(parent, false);
    t.SetLocalPosition(engine::Vector3::zero());
    t.SetLocalRotation(engine::Quaternion::identity());
    t.SetLocalScale(engine::Vector3::one());
    return t;
}

engine::Vector2 PlaykitExtension::GetCanvasSize(const engine::RectTransform& t) {
    engine::Canvas* canvas = GetCanvas(t);
    if (!canvas) return {};
    const auto* rect = canvas->GetComponent<engine::RectTransform>();
    if (!rect) return {};
    const engine::Rect r = rect->rect();
    return {r.width, r.height};
}

void PlaykitExtension::AddTrigger(engine::EventTrigger& trigger, engine::EventTriggerType type,
                                  std::function<void(engine::PointerEventData&)> callback) {
    trigger.AddListener(type, std::move(callback));
}

} // namespace Skerry
