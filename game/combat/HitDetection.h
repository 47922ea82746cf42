#pragma once
// The one service that tells what a ray or a swept sphere strikes, for every weapon, projectile,
// explosion and gadget. It asks the physics scene for every contact, trigger volumes included
// whatever the global query setting says (callers that want solid contacts test the collider
// themselves), attaches the HitZone of the collider struck, and lets a DummyColliderCollection on
// that collider replace the coarse contact by the bone really struck, or drop it when no bone is.
// The results come back nearest first.
//
// Main thread only. The work record and contact list are shared by every cast and the results go
// to the caller's list, so a caller may cast again (into another list) while it walks the last.

#include <cstdint>
#include <vector>

#include "game/combat/HitInfo.h"
#include "game/foundation/Engine.h"

namespace game {

class HitDetection {
public:
    // Every layer but layer 2, the one the level names "Ignore Raycast".
    static constexpr int kDefaultLayersMask = -5;
    static inline int DefaultLayersMask = kDefaultLayersMask;

    // `Direction` of unit length: the physics scene measures world distance and the bone refinement
    // compares times along `Direction` with `Distance` (metres). Empty when nothing is struck.
    static std::vector<HitInfo> RayCast(Vector3 Origin, Vector3 Direction, float Distance);
    static std::vector<HitInfo> RayCast(Vector3 Origin, Vector3 Direction, float Distance, int LayersMask);
    // A sphere of `Radius` (metres) swept along the ray.
    static std::vector<HitInfo> SphereCast(Vector3 Origin, float Radius, Vector3 Direction, float Distance);
    static std::vector<HitInfo> SphereCast(Vector3 Origin, float Radius, Vector3 Direction, float Distance,
                                           int LayersMask);
    // The same casts into `out` (cleared first), whose memory is kept: once it has grown, a cast
    // allocates nothing. `out` must not be the list a caller is walking while it casts again.
    static void RayCast(Vector3 Origin, Vector3 Direction, float Distance, int LayersMask, std::vector<HitInfo>& out);
    static void SphereCast(Vector3 Origin, float Radius, Vector3 Direction, float Distance, int LayersMask,
                           std::vector<HitInfo>& out);

    // Negative, zero or positive as `a` lies nearer, as near or farther than `b`.
    static int CompareHits(const HitInfo& a, const HitInfo& b);

    // A debugging switch kept for the tools; casts do not read it.
    static bool DebugDraw() { return s_DebugDraw; }
    static void SetDebugDraw(bool on) { s_DebugDraw = on; }

private:
    // Fills `out` from the contacts, nearest first.
    template <class Verify>
    static void Refine(const std::vector<engine::RaycastHit>& contacts, Verify verify, std::vector<HitInfo>& out);

    static inline HitInfo m_Hit;
    static inline std::vector<engine::RaycastHit> m_Contacts;
    static inline bool s_DebugDraw = false;
};

}  // namespace game
