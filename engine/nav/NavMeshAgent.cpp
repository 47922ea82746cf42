/*
 * Moves an object over the navigation mesh along a planned corridor of polygons. Update first
 * follows a changed mesh (Current), then an object moved by other code (SyncFromObject), then
 * changed polygons (Revalidate); only then does it steer or cross a link, write the position to
 * the Transform and turn the object. Update and the public methods share one State, which they
 * change mostly through a short-lived AgentOps. The agent's own position on the mesh leads, and
 * the object follows it, raised by m_BaseOffset. Corner lists are built on demand, when Path finds
 * the cached one marked dirty.
 */
#include "engine/nav/NavMeshAgent.h"

#include <DetourPathCorridor.h>

#include <cmath>
#include <optional>

#include "engine/core/ComponentType.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/EnumType.h"
#include "engine/math/Quaternion.h"
#include "engine/nav/NavMeshDataImpl.h"

namespace engine {

namespace {

// The strings stand apart from the C++ identifiers: renaming an enumerator here does not rename
// its registered value.
const EnumType<ObstacleAvoidanceType> s_avoidance(
    "ObstacleAvoidanceType",
    {{"NoObstacleAvoidance", ObstacleAvoidanceType::NoObstacleAvoidance},
     {"LowQualityObstacleAvoidance", ObstacleAvoidanceType::LowQualityObstacleAvoidance},
     {"MedQualityObstacleAvoidance", ObstacleAvoidanceType::MedQualityObstacleAvoidance},
     {"GoodQualityObstacleAvoidance", ObstacleAvoidanceType::GoodQualityObstacleAvoidance},
     {"HighQualityObstacleAvoidance", ObstacleAvoidanceType::HighQualityObstacleAvoidance}});

// Built during static initialization; nothing below reads the object, it exists for the
// registration done while it is constructed.
const auto s_type = ComponentType<NavMeshAgent>("NavMeshAgent")
                        .Field("m_Speed", &NavMeshAgent::m_Speed)
                        .Field("m_Acceleration", &NavMeshAgent::m_Acceleration)
                        .Field("m_AngularSpeed", &NavMeshAgent::m_AngularSpeed)
                        .Field("m_StoppingDistance", &NavMeshAgent::m_StoppingDistance)
                        .Field("m_AutoBraking", &NavMeshAgent::m_AutoBraking)
                        .Field("m_AutoRepath", &NavMeshAgent::m_AutoRepath)
                        .Field("m_AutoTraverseOffMeshLink", &NavMeshAgent::m_AutoTraverseOffMeshLink)
                        .Field("m_UpdatePosition", &NavMeshAgent::m_UpdatePosition)
                        .Field("m_UpdateRotation", &NavMeshAgent::m_UpdateRotation)
                        .Field("m_ObstacleAvoidanceType", &NavMeshAgent::m_ObstacleAvoidanceType)
                        .Field("m_AreaMask", &NavMeshAgent::m_AreaMask)
                        .Field("m_Radius", &NavMeshAgent::m_Radius)
                        .Field("m_Height", &NavMeshAgent::m_Height)
                        .Field("m_BaseOffset", &NavMeshAgent::m_BaseOffset)
                        .Method("Stop", &NavMeshAgent::Stop)
                        .Method("Resume", &NavMeshAgent::Resume)
                        .Method("ResetPath", &NavMeshAgent::ResetPath)
                        .Method("CompleteOffMeshLink", &NavMeshAgent::CompleteOffMeshLink)
                        .Method("SetDestination", &NavMeshAgent::SetDestination);

// Steering looks this many corners ahead. When the end or a link lies beyond the eighth corner,
// the last corner found carries neither flag and the agent keeps full speed, so braking starts
// only once that point is within the window.
constexpr int kSteerCorners = 8;
constexpr float kArriveEpsilon = 1e-3f;   // metres: closer than this to the stop point is there
constexpr float kLinkTrigger = 0.1f;      // metres from a link's start at which the agent takes it
// Compared with a squared length: 1e-6 m² is a shift of 1 mm.
constexpr float kMovedEpsilonSq = 1e-6f;  // m²: the object moved by other code
// Compared with a squared speed: 1e-4 is 0.01 m/s.
constexpr float kTurnMinSpeedSq = 1e-4f;  // (m/s)²: slower than this, the agent does not turn

// Speeds and headings are handled as seen from above; during normal walking the height comes back
// from the mesh when the corridor moves.
Vector3 Flat(Vector3 v) {
    return {v.x, 0.f, v.z};
}

}  // namespace

// While the agent walks, the corridor's position and `position` agree. During a link they part:
// the corridor already sits at the far end, while `position` is still at the start or on its way
// across.
struct NavMeshAgent::State {
    dtPathCorridor corridor;
    int buildId = -1;           // mesh the agent is placed on
    unsigned stateVersion = 0;  // usable polygons its path was checked against
    // The mask the path was last checked against; Revalidate compares it with m_AreaMask, so a
    // mask changed by game code is noticed on the next Update.
    int checkedMask = NavMesh::AllAreas;
    bool placed = false;
    Vector3 position;  // on the mesh
    // Compared with the object's position to detect moves by other code, so whatever sets the
    // object's position for the agent must record it here too.
    Vector3 written;   // last position written to the object
    bool hasWritten = false;
    bool wroteLastUpdate = true;  // updatePosition was on at the last update

