/*
 * Steers a group of transforms between random waypoints in an ellipsoid around the school's
 * object. Step does the work: it renews a member's waypoint if needed, turns it within the turn
 * limit, moves it along its new facing, pushes it from close neighbours and finally clamps it to
 * the ellipsoid. Members are updated in list order, so later ones see the new positions of earlier
 * ones.
 */
#include "engine/motion/SchoolMotion.h"

#include <algorithm>
#include <cmath>

#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/motion/LookRotation.h"

namespace engine {

Vector3 SchoolMotion::RandomPointIn(float radius) const {
    // A uniform point of the unit ball by rejection, then squeezed.
    Vector3 p;
    for (int tries = 0; tries < 16; ++tries) {
        p = Vector3(Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f));
        if (Vector3::Dot(p, p) <= 1.0f) break;
    }
    // Reached with p still outside only if all 16 draws missed the ball; the last draw is then
    // pulled onto its surface.
    if (Vector3::Dot(p, p) > 1.0f) p = p.normalized();
    return transform().position() + Vector3::Scale(p, settings.roamingScale) * radius;
}

bool SchoolMotion::InRoamingArea(Vector3 world) const {
    const Vector3 d = world - transform().position();
    const Vector3 s = settings.roamingScale * settings.roamingRadius;
    // Offset as a fraction of the axis radius. On an axis without extent only an offset of exactly
    // 0 fits; 2 puts the point outside whatever the other axes give.
    const auto axis = [](float v, float r) { return r > 0.0f ? v / r : (v == 0.0f ? 0.0f : 2.0f); };
    const Vector3 n(axis(d.x, s.x), axis(d.y, s.y), axis(d.z, s.z));
    // The small margin keeps a waypoint on the very edge from failing through rounding and being
    // redrawn.
    return Vector3::Dot(n, n) <= 1.0001f;
}

Vector3 SchoolMotion::KeepInside(Vector3 world) const {
    // A turn too wide for the sphere's edge would carry the member out: it
    // slides along the edge instead until it has turned back in.
    const Vector3 centre = transform().position();
    const Vector3 d = world - centre;
    const Vector3 s = settings.roamingScale * settings.roamingRadius;
    // A flat axis would divide by zero below, so the member is held at the centre.
    if (s.x <= 0.0f || s.y <= 0.0f || s.z <= 0.0f) return centre;
    const Vector3 n(d.x / s.x, d.y / s.y, d.z / s.z);
    const float m2 = Vector3::Dot(n, n);
    if (m2 <= 1.0f) return world;
    const float k = 1.0f / std::sqrt(m2);
    // Scales the offset back along its own line to the edge. With the default settings the x
    // radius is 3, so an offset of (6, 0, 0) gives m2 = 4, k = 0.5 and ends at (3, 0, 0).
    return centre + d * k;
}

void SchoolMotion::NewWaypoint(Member& member) const {
    member.waypoint = RandomPointIn(settings.roamingRadius);
    member.speed = Random::Range(std::min(settings.minSpeed, settings.maxSpeed), std::max(settings.minSpeed, settings.maxSpeed));
    member.timeLeft = Random::Range(std::min(settings.minWaypointTime, settings.maxWaypointTime),
                                    std::max(settings.minWaypointTime, settings.maxWaypointTime));
}

void SchoolMotion::AddMember(Transform& member) {
    // Adding a member twice restarts it instead of listing it twice.
    RemoveMember(member);
    Member m;
    m.transform = &member;
    member.SetPosition(RandomPointIn(std::min(settings.spawnRadius, settings.roamingRadius)));
    NewWaypoint(m);
    member.SetRotation(LookRotation(m.waypoint - member.position()));
    members_.push_back(m);
}

void SchoolMotion::RemoveMember(const Transform& member) {
    std::erase_if(members_, [&](const Member& m) { return m.transform.get() == &member; });
}

Vector3 SchoolMotion::WaypointOf(const Transform& member) const {
    for (const Member& m : members_)
        if (m.transform.get() == &member) return m.waypoint;
    return Vector3::zero();
}

void SchoolMotion::Update() { Step(Time::deltaTime()); }

void SchoolMotion::Step(float dt) {
    // Must come before the loop, which dereferences every member's transform, including those of
    // the neighbours.
    std::erase_if(members_, [](const Member& m) { return !m.transform; });
    if (dt <= 0.0f) return;
    const float avoid2 = settings.avoidDistance * settings.avoidDistance;
    const float maxTurn = settings.turnSpeed * dt;
    for (std::size_t i = 0; i < members_.size(); ++i) {
        Member& m = members_[i];
        Transform& t = *m.transform;
        Vector3 position = t.position();

        m.timeLeft -= dt;
        // Waypoints are stored in world space, so one can fall outside when the school's object
        // moves or the roaming settings shrink.
        if (m.timeLeft <= 0.0f || Vector3::Distance(position, m.waypoint) <= settings.waypointDistance ||
            !InRoamingArea(m.waypoint))
            NewWaypoint(m);

        // Turn towards the waypoint, no faster than the turn speed.
        const Quaternion wanted = LookRotation(m.waypoint - position);
        const Quaternion current = t.rotation();
        const float angle = Quaternion::Angle(current, wanted);
        // Slerp takes the share of the angle allowed this step: at 120 degrees a second and dt =
        // 0.1 the limit is 12, so a 48 degree turn is done by a quarter. A zero angle never
        // reaches the division.
        const Quaternion turned =
            angle <= maxTurn || angle <= 0.0f ? wanted : Quaternion::Slerp(current, wanted, maxTurn / angle);
        t.SetRotation(turned);
        position = position + (turned * Vector3::forward()) * (m.speed * dt);

        // Part from the members that came too close.
        if (avoid2 > 0.0f) {
            Vector3 push = Vector3::zero();
            for (std::size_t j = 0; j < members_.size(); ++j) {
                if (j == i) continue;
                const Vector3 d = position - members_[j].transform->position();
                const float d2 = Vector3::Dot(d, d);
                if (d2 >= avoid2) continue;
                // Each neighbour adds a unit vector, so only its direction counts, not how close
                // it is.
                if (d2 > 1e-8f) push = push + d * (1.0f / std::sqrt(d2));
                else push = push + Vector3(i < j ? -1.0f : 1.0f, 0.0f, 0.0f);
            }
            if (push.x != 0.0f || push.y != 0.0f || push.z != 0.0f)
                position = position + push.normalized() * (settings.pushSpeed * dt);
        }
        // Clamped last, since both the swim and the push can carry the member over the edge.
        t.SetPosition(KeepInside(position));
    }
}

} // namespace engine
