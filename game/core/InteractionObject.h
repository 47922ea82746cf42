#pragma once
// A level object an agent uses through a use action: an ammunition box, a weapon crate, a hidden
// collectible, a lever, a device that plays a short cutscene. It owns a floating icon, an entry
// point where the user stands, the clip the user plays and the level-flag conditions that must hold
// before it is offered.
//
// A use, as the use state drives it: the agent is brought to GetEntryTransform(), the user clip
// (GetUserAnimation) is cross-faded in and DoInteraction() runs; the use ends once
// IsInteractionFinished() reads true.
//
// Offered (IsActive, icon shown) while usable, enabled and the conditions held at the last check.
// Initialize() (each kind's first frame) makes the object usable but leaves it disabled and the
// icon as the level placed it; only Enable() enables it. "Now" is the time since the level loaded.
//
// Level data (the fields every kind shares): {"Icon": {"ref": ...}, "EntryTransform": {"ref": ...,
// "component": "Transform"}, "UserAnimationClip": {"resource": ...},
// "OnGameEvents": [{"Name": "PowerOn", "State": "True"}]}.

#include <memory>
#include <string>
#include <vector>

#include "game/core/GameEvent.h"
#include "game/core/GameEvents.h"
#include "game/core/OnGameEvent.h"
#include "game/foundation/Engine.h"

namespace game {

class InteractionObject : public Component {
public:
    static constexpr int UseLayer = 16;                // physics layer of the icon colliders
    static constexpr float IconRadiusScale = 1.5f;     // of a sphere collider's default radius
    static constexpr float InteractionEndEarly = 0.3f;  // seconds before the user clip's end

    // Virtual operations of every kind.
    // Hides the icon; the object is no longer enabled.
    virtual void Disable();
    // The base timing: the use ends 0.3 s before the end of the user clip.
    virtual void DoInteraction();
    // Enabled; the conditions checked now; the icon shown exactly when the object is offered.
    virtual void Enable();
    // Where the user stands and which way it faces; null: the user stays where it is.
    virtual Transform* GetEntryTransform() const;
    // Usable again.
    virtual void Reset();
    virtual bool IsInteractionFinished() const;
    virtual void SetInteractionFinished(bool /*finished*/) {}
    // Seconds the use takes: the user clip's length (0 without one).
    virtual float UseTime() const;

    // Set-up (each kind's first frame): usable, DisableDuringFight set, the conditions watched, and
    // an icon without a collider given a sphere collider (1.5 x the default radius) on UseLayer.
    void Initialize();
    bool IsActive() const { return m_Usable && m_AllEventsAreOn && m_IsEnabled; }
    // The entry's position, or the object's own without an entry.
    Vector3 Position() const;
    // The user clip's name; empty without one.
    std::string GetUserAnimation() const;
    // The flag-change handler: only while usable and this component is enabled, the conditions are
    // checked again and the icon follows IsActive (shown when they hold, hidden when one fails).
    void EventHandler(const std::string& name, GameEvents::E_State state);

    bool InteractionObjectUsable() const { return m_Usable; }
    // false also hides the icon at once.
    void SetInteractionObjectUsable(bool usable);
    bool AllEventsAreOn() const { return m_AllEventsAreOn; }
    bool IsEnabled() const { return m_IsEnabled; }
    // Set by Initialize unless the kind clears it; nothing reads it.
    bool DisableDuringFight() const { return m_DisableDuringFight; }
    float EndOfInteraction() const { return m_EndOfInteraction; }

    // ----- Level data -----
    Ref<SceneObject> Icon;
    Ref<Transform> EntryTransform;
    std::shared_ptr<AnimationClip> UserAnimationClip;
    std::vector<OnGameEvent> OnGameEvents;

protected:
    // Only the kinds are made; level data cannot name the base itself.
    InteractionObject() = default;

    // Whether every condition's flag has its state now (true without conditions).
    bool ConditionsHold() const;
    void SetIconActive(bool active) const;
    // Activates every object of `show` (with their children), then deactivates every one of `hide`.
    static void ShowAndHide(const std::vector<Ref<SceneObject>>& show, const std::vector<Ref<SceneObject>>& hide);
    // Posts each change through the mission, in order; without a mission nothing is posted.
    void PostGameEvents(const std::vector<GameEvent>& events) const;
    // Plays `clip` on `animation`, added under its name when the animation lacks it.
    static void PlayClip(Animation& animation, const std::shared_ptr<AnimationClip>& clip);
    // Seconds; 0 without a clip.
    static float LengthOf(const std::shared_ptr<AnimationClip>& clip);

    bool m_DisableDuringFight = false;
    Ref<Animation> m_Animation;  // a kind's own animation component, when it uses one
    float m_EndOfInteraction = 0.f;  // level time
    Ref<Transform> m_Transform;

private:
    bool m_Usable = false;
    bool m_AllEventsAreOn = false;
    bool m_IsEnabled = false;
};

}  // namespace game
