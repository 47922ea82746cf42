#pragma once
// The navigation tests' level, made of boxes whose tops are at y = 0, seen from above (x right,
// z forward):
//
//   C [-15,-9]  gap  A [-5,5]  corridor [5,15] (z in [-1,1])  B [15,25]  bridge [25,35]  D [35,45]
//
// A, B and D are 10 x 10, C is 6 x 6; the bridge (2 wide) has the area "WalkOnlyWhenSpawn". A wall
// 2 m high stands on A across z = 2.5 (x in [-3,3]). An off-mesh link of area "Jump" crosses the gap
// from A (-4.2, 0, 0) to C (-9.8, 0, 0); its object carries a LinkMarker.
//
// The walkable surface keeps the agent radius (0.4) from walls and radius + one cell (0.6) from
// drops: A ends at x = -4.4, C at x = -9.2, the corridor is walkable for |z| <= 0.4.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshSurfaceSource.h"
#include "engine/nav/OffMeshLink.h"

namespace navtest {

// What game code looks for on a link's object.
class LinkMarker : public engine::Component {};

inline constexpr engine::Vector3 kOnA{0.f, 0.f, -3.f};
inline constexpr engine::Vector3 kOnB{20.f, 0.f, 0.f};
inline constexpr engine::Vector3 kOnC{-12.f, 0.f, 0.f};
inline constexpr engine::Vector3 kOnD{40.f, 0.f, 0.f};
inline constexpr engine::Vector3 kLinkStart{-4.2f, 0.f, 0.f};
inline constexpr engine::Vector3 kLinkEnd{-9.8f, 0.f, 0.f};

inline engine::SceneObject& AddBox(const std::string& name, engine::Vector3 center, engine::Vector3 size,
                                   int area = engine::NavMesh::kWalkableArea) {
    engine::SceneObject& object = engine::SceneObject::Create(name);
    object.GetTransform().SetPosition(center);
    auto& source = object.AddComponent<engine::NavMeshSurfaceSource>();
    source.m_Size = size;
    source.m_Area = area;
    return object;
}

struct Level {
    engine::SceneObject* linkObject = nullptr;
    engine::OffMeshLink* link = nullptr;
};

// Makes the objects; builds the mesh when `build`.
inline Level MakeLevel(bool build = true) {
    using engine::Vector3;
    AddBox("A", {0.f, -0.5f, 0.f}, {10.f, 1.f, 10.f});
    AddBox("Corridor", {10.f, -0.5f, 0.f}, {10.f, 1.f, 2.f});
    AddBox("B", {20.f, -0.5f, 0.f}, {10.f, 1.f, 10.f});
    AddBox("Bridge", {30.f, -0.5f, 0.f}, {10.f, 1.f, 2.f},
           engine::NavMesh::GetAreaFromName("WalkOnlyWhenSpawn"));
    AddBox("D", {40.f, -0.5f, 0.f}, {10.f, 1.f, 10.f});
    AddBox("C", {-12.f, -0.5f, 0.f}, {6.f, 1.f, 6.f});
    AddBox("Wall", {0.f, 1.f, 2.5f}, {6.f, 2.f, 0.5f}, engine::NavMesh::kNotWalkableArea);

    Level level;
    engine::SceneObject& linkObject = engine::SceneObject::Create("GapLink");
    engine::SceneObject& start = engine::SceneObject::Create("Start");
    engine::SceneObject& end = engine::SceneObject::Create("End");
    start.GetTransform().SetParent(&linkObject.GetTransform());
    end.GetTransform().SetParent(&linkObject.GetTransform());
    start.GetTransform().SetPosition(kLinkStart);
    end.GetTransform().SetPosition(kLinkEnd);
    auto& link = linkObject.AddComponent<engine::OffMeshLink>();
    link.m_Start = &start.GetTransform();
    link.m_End = &end.GetTransform();
    link.m_Area = engine::NavMesh::GetAreaFromName("Jump");
    linkObject.AddComponent<LinkMarker>();
    level.linkObject = &linkObject;
    level.link = &link;
    if (build) engine::NavMesh::BuildFromScene();
    return level;
}

// Every area but one.
inline int Without(int area) {
    return engine::NavMesh::AllAreas & ~(1 << area);
}

}  // namespace navtest