    bool hasPath = false;
    bool pending = false;  // a destination waits for the end of a link
    Vector3 requested;     // as given
    Vector3 destination;   // the end of the path
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
    bool stopped = false;

    Vector3 velocity, desired, steering;

    // Set by StartLink and cleared by FinishLink; placing the agent anew, a mesh change, enabling
    // and disabling end a crossing as well.
    bool onLink = false;
    dtPolyRef linkRef = 0;
    int linkIndex = -1;  // into the mesh's links
    Vector3 linkStart, linkEnd;

    // Must be set whenever the position, the corridor or the status changes, or Path keeps
    // returning the old corners. Mutable together with `path` because the const getters refresh
    // the cache.
    mutable bool pathDirty = true;
    mutable NavMeshPath path;

    // The latest nearest-polygon search of Place, with what it was run on: the search reads only
    // the mesh's polygons and flags (a new mesh changes the build id, rebuilt tiles and switched
    // links the state version), the area mask and the point, so the same inputs, to the bit, give
    // the same answer. An agent standing where it stood is not searched for again.
    struct NearestSearch {
        bool valid = false;
        // Only compared, not dereferenced, so a pointer to a mesh that has gone does no harm here.
        const NavMeshData::Impl* mesh = nullptr;
        int buildId = -1;
        unsigned stateVersion = 0;
        int areaMask = 0;
        // The raw bits of the coordinates. Comparing bits makes 0 and -0 differ, which costs one
        // extra search at most, and lets a NaN match itself.
        uint32_t point[3] = {};
        // 0 when the search found nothing. That answer is kept too, so an agent standing off the
        // mesh does not search again on every update.
        dtPolyRef ref = 0;
        float nearest[3] = {};
    };
    NearestSearch lastNearest;

    State() {
        // The corridor has no polygon buffer until init has run, and reset and setCorridor write
        // into that buffer. The size matches the arrays Plan fills.
        corridor.init(navinternal::kMaxPathPolys);
        path.MutableCorners().reserve(32);
    }
};

NavMeshAgent::NavMeshAgent() : m_state(std::make_unique<State>()) {}
// Defaulted here because the unique_ptr needs the complete State to delete it.
NavMeshAgent::~NavMeshAgent() = default;

namespace {

// Helpers that need the agent's fields; kept out of the header.
struct AgentOps {
    // Holds references only and is made anew for each call; it must not outlive the agent.
    AgentOps(NavMeshAgent& owner, NavMeshAgent::State& state) : agent(owner), st(state) {}

    NavMeshAgent& agent;
    NavMeshAgent::State& st;
    // One filter for the queries of one call (placing, planning, steering): the area costs do not
    // change meanwhile, and it is made again if the area mask does.
    std::optional<dtQueryFilter> madeFilter;
    int filterMask = 0;

    // The reference stays good until a call with a changed area mask, which rebuilds the filter in
    // place.
    const dtQueryFilter& Filter() {
        if (!madeFilter || filterMask != agent.m_AreaMask) {
            madeFilter.emplace();
            navinternal::MakeFilter(agent.m_AreaMask, *madeFilter);
            filterMask = agent.m_AreaMask;
        }
        return *madeFilter;
    }

    // The point on the ground under the object: its position lowered by m_BaseOffset. Write does
    // the reverse.
    Vector3 Foot() const { return agent.GetTransform().Position() - Vector3::Up() * agent.m_BaseOffset; }

    // Snaps the agent to the polygon nearest to `foot`. On failure the agent's placement stays
    // untouched, so callers can carry on from the old position. On success the corridor shrinks to
    // that one polygon while hasPath keeps its value, so a caller that had a path must plan again
    // or drop it.
    bool Place(NavMeshData::Impl& mesh, Vector3 foot) {
        float p[3], nearest[3];
        navinternal::ToArray(foot, p);
        dtPolyRef ref = 0;
        NavMeshAgent::State::NearestSearch& last = st.lastNearest;
        const uint32_t bits[3] = {std::bit_cast<uint32_t>(p[0]), std::bit_cast<uint32_t>(p[1]),
                                  std::bit_cast<uint32_t>(p[2])};
        // The search is repeated unless the mesh, its version, the mask and the point all match
        // the last one.
        if (last.valid && last.mesh == &mesh && last.buildId == NavMesh::BuildId() &&
            last.stateVersion == NavMesh::StateVersion() && last.areaMask == agent.m_AreaMask &&
            std::equal(bits, bits + 3, last.point)) {
            ref = last.ref;
            std::copy(last.nearest, last.nearest + 3, nearest);
        } else {
            navinternal::FindNearestPoly(mesh, Filter(), p, navinternal::kQueryExtents, &ref, nearest);
            last.valid = true;
            last.mesh = &mesh;
            last.buildId = NavMesh::BuildId();
            last.stateVersion = NavMesh::StateVersion();
            last.areaMask = agent.m_AreaMask;
            std::copy(bits, bits + 3, last.point);
            last.ref = ref;
            std::copy(nearest, nearest + 3, last.nearest);
        }
        if (ref == 0) return false;
        // Position and corridor are set together from the snapped point, not from `foot`, which
        // may lie off the surface.
        st.corridor.reset(ref, nearest);
        st.position = navinternal::ToVector(nearest);
        st.placed = true;
        st.onLink = false;
        st.pathDirty = true;
        return true;
    }

