#pragma once
// A two-part barrier of the level (an upper and a lower part, the direct children "UpperMesh" and
// "LowerMesh") with three states: Closed (both parts shut, the navigation links below it off),
// OpenForAI (only the upper part open: the links on and the AI's ActionPoint markers below it
// enabled, so agents cross with the markers' scripted moves) and FullyOpen (both parts open, the
// links on, the markers disabled). The level's initializer gives it its starting state and the
// level script changes it with the actions "Close", "FullyOpen", "OpenForAi" and "ShowIcons".
//
// A change plays the moving parts' clips (closing plays the opening clip backwards from its end,
// with the same sound) as a routine; the links and markers switch at once when closing and halfway
// through an opening, and the recorded state changes at the end. A request is judged against the
// goal of the change under way (the recorded state when none runs): the same goal is refused and
// the change goes on; another stops it and starts the new one from where the parts were heading. Direct children named
// "Icon" (and those of the two parts) are the obstacle's icons, hidden when it is created.
//
// Level data: {"type": "DynamicFWObstacle", "fields": {"m_InitState": "Closed",
//   "m_OpenAnimUpper": {"resource": "..."}, "m_OpenAnimLower": {"resource": "..."},
//   "m_OpenSoundUpper": {"resource": "..."}, "m_OpenSoundLower": {"resource": "..."}}}; each part
// carries an Animation (and, for sounds, an AudioSource).

#include <memory>
#include <vector>

#include "game/foundation/Engine.h"

namespace game {

class ActionPoint;

class DynamicFWObstacle : public Component {
public:
    enum class E_State { Closed = 0, FullyOpen = 1, OpenForAI = 2 };

    // ----- Level data -----
    E_State m_InitState = E_State::Closed;
    std::shared_ptr<AnimationClip> m_OpenAnimUpper;
    std::shared_ptr<AnimationClip> m_OpenAnimLower;
    std::shared_ptr<AudioClip> m_OpenSoundUpper;
    std::shared_ptr<AudioClip> m_OpenSoundLower;

    // Finds the parts, icons, links and markers; the links are on exactly when m_InitState is not
    // Closed, the markers are left as they are until the first change.
    void Awake() override;

    // ----- Actions of the level script -----
    void Close();
    void FullyOpen();
    void OpenForAi();
    // Every icon object with its descendants.
    void ShowIcons(bool show);

    // The state reached by the last finished change (m_InitState before any).
    E_State ActualState() const { return m_ActualState; }
    SceneObject* UpperMesh() const { return m_UpperMesh.Get(); }
    SceneObject* LowerMesh() const { return m_LowerMesh.Get(); }

private:
    // Starts the change toward `target` unless the obstacle is already there or heading there.
    void Request(E_State target);
    // The goal of the change under way, else the recorded state.
    E_State Heading() const;
    // `from` is where the parts stand or are heading when the change starts.
    Routine CloseRoutine(E_State from);
    Routine FullyOpenRoutine(E_State from);
    Routine OpenForAiRoutine(E_State from);
    // Plays a part's clip forwards (`open`) or backwards from its end, with its sound once. Returns
    // the clip's length minus 0.01 s (never below 0), or a negative value when no clip plays.
    float MovePart(Animation* animation, AudioSource* audio, const std::shared_ptr<AnimationClip>& clip,
                   const std::shared_ptr<AudioClip>& sound, bool open);
    void SetLinksActive(bool active);
    void SetActionPointsEnabled(bool enabled);

    std::shared_ptr<AnimationClip> m_CloseAnimUpper;
    std::shared_ptr<AnimationClip> m_CloseAnimLower;
    std::shared_ptr<AudioClip> m_CloseSoundUpper;
    std::shared_ptr<AudioClip> m_CloseSoundLower;
    E_State m_ActualState = E_State::Closed;
    E_State m_Goal = E_State::Closed;  // of m_Change while it runs
    engine::RoutineHandle m_Change;
    Ref<SceneObject> m_UpperMesh;
    Ref<SceneObject> m_LowerMesh;
    Ref<Animation> m_AnimationUpper;
    Ref<Animation> m_AnimationLower;
    Ref<AudioSource> m_AudioUpper;
    Ref<AudioSource> m_AudioLower;
    std::vector<Ref<SceneObject>> m_Icons;
    std::vector<Ref<OffMeshLink>> m_OffMeshLinks;
    std::vector<Ref<ActionPoint>> m_ActionPoints;
};

}  // namespace game
