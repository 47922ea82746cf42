/*
 * Static front end for scene queries: it turns the caller's layer mask and trigger choice into a
 * filter and forwards to the current physics world. The overloads funnel into a few calls that
 * reach the world, which fills either a single hit or a list, depending on which of two output
 * pointers is non-null. World access goes through Current(), so a query does not create a world;
 * without one it returns false, an empty list or zero. The one piece of state kept here is the
 * global trigger flag.
 */
#include "engine/physics/Physics.h"

#include "engine/core/PlatformLog.h"
#include "engine/core/Transform.h"
#include "engine/data/ProjectSettings.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

// Read when a query builds its filter, so a change applies from the next query on.
bool s_queriesHitTriggers = true;

// Collide gives true and Ignore false whatever the global flag says; UseGlobal takes the flag's
// value at this moment.
PhysicsWorld::Filter MakeFilter(std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld::Filter filter;
    filter.layerMask = layerMask;
    filter.triggers = triggers == QueryTriggerInteraction::Collide ||
                      (triggers == QueryTriggerInteraction::UseGlobal && s_queriesHitTriggers);
    return filter;
}

}  // namespace

// Looked up at the call, not stored with the hit: if the collider has changed body or left the
// world since the query, the answer follows its present state.
Rigidbody* RaycastHit::GetRigidbody() const {
    Collider* c = collider.Get();
    return c ? c->AttachedRigidbody() : nullptr;
}

Transform* RaycastHit::GetTransform() const {
    if (Rigidbody* rb = GetRigidbody()) return &rb->GetTransform();
    if (Collider* c = collider.Get()) return &c->GetTransform();
    return nullptr;
}

// The object of the collider that was hit, even when GetTransform() answers with a rigid body
// higher up the hierarchy.
SceneObject* RaycastHit::GetSceneObject() const {
    if (Collider* c = collider.Get()) return &c->Owner();
    return nullptr;
}

// Read from the current project settings on each call, so nothing here needs refreshing when they
// change.
Vector3 Physics::Gravity() {
    const auto& g = ProjectSettings::Current().Physics().gravity;
    return {g[0], g[1], g[2]};
}

bool Physics::QueriesHitTriggers() { return s_queriesHitTriggers; }
void Physics::SetQueriesHitTriggers(bool hit) { s_queriesHitTriggers = hit; }

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, std::uint32_t layerMask,
                      QueryTriggerInteraction triggers) {
    PhysicsWorld* world = PhysicsWorld::Current();
    // Passing &hit with a null list asks for the nearest hit; RaycastAll passes the reverse.
    // Without a world the call stops at the first test and leaves the caller's hit as it was.
    return world && world->Raycast(origin, direction, maxDistance, MakeFilter(layerMask, triggers), &hit, nullptr);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, std::uint32_t layerMask,
                      QueryTriggerInteraction triggers) {
    // Callers who want only yes or no still run the full nearest-hit query; the details are
    // dropped with this local.
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, std::uint32_t layerMask,
                      QueryTriggerInteraction triggers) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    RaycastHit hit;
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                            std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits;
    // Shares the list-filling overload, at the price of a new vector per call; the overload with a
    // caller's vector avoids that.
    RaycastAll(Ray(origin, direction), hits, maxDistance, layerMask, triggers);
    return hits;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, std::uint32_t layerMask,
                                            QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits;
    RaycastAll(ray, hits, maxDistance, layerMask, triggers);
    return hits;
}

int Physics::RaycastAll(const Ray& ray, std::vector<RaycastHit>& hits, float maxDistance, std::uint32_t layerMask,
                        QueryTriggerInteraction triggers) {
    // Cleared before the world is looked up, so that without a world the caller sees no hits left
    // from an earlier query. Clearing keeps the vector's capacity for reuse.
    hits.clear();
    if (PhysicsWorld* world = PhysicsWorld::Current())
        world->Raycast(ray.origin, ray.direction, maxDistance, MakeFilter(layerMask, triggers), nullptr, &hits);
    return static_cast<int>(hits.size());
}

