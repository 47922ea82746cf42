#pragma once
// Scene building blocks for the physics tests: a fixture with a fresh runtime stepping at the
// physics rate, shape makers, and a component that writes down every contact call it gets.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/ProjectSettings.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/EngineFixture.h"

namespace test {

// Writes "<entry> <other object>" for each contact call; keeps the last collision seen.
class ContactLog : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override { Note("TriggerEnter", other); }
    void OnTriggerStay(engine::Collider& other) override { Note("TriggerStay", other); }
    void OnTriggerExit(engine::Collider& other) override { Note("TriggerExit", other); }
    void OnCollisionEnter(const engine::Collision& c) override { Note("CollisionEnter", c); }
    void OnCollisionStay(const engine::Collision& c) override { Note("CollisionStay", c); }
    void OnCollisionExit(const engine::Collision& c) override { Note("CollisionExit", c); }
    void OnControllerColliderHit(const engine::ControllerColliderHit& hit) override {
        controllerHits.push_back(hit);
    }

    // Calls of one entry, in order.
    int Count(const std::string& entry) const {
        int n = 0;
        for (const std::string& c : calls)
            if (c.rfind(entry + " ", 0) == 0) ++n;
        return n;
    }
    // The calls with repeated Stay calls folded into one.
    std::vector<std::string> Folded() const {
        std::vector<std::string> out;
        for (const std::string& c : calls)
            if (out.empty() || out.back() != c || c.find("Stay") == std::string::npos) out.push_back(c);
        return out;
    }

    std::vector<std::string> calls;
    engine::Collision lastCollision;
    std::vector<engine::Collision> enters;
    std::vector<engine::ControllerColliderHit> controllerHits;

private:
    void Note(const char* entry, engine::Collider& other) { calls.push_back(std::string(entry) + " " + other.Name()); }
    void Note(const char* entry, const engine::Collision& c) {
        calls.push_back(std::string(entry) + " " + (c.GetCollider() ? c.GetCollider()->Name() : "?"));
        lastCollision = c;
        if (std::string(entry) == "CollisionEnter") enters.push_back(c);
    }
};

// Steps of exactly one physics step each (50 per second).
class PhysicsTest : public EngineTest {
protected:
    PhysicsTest() : m_settings(engine::ProjectSettings::Current()) {}
    ~PhysicsTest() override {
        runtime.reset();  // scenes go before the settings return
        engine::ProjectSettings::Current() = m_settings;
        engine::Physics::SetQueriesHitTriggers(true);
    }

    static constexpr float kStep = 0.02f;
    void PhysicsSteps(int steps) { StepFrames(steps, kStep); }

    static engine::SceneObject& Object(const std::string& name, engine::Vector3 position, int layer = 0) {
        engine::SceneObject& o = engine::SceneObject::Create(name);
        o.GetTransform().SetPosition(position);
        o.SetLayer(layer);
        return o;
    }
    static engine::BoxCollider& Box(const std::string& name, engine::Vector3 position, engine::Vector3 size,
                                    int layer = 0, bool trigger = false) {
        engine::SceneObject& o = Object(name, position, layer);
        auto& box = o.AddComponent<engine::BoxCollider>();
        box.m_Size = size;
        box.SetIsTrigger(trigger);
        box.SetSize(size);
        return box;
    }
    static engine::SphereCollider& Sphere(const std::string& name, engine::Vector3 position, float radius,
                                          int layer = 0, bool trigger = false) {
        engine::SceneObject& o = Object(name, position, layer);
        auto& sphere = o.AddComponent<engine::SphereCollider>();
        sphere.SetRadius(radius);
        sphere.SetIsTrigger(trigger);
        return sphere;
    }
    // A 40 x 1 x 40 m floor whose top lies at y = 0.
    static engine::BoxCollider& Ground(int layer = 0) {
        return Box("Ground", {0, -0.5f, 0}, {40, 1, 40}, layer);
    }

private:
    engine::ProjectSettings m_settings;
};

}  // namespace test
