#pragma once
// Scene queries and global physics settings. The physics world itself is made on demand when the
// first collider, rigid body or joint of a Runtime is enabled, is stepped by the Runtime at each
// fixed step (Time::FixedDeltaTime()) with the gravity of ProjectSettings, and goes away with its
// last component. Without a world every query finds nothing.
//
// Query rules, for every query below:
// - Layer masks: bit n selects layer n (the collider's object's layer); the default is all layers.
// - Triggers: QueryTriggerInteraction::UseGlobal follows QueriesHitTriggers() (true by default).
// - Poses: as of the last physics step, or of the moment a collider joined or changed
//   (SyncTransforms() moves static colliders to their Transforms at once).
// - A ray that starts inside a collider does not hit that collider (there is no entering surface);
//   nor does it hit the back faces of a MeshCollider.
// - Distances are metres along the normalised direction; a hit at exactly maxDistance counts; a
//   zero direction finds nothing.

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Mathf.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class SceneObject;
class Transform;

enum class QueryTriggerInteraction {
    UseGlobal,  // as Physics::QueriesHitTriggers()
    Ignore,     // triggers are never hit
    Collide,    // triggers are hit
};

struct RaycastHit {
    Vector3 point;            // world
    Vector3 normal;           // unit, surface normal at the point
    float distance = 0.f;     // from the query's origin along its direction, metres
    Vector2 textureCoord;     // MeshCollider with UVs: interpolated at the point; else zero
    Vector3 barycentricCoordinate;  // MeshCollider: weights of the triangle's corners; else zero
    int triangleIndex = -1;   // MeshCollider: index of the triangle hit; else -1
    Ref<Collider> collider;

    Collider* GetCollider() const { return collider.Get(); }
    Rigidbody* GetRigidbody() const;
    // The collider's rigid body's Transform, else the collider's own; null when gone.
    Transform* GetTransform() const;
    SceneObject* GetSceneObject() const;
};

class Physics {
public:
    static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

    // World-space acceleration of gravity in force, m/s^2 (ProjectSettings "physics.gravity").
    static Vector3 Gravity();

    // Whether queries with QueryTriggerInteraction::UseGlobal hit triggers. Process-wide.
    static bool QueriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);

    // ----- Rays -----
    // The nearest hit.
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                        std::uint32_t layerMask = kAllLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                        std::uint32_t layerMask = kAllLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                        std::uint32_t layerMask = kAllLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, float maxDistance = Mathf::Infinity, std::uint32_t layerMask = kAllLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every collider the ray enters, one hit per collider (its nearest entry), unsorted: in the
    // order the broadphase meets their bounds (roughly near to far, not by hit distance). Sort by
    // distance when order matters.
    static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                                              std::uint32_t layerMask = kAllLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Mathf::Infinity,
                                              std::uint32_t layerMask = kAllLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // As RaycastAll into a caller's vector (cleared first), so that a query each frame need not
    // allocate; returns the number of hits.
    static int RaycastAll(const Ray& ray, std::vector<RaycastHit>& hits, float maxDistance = Mathf::Infinity,
                          std::uint32_t layerMask = kAllLayers,
                          QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The nearest hit on the segment from start to end.
    static bool Linecast(Vector3 start, Vector3 end, RaycastHit& hit, std::uint32_t layerMask = kAllLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Linecast(Vector3 start, Vector3 end, std::uint32_t layerMask = kAllLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // ----- Sphere sweeps -----
    // The first collider a sphere of `radius` meets moving from `origin` along `direction`;
    // hit.point lies on that collider and hit.normal points from it towards the sphere.
    // A collider the sphere overlaps at the start is hit at distance 0, with point = origin and
    // normal = -direction.
    static bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                           float maxDistance = Mathf::Infinity, std::uint32_t layerMask = kAllLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                           std::uint32_t layerMask = kAllLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every collider met, one hit each, unordered as RaycastAll; overlapped ones as in SphereCast.
    static std::vector<RaycastHit> SphereCastAll(Vector3 origin, float radius, Vector3 direction,
                                                 float maxDistance = Mathf::Infinity,
                                                 std::uint32_t layerMask = kAllLayers,
                                                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance = Mathf::Infinity,
                                                 std::uint32_t layerMask = kAllLayers,
                                                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // As SphereCastAll into a caller's vector (cleared first), so that a query each frame need not
    // allocate; returns the number of hits.
    static int SphereCastAll(const Ray& ray, float radius, std::vector<RaycastHit>& hits,
                             float maxDistance = Mathf::Infinity, std::uint32_t layerMask = kAllLayers,
                             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // ----- Overlaps -----
    // Every collider touching or inside the sphere, unordered. The pointers stay valid until a
    // collider is destroyed (Destroy() waits for the end of the frame).
    static std::vector<Collider*> OverlapSphere(Vector3 center, float radius, std::uint32_t layerMask = kAllLayers,
                                                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool CheckSphere(Vector3 center, float radius, std::uint32_t layerMask = kAllLayers,
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // ----- Contacts -----
    // Turns contacts (and character controller moves) between the two colliders off or back on.
    // Both must be in the world; the setting is dropped when either leaves it (disabled or
    // destroyed).
    static void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
    static bool GetIgnoreCollision(const Collider& a, const Collider& b);

    // Moves static colliders and kinematic bodies to their Transforms now rather than before the
    // next step, for queries made right after moving them.
    static void SyncTransforms();
};

}  // namespace engine
