/*
 * Drives the engine time scale from a small state: a timer that is negative when no change runs, a
 * start and a target scale, and three time spans. The scale setters record a change without
 * touching the engine scale; Update() advances the timer in real seconds, turns it into a scale
 * and hands that to ApplyScale(). Pausing writes the engine scale directly and leaves the timer
 * where it stands. Sounds and overlay strength go out through static hooks, which outlive any one
 * manager.
 */
#include "game/core/TimeManager.h"

#include <algorithm>
#include <utility>

#include "game/effects/QVSlowTimeFX.h"

namespace game {
namespace {

Ref<TimeManager> s_instance;

// Seconds before the end of a change with the screen effect at which TimeWarpOut plays.
constexpr float kTimeWarpOutLead = 1.f;
// The slow-time screen effect's settings while a slow motion begins.
constexpr float kSlowTimeFxWaveSpeed = 4.f;
constexpr float kSlowTimeFxColorization = 0.25f;
const QVSlowTimeFX::S_WaveParams kSlowTimeWave{0.75f, 10.f, 1.5f, 2.f, 1.f, 0.f};

const auto s_type = ComponentType<TimeManager>("TimeManager");

// A static inside the function is built on first call, so the hook can be installed whatever the
// order in which files initialize their globals.
std::function<TimeManager::PlayerSounds()>& PlayerSoundsQuery() {
    static std::function<TimeManager::PlayerSounds()> query;
    return query;
}

}  // namespace

TimeManager* TimeManager::Instance() {
    return s_instance.Get();
}

void TimeManager::Awake() {
    s_instance = this;
}

void TimeManager::OnDestroy() {
    // A newer manager may already have taken the slot in Awake(); the older one must not clear it
    // when it goes.
    if (s_instance.Get() == this) s_instance = nullptr;
}

Event<float>& TimeManager::SlomoEffectStrength() {
    static Event<float> event;
    return event;
}

void TimeManager::SetPlayerSoundsQuery(std::function<PlayerSounds()> query) {
    PlayerSoundsQuery() = std::move(query);
}

void TimeManager::SetTimeScale(float scale, float blendin, float blendout, float duration,
                               bool useScreenEffect) {
    m_UseScreenEffect = useScreenEffect;
    if (Mathf::Approximately(scale, 1.f)) m_UseScreenEffect = false;
    m_SlowTimeSndPlayed = false;
    if (m_UseScreenEffect) {
        BeginSlowTimeFx();
        PlayPlayerSound(&PlayerSounds::TimeWarpIn);
    }
    SetTimeScaleInternal(scale, blendin, blendout, duration);
}

void TimeManager::SetTimeScaleInternal(float scale, float blendin, float blendout, float duration) {
    m_BlendIn = blendin;
    m_BlendOut = blendout;
    m_Duration = duration;
    // The engine scale is 0 during a pause, so taking it as the start would make the blend-out end
    // in stopped time.
    if (m_IsPaused) {
        m_TimeScaleStart = m_StoredTime;
    } else if (m_Timer < 0.f) {
        // Read only when no change runs. If a blend from 1 to 0.3 is replaced while at 0.6, the
        // start stays 1, so time later returns to normal speed and not to 0.6.
        m_TimeScaleStart = Time::TimeScale();
    }
    m_Timer = 0.f;
    m_TimeScale = scale;
}

void TimeManager::SetTimeScale(float scale) {
    SetTimeScaleInternal(scale, 0.f, 0.f, 0.f);
}

void TimeManager::PauseTime() {
    if (m_IsPaused) return;  // a second pause would store 0 and the unpause would never resume
    m_IsPaused = true;
    m_StoredTime = Time::TimeScale();
    Time::SetTimeScale(0.f);
}

void TimeManager::UnpauseTime() {
    m_IsPaused = false;
    Time::SetTimeScale(m_StoredTime);
}

float TimeManager::RealFrameTime() {
    const TimeManager* time = Instance();
    return time != nullptr ? time->GetRealDeltaTime() : Time::UnscaledDeltaTime();
}

float TimeManager::SlowMotionShare() {
    const float dt = Time::DeltaTime();
    const float real = RealFrameTime();
    // Example: at scale 0.5 a real frame of 0.02 s has 0.01 s of game time, giving 2. The tests
    // also prevent a division by zero.
    return dt > 0.f && real > 0.f ? real / dt : 1.f;
}

float TimeManager::GetRealDeltaTime() const {
    const float scale = Time::TimeScale();
    if (m_IsPaused || scale <= 0.f || Time::DeltaTime() <= 0.f) return 0.f;
    // The physics step is in game seconds: 0.0165 at scale 0.5 is 0.033 real seconds.
    if (Time::InFixedStep()) return Time::FixedDeltaTime() / scale;
    // The frame's scaled time is this real time x the scale the frame began with; dividing by the
    // current scale instead would be wrong for whatever runs after a change of scale in the frame.
    return std::min(Time::UnscaledDeltaTime(), Time::MaximumDeltaTime());
}

void TimeManager::DebugOverrideTimeScale(float scale, bool set) {
    m_DebugOverrideTimeScale = set ? scale : -1.f;
}

void TimeManager::BeginSlowTimeFx() {
    QVSlowTimeFX* fx = QVSlowTimeFX::Instance();
    if (fx == nullptr) return;
    fx->m_TimeScale = kSlowTimeFxWaveSpeed;
    fx->m_ColorizationIntensity = kSlowTimeFxColorization;
    fx->EmitGrenadeExplosionWave(Vector2(0.5f, 0.5f), kSlowTimeWave);
}

void TimeManager::Update() {
    if (m_IsPaused) return;
    const float realDelta = GetRealDeltaTime();
    m_TimeSinceLevelLoad += realDelta;

    if (m_Timer >= 0.f) {
        m_Timer += realDelta;
        const float end = m_BlendIn + m_Duration + m_BlendOut;
        // With a blend in of 0.5, a hold of 3 and a blend out of 0.5, the end is 4 and the sound
        // is due at 3. A change shorter than the lead plays it on its first update.
        if (m_UseScreenEffect && !m_SlowTimeSndPlayed && m_Timer >= end - kTimeWarpOutLead) {
            m_SlowTimeSndPlayed = true;
            PlayPlayerSound(&PlayerSounds::TimeWarpOut);
        }

        float scale;
        if (m_Timer <= m_BlendIn + m_Duration) {
            // A zero blend would divide by zero, so the target applies at once. Otherwise, from 1
            // to 0.4 over 2 s, the scale at 0.5 s is 1 - 0.6 x 0.25 = 0.85.
            scale = Mathf::Approximately(m_BlendIn, 0.f)
                        ? m_TimeScale
                        : m_TimeScaleStart +
                              (m_TimeScale - m_TimeScaleStart) * Mathf::Clamp01(m_Timer / m_BlendIn);
        } else if (m_Duration == 0.f) {
            scale = m_TimeScale;  // a change without hold lasts until the next one
        } else if (m_Timer >= end || Mathf::Approximately(m_BlendOut, 0.f)) {
            // Sets the start scale itself, since the timer may have jumped past the end. The timer
            // at -1 lets the next change read a fresh start scale.
            ApplyScale(m_TimeScaleStart);
            m_Timer = -1.f;
            return;
        } else {
            scale = m_TimeScale + (m_TimeScaleStart - m_TimeScale) *
                                      Mathf::Clamp01((m_Timer - m_BlendIn - m_Duration) / m_BlendOut);
        }
        ApplyScale(scale);
    }

    // Comes after the running change so that the forced scale wins, while the change's timer keeps
    // advancing underneath.
    if (m_DebugOverrideTimeScale >= 0.f) ApplyScale(m_DebugOverrideTimeScale);

    if (!SlomoEffectStrength().Empty()) {
        float strength = 1.f;
        if (m_UseScreenEffect) {
            const float engineScale = Time::TimeScale();
            // Example: scale 0.5 gives 0.35, scale 1 gives 0.8 by the upper limit, and scale 0.05
            // gives 0.05 by the lower one.
            strength = Mathf::Clamp(engineScale * (engineScale <= 0.95f ? 0.7f : 1.f), 0.05f, 0.8f);
        }
        SlomoEffectStrength().Invoke(strength);
    }
}

void TimeManager::ApplyScale(float scale) {
    Time::SetTimeScale(scale);
    const float step = Time::TimeScale() * m_OriginalFixedTimeDelta;
    if (step > 0.f) Time::SetFixedDeltaTime(step);
}

// The member pointer selects which clip to play. The query runs anew for each sound, so no audio
// source is held between them.
void TimeManager::PlayPlayerSound(std::shared_ptr<AudioClip> PlayerSounds::*clip) {
    const auto& query = PlayerSoundsQuery();
    if (!query) return;
    const PlayerSounds sounds = query();
    AudioSource* audio = sounds.Audio.Get();
    if (audio != nullptr && sounds.*clip) audio->PlayOneShot(sounds.*clip);
}

}  // namespace game