    // Plans from the agent's position; on failure the current path stays.
    bool Plan(NavMeshData::Impl& mesh, Vector3 target) {
        const dtQueryFilter& filter = Filter();
        float from[3], to[3], start[3], end[3];
        navinternal::ToArray(st.position, from);
        navinternal::ToArray(target, to);
        dtPolyRef polys[navinternal::kMaxPathPolys];
        int count = 0;
        const NavMeshPathStatus status =
            navinternal::FindPolyPath(mesh, filter, from, navinternal::kQueryExtents, to,
                                      navinternal::kDestinationExtents, polys, count, start, end);
        if (status == NavMeshPathStatus::PathInvalid) return false;
        // setCorridor replaces only the target and the polygons; the corridor's position comes
        // from reset, so reset has to run first.
        st.corridor.reset(polys[0], start);
        st.corridor.setCorridor(end, polys, count);
        st.position = navinternal::ToVector(start);
        // The target is kept as given next to the snapped end. Later plans aim at it again, so a
        // partial path can become complete once the mesh allows it.
        st.requested = target;
        st.destination = navinternal::ToVector(end);
        st.status = status;
        st.hasPath = true;
        st.pending = false;
        st.pathDirty = true;
        // The new path was found on the current polygons with the current mask, so Revalidate has
        // nothing to check until one of them changes.
        st.stateVersion = NavMesh::StateVersion();
        st.checkedMask = agent.m_AreaMask;
        return true;
    }

    void DropPath() {
        st.hasPath = false;
        st.pending = false;
        st.status = NavMeshPathStatus::PathInvalid;
        st.pathDirty = true;
        // Shrinks the corridor to the polygon underfoot. On a link it is left alone: FinishLink
        // reads the landing point from it, and with hasPath false the rest is not followed.
        if (st.placed && !st.onLink) st.corridor.reset(st.corridor.getFirstPoly(), st.corridor.getPos());
    }

    // Follows a new mesh (or the first one) and re-places the agent from its object.
    NavMeshData::Impl* Current() {
        // A build id that differs from the stored one means every polygon reference held is stale,
        // so placement, link and path are given up before anything uses them. A stored id of -1,
        // set on enable and disable, is meant to force the same route.
        NavMeshData::Impl* mesh = navinternal::Mesh();
        if (st.buildId != NavMesh::BuildId()) {
            // Read before the flags are cleared below; it decides whether the path is planned
            // again on the new mesh.
            const bool wanted = st.hasPath || st.pending;
            st.buildId = NavMesh::BuildId();
            st.placed = false;
            st.onLink = false;
            st.hasPath = false;
            st.pending = false;
            st.pathDirty = true;
            st.stateVersion = NavMesh::StateVersion();
            if (mesh == nullptr) return nullptr;
            // Once the agent has written to its object, its own position is the better start;
            // before that only the object's place is known.
            if (Place(*mesh, st.hasWritten ? st.position : Foot()) && wanted) Plan(*mesh, st.requested);
        }
        // Also the second chance when the placement above failed, and the retry on later calls for
        // an agent that starts off the mesh.
        if (mesh != nullptr && !st.placed && agent.IsActiveAndEnabled()) Place(*mesh, Foot());
        return mesh;
    }

    void Write() {
        // Recorded before the early return, so that turning position updates off is remembered as
        // well.
        st.wroteLastUpdate = agent.m_UpdatePosition;
        // On a link crossed by hand, game code moves the object and the agent must not overwrite
        // it.
        if (!agent.m_UpdatePosition || (st.onLink && !agent.m_AutoTraverseOffMeshLink)) return;
        const Vector3 p = st.position + Vector3::Up() * agent.m_BaseOffset;
        agent.GetTransform().SetPosition(p);
        st.written = p;
        st.hasWritten = true;
    }

    // Other code moved the object: take it where it is.
    void SyncFromObject(NavMeshData::Impl& mesh) {
        // wroteLastUpdate matters when position updates are switched on again: the object may be
        // far from the agent by then, and that gap must not be taken for a move. The next Write
        // brings the object to the agent instead.
        if (!agent.m_UpdatePosition || !st.wroteLastUpdate || st.onLink || !st.hasWritten) return;
        const Vector3 now = agent.GetTransform().Position();
        if ((now - st.written).SqrMagnitude() <= kMovedEpsilonSq) return;
        const bool wanted = st.hasPath;
        // When no polygon is near the new place, the agent keeps its old one and the Write at the
        // end of Update pulls the object back.
        if (!Place(mesh, now - Vector3::Up() * agent.m_BaseOffset)) return;
        // Without this the same move would be found again on the next update if nothing is written
        // in between.
        st.written = now;
        if (wanted && !Plan(mesh, st.requested)) DropPath();
    }

