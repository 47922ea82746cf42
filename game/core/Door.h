#pragma once
// A door of the level, opened and closed by the level script ("Open", "Close"). A change plays its
// clip and sound as a routine and switches the navigation links on the door's object: they come on
// halfway through the opening and go off at the very start of the closing. When the open and close
// clips are one clip, closing plays it backwards from its end; a door turned halfway plays that clip
// on from the pose it has reached, in the new direction, and takes only the time back to its end.
//
// The recorded state changes at the end of a change. A request is judged against the goal of the
// change under way (the recorded state when none runs): the same goal is refused and the change goes
// on; the other one stops it and starts at once.
//
// Level data: {"type": "Door", "fields": {"m_InitState": "Close", "m_OpenAnim": {"resource": ...},
// "m_CloseAnim": {"resource": ...}, "m_OpenSound": {"resource": ...}, "m_CloseSound": {...}}}
// beside an Animation (and an AudioSource for the sounds). A door is a child of its game zone,
// enabled with it; the zone's operations change nothing on it.

#include <memory>
#include <vector>

#include "game/core/IGameZoneChild.h"
#include "game/foundation/Engine.h"

namespace game {

class Door : public Component, public IGameZoneChild_AutoRegister {
public:
    enum class E_State { Close = 0, Open = 1 };

    static constexpr float kEndMargin = 0.01f;  // seconds cut from a clip's length

    // ----- Level data -----
    E_State m_InitState = E_State::Close;
    std::shared_ptr<AnimationClip> m_OpenAnim;
    std::shared_ptr<AnimationClip> m_CloseAnim;  // may be m_OpenAnim
    std::shared_ptr<AudioClip> m_OpenSound;
    std::shared_ptr<AudioClip> m_CloseSound;

    // Caches its parts, takes m_InitState and switches the links on exactly when open; then checks
    // its data (CheckDataConsistency).
    void Awake() override;

    // ----- Actions of the level script -----
    void Open();
    void Close();

    void Enable() override {}
    void Disable() override {}
    void Reset() override {}
    bool IsActivatedWithGameZone() const override { return true; }

    // Asserts (DebugUtils::Assert) an Animation on the object and both clips set.
    virtual void CheckDataConsistency();

    E_State ActualState() const { return m_ActualState; }
    bool PingPongAnim() const { return m_PingPongAnim; }
    const std::vector<Ref<OffMeshLink>>& OffMeshLinks() const { return m_OffMeshLinks; }

private:
    void Request(E_State target);
    E_State Heading() const;
    Routine OpenRoutine();
    Routine CloseRoutine();
    // Plays `clip` (added under its name when missing); seconds left until it ends minus the margin,
    // 0 without.
    float PlayClip(const std::shared_ptr<AnimationClip>& clip, bool backwards);
    void SetLinksActive(bool active);

    Ref<Animation> m_Animation;
    Ref<AudioSource> m_Audio;
    E_State m_ActualState = E_State::Close;
    E_State m_Goal = E_State::Close;  // of m_Change while it runs
    engine::RoutineHandle m_Change;
    bool m_PingPongAnim = false;
    std::vector<Ref<OffMeshLink>> m_OffMeshLinks;
};

}  // namespace game
