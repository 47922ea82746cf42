#pragma once
// A small analytic shape that answers ray and swept-sphere casts in closed form, with the entry and
// the exit contact. The shapes on a character's bones tell which bone a cast really struck.
//
// A cast writes its contacts into `Hits` (room for two), nearest first, and returns how many it
// wrote (0, 1 or 2). An origin inside the shape yields the exit contact alone.

#include "game/foundation/Engine.h"

namespace game {

class Shape {
public:
    struct HitInfo {
        Vector3 m_Point;     // world
        Vector3 m_Normal;    // unit, outward
        float m_Time = 0.f;  // along the cast's direction: m_Point = origin + direction * m_Time
    };

    virtual ~Shape() = default;

    virtual int RayCast(Vector3 /*Origin*/, Vector3 /*Direction*/, HitInfo* /*Hits*/) { return 0; }
    // `Frame`: a local-to-world matrix; its origin is the centre and its columns the axes.
    virtual void SetFrame(const Matrix4x4& /*Frame*/) {}
    virtual void SetPos(Vector3 /*Pos*/) {}
    virtual void SetRot(Quaternion /*Rot*/) {}
    virtual int SphereCast(Vector3 /*Origin*/, Vector3 /*Direction*/, float /*Radius*/, HitInfo* /*Hits*/) {
        return 0;
    }
};

}  // namespace game
