#pragma once
// A school of swimmers roaming inside a sphere around the school's object:
// each member swims towards a waypoint drawn at random inside the roaming
// sphere, at a speed drawn between the settings' bounds, turning towards it
// at most `turnSpeed` degrees a second; it draws a new waypoint when it comes
// within `waypointDistance` of the last one or when the waypoint's time runs
// out. Members closer than `avoidDistance` push each other apart. No member
// leaves the sphere: one that a wide turn carries to the edge slides along
// it until it has turned back in. The
// random draws are engine::Random's (seed it with InitState to repeat a run).
//
// Members are transforms (the school's children); positions are in the world.
// A member whose object is gone is dropped at the next step.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {

class Transform;

class SchoolMotion : public Component {
public:
    struct Settings {
        float spawnRadius = 1.0f;   // a new member starts this close to the centre
        float roamingRadius = 3.0f; // waypoints lie this close to the centre
        Vector3 roamingScale{1.0f, 0.5f, 0.3f}; // the sphere squeezed per axis (a tank is wide and flat)
        float minSpeed = 0.4f;
        float maxSpeed = 1.2f;
        float turnSpeed = 120.0f;        // degrees a second
        float waypointDistance = 0.3f;   // close enough to take the next waypoint
        float minWaypointTime = 2.0f;    // seconds a waypoint is followed at least...
        float maxWaypointTime = 6.0f;    // ...and at most
        float avoidDistance = 0.5f;      // members this close push each other apart
        float pushSpeed = 0.5f;          // how fast they part
    };

    Settings settings;

    // Adds a member at a random point of the spawn sphere, facing a first
    // waypoint.
    void AddMember(Transform& member);
    void RemoveMember(const Transform& member);
    void ClearMembers() { members_.clear(); }
    std::size_t memberCount() const { return members_.size(); }

    // One step of `dt` seconds for every member (Update runs it with the
    // frame time).
    void Step(float dt);
    void Update() override;

    // Where the member is heading (for tests); zero for a stranger.
    Vector3 WaypointOf(const Transform& member) const;
    // The roaming sphere's test: whether a world point lies inside it.
    bool InRoamingArea(Vector3 world) const;

private:
    struct Member {
        Ref<Transform> transform;
        Vector3 waypoint;
        float speed = 0.0f;
        float timeLeft = 0.0f;
    };
    Vector3 RandomPointIn(float radius) const;
    void NewWaypoint(Member& member) const;
    Vector3 KeepInside(Vector3 world) const;

    std::vector<Member> members_;
};

} // namespace engine
