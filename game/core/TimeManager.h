#pragma once
// The level's owner of the engine time scale. It pauses and resumes game time and runs time-scale
// changes as a blend in, a hold and a blend out (slow motion of items, deaths, revivals, the end of
// a mission), keeping the physics step in proportion so that physics takes as many steps per real
// second in slow motion as at normal speed. It also keeps a level clock in real seconds and gives
// the real frame time that code which must keep its pace in slow motion (the player's timing, the
// camera, the HUD) uses.
//
// The engine scale is written only here (and by Game when it returns to the city). One manager per
// level, reached through Instance().
//
// The player's component and the level's blood effect manager are built on top of this class and
// attach themselves through the hooks at the end of the class while they exist; with nothing
// attached the time handling works alone.

#include <functional>
#include <memory>

#include "game/foundation/Engine.h"

namespace game {

class TimeManager : public Component {
public:
    // The player's time-warp clips and the audio source of the player's agent they play on once.
    // A null source or clip plays nothing.
    struct PlayerSounds {
        Ref<AudioSource> Audio;
        std::shared_ptr<AudioClip> TimeWarpIn;   // when a change with the screen effect starts
        std::shared_ptr<AudioClip> TimeWarpOut;  // 1 s before such a change ends
    };

    // The manager created last; null when it is gone or outside a level.
    static TimeManager* Instance();

    void Awake() override;
    // Advances the level clock and the running change and applies the frame's scale (nothing while
    // paused).
    void Update() override;
    void OnDestroy() override;

    // ----- Time-scale changes -----
    // Starts a change to `scale` (>= 0): blends linearly from the start scale over `blendin` real
    // seconds, holds until `blendin` + `duration`, then blends back to the start scale over
    // `blendout` and ends. A `duration` of exactly 0 holds the target until the next change. The
    // start scale is the engine scale at the call, or the scale stored by PauseTime while paused;
    // a change that replaces a running one keeps that one's start scale. `useScreenEffect` (ignored
    // when `scale` is approximately 1) starts the slow-time screen effect and plays the player's
    // TimeWarpIn sound now and TimeWarpOut 1 s before the end.
    void SetTimeScale(float scale, float blendin, float blendout, float duration, bool useScreenEffect);
    // The same with no screen effect and no sounds; the flags of the screen effect are left as the
    // last SetTimeScale set them.
    void SetTimeScaleInternal(float scale, float blendin, float blendout, float duration);
    // The target scale of the last change (1 before any).
    float TimeScale() const { return m_TimeScale; }
    // A change to `scale` at once with no hold: SetTimeScaleInternal(scale, 0, 0, 0).
    void SetTimeScale(float scale);

    // ----- Pause -----
    // Stores the engine scale and sets it to 0; the running change and the level clock stand still.
    // Pausing again while paused keeps the scale stored the first time.
    void PauseTime();
    // Puts the stored scale back.
    void UnpauseTime();
    bool IsPaused() const { return m_IsPaused; }

    // Real seconds of the current frame, not slowed by the time scale (inside a physics step: the
    // real length of the step). 0 while paused, when the engine scale is 0 or when the frame began
    // with scaled time stopped. At a steady scale s this is the engine's frame time / s; unlike that
    // quotient it stays the real frame time on the frame in which the scale changes.
    float GetRealDeltaTime() const;
    // The level manager's real frame time, or the engine's unscaled frame time without a manager.
    static float RealFrameTime();
    // Real over game frame time (k): 1 at normal speed, 2 in half-speed slow motion; 1 while either
    // clock stands still.
    static float SlowMotionShare();
    // The level clock: real seconds since this manager was created, not counting pauses.
    float timeSinceLevelLoad() const { return m_TimeSinceLevelLoad; }

    // While `set`, forces the engine scale to `scale` (>= 0) every frame, over any change. No caller
    // in the game; for developers.
    void DebugOverrideTimeScale(float scale, bool set);
    // Starts the slow-time screen effect when the level has one: its wave speed 4, colour intensity
    // 0.25, and one wave from the screen centre.
    void BeginSlowTimeFx();

    // ----- State of the running change -----
    // Real seconds since the running change began; -1 when none runs.
    float Timer() const { return m_Timer; }
    float TimeScaleStart() const { return m_TimeScaleStart; }
    bool UseScreenEffect() const { return m_UseScreenEffect; }
    // Physics step at scale 1, seconds (> 0).
    float OriginalFixedTimeDelta() const { return m_OriginalFixedTimeDelta; }

    // ----- Hooks of the player's component and the blood effect manager -----
    // Raised at the end of each frame the manager runs (not while paused, not on the frame a change
    // ends) with the strength of the blood overlay in slow motion, 0.05..1: 1 without the screen
    // effect, else clamp(engine scale x (0.7 at a scale <= 0.95, else 1), 0.05, 0.8). The level's
    // blood effect manager attaches its SetSlomoEffectNormalized while it exists.
    static Event<float>& SlomoEffectStrength();
    // Where the player's time-warp sounds are found when they are due; the player's component
    // installs it while it exists (null: no player, nothing plays).
    static void SetPlayerSoundsQuery(std::function<PlayerSounds()> query);

private:
    // Engine scale and the physics step in proportion (the step is left alone at scale 0, where
    // physics does not advance anyway).
    void ApplyScale(float scale);
    void PlayPlayerSound(std::shared_ptr<AudioClip> PlayerSounds::*clip);

    float m_TimeScale = 1.f;       // target of the running change
    float m_TimeScaleStart = 0.f;  // scale before the change; the blend-out returns to it
    float m_BlendIn = 0.f;         // real seconds
    float m_Duration = 0.f;        // real seconds of hold
    float m_BlendOut = 0.f;        // real seconds
    float m_Timer = -1.f;
    bool m_IsPaused = false;
    float m_StoredTime = 1.f;  // engine scale saved by PauseTime
    float m_OriginalFixedTimeDelta = 0.033f;
    float m_DebugOverrideTimeScale = -1.f;  // forced scale when >= 0
    bool m_UseScreenEffect = false;
    bool m_SlowTimeSndPlayed = false;  // the TimeWarpOut sound of the running change was played
    float m_TimeSinceLevelLoad = 0.f;
};

}  // namespace game
