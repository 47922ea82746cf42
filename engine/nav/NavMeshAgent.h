#pragma once
// An agent that walks its object along the navigation mesh.
//
// Movement, each Update with the scaled frame time: the path is a corridor of polygons found when
// the destination is set (synchronously: PathPending() is true only while a new destination waits
// for the agent to leave an off-mesh link). The agent steers at the next corner of the string-pulled
// path, its velocity turning towards the desired velocity by at most `acceleration` per second,
// capped at `speed`; with autoBraking it slows so as to stop at `stoppingDistance` before the end
// (without, it stops there at once). It moves along the mesh surface (it slides along walls, never
// leaves the mesh), writes the object's position (mesh point + baseOffset up) when updatePosition,
// and turns its yaw towards the velocity at `angularSpeed` when updateRotation. Agents do not avoid
// each other; obstacleAvoidanceType is kept for game code only.
//
// Off-mesh links: on reaching the start of a link on its path the agent is on the link. With
// autoTraverseOffMeshLink it crosses in a straight line at `speed` and goes on; without, it waits
// there (velocity zero, its object left alone, so game code may move it) until CompleteOffMeshLink
// puts it at the link's end.
//
// An object moved by other code while updatePosition is on (and not on a link) is taken where it
// is: the agent re-snaps to the mesh and re-plans to its destination. When the usable polygons
// change (tiles rebuilt under a carving obstacle, a link switched, a new mesh), a path that crosses
// a polygon no longer usable is planned again (with autoRepath) or cut short before it; with
// autoRepath a partial path is planned again too, so that an agent waiting at a closed door goes
// on when it opens.
//
// radius and height are kept for game code: the mesh is built for NavMeshBuildSettings' agent.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshPath.h"
#include "engine/nav/OffMeshLink.h"

namespace engine {

enum class ObstacleAvoidanceType {
    NoObstacleAvoidance = 0,
    LowQualityObstacleAvoidance = 1,
    MedQualityObstacleAvoidance = 2,
    GoodQualityObstacleAvoidance = 3,
    HighQualityObstacleAvoidance = 4,
};

class NavMeshAgent : public Component {
public:
    NavMeshAgent();
    ~NavMeshAgent() override;

    // ----- Level data (read each update; the setters below are the same fields) -----
    float m_Speed = 3.5f;            // m/s, >= 0
    float m_Acceleration = 8.f;      // m/s², > 0
    float m_AngularSpeed = 120.f;    // degrees/s
    float m_StoppingDistance = 0.f;  // metres before the end where the agent stops
    bool m_AutoBraking = true;
    bool m_AutoRepath = true;
    bool m_AutoTraverseOffMeshLink = true;
    bool m_UpdatePosition = true;
    bool m_UpdateRotation = true;
    ObstacleAvoidanceType m_ObstacleAvoidanceType = ObstacleAvoidanceType::HighQualityObstacleAvoidance;
    int m_AreaMask = NavMesh::AllAreas;
    float m_Radius = 0.5f;     // metres
    float m_Height = 2.f;      // metres
    float m_BaseOffset = 0.f;  // metres from the mesh surface up to the object's position