    // The usable polygons (links switched, tiles rebuilt) or the area mask changed: check the path.
    void Revalidate(NavMeshData::Impl& mesh) {
        const unsigned version = NavMesh::StateVersion();
        if (version == st.stateVersion && agent.m_AreaMask == st.checkedMask) return;
        st.stateVersion = version;
        st.checkedMask = agent.m_AreaMask;
        // Rebuilding a tile makes its old polygon references invalid. This check ignores the
        // filter: the agent may stand on a polygon it may no longer plan through.
        if (!st.onLink && !mesh.mesh->isValidPolyRef(st.corridor.getFirstPoly())) {
            // The tile under the agent was built again.
            const bool wanted = st.hasPath;
            if (!Place(mesh, st.position)) {
                // Makes Current search again, from the object's foot, on a later call.
                st.placed = false;
                return;
            }
            if (wanted && !Plan(mesh, st.requested)) DropPath();
            return;
        }
        if (!st.hasPath) return;
        const dtQueryFilter& filter = Filter();
        const dtPolyRef* path = st.corridor.getPath();
        const int count = st.corridor.getPathCount();
        // Counts the usable polygons from the agent onwards; with the filter, a polygon fails when
        // its tile is gone, when it is switched off or when its area is masked out.
        int valid = 0;
        while (valid < count && mesh.query->isValidPolyRef(path[valid], &filter)) ++valid;
        const bool intact = valid == count;
        // An intact partial path goes on to the steps below, since the change may have opened the
        // way to the requested point.
        if (intact && st.status == NavMeshPathStatus::PathComplete) return;
        if (st.onLink) {
            // Makes PathPending true and RemainingDistance infinite until FinishLink plans from
            // the landing point.
            st.pending = true;  // planned again at the link's end
            return;
        }
        // With no usable polygon at the front there is nothing to keep, so a new plan is tried
        // even without m_AutoRepath.
        if (agent.m_AutoRepath || valid == 0) {
            if (!Plan(mesh, st.requested)) DropPath();
            return;
        }
        if (intact) return;
        // Cut before the first polygon that cannot be used.
        float target[3], end[3];
        // Example: with ten polygons and the seventh unusable, valid is 6. Polygons 0 to 5 are
        // kept, and the path now ends at the point of polygon 5 closest to the old destination.
        navinternal::ToArray(st.destination, target);
        mesh.query->closestPointOnPoly(path[valid - 1], target, end, nullptr);
        dtPolyRef kept[navinternal::kMaxPathPolys];
        // `path` points into the corridor's own buffer, which setCorridor overwrites; hence the
        // copy.
        for (int i = 0; i < valid; ++i) kept[i] = path[i];
        st.corridor.setCorridor(end, kept, valid);
        st.destination = navinternal::ToVector(end);
        st.status = NavMeshPathStatus::PathPartial;
        st.pathDirty = true;
    }

    void StartLink(NavMeshData::Impl& mesh, dtPolyRef linkRef) {
        dtPolyRef refs[2] = {0, 0};
        float start[3], end[3];
        // Drops the polygons up to and including the link from the corridor and moves its position
        // to the link's far end; `start` and `end` receive the two ends in travel direction.
        if (!st.corridor.moveOverOffmeshConnection(linkRef, refs, start, end, mesh.query)) {
            if (!Plan(mesh, st.requested)) DropPath();
            return;
        }
        // Has to come before onLink is set, because Write does nothing during a crossing by hand.
        Write();  // where it stands at the link's start, before it lets go of its object
        st.onLink = true;
        st.linkRef = refs[1];
        const NavMeshData::Impl::PolyState* state = mesh.State(refs[1]);
        st.linkIndex = state != nullptr ? state->link : -1;
        st.linkStart = navinternal::ToVector(start);
        st.linkEnd = navinternal::ToVector(end);
        if (!agent.m_AutoTraverseOffMeshLink) st.velocity = st.desired = Vector3::Zero();
        st.pathDirty = true;
    }

    void FinishLink(NavMeshData::Impl& mesh) {
        // Cleared before Plan and DropPath run, as DropPath treats an agent on a link differently.
        st.onLink = false;
        st.linkRef = 0;
        st.linkIndex = -1;
        // The corridor has waited at the far end since StartLink. The position must be taken over
        // before planning, because Plan starts from it.
        st.position = navinternal::ToVector(st.corridor.getPos());
        st.pathDirty = true;
        if (st.pending && !Plan(mesh, st.requested)) DropPath();
    }