bool Physics::Linecast(Vector3 start, Vector3 end, RaycastHit& hit, std::uint32_t layerMask,
                       QueryTriggerInteraction triggers) {
    const Vector3 delta = end - start;
    // The direction goes in unnormalised and its length serves as the range, since query distances
    // are metres along the normalised direction. From (0, 0, 0) to (3, 0, 4) the range is 5, and a
    // hit exactly at the end still counts. When both points coincide the direction is zero and
    // nothing is found.
    return Raycast(start, delta, hit, delta.Magnitude(), layerMask, triggers);
}

bool Physics::Linecast(Vector3 start, Vector3 end, std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    RaycastHit hit;
    return Linecast(start, end, hit, layerMask, triggers);
}

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                         std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld* world = PhysicsWorld::Current();
    // Same output convention as Raycast: one hit here, a list in SphereCastAll.
    return world &&
           world->SphereCast(origin, radius, direction, maxDistance, MakeFilter(layerMask, triggers), &hit, nullptr);
}

bool Physics::SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance, std::uint32_t layerMask,
                         QueryTriggerInteraction triggers) {
    return SphereCast(ray.origin, radius, ray.direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::SphereCastAll(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                               std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits;
    if (PhysicsWorld* world = PhysicsWorld::Current())
        world->SphereCast(origin, radius, direction, maxDistance, MakeFilter(layerMask, triggers), nullptr, &hits);
    return hits;
}

std::vector<RaycastHit> Physics::SphereCastAll(const Ray& ray, float radius, float maxDistance,
                                               std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    return SphereCastAll(ray.origin, radius, ray.direction, maxDistance, layerMask, triggers);
}

int Physics::SphereCastAll(const Ray& ray, float radius, std::vector<RaycastHit>& hits, float maxDistance,
                           std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    // Cleared first for the same reason as in RaycastAll: the count returned below must cover this
    // query alone.
    hits.clear();
    if (PhysicsWorld* world = PhysicsWorld::Current())
        world->SphereCast(ray.origin, radius, ray.direction, maxDistance, MakeFilter(layerMask, triggers), nullptr,
                          &hits);
    return static_cast<int>(hits.size());
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, std::uint32_t layerMask,
                                              QueryTriggerInteraction triggers) {
    std::vector<Collider*> colliders;
    if (PhysicsWorld* world = PhysicsWorld::Current())
        world->OverlapSphere(center, radius, MakeFilter(layerMask, triggers), &colliders);
    return colliders;
}

bool Physics::CheckSphere(Vector3 center, float radius, std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld* world = PhysicsWorld::Current();
    // A null list asks only whether something overlaps; OverlapSphere uses the same world call to
    // collect the colliders.
    return world && world->OverlapSphere(center, radius, MakeFilter(layerMask, triggers), nullptr);
}

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    PhysicsWorld* world = PhysicsWorld::Current();
    // The setting is held by the world for registered colliders, so both need a record. Calling
    // this before either is enabled logs a warning and stores nothing; it must be called again
    // once both are in the world, and after either has left and rejoined.
    if (world == nullptr || a.PhysicsRecord() == nullptr || b.PhysicsRecord() == nullptr) {
        PlatformLog::Warning("Physics::IgnoreCollision() ... " + a.FullName() + " and " + b.FullName() +
                             " must both be enabled on active objects; nothing changed");
        return;
    }
    world->IgnoreCollision(a, b, ignore);
}

bool Physics::GetIgnoreCollision(const Collider& a, const Collider& b) {
    const PhysicsWorld* world = PhysicsWorld::Current();
    // Asks by instance id and needs no records, so a collider outside the world is a valid
    // argument and nothing is logged.
    return world && world->IsIgnored(a.InstanceId(), b.InstanceId());
}

void Physics::SyncTransforms() {
    // With no world there are no poses to update, so the call does nothing.
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->SyncTransforms();
}

}  // namespace engine
