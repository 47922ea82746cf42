/*
 * Answers spatial questions about the physics world: rays, swept spheres, sphere overlaps, and the
 * capsule sweeps and push-outs of character controllers. A query first walks the Bullet broadphase
 * trees for objects whose bounds it may meet, then filters them and tests the shapes exactly,
 * through ShapeQueries for simple shapes and through Bullet for triangle meshes and capsules.
 * Controller moves add a cache: BeginMove gathers nearby leaves once, GatherCandidates narrows
 * that list for each sweep or push-out, and EndMove drops it. The walks share stacks and candidate
 * lists held in m_impl, so a query must not start another from inside its own visit. SweepCapsule
 * and Depenetrate also keep memos of earlier results in the controller's own record.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/PhysicsWorldParts.h"

#include <bit>
#include <cstdint>
#include <iterator>
#include <optional>

namespace engine {

using namespace physics_world;

namespace {

// Visits the leaves of a broadphase tree whose bounds (grown by `grow`) the ray from `from` along
// the unit `direction` enters before `limit`, nearest first. `limit` may shrink during the visit
// (a nearest-hit query): farther nodes are then skipped.
template <class F>
void TraverseRay(const btDbvt& tree, const btVector3& from, const btVector3& direction, const btVector3& grow,
                 const float& limit, std::vector<std::pair<const btDbvtNode*, float>>& stack, F&& visit) {
    if (tree.m_root == nullptr) return;
    btVector3 inverse;
    unsigned signs[3];
    for (int i = 0; i < 3; ++i) {
        // A zero component would divide by zero, so a huge number takes its place. On that axis
        // the box test then passes just when the start lies between the two bounds.
        inverse[i] = direction[i] == 0 ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / direction[i];
        signs[i] = inverse[i] < 0 ? 1u : 0u;
    }
    // Gives the distance at which the ray enters the node's grown bounds. The limit is captured by
    // reference, so each call tests against its present value. The distance may be negative when
    // the ray starts inside the bounds.
    auto entry = [&](const btDbvtNode* node, float& t) {
        const btVector3 bounds[2] = {node->volume.Mins() - grow, node->volume.Maxs() + grow};
        btScalar tmin = 0;
        if (!btRayAabb2(from, inverse, signs, bounds, tmin, 0, limit)) return false;
        t = static_cast<float>(tmin);
        return true;
    };
    stack.clear();
    float t = 0;
    if (entry(tree.m_root, t)) stack.emplace_back(tree.m_root, t);
    while (!stack.empty()) {
        // The pair is copied out before the pop, since a reference into the stack would dangle
        // after it.
        const auto [node, enter] = stack.back();
        stack.pop_back();
        // The node was pushed under an older limit. One entered at 7 while the limit was 10 is
        // dropped here if a hit at 4 has since been found.
        if (enter > limit) continue;
        if (node->isleaf()) {
            visit(static_cast<const btBroadphaseProxy*>(node->data));
            continue;
        }
        float t0 = 0, t1 = 0;
        const bool hit0 = entry(node->childs[0], t0);
        const bool hit1 = entry(node->childs[1], t1);
        // The nearer child goes on top.
        if (hit0 && hit1 && t0 < t1) {
            stack.emplace_back(node->childs[1], t1);
            stack.emplace_back(node->childs[0], t0);
        } else {
            if (hit0) stack.emplace_back(node->childs[0], t0);
            if (hit1) stack.emplace_back(node->childs[1], t1);
        }
    }
}

// Calls f(leaf) for the broadphase leaves whose bounds meet `box`, in the order Bullet's own box and
// ray tests visit them: the moving set, then the fixed one, each tree depth first with the second
// child first.
template <class F>
void ForLeaves(const btDbvtBroadphase& broadphase, const btDbvtVolume& box,
               std::vector<const btDbvtNode*>& stack, F&& f) {
    for (const btDbvt& tree : broadphase.m_sets) {
        if (tree.m_root == nullptr) continue;
        stack.clear();
        stack.push_back(tree.m_root);
        while (!stack.empty()) {
            const btDbvtNode* node = stack.back();
            stack.pop_back();
            // A branch's volume encloses its children, so one failed test discards the whole
            // subtree.
            if (!Intersect(node->volume, box)) continue;
            if (node->isinternal()) {
                // The stack hands back the last push first, so child 1 is visited before child 0.
                // Swapping the two lines would reorder the candidates, and with them which of two
                // equally near or deep contacts wins.
                stack.push_back(node->childs[0]);
                stack.push_back(node->childs[1]);
            } else {
                f(*node);
            }
        }
    }
}

// A leaf's data is its broadphase proxy, and the proxy's client object is the collision object it
// stands for. Both casts are unchecked, so the trees must hold nothing else.
btCollisionObject* ObjectOf(const btDbvtNode& leaf) {
    return static_cast<btCollisionObject*>(static_cast<btBroadphaseProxy*>(leaf.data)->m_clientObject);
}

// Each collider of a Bullet object (one, or the children of a body).
template <class F>
void ForEachCollider(const PhysicsObjectInfo& info, F&& f) {
    // A lone collider takes precedence over the body. With neither set, f is not called at all.
    if (info.collider) {
        f(*info.collider);
        return;
    }
    if (info.body)
        for (ColliderRecord* child : info.body->children) f(*child);
}

bool PassesFilter(const ColliderRecord& r, const PhysicsWorld::Filter& filter) {
    if (r.shape.isTrigger && !filter.triggers) return false;
    // Bit n of the mask admits layer n: mask 0b1000 shifted right by 3 leaves 1, so layer 3
    // passes. The layer must be non-negative and smaller than the mask's width in bits.
    return ((filter.layerMask >> static_cast<unsigned>(LayerOfRecord(r))) & 1u) != 0;
}

// Mesh space: the triangles before the object's scale, rotation and position.
Vector3 ToMeshSpace(const ColliderRecord& r, Vector3 world) {
    // Undoes the steps in reverse order: position, then rotation, then scale. With position (1, 0,
    // 0), no rotation and scale (2, 1, 1), the world point (5, 0, 0) becomes (2, 0, 0). No
    // component of meshScale may be zero.
    const Vector3 local = Quaternion::Inverse(r.world.rotation) * (world - r.world.position);
    return {local.x / r.meshScale.x, local.y / r.meshScale.y, local.z / r.meshScale.z};
}
// The exact reverse of ToMeshSpace: scale, rotate, then move. The two must change together.
Vector3 FromMeshSpace(const ColliderRecord& r, Vector3 local) {
    return r.world.position + r.world.rotation * Vector3::Scale(local, r.meshScale);
}

// Triangle 4 takes its corners from indices 12, 13 and 14. The index is not checked here, so the
// caller has to keep it in range, as FillMeshHit does.
void Triangle(const PhysicsMesh& mesh, int index, Vector3& a, Vector3& b, Vector3& c) {
    const size_t i = static_cast<size_t>(index) * 3;
    a = mesh.vertices[static_cast<size_t>(mesh.indices[i])];
    b = mesh.vertices[static_cast<size_t>(mesh.indices[i + 1])];
    c = mesh.vertices[static_cast<size_t>(mesh.indices[i + 2])];
}

// Triangle index, barycentric weights and texture coordinate of a point (mesh space) on a triangle.
void FillMeshHit(const PhysicsMesh& mesh, int triangle, Vector3 localPoint, RaycastHit& hit) {
    // Callers pass -1 when Bullet names no triangle. The hit then keeps its default mesh fields.
    if (triangle < 0 || triangle >= mesh.TriangleCount()) return;
    Vector3 a, b, c;
    Triangle(mesh, triangle, a, b, c);
    // Scaling, rotating and moving a triangle leave the weights of a point on it unchanged, so the
    // weights found in mesh space also hold in the world.
    const Vector3 w = ShapeQueries::Barycentric(localPoint, a, b, c);
    hit.triangleIndex = triangle;
    hit.barycentricCoordinate = w;
    // Texture coordinates share the vertex indices, so a mesh that has them needs one for each
    // vertex its triangles use. Without them textureCoord keeps its default.
    if (!mesh.uvs.empty()) {
        const size_t i = static_cast<size_t>(triangle) * 3;
        const Vector2 ua = mesh.uvs[static_cast<size_t>(mesh.indices[i])];
        const Vector2 ub = mesh.uvs[static_cast<size_t>(mesh.indices[i + 1])];
        const Vector2 uc = mesh.uvs[static_cast<size_t>(mesh.indices[i + 2])];
        hit.textureCoord = ua * w.x + ub * w.y + uc * w.z;
    }
}

// Casts the segment in mesh space and carries the result back as a fraction of its length, which
// is the same in both spaces even when the scale is uneven. With length 10 and fraction 0.25 the
// hit is 2.5 away, whatever the segment measures in mesh space. The direction must be a unit
// vector and r.mesh must not be null; hit is written only on success.
bool RaycastMesh(const ColliderRecord& r, Vector3 origin, Vector3 direction, float length, RaycastHit& hit) {
    struct Nearest final : btTriangleRaycastCallback {
        // Triangles met from behind are ignored, so a ray that starts inside a closed mesh does
        // not hit its walls from within.
        Nearest(const btVector3& from, const btVector3& to) : btTriangleRaycastCallback(from, to, kF_FilterBackfaces) {}
        btScalar reportHit(const btVector3& normal, btScalar fraction, int, int triangleIndex) override {
            hitNormal = normal;
            triangle = triangleIndex;
            // Bullet takes the returned fraction as its new limit, so a later triangle is reported
            // only if it is nearer. The last report is therefore the nearest.
            return fraction;
        }
        btVector3 hitNormal{0, 0, 0};
        int triangle = -1;
    };
    const Vector3 from = ToMeshSpace(r, origin);
    const Vector3 to = ToMeshSpace(r, origin + direction * length);
    Nearest callback(ToBullet(from), ToBullet(to));
    r.mesh->shape->performRaycast(&callback, callback.m_from, callback.m_to);
    if (callback.triangle < 0) return false;
    const float fraction = callback.m_hitFraction;
    const Vector3 n = FromBullet(callback.hitNormal);
    hit = RaycastHit{};
    hit.distance = fraction * length;
    hit.point = origin + direction * hit.distance;
    // Normals take the inverse of the scale to stay perpendicular to the stretched surface. With
    // scale (2, 1, 1), the direction (1, 1, 0) becomes (0.5, 1, 0) before rotation and
    // normalizing.
    hit.normal = (r.world.rotation * Vector3(n.x / r.meshScale.x, n.y / r.meshScale.y, n.z / r.meshScale.z)).Normalized();
    FillMeshHit(*r.mesh->mesh, callback.triangle, from + (to - from) * fraction, hit);
    return true;
}

// Calls f(a, b, c) (world space) for the mesh triangles that may touch a sphere.
template <class F>
void ForMeshTriangles(const ColliderRecord& r, Vector3 center, float radius, F&& f) {
    // Hands the triangles on in world space, because under an uneven scale the sphere would no
    // longer be a sphere in mesh space and distances there would be wrong.
    struct Visitor final : btTriangleCallback {
        Visitor(const ColliderRecord& record, F& fn) : rec(record), call(fn) {}
        void processTriangle(btVector3* triangle, int, int) override {
            call(FromMeshSpace(rec, FromBullet(triangle[0])), FromMeshSpace(rec, FromBullet(triangle[1])),
                 FromMeshSpace(rec, FromBullet(triangle[2])));
        }
        const ColliderRecord& rec;
        F& call;
    };
    // The box starts inside out, so the first corner sets both of its ends.
    Vector3 lo(Mathf::Infinity, Mathf::Infinity, Mathf::Infinity), hi = -lo;
    // The three low bits of the counter choose the signs: corner 5, binary 101, is +x, -y, +z. All
    // eight corners are needed because rotation can make any of them the extreme one in mesh
    // space.
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 p = center + Vector3((corner & 1) ? radius : -radius, (corner & 2) ? radius : -radius,
                                           (corner & 4) ? radius : -radius);
        const Vector3 local = ToMeshSpace(r, p);
        lo = Vector3::Min(lo, local);
        hi = Vector3::Max(hi, local);
    }
    Visitor visitor(r, f);
    // The mesh-space box is larger than the sphere, so f may receive triangles that do not touch
    // it and has to do the exact test itself.
    r.mesh->shape->processAllTriangles(&visitor, ToBullet(lo), ToBullet(hi));
}

bool MeshOverlapsSphere(const ColliderRecord& r, Vector3 center, float radius) {
    bool found = false;
    ForMeshTriangles(r, center, radius, [&](Vector3 a, Vector3 b, Vector3 c) {
        // Bullet's triangle walk cannot be stopped from here, so the flag at least saves the
        // distance work after the first success. Squared lengths avoid a root, and exact contact
        // counts as overlap.
        if (!found && (ShapeQueries::ClosestPointOnTriangle(center, a, b, c) - center).SqrMagnitude() <= radius * radius)
            found = true;
    });
    return found;
}

bool OverlapsSphere(const ColliderRecord& r, Vector3 center, float radius) {
    if (r.world.kind == ShapeKind::Mesh) return r.mesh && MeshOverlapsSphere(r, center, radius);
    return ShapeQueries::OverlapsSphere(r.world, center, radius);
}

// Sweeps a sphere against a mesh through Bullet's convex cast, which works on the record's
// collision object and so needs one. The caller makes sure r.mesh is not null. As in RaycastMesh,
// the distance is the hit fraction times the length, and hit stays untouched on a miss.
bool SphereCastMesh(const ColliderRecord& r, Vector3 origin, float radius, Vector3 direction, float length,
                    RaycastHit& hit) {
    struct Nearest final : btCollisionWorld::ConvexResultCallback {
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool) override {
            // The closest fraction starts at 1 and only a smaller one is taken, so contact exactly
            // at the end of the sweep is not a hit. Of equal fractions the first stays.
            if (result.m_hitFraction < m_closestHitFraction) {
                m_closestHitFraction = result.m_hitFraction;
                normal = result.m_hitNormalLocal;
                point = result.m_hitPointLocal;
                triangle = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
            }
            return m_closestHitFraction;
        }
        btVector3 normal{0, 0, 0}, point{0, 0, 0};
        int triangle = -1;
    };
    if (!r.object) return false;
    // A radius of zero is allowed by SphereCast, but the Bullet sphere is never made smaller than
    // kMinDimension.
    btSphereShape sphere(std::max(radius, kMinDimension));
    Nearest callback;
    btCollisionWorld::objectQuerySingle(&sphere, Pose(origin, Quaternion::Identity()),
                                        Pose(origin + direction * length, Quaternion::Identity()), r.object.get(),
                                        r.btShape.get(), r.object->getWorldTransform(), callback, 0);
    if (!callback.hasHit()) return false;
    hit = RaycastHit{};
    hit.distance = callback.m_closestHitFraction * length;
    // Despite the name of the result's field, this point is in world space, which is why it goes
    // through ToMeshSpace before the triangle weights are worked out.
    hit.point = FromBullet(callback.point);
    hit.normal = FromBullet(callback.normal).Normalized();
    FillMeshHit(*r.mesh->mesh, callback.triangle, ToMeshSpace(r, hit.point), hit);
    return true;
}

void FillHit(RaycastHit& out, const ColliderRecord& r, const ShapeHit& h) {
    // The caller reuses one hit for many colliders, so it is reset first. Otherwise the triangle
    // index and weights of an earlier mesh hit would remain on a simple shape.
    out = RaycastHit{};
    out.point = h.point;
    out.normal = h.normal;
    out.distance = h.distance;
    out.collider = Ref<Collider>(r.collider);
}

}  // namespace

// Sweeping a sphere against a box is covered by casting a ray against the box grown by the radius,
// so one walk serves both rays and sphere casts. The reach is passed by reference: when visit
// shortens it, the rest of this tree and the next one are cut too. Both trees use the shared
// rayStack, so visit must not come back here.
template <class F>
void PhysicsWorld::TraverseBroadphase(Vector3 origin, Vector3 direction, float grow, const float& reach, F&& visit) {
    const btVector3 g(grow + kBroadphaseSlack, grow + kBroadphaseSlack, grow + kBroadphaseSlack);
    for (const btDbvt& tree : m_impl->broadphase.m_sets)
        TraverseRay(tree, ToBullet(origin), ToBullet(direction), g, reach, m_impl->rayStack, visit);
}

// Returns whether some collider was hit. Either output may be null. Hits are appended to the list
// in the order of the walk, not sorted by distance, and what the list already held is kept.
bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance, Filter filter, RaycastHit* nearest,
                           std::vector<RaycastHit>* all) {
    const Vector3 dir = direction.Normalized();
    // A direction that normalizes to zero has no ray to follow. The negated comparison rejects NaN
    // as well as negative distances, which a plain "less than zero" would let through.
    if (dir == Vector3::Zero() || !(maxDistance >= 0.f)) return false;
    // The cap turns an infinite distance into a finite one, so a fraction of the length and the
    // segment's end point can be computed.
    float best = std::min(maxDistance, kMaxQueryDistance);
    const float length = best;
    // The bounds test asks for an entry strictly below its limit. The added slack lets a query of
    // length zero still reach the leaves it starts in.
    float reach = length + kBroadphaseSlack;
    bool found = false;
    ShapeHit h;
    RaycastHit meshHit;
    auto visit = [&](const btBroadphaseProxy* proxy) {
        const PhysicsObjectInfo* info = InfoOf(proxy);
        if (info == nullptr) return;
        ForEachCollider(*info, [&](const ColliderRecord& r) {
            if (!PassesFilter(r, filter)) return;
            const float limit = nearest && !all ? best : length;
            if (r.world.kind == ShapeKind::Mesh) {
                if (!r.mesh || !RaycastMesh(r, origin, dir, limit, meshHit)) return;
                // RaycastMesh resets the whole hit, so the collider has to be set after it.
                meshHit.collider = Ref<Collider>(r.collider);
            } else {
                if (!ShapeQueries::Raycast(r.world, origin, dir, limit, h)) return;
                FillHit(meshHit, r, h);
            }
            if (all) all->push_back(meshHit);
            // The check of found lets the first hit count even when it lies exactly at the limit:
            // with maxDistance 5, a hit at 5 is not less than best. Later hits at an equal
            // distance do not replace it.
            if (nearest && (!found || meshHit.distance < best)) {
                *nearest = meshHit;
                best = meshHit.distance;
                reach = best + kBroadphaseSlack;
            }
            found = true;
        });
    };
    TraverseBroadphase(origin, dir, 0.f, reach, visit);
    return found;
}

bool PhysicsWorld::SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance, Filter filter,
                              RaycastHit* nearest, std::vector<RaycastHit>* all) {
    const Vector3 dir = direction.Normalized();
    if (dir == Vector3::Zero() || !(maxDistance >= 0.f) || !(radius >= 0.f)) return false;
    float best = std::min(maxDistance, kMaxQueryDistance);
    const float length = best;
    float reach = length + kBroadphaseSlack;
    bool found = false;
    ShapeHit h;
    RaycastHit hit;
    auto visit = [&](const btBroadphaseProxy* proxy) {
        const PhysicsObjectInfo* info = InfoOf(proxy);
        if (info == nullptr) return;
        ForEachCollider(*info, [&](const ColliderRecord& r) {
            if (!PassesFilter(r, filter)) return;
            const float limit = nearest && !all ? best : length;
            // A sphere already touching the collider at its start gets a fixed answer: distance 0,
            // the start as the point, and a normal facing back along the motion. This comes before
            // the sweeps, so neither has to find a surface from an overlapping start.
            if (OverlapsSphere(r, origin, radius)) {
                hit = RaycastHit{};
                hit.point = origin;
                hit.normal = -dir;
                hit.distance = 0.f;
                hit.collider = Ref<Collider>(r.collider);
            } else if (r.world.kind == ShapeKind::Mesh) {
                if (!r.mesh || !SphereCastMesh(r, origin, radius, dir, limit, hit)) return;
                hit.collider = Ref<Collider>(r.collider);
            } else {
                if (!ShapeQueries::SphereCast(r.world, origin, radius, dir, limit, h)) return;
                FillHit(hit, r, h);
            }
            if (all) all->push_back(hit);
            if (nearest && (!found || hit.distance < best)) {
                *nearest = hit;
                best = hit.distance;
                reach = best + kBroadphaseSlack;
            }
            found = true;
        });
    };
    // Passing the radius as the growth keeps leaves that the sphere grazes while its centre line
    // misses them.
    TraverseBroadphase(origin, dir, radius, reach, visit);
    return found;
}

// With a null list this is a yes or no question. Otherwise the colliders are appended without
// clearing the list, and a body adds each of its overlapping children separately. A NaN or
// negative radius finds nothing.
bool PhysicsWorld::OverlapSphere(Vector3 center, float radius, Filter filter, std::vector<Collider*>* out) {
    if (!(radius >= 0.f)) return false;
    bool found = false;
    auto visit = [&](const btBroadphaseProxy* proxy) {
        // The broadphase test goes on after a success, so once the answer is known the remaining
        // objects are passed over here.
        if (found && out == nullptr) return;
        const PhysicsObjectInfo* info = InfoOf(proxy);
        if (info == nullptr) return;
        ForEachCollider(*info, [&](const ColliderRecord& r) {
            if (!PassesFilter(r, filter) || !OverlapsSphere(r, center, radius)) return;
            found = true;
            if (out) out->push_back(r.collider);
        });
    };
    // The visitor is instantiated with a reference type, so visit has to stay alive until aabbTest
    // returns.
    AabbVisitor<decltype(visit)&> visitor(visit);
    const btVector3 extent(radius + kBroadphaseSlack, radius + kBroadphaseSlack, radius + kBroadphaseSlack);
    m_impl->broadphase.aabbTest(ToBullet(center) - extent, ToBullet(center) + extent, visitor);
    return found;
}

// Tests one given collider without the broadphase and without a filter, so layers and triggers are
// not considered. On a miss hit keeps its former value.
bool PhysicsWorld::RaycastCollider(const ColliderRecord& r, Vector3 origin, Vector3 direction, float maxDistance,
                                   RaycastHit& hit) {
    const Vector3 dir = direction.Normalized();
    if (dir == Vector3::Zero() || !(maxDistance >= 0.f)) return false;
    const float length = std::min(maxDistance, kMaxQueryDistance);
    if (r.world.kind == ShapeKind::Mesh) {
        if (!r.mesh || !RaycastMesh(r, origin, dir, length, hit)) return false;
        hit.collider = Ref<Collider>(r.collider);
        return true;
    }
    ShapeHit h;
    if (!ShapeQueries::Raycast(r.world, origin, dir, length, h)) return false;
    FillHit(hit, r, h);
    return true;
}

// ===== character controllers =====

namespace {
// Metres gathered around a move's reach beyond what it needs: a character's moves of one frame
// (the ground probe's lift and its way back down) fit in its first one's gathering.
constexpr float kGatherRoom = 0.3f;
}  // namespace

void PhysicsWorld::BeginMove(const ColliderRecord& self, Vector3 center, float radius, float halfSegment, float reach) {
    Impl& impl = *m_impl;
    const Vector3 extent(radius + reach, halfSegment + radius + reach, radius + reach);
    const btDbvtVolume needed = btDbvtVolume::FromMM(ToBullet(center - extent), ToBullet(center + extent));
    // The controller's previous gathering still reads the broadphase as it is (only this
    // controller's own leaf moved since, which its queries skip), so a move inside it keeps it.
    if (impl.moveReachValid && impl.moveOwner == &self && impl.moveOwnerSerial == self.serial &&
        impl.moveReach.Contain(needed))
        return;
    const Vector3 room = extent + Vector3(kGatherRoom, kGatherRoom, kGatherRoom);
    impl.moveReach = btDbvtVolume::FromMM(ToBullet(center - room), ToBullet(center + room));
    impl.moveCandidates.clear();
    ForLeaves(impl.broadphase, impl.moveReach, impl.nodeStack, [&](const btDbvtNode& leaf) {
        // The bounds are kept beside the object so that GatherCandidates can narrow the list
        // without the tree. The object pointers are not owned, so the gathering must end before
        // one of these objects is destroyed.
        impl.moveCandidates.push_back({leaf.volume, ObjectOf(leaf)});
    });
    impl.moveReachValid = true;
    impl.moveOwner = &self;
    // The address alone could match a different record later placed in the same memory, so the
    // serial is compared too.
    impl.moveOwnerSerial = self.serial;
}

// The gathered list itself stays until the next BeginMove, but nothing reads it while the flag is
// false. Queries made in between walk the trees instead.
void PhysicsWorld::EndMove() {
    m_impl->moveReachValid = false;
    m_impl->moveOwner = nullptr;
}

// Placing another collider may change its leaf, which would leave the gathered bounds stale. The
// owner's own placement is exempt, since its queries skip its own leaf.
void PhysicsWorld::EndMoveUnlessOwner(const ColliderRecord& placed) {
    if (&placed != m_impl->moveOwner) EndMove();
}

PhysicsWorld::MoveScope::MoveScope(PhysicsWorld& world, const ColliderRecord& self, Vector3 center, float radius,
                                   float halfSegment, float reach)
    : m_world(world) {
    m_world.BeginMove(self, center, radius, halfSegment, reach);
}

// The gathering is kept for the controller's next move (see MoveScope); whatever changes the
// broadphase under it ends it.
PhysicsWorld::MoveScope::~MoveScope() = default;

// Fills the shared candidates list, which holds until the next call clears it. SweepCapsule and
// Depenetrate loop over that list, so nothing inside those loops may call this again.
void PhysicsWorld::GatherCandidates(const ColliderRecord& self, const btVector3& lo, const btVector3& hi) {
    Impl& impl = *m_impl;
    impl.candidates.clear();
    const btDbvtVolume box = btDbvtVolume::FromMM(lo, hi);
    // A leaf meeting the box is reached by the walk whatever else it meets, so picking from the
    // gathering keeps the walk's leaves and their order. The gathering holds its controller's own
    // leaf as it was gathered, so only that controller's queries (which skip it) pick from it.
    if (impl.moveReachValid && impl.moveOwner == &self && impl.moveReach.Contain(box)) {
        for (const Impl::Candidate& c : impl.moveCandidates)
            if (Intersect(c.volume, box)) impl.candidates.push_back(c.object);
        return;
    }
    ForLeaves(impl.broadphase, box, impl.nodeStack,
              [&](const btDbvtNode& leaf) { impl.candidates.push_back(ObjectOf(leaf)); });
}

// Decides whether a collider stops the controller. Triggers, layers that do not meet and ignored
// pairs are ruled out before the walk up the hierarchy.
bool PhysicsWorld::ControllerBlockedBy(const ColliderRecord& self, const ColliderRecord& other) const {
    if (&self == &other || other.shape.isTrigger) return false;
    if (!LayersMeet(LayerOfRecord(self), LayerOfRecord(other))) return false;
    if (IsIgnored(self.id, other.id)) return false;
    // Climbs from the other collider to the root. Meeting the controller's own transform means the
    // collider sits on the controller or below it, such as a carried item, and must not block it.
    const Transform* own = &self.collider->GetTransform();
    for (const Transform* t = &other.collider->GetTransform(); t != nullptr; t = t->Parent())
        if (t == own) return false;
    return true;
}

namespace {

// Compares bits rather than values, so a memo is reused only for identical input. Zero and minus
// zero count as different, and a NaN matches itself, which the usual comparison would deny.
bool SameBits(const float* a, const float* b, size_t n) {
    for (size_t i = 0; i < n; ++i)
        if (std::bit_cast<uint32_t>(a[i]) != std::bit_cast<uint32_t>(b[i])) return false;
    return true;
}

// Lays the pose out as nine rotation values by row, then the three of the origin: out[5] is row 1,
// column 2, and out[9] is the origin's x.
void PoseBits(const btTransform& x, float (&out)[12]) {
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) out[row * 3 + column] = x.getBasis()[row][column];
    for (int i = 0; i < 3; ++i) out[9 + i] = x.getOrigin()[i];
}

}  // namespace

// Finds the first blocking contact of an upright capsule moved along direction. The direction must
// be a unit vector, for the result is a fraction of distance. The record is not const because the
// sweep memos are written into it.
bool PhysicsWorld::SweepCapsule(ColliderRecord& self, Vector3 center, float radius, float halfSegment,
                                Vector3 direction, float distance, SweepHit& hit) {
    struct Callback final : btCollisionWorld::ConvexResultCallback {
        Callback(const PhysicsWorld& w, const ColliderRecord& s, Vector3 d) : world(w), self(s), dir(d) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            const PhysicsObjectInfo* info = InfoOf(object);
            if (info == nullptr || object == self.object.get() || info->trigger) return false;
            // An object without a single collider is a body. Which child was hit is known only
            // once a report arrives, so the blocking check waits for addSingleResult.
            return info->collider == nullptr || world.ControllerBlockedBy(self, *info->collider);
        }
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
            // The raw report is recorded before any filtering, so a replay passes through the same
            // checks again with the layers and ignored pairs of that moment.
            if (recording != nullptr) {
                recording->reported = true;
                recording->normalInWorldSpace = normalInWorldSpace;
                recording->fraction = result.m_hitFraction;
                for (int i = 0; i < 3; ++i) {
                    recording->normal[i] = result.m_hitNormalLocal[i];
                    recording->point[i] = result.m_hitPointLocal[i];
                }
            }
            const PhysicsObjectInfo* info = InfoOf(result.m_hitCollisionObject);
            const int index = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
            ColliderRecord* collider = info ? (info->collider ? info->collider : ColliderAt(*info, index)) : nullptr;
            // Returning the unchanged fraction discards this report, and the sweep goes on looking
            // with the same limit.
            if (collider == nullptr || !world.ControllerBlockedBy(self, *collider)) return m_closestHitFraction;
            btVector3 n = normalInWorldSpace ? result.m_hitNormalLocal
                                             : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                                   result.m_hitNormalLocal;
            const Vector3 normal = FromBullet(n).Normalized();
            // A capsule sliding along a floor has normal (0, 1, 0) and direction (1, 0, 0), whose
            // product is 0, so the floor does not stop it. A straight landing gives -1 and counts.
            if (Vector3::Dot(normal, dir) > -1e-4f) return m_closestHitFraction;  // moving away or along
            if (result.m_hitFraction < m_closestHitFraction) {
                m_closestHitFraction = result.m_hitFraction;
                found.normal = normal;
                found.point = FromBullet(result.m_hitPointLocal);
                found.collider = collider;
            }
            return m_closestHitFraction;
        }
        const PhysicsWorld& world;
        const ColliderRecord& self;
        Vector3 dir;
        SweepHit found;
        ColliderRecord::SweepTest* recording = nullptr;  // the memo of the test under way
    };
    if (!(distance > 0.f)) return false;
    // Bullet's capsule height is the distance between the centres of its two caps. Radius 0.5 with
    // halfSegment 0.5 gives 1 here and a full height of 2.
    btCapsuleShape shape(radius, 2.f * halfSegment);
    Callback callback(*this, self, direction);
    // Bullet's sweep test, with the broadphase walked by the box around the capsule's start and end
    // (it holds every leaf Bullet's swept-box walk meets, in the same order, and a leaf outside the
    // sweep's reach gives no hit).
    const btTransform from = UprightPose(center);
    const btTransform to = UprightPose(center + direction * distance);
    btVector3 lo, hi, toLo, toHi;
    shape.getAabb(from, lo, hi);
    shape.getAabb(to, toLo, toHi);
    lo.setMin(toLo);
    hi.setMax(toHi);
    GatherCandidates(self, lo, hi);
    for (btCollisionObject* object : m_impl->candidates) {
        if (callback.m_closestHitFraction == btScalar(0)) break;  // nothing comes nearer
        if (!callback.needsCollision(object->getBroadphaseHandle())) continue;
        // A single convex shape (one report at most) is swept once for the same inputs: while the
        // capsule and the shape stand still, its report comes from the memo.
        const PhysicsObjectInfo* info = InfoOf(object);
        const btCollisionShape* objectShape = object->getCollisionShape();
        if (info->collider == nullptr || info->collider->world.kind == ShapeKind::Mesh || !objectShape->isConvex()) {
            btCollisionWorld::objectQuerySingle(&shape, from, to, object, objectShape, object->getWorldTransform(),
                                                callback, 0);
            continue;
        }
        // The closest fraction so far is part of the key, since Bullet drops hits beyond it and
        // the same sweep may report differently under another limit. The values are taken before
        // the sweep, which may lower that fraction.
        const float sweepBits[10] = {center.x,    center.y, center.z, direction.x, direction.y,
                                     direction.z, distance, radius,   halfSegment, callback.m_closestHitFraction};
        float objectBits[12];
        PoseBits(object->getWorldTransform(), objectBits);
        const ColliderRecord::SweepTest* memo = nullptr;
        // The shape pointer alone could match a new shape built at an old address, so the build
        // counter must agree too.
        for (const ColliderRecord::SweepTest& test : self.sweepTests)
            if (test.object == object && test.shape == objectShape && test.shapeBuilds == m_shapeBuilds &&
                SameBits(test.sweep, sweepBits, 10) && SameBits(test.pose, objectBits, 12)) {
                memo = &test;
                break;
            }
        if (memo != nullptr) {
            // A memo without a report is a remembered miss, and the object is skipped without a
            // sweep.
            if (memo->reported) {
                // No triangle information is passed, because a memo belongs to an object with a
                // single collider, which is found without an index.
                btCollisionWorld::LocalConvexResult result(object, nullptr,
                                                           btVector3(memo->normal[0], memo->normal[1], memo->normal[2]),
                                                           btVector3(memo->point[0], memo->point[1], memo->point[2]),
                                                           memo->fraction);
                callback.addSingleResult(result, memo->normalInWorldSpace);
            }
            continue;
        }
        ColliderRecord::SweepTest& test = self.sweepTests[self.nextSweepTest];
        // The slots form a ring, so a new test overwrites the oldest one.
        self.nextSweepTest = (self.nextSweepTest + 1) % ColliderRecord::kSweepTests;
        // Cleared before the sweep, so that a sweep without a report leaves the entry as a miss
        // and not with an older result.
        test = ColliderRecord::SweepTest{};
        callback.recording = &test;
        btCollisionWorld::objectQuerySingle(&shape, from, to, object, objectShape, object->getWorldTransform(),
                                            callback, 0);
        // Must be reset before the next object, or a body's or mesh's report would be written into
        // this entry.
        callback.recording = nullptr;
        test.object = object;
        test.shape = objectShape;
        test.shapeBuilds = m_shapeBuilds;
        std::copy(std::begin(sweepBits), std::end(sweepBits), test.sweep);
        std::copy(std::begin(objectBits), std::end(objectBits), test.pose);
    }
    if (!callback.hasHit() || callback.found.collider == nullptr) return false;
    hit = callback.found;
    // A fraction of 0.25 over a distance of 2 gives 0.5.
    hit.distance = callback.m_closestHitFraction * distance;
    return true;
}

// Pushes the capsule out of what it overlaps, at most four times, each time along the deepest
// overlap found. It changes only the centre passed in and returns whether that moved; the caller
// places the controller. After the last push no further check is made, so some overlap may remain.
bool PhysicsWorld::Depenetrate(ColliderRecord& self, Vector3& center, float radius, float halfSegment) {
    struct Callback final : btCollisionWorld::ContactResultCallback {
        Callback(const PhysicsWorld& w, const ColliderRecord& s, Vector3 c, float r, float h)
            : world(w), self(s), bottom(c - Vector3(0.f, h, 0.f)), top(c + Vector3(0.f, h, 0.f)), radius(r) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            const PhysicsObjectInfo* info = InfoOf(object);
            if (info == nullptr || object == self.object.get() || object == probe || info->trigger) return false;
            if (info->collider == nullptr) return true;
            if (!world.ControllerBlockedBy(self, *info->collider)) return false;
            // A shape the capsule is clear of gives no push (only overlaps deeper than `deepest`
            // count), so its contact test is skipped. The shape's world form is where its Bullet
            // object stands, and Bullet's shapes lie within it (a box's edges are rounded inside).
            if (ShapeQueries::SeparationFromSegment(info->collider->world, bottom, top) - radius > 0.f)
                return false;
            return true;
        }
        // The threshold starts at 1e-4, so shallower contacts leave push at zero. A tie keeps the
        // earlier contact.
        void Touch(float depth, Vector3 normal) {
            if (depth > deepest) {
                deepest = depth;
                push = normal;
            }
        }
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                                 const btCollisionObjectWrapper* w1, int, int index1) override {
            // Bullet may hand over the pair in either order, so the probe's side is looked up. The
            // other object's child index and the sign of the normal depend on it.
            const bool probeFirst = w0->getCollisionObject() == probe;
            const btCollisionObject* other = probeFirst ? w1->getCollisionObject() : w0->getCollisionObject();
            const PhysicsObjectInfo* info = InfoOf(other);
            ColliderRecord* collider = info ? ColliderAt(*info, probeFirst ? index1 : index0) : nullptr;
            if (collider == nullptr || !world.ControllerBlockedBy(self, *collider)) return 0;
            // m_normalWorldOnB points from the second object towards the first.
            const float depth = -cp.getDistance();
            // Turned where needed so that it points from the other object towards the capsule, the
            // way the capsule has to go.
            const Vector3 normal = FromBullet(cp.m_normalWorldOnB) * (probeFirst ? 1.f : -1.f);
            // The pair's own deepest overlap, the first of equals (as Touch keeps it), for its memo.
            if (!pairTouched || depth > pairDepth) {
                // A NaN depth leaves the pair untouched, so the next point replaces it and the
                // memo does not replay it.
                pairTouched = !std::isnan(depth);
                pairDepth = depth;
                pairNormal = normal;
            }
            Touch(depth, normal);
            return 0;
        }
        const PhysicsWorld& world;
        const ColliderRecord& self;
        const btCollisionObject* probe = nullptr;  // made for the first contact test of the pass
        Vector3 bottom, top;  // the capsule's inner segment
        float radius;
        // The deepest overlap so far (metres; shallower ones give no push) and its push direction.
        float deepest = 1e-4f;
        Vector3 push;
        // The pair under test: its deepest overlap.
        bool pairTouched = false;
        float pairDepth = 0.f;
        Vector3 pairNormal;
    };
    // The probe object is made only when some shape needs Bullet's contact test.
    btCapsuleShape shape(radius, 2.f * halfSegment);
    // Declared after the shape and therefore destroyed before it, since the probe keeps a plain
    // pointer to that shape.
    std::optional<btCollisionObject> probe;
    bool moved = false;
    Impl& impl = *m_impl;
    for (int iteration = 0; iteration < 4; ++iteration) {
        const btTransform pose = UprightPose(center);
        const float probeBits[5] = {center.x, center.y, center.z, radius, halfSegment};
        // Each round starts with a fresh callback, so the deepest overlap is judged anew at the
        // moved centre. The probe lives across rounds and only needs its new pose.
        Callback callback(*this, self, center, radius, halfSegment);
        if (probe) {
            probe->setWorldTransform(pose);
            callback.probe = &*probe;
        }
        // Bullet's contact test, pair by pair over the leaves its own broadphase walk visits.
        btVector3 lo, hi;
        shape.getAabb(pose, lo, hi);
        GatherCandidates(self, lo, hi);
        for (btCollisionObject* object : impl.candidates) {
            // The pair test below does not ask this question itself, so it is asked here. Coming
            // before the memo lookup, it also keeps a remembered overlap from acting on a pair
            // that no longer blocks.
            if (!callback.needsCollision(object->getBroadphaseHandle())) continue;
            // A single shape (no body's compound, no triangle mesh) is tested once for the same
            // inputs: its answer comes from the memo while the capsule and the shape stand still.
            const PhysicsObjectInfo* info = InfoOf(object);
            const bool memoable = info->collider != nullptr && info->collider->world.kind != ShapeKind::Mesh;
            float objectBits[12];
            if (memoable) {
                PoseBits(object->getWorldTransform(), objectBits);
                const ColliderRecord::PairTest* memo = nullptr;
                for (const ColliderRecord::PairTest& test : self.pairTests)
                    if (test.object == object && test.shape == object->getCollisionShape() &&
                        test.shapeBuilds == m_shapeBuilds && SameBits(test.probe, probeBits, 5) &&
                        SameBits(test.pose, objectBits, 12)) {
                        memo = &test;
                        break;
                    }
                if (memo != nullptr) {
                    // The remembered overlap competes with the others through Touch, which applies
                    // the depth threshold and the tie rule again.
                    if (memo->touched) callback.Touch(memo->depth, memo->normal);
                    continue;
                }
            }
            if (!probe) {
                probe.emplace();
                probe->setCollisionShape(&shape);
                probe->setWorldTransform(pose);
                callback.probe = &*probe;
            }
            // Clearing this flag is enough: the first contact of the pair then overwrites the
            // depth and normal left by the previous one.
            callback.pairTouched = false;
            impl.dynamics.contactPairTest(&*probe, object, callback);
            if (!memoable) continue;
            ColliderRecord::PairTest& test = self.pairTests[self.nextPairTest];
            self.nextPairTest = (self.nextPairTest + 1) % ColliderRecord::kPairTests;
            test.object = object;
            test.shape = object->getCollisionShape();
            test.shapeBuilds = m_shapeBuilds;
            std::copy(std::begin(probeBits), std::end(probeBits), test.probe);
            std::copy(std::begin(objectBits), std::end(objectBits), test.pose);
            test.touched = callback.pairTouched;
            test.depth = callback.pairDepth;
            test.normal = callback.pairNormal;
        }
        // No overlap passed the threshold, so the capsule is as free as this pass can make it.
        if (callback.push == Vector3::Zero()) break;
        // The extra millimetre leaves a small gap, so the next round does not find the same
        // contact again: a depth of 0.02 moves the centre by 0.021.
        center += callback.push.Normalized() * (callback.deepest + 1e-3f);
        moved = true;
    }
    return moved;
}

// Brings the record and its Bullet object in line with the controller's transform after a move.
// The matrix and its change count are stored before PlaceOwnObject runs, so the record is up to
// date when the object is placed.
void PhysicsWorld::PlaceController(ColliderRecord& r) {
    EndMoveUnlessOwner(r);
    r.matrix = r.collider->GetTransform().LocalToWorldMatrix();
    r.matrixChanges = r.collider->GetTransform().ChangeCount();
    PlaceOwnObject(r);
}

}  // namespace engine