    // Moves in a straight line between the link's ends, height included, without touching the
    // mesh. A crossing by hand waits here until game code calls CompleteOffMeshLink.
    void CrossLink(NavMeshData::Impl& mesh, float dt) {
        st.steering = st.linkEnd;
        if (!agent.m_AutoTraverseOffMeshLink) {
            st.desired = Vector3::Zero();
            return;
        }
        const Vector3 to = st.linkEnd - st.position;
        const float distance = to.Magnitude();
        const float step = Mathf::Max(agent.m_Speed, 0.f) * dt;
        st.velocity = st.desired = distance > 1e-6f ? Flat(to / distance) * agent.m_Speed : Vector3::Zero();
        // Also catches a distance of 0, so the division below has a divisor above zero.
        if (distance <= step) {
            st.position = st.linkEnd;
            FinishLink(mesh);
            return;
        }
        // Example: 2 m to go at 5 m/s with dt 0.02 gives a step of 0.1 m, a twentieth of the way.
        st.position += to * (step / distance);
        st.pathDirty = true;
    }

    // Finds the next corners, derives the desired velocity, changes the real velocity towards it
    // within the acceleration limit and moves the corridor. Without a path, or when stopped, the
    // desired velocity is zero and the agent slows down at m_Acceleration instead of halting at
    // once.
    void Steer(NavMeshData::Impl& mesh, float dt) {
        float corners[kSteerCorners * 3];
        unsigned char flags[kSteerCorners];
        dtPolyRef refs[kSteerCorners];
        int n = 0;
        if (st.hasPath && !st.stopped)
            n = st.corridor.findCorners(corners, flags, refs, kSteerCorners, mesh.query, &Filter());

        const float accel = Mathf::Max(agent.m_Acceleration, 0.f);
        const float speed = Mathf::Max(agent.m_Speed, 0.f);
        // No corner left on a live path means the agent stands on its end.
        bool arrived = st.hasPath && !st.stopped && n == 0;
        bool stopAtCorner = false;  // the next corner is where the agent stops or takes a link
        float stopDistance = 0.f;   // how far before that corner it stops
        st.desired = Vector3::Zero();
        st.steering = st.position;
        if (n > 0) {
            const Vector3 first = navinternal::ToVector(corners);
            st.steering = first;
            // Length along the corners found, not the straight line: braking has to count the
            // bends.
            float distance = Vector3::Distance(st.position, first);
            for (int i = 1; i < n; ++i)
                distance += Vector3::Distance(navinternal::ToVector(&corners[(i - 1) * 3]),
                                              navinternal::ToVector(&corners[i * 3]));
            const unsigned char last = flags[n - 1];
            const bool toLink = (last & DT_STRAIGHTPATH_OFFMESH_CONNECTION) != 0;
            const bool toEnd = !toLink && (last & DT_STRAIGHTPATH_END) != 0;
            float cap = speed;
            if (toEnd) {
                stopDistance = Mathf::Max(agent.m_StoppingDistance, 0.f);
                if (distance <= stopDistance + kArriveEpsilon) {
                    arrived = true;
                } else if (agent.m_AutoBraking) {
                    // The highest speed from which the agent can still stop in time, v =
                    // sqrt(2·a·d). With acceleration 8 and 1 m left before the stop point this
                    // gives 4 m/s.
                    cap = Mathf::Min(cap, Mathf::Sqrt(2.f * accel * (distance - stopDistance)));
                }
            } else if (toLink && !agent.m_AutoTraverseOffMeshLink && agent.m_AutoBraking) {
                // An automatic crossing continues at speed, so only a crossing by hand brakes for
                // the link's start.
                cap = Mathf::Min(cap, Mathf::Sqrt(2.f * accel * distance));
            }
            // With more corners before the end, the next one is merely a bend, and the step need
            // not stop at it.
            stopAtCorner = n == 1 && (toEnd || toLink);
            if (!arrived) st.desired = Flat(first - st.position).Normalized() * cap;
        }
        if (arrived) {
            // The path stays after arrival; hasPath goes only with DropPath, a mesh change,
            // enabling or disabling.
            st.velocity = Vector3::Zero();
            return;
        }

        Vector3 change = st.desired - Flat(st.velocity);
        const float maxChange = accel * dt;
        // Example: acceleration 8 and dt 0.02 allow a change of 0.16 m/s in this update, in
        // whatever direction.
        if (change.Magnitude() > maxChange) change = change.Normalized() * maxChange;
        st.velocity = Flat(st.velocity) + change;
        Vector3 step = st.velocity * dt;
        if (stopAtCorner) {
            const Vector3 toCorner = Flat(st.steering - st.position);
            const float room = Mathf::Max(toCorner.Magnitude() - stopDistance, 0.f);
            // Keeps a long frame from overshooting. With the corner 0.3 m away and a stopping
            // distance of 0.1 m, a step of 0.35 m is cut to 0.2 m and aimed straight at the
            // corner.
            if (step.Magnitude() >= room) step = toCorner.Normalized() * room;
        }
        if (step.SqrMagnitude() > 0.f) {
            float target[3];
            navinternal::ToArray(st.position + step, target);
            // The corridor slides along the surface and may end short of the target at a wall, so
            // the position is read back from it.
            if (st.corridor.movePosition(target, mesh.query, &Filter())) {
                st.position = navinternal::ToVector(st.corridor.getPos());
                st.pathDirty = true;
            }
        }
        // Measured after the move, so a link can start in the update that reaches it. refs[0] is
        // the polygon entered at that corner, which is the link itself.
        if (stopAtCorner && n == 1 && (flags[0] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) != 0 &&
            Flat(st.steering - st.position).Magnitude() <= kLinkTrigger)
            StartLink(mesh, refs[0]);
    }