    float Speed() const { return m_Speed; }
    void SetSpeed(float speed) { m_Speed = speed; }
    float Acceleration() const { return m_Acceleration; }
    void SetAcceleration(float acceleration) { m_Acceleration = acceleration; }
    float AngularSpeed() const { return m_AngularSpeed; }
    void SetAngularSpeed(float degreesPerSecond) { m_AngularSpeed = degreesPerSecond; }
    float StoppingDistance() const { return m_StoppingDistance; }
    void SetStoppingDistance(float distance) { m_StoppingDistance = distance; }
    bool AutoBraking() const { return m_AutoBraking; }
    void SetAutoBraking(bool on) { m_AutoBraking = on; }
    bool AutoRepath() const { return m_AutoRepath; }
    void SetAutoRepath(bool on) { m_AutoRepath = on; }
    bool AutoTraverseOffMeshLink() const { return m_AutoTraverseOffMeshLink; }
    void SetAutoTraverseOffMeshLink(bool on) { m_AutoTraverseOffMeshLink = on; }
    bool UpdatePosition() const { return m_UpdatePosition; }
    // Turning it on moves the object to the agent's position at the next update.
    void SetUpdatePosition(bool on) { m_UpdatePosition = on; }
    bool UpdateRotation() const { return m_UpdateRotation; }
    void SetUpdateRotation(bool on) { m_UpdateRotation = on; }
    ObstacleAvoidanceType ObstacleAvoidance() const { return m_ObstacleAvoidanceType; }
    void SetObstacleAvoidance(ObstacleAvoidanceType type) { m_ObstacleAvoidanceType = type; }
    int AreaMask() const { return m_AreaMask; }
    void SetAreaMask(int mask) { m_AreaMask = mask; }
    float Radius() const { return m_Radius; }
    void SetRadius(float radius) { m_Radius = radius; }
    float Height() const { return m_Height; }
    void SetHeight(float height) { m_Height = height; }
    float BaseOffset() const { return m_BaseOffset; }
    void SetBaseOffset(float offset) { m_BaseOffset = offset; }

    // ----- Path -----
    // Plans a path to the mesh point nearest `target` (within 2 m across, 3 m up or down). False
    // when the agent is not on the mesh or the target is not near it; a partial path is accepted.
    bool SetDestination(Vector3 target);
    // The snapped destination (the requested one while pending).
    Vector3 Destination() const;
    bool PathPending() const;
    bool HasPath() const;
    NavMeshPathStatus PathStatus() const;
    // Along the path's corners from the agent to the end, metres; Infinity without a path.
    float RemainingDistance() const;
    // The current path: corners from the agent's position to the end (links included).
    const NavMeshPath& Path() const;
    // A path from the agent to `target` with its area mask, without following it.
    bool CalculatePath(Vector3 target, NavMeshPath& path) const;
    // The point `distance` metres along the current path (the agent's position for <= 0, the end
    // beyond the end).
    Vector3 PointAlongPath(float distance) const;
    // Walks the path up to maxDistance; hit.position is where it stopped, hit.mask that point's
    // area. True when it stopped early: at a part whose area is not in areaMask or at the end.
    bool SamplePathPosition(int areaMask, float maxDistance, NavMeshHit& hit) const;
    // Forgets the path; the agent brakes to a stop.
    void ResetPath();

    // ----- Motion -----
    // Horizontal velocity, m/s. Setting it replaces the current velocity (steering goes on from it).
    Vector3 Velocity() const;
    void SetVelocity(Vector3 velocity);
    // What steering wants this frame.
    Vector3 DesiredVelocity() const;
    // The corner being steered at (the agent's position without a path).
    Vector3 SteeringTarget() const;
    bool IsStopped() const;
    // Stopped agents brake to a stop and keep their path.
    void SetIsStopped(bool stopped);
    void Stop() { SetIsStopped(true); }
    void Resume() { SetIsStopped(false); }
    // Moves to the mesh point nearest `position` (within 1 m across, 2 m up or down), leaving any
    // link; the path to the destination is planned again. False (nothing changes) when no mesh
    // point is near.
    bool Warp(Vector3 position);
    // Moves by `offset` along the mesh surface (sliding along walls); the path goes on from there.
    void Move(Vector3 offset);
    // The agent's simulated position (mesh point + baseOffset up), which the object follows when
    // updatePosition is on.
    Vector3 NextPosition() const;
    // Moves the simulated position towards `position` along the surface.
    void SetNextPosition(Vector3 position);
    bool IsOnNavMesh() const;
    // Mesh queries from the agent's position with its area mask.
    bool Raycast(Vector3 target, NavMeshHit& hit) const;
    bool FindClosestEdge(NavMeshHit& hit) const;

    // ----- Off-mesh links -----
    bool IsOnOffMeshLink() const;
    OffMeshLinkData CurrentOffMeshLinkData() const;
    // Puts the agent at the end of its link and goes on along the path. Nothing when not on a link.
    void CompleteOffMeshLink();

    // ----- Entry points -----
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    struct State;

private:
    std::unique_ptr<State> m_state;
};

}  // namespace engine
