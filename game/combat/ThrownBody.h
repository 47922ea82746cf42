#pragma once
// What every thrown gadget body (grenades, the bait) shares: its own components cached when it
// wakes, the launch from an item's InitData, the rest rule that puts the body to sleep after half a
// second at rest, the thrower's own contacts ignored, a budget of impact sounds per throw, and the
// predicted path kept for debug drawing.

#include <vector>

#include "engine/physics/Rigidbody.h"
#include "game/combat/Item.h"
#include "game/foundation/Engine.h"

namespace engine {
class Animation;
class AudioSource;
struct Collision;
}  // namespace engine

namespace game {

class AgentHuman;

class ThrownBody {
public:
    static constexpr float kSleepVelocity = 0.3f;         // m/s
    static constexpr float kSleepAngularVelocity = 5.f;   // rad/s
    static constexpr int kSolverIterations = 10;
    static constexpr float kSleepAfter = 0.5f;            // seconds at rest
    static constexpr float kPathDuration = 4.f;           // seconds
    static constexpr float kPathMaxError = 0.1f;          // metres
    static constexpr float kPathMinVerticalSpeed = 0.2f;  // m/s

    // Caches the components of `object` and sets up its rigid body.
    void Wake(SceneObject& object);
    // The throw: owner and position from the data, velocity along its direction, a random spin,
    // the body awake, the collider on, the path refreshed, animation and sound started.
    void Launch(const Item::InitData& data, float speed, int hitSoundLimit);
    // The rest rule, once per frame.
    void RestStep(float deltaTime);
    // Whether the contact is with the thrower or anything below the thrower's node.
    bool IsOwnerContact(const engine::Collision& collision) const;
    // One impact sound of the budget, when any is left.
    void ImpactSound(const engine::Collision& collision);
    void RefreshPath();
    // The agent the contact struck: on the struck collider's object or above it (a zombie's body
    // box is a child of the agent); null for none.
    static AgentHuman* StruckAgent(const engine::Collision& collision);
    // Asleep, animation and sound stopped.
    void Stop();

    SceneObject* Object() const { return m_Object.Get(); }
    engine::Rigidbody* Body() const;
    Collider* GetCollider() const { return m_Collider.Get(); }
    AgentHuman* Owner() const;
    int HitSoundsLeft() const { return m_HitSoundNum; }
    float SleepTimer() const { return m_SleepTimer; }
    const std::vector<Vector3>& Trajectory() const { return m_Trajectory; }

private:
    Ref<SceneObject> m_Object;
    Ref<engine::Rigidbody> m_Body;
    Ref<Collider> m_Collider;
    Ref<engine::AudioSource> m_Audio;
    Ref<engine::Animation> m_Animation;
    Ref<AgentHuman> m_Owner;
    std::vector<Vector3> m_Trajectory;
    float m_SleepTimer = 0.f;
    int m_HitSoundNum = 0;
};

}  // namespace game
