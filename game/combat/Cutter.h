#pragma once
// What the two placed cutters share: placed by their item with "Init", they spin up while their
// starting sound plays, run (cutting) while their looping sound plays, spin down while their
// stopping sound plays, and then, after a delay, blow up (an explosion from the mission's pool)
// and remove their object. The spinning part turns about its own up axis at full speed while
// running and at the share of the sound played while spinning up (the share left while spinning
// down). The first bar (MappingChange) on the object or its children shows the budget left.
//
// Spinning down always ends: entering it stops the running sound, so a template without a
// stopping sound goes to Inactive on the next frame instead of spinning forever.

#include <memory>

#include "game/combat/Item.h"
#include "game/foundation/Engine.h"

namespace game {

class AgentHuman;
class MappingChange;

class Cutter : public Component {
public:
    enum class State { Activating = 0, Active = 1, Deactivating = 2, Inactive = 3 };

    // The end of a cutter: the blast and what is removed.
    struct DeactivationSettings {
        float m_Delay = 0.f;                   // seconds from Inactive to the blast
        Ref<SceneObject> m_Destroy;             // removed at the end; none removes nothing
        std::shared_ptr<Prefab> m_Explosion;    // explosion template; none: no blast
        Ref<Transform> m_ExplosionOrigin;       // where the blast is; none: the cutter itself
        float m_ExplosionDamageCoef = 0.f;      // times the mission's enemy health; 0 or less keeps the template's
        float m_ExplosionRadius = 0.f;          // metres of full damage; 0 or less keeps the template's
        float m_ExplosionRadiusMax = 0.f;       // metres of any damage; 0 or less keeps the template's
    };

    // "Init": the owner and the place; the orientation stays the template's.
    void Init(const Item::InitData& Data);
    // "OnDeactivation", run by a delayed call: the blast, then the removal.
    void OnDeactivation();

    // The bar, the state and the starting sound; then the kind's own set-up.
    void Start() override;
    // The spin, then the kind's state step (nothing once Inactive).
    void Update() override;

    State GetState() const { return m_State; }
    AgentHuman* PlacedBy() const;  // the agent who placed it (m_Owner), or null
    MappingChange* LifeBar() const;
    AudioSource* Audio() const { return m_Audio.Get(); }
    // Radians per second of the spinning part at this moment.
    float SpinSpeed() const;

    // ----- Settings (template data) -----
    Ref<Transform> m_SpinningPart;  // turned about its own up axis; none turns nothing
    float m_SpinDuration = 1.5f;    // seconds per turn at full speed, > 0
    std::shared_ptr<AudioClip> m_SndActivating;
    std::shared_ptr<AudioClip> m_SndActive;     // looped while running
    std::shared_ptr<AudioClip> m_SndDeactivating;
    DeactivationSettings m_Deactivation;

protected:
    // The kind's set-up when it first runs, after the common one.
    virtual void OnStart() {}
    // The kind's step of the frame, after the spin; `dt` is the scaled frame time.
    virtual void StateUpdate(float dt) = 0;
    // The kind's extra work when it starts running or stops.
    virtual void OnEnterActive() {}
    virtual void OnEnterDeactivating() {}

    // The sound of the current state has ended (or none plays).
    bool SoundEnded() const;
    // Activating -> Active: the running sound, looped.
    void EnterActive();
    // Active -> Deactivating: the running sound stops; the stopping sound plays once when set.
    void EnterDeactivating();
    // Deactivating -> Inactive: the blast is due after m_Deactivation.m_Delay.
    void EnterInactive();
    // Whether the owner stands alive within `reach` of the cutter horizontally, with its feet no
    // higher than `top` and no more than 2 m below `bottom`; `distance` gets the horizontal distance.
    bool OwnerWithin(float reach, float bottom, float top, float& distance) const;

    State m_State = State::Activating;
    Ref<AudioSource> m_Audio;
    Ref<MappingChange> m_LifeBar;
    Ref<AgentHuman> m_Owner;

private:
    void Spin(float dt);
};

}  // namespace game