    void Turn(float dt) {
        if (!agent.m_UpdateRotation || (st.onLink && !agent.m_AutoTraverseOffMeshLink)) return;
        const Vector3 v = Flat(st.velocity);
        // Also keeps a zero vector away from LookRotation.
        if (v.SqrMagnitude() < kTurnMinSpeedSq) return;
        Transform& t = agent.GetTransform();
        const Quaternion target = Quaternion::LookRotation(v.Normalized(), Vector3::Up());
        t.SetRotation(Quaternion::RotateTowards(t.Rotation(), target, agent.m_AngularSpeed * dt));
    }

    // Corners of the current path, each with the area bit of the stretch that starts there.
    void Corners(const NavMeshData::Impl& mesh, std::vector<Vector3>& out, std::vector<int>* areas) const {
        out.clear();
        if (areas) areas->clear();
        if (!st.hasPath) return;
        // The corridor begins at the link's far end, so the agent's own position is put in front
        // for the stretch still to cross.
        if (st.onLink) {
            out.push_back(st.position);
            if (areas) {
                const bool known = st.linkIndex >= 0 && st.linkIndex < static_cast<int>(mesh.links.size());
                // An unknown link gives 0, which no area mask matches.
                areas->push_back(known ? 1 << mesh.links[static_cast<size_t>(st.linkIndex)].area : 0);
            }
        }
        const int count = st.corridor.getPathCount();
        if (count == 0) return;
        float verts[navinternal::kMaxCorners * 3];
        dtPolyRef refs[navinternal::kMaxCorners];
        int n = 0;
        // With areas wanted, extra points are added where the area changes, so that each stretch
        // has a single area; without them only real bends appear.
        mesh.query->findStraightPath(st.corridor.getPos(), st.corridor.getTarget(), st.corridor.getPath(),
                                     count, verts, nullptr, refs, &n, navinternal::kMaxCorners,
                                     areas ? DT_STRAIGHTPATH_AREA_CROSSINGS : 0);
        for (int i = 0; i < n; ++i) {
            out.push_back(navinternal::ToVector(&verts[i * 3]));
            if (areas) areas->push_back(navinternal::AreaBit(mesh, refs[i]));
        }
    }
};

}  // namespace

// ----- Path -----

bool NavMeshAgent::SetDestination(Vector3 target) {
    NavMesh::Touch();
    State& st = *m_state;
    AgentOps ops{*this, st};
    if (!IsActiveAndEnabled()) return false;
    NavMeshData::Impl* mesh = ops.Current();
    if (mesh == nullptr || !st.placed) return false;
    // A link is finished first. The target is accepted unchecked, and when planning fails at the
    // far end FinishLink drops the path.
    if (st.onLink) {
        st.requested = target;
        st.pending = true;
        st.hasPath = true;
        return true;
    }
    return ops.Plan(*mesh, target);
}

Vector3 NavMeshAgent::Destination() const {
    return m_state->pending ? m_state->requested : m_state->destination;
}

bool NavMeshAgent::PathPending() const {
    return m_state->pending;
}

bool NavMeshAgent::HasPath() const {
    return m_state->hasPath;
}

NavMeshPathStatus NavMeshAgent::PathStatus() const {
    return m_state->status;
}

float NavMeshAgent::RemainingDistance() const {
    // Infinity, not 0, so that an agent without a path does not look as if it had arrived.
    if (!m_state->hasPath || m_state->pending) return Mathf::Infinity;
    return Path().Length();
}

// Returns a reference to the cached path, whose corners change when a later call rebuilds it; copy
// it to keep it.
const NavMeshPath& NavMeshAgent::Path() const {
    State& st = *m_state;
    if (!st.pathDirty) return st.path;
    st.pathDirty = false;
    NavMeshData::Impl* mesh = navinternal::Mesh();
    // After a mesh change the corridor's references are stale. Current marks the path dirty again
    // once it has followed the new mesh.
    if (mesh == nullptr || !st.hasPath || st.buildId != NavMesh::BuildId()) {
        st.path.ClearCorners();
        return st.path;
    }
    AgentOps{const_cast<NavMeshAgent&>(*this), st}.Corners(*mesh, st.path.MutableCorners(), nullptr);
    st.path.SetStatus(st.status);
    return st.path;
}

// Plans from the agent's position but leaves its own path alone. The result is empty when this
// returns false.
bool NavMeshAgent::CalculatePath(Vector3 target, NavMeshPath& path) const {
    path.ClearCorners();
    const State& st = *m_state;
    NavMeshData::Impl* mesh = navinternal::Mesh();
    if (mesh == nullptr || !st.placed || st.buildId != NavMesh::BuildId()) return false;
    dtQueryFilter filter;
    navinternal::MakeFilter(m_AreaMask, filter);
    float from[3], to[3], start[3], end[3];
    navinternal::ToArray(st.position, from);
    navinternal::ToArray(target, to);
    dtPolyRef polys[navinternal::kMaxPathPolys];
    int count = 0;
    const NavMeshPathStatus status =
        navinternal::FindPolyPath(*mesh, filter, from, navinternal::kQueryExtents, to,
                                  navinternal::kDestinationExtents, polys, count, start, end);
    if (status == NavMeshPathStatus::PathInvalid) return false;
    navinternal::AppendCorners(*mesh, start, end, polys, count, path.MutableCorners());
    path.SetStatus(status);
    return true;
}

Vector3 NavMeshAgent::PointAlongPath(float distance) const {
    const std::vector<Vector3>& corners = Path().Corners();
    if (corners.empty()) return m_state->position;
    float left = Mathf::Max(distance, 0.f);
    for (size_t i = 1; i < corners.size(); ++i) {
        const float segment = Vector3::Distance(corners[i - 1], corners[i]);
        // Example: segments of 3 m and 4 m with distance 5. The first leaves 2, and 2/4 puts the
        // point halfway along the second. A distance beyond the path gives its last corner.
        if (left <= segment)
            return segment > 0.f ? Vector3::Lerp(corners[i - 1], corners[i], left / segment) : corners[i];
        left -= segment;
    }
    return corners.back();
}

// Walks the path until a stretch lies outside areaMask, the path ends (both true) or maxDistance
// is used up (false). Without a path it returns true at the agent's position with hit.hit still
// false.
bool NavMeshAgent::SamplePathPosition(int areaMask, float maxDistance, NavMeshHit& hit) const {
    hit = NavMeshHit{};
    hit.position = m_state->position;
    hit.distance = 0.f;
    NavMeshData::Impl* mesh = navinternal::Mesh();
    if (mesh == nullptr || !m_state->hasPath) return true;
    std::vector<Vector3> corners;
    std::vector<int> areas;
    AgentOps{const_cast<NavMeshAgent&>(*this), *m_state}.Corners(*mesh, corners, &areas);
    const unsigned mask = static_cast<unsigned>(areaMask);
    float walked = 0.f;
    // Written as i + 1 because size() - 1 would wrap around on an empty list.
    for (size_t i = 0; i + 1 < corners.size(); ++i) {
        hit.position = corners[i];
        hit.distance = walked;
        hit.mask = areas[i];
        if ((static_cast<unsigned>(areas[i]) & mask) == 0) {
            hit.hit = true;
            return true;
        }
        const float segment = Vector3::Distance(corners[i], corners[i + 1]);
        if (walked + segment >= maxDistance) {
            // Example: 3 m walked, a 4 m stretch and maxDistance 5 give t = 0.5.
            const float t = segment > 0.f ? (maxDistance - walked) / segment : 1.f;
            hit.position = Vector3::Lerp(corners[i], corners[i + 1], t);
            hit.distance = Mathf::Max(maxDistance, 0.f);
            return false;
        }
        walked += segment;
    }
    if (!corners.empty()) hit.position = corners.back();
    hit.distance = walked;
    hit.hit = true;
    return true;
}

void NavMeshAgent::ResetPath() {
    AgentOps{*this, *m_state}.DropPath();
}

// ----- Motion -----

Vector3 NavMeshAgent::Velocity() const {
    return m_state->velocity;
}
// Steer starts from this velocity and pulls it back towards the desired one within the
// acceleration limit, ignoring the vertical part.
void NavMeshAgent::SetVelocity(Vector3 velocity) {
    m_state->velocity = velocity;
}
Vector3 NavMeshAgent::DesiredVelocity() const {
    return m_state->desired;
}
Vector3 NavMeshAgent::SteeringTarget() const {
    return m_state->hasPath ? m_state->steering : m_state->position;
}
bool NavMeshAgent::IsStopped() const {
    return m_state->stopped;
}
// The path is kept and followed again after false. A crossing already under way goes on, since
// CrossLink does not look at this flag.
void NavMeshAgent::SetIsStopped(bool stopped) {
    m_state->stopped = stopped;
}

// `position` is a point on the ground: the object ends up m_BaseOffset above the snapped place. A
// crossing in progress ends.
bool NavMeshAgent::Warp(Vector3 position) {
    NavMesh::Touch();
    State& st = *m_state;
    AgentOps ops{*this, st};
    NavMeshData::Impl* mesh = ops.Current();
    if (mesh == nullptr) return false;
    // Read after Current, which may have dropped or renewed the path.
    const bool wanted = st.hasPath;
    if (!ops.Place(*mesh, position)) return false;
    st.velocity = st.desired = Vector3::Zero();
    st.pending = false;
    if (wanted && !ops.Plan(*mesh, st.requested)) ops.DropPath();
    // Records the new position as written, so the next update does not take the jump for a move by
    // other code.
    ops.Write();
    return true;
}

// Shifts the agent along the surface and keeps its path and velocity; walls can shorten the move.
// Does nothing on a link.
void NavMeshAgent::Move(Vector3 offset) {
    State& st = *m_state;
    AgentOps ops{*this, st};
    NavMeshData::Impl* mesh = ops.Current();
    if (mesh == nullptr || !st.placed || st.onLink) return;
    dtQueryFilter filter;
    navinternal::MakeFilter(m_AreaMask, filter);
    float target[3];
    navinternal::ToArray(st.position + offset, target);
    if (st.corridor.movePosition(target, mesh->query, &filter))
        st.position = navinternal::ToVector(st.corridor.getPos());
    st.pathDirty = true;
    ops.Write();
}

Vector3 NavMeshAgent::NextPosition() const {
    return m_state->position + Vector3::Up() * m_BaseOffset;
}

void NavMeshAgent::SetNextPosition(Vector3 position) {
    // Both points include the base offset, so it cancels out: with the agent at the origin and an
    // offset of 1, a request for (2, 1, 0) moves it by (2, 0, 0).
    Move(position - NextPosition());
}

bool NavMeshAgent::IsOnNavMesh() const {
    // `placed` alone is not enough, since it may still refer to a mesh replaced after the agent's
    // last update.
    return m_state->placed && m_state->buildId == NavMesh::BuildId() && navinternal::Mesh() != nullptr;
}

bool NavMeshAgent::Raycast(Vector3 target, NavMeshHit& hit) const {
    return NavMesh::Raycast(m_state->position, target, hit, m_AreaMask);
}

bool NavMeshAgent::FindClosestEdge(NavMeshHit& hit) const {
    return NavMesh::FindClosestEdge(m_state->position, hit, m_AreaMask);
}

// ----- Off-mesh links -----

bool NavMeshAgent::IsOnOffMeshLink() const {
    return m_state->onLink;
}

OffMeshLinkData NavMeshAgent::CurrentOffMeshLinkData() const {
    OffMeshLinkData data;
    const State& st = *m_state;
    NavMeshData::Impl* mesh = navinternal::Mesh();
    if (!st.onLink || mesh == nullptr) return data;
    data.valid = true;
    data.startPos = st.linkStart;
    data.endPos = st.linkEnd;
    // The ends are filled in even when the link's entry or its component cannot be found; link and
    // owner then stay at their defaults.
    if (st.linkIndex >= 0 && st.linkIndex < static_cast<int>(mesh->links.size())) {
        const NavMeshData::Impl::Link& link = mesh->links[static_cast<size_t>(st.linkIndex)];
        data.activated = link.activated;
        if (OffMeshLink* component = NavMesh::LinkComponent(link.userId)) {
            data.link = Ref<OffMeshLink>(component);
            data.owner = Ref<SceneObject>(component->Owner());
        }
    }
    return data;
}

void NavMeshAgent::CompleteOffMeshLink() {
    State& st = *m_state;
    NavMeshData::Impl* mesh = navinternal::Mesh();
    if (!st.onLink || mesh == nullptr) return;
    AgentOps ops{*this, st};
    ops.FinishLink(*mesh);
    // Works only after FinishLink has cleared onLink; before that Write would return early in a
    // crossing by hand.
    ops.Write();
}

// ----- Entry points -----

void NavMeshAgent::Awake() {
    NavMesh::Touch();
}

void NavMeshAgent::OnEnable() {
    State& st = *m_state;
    // With this id and hasWritten false, Current places the agent from its object, wherever that
    // was moved while disabled, and not from the old position.
    st.buildId = -1;
    st.hasWritten = false;
    st.hasPath = st.pending = st.onLink = false;
    st.velocity = st.desired = Vector3::Zero();
    AgentOps{*this, st}.Current();
}

// Forgets placement, path and velocity; the stopped flag survives.
void NavMeshAgent::OnDisable() {
    State& st = *m_state;
    st.placed = false;
    st.buildId = -1;
    st.hasWritten = false;
    st.hasPath = st.pending = st.onLink = false;
    st.status = NavMeshPathStatus::PathInvalid;
    st.velocity = st.desired = Vector3::Zero();
    st.pathDirty = true;
}

void NavMeshAgent::Update() {
    State& st = *m_state;
    AgentOps ops{*this, st};
    // Runs before the time check, so an agent is placed even while time stands still.
    NavMeshData::Impl* mesh = ops.Current();
    if (mesh == nullptr || !st.placed) return;
    const float dt = Time::DeltaTime();
    // Written as a negation so that NaN returns too.
    if (!(dt > 0.f)) return;
    // Must come before Write, which overwrites the object's position and with it any move by other
    // code.
    ops.SyncFromObject(*mesh);
    ops.Revalidate(*mesh);
    if (st.onLink) {
        ops.CrossLink(*mesh, dt);
    } else {
        ops.Steer(*mesh, dt);
    }
    ops.Write();
    ops.Turn(dt);
}

}  // namespace engine
