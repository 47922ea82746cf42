#pragma once
// A box volume (a sparking puddle, a fire) that hurts the player standing inside, at most once per
// NextDamageDelay, while its level-flag conditions hold. Its game zone enables it (checking the
// conditions); a change of one of their flags checks them again.
//
// Level data: {"type": "ObjectDamage", "fields": {"Damage": 10, "NextDamageDelay": 1, "Size": [2,
// 0.5, 2], "OnGameEvents": [...], "SoundHit": [{"resource": ...}]}}, an AudioSource beside it.

#include <memory>
#include <string>
#include <vector>

#include "game/core/GameEvents.h"
#include "game/core/IGameZoneChild.h"
#include "game/core/OnGameEvent.h"
#include "game/foundation/Engine.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

class ObjectDamage : public Component, public IGameZoneControledObject {
public:
    static constexpr float kPushBack = 2.f;  // impulse, times the player's backward direction

    void Awake() override;
    void Start() override;
    void Update() override;

    void Enable() override;
    void Disable() override;
    void Reset() override;
    bool IsEnabled() const { return AllEventsAreOn; }
    // Whether the point, taken into the object's local space, lies in the box.
    bool PointInsideObject(const Vector3& point) const;

    void EventHandler(const std::string& name, GameEvents::E_State state);

    // ----- Level data -----
    float Damage = 10.f;
    float NextDamageDelay = 1.f;  // seconds
    std::vector<OnGameEvent> OnGameEvents;
    Vector3 Size;  // metres, in the object's local space, centred on its origin
    std::vector<std::shared_ptr<engine::AudioClip>> SoundHit;
    float SoundRange = 2.f;  // kept with the data; not read

    bool AllEventsAreOn = false;
    float TestTime = 0.f;  // seconds since level load before which no damage is dealt

private:
    bool ConditionsHold() const;
    Ref<engine::AudioSource> m_Audio;
};

}  // namespace game
