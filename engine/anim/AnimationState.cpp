/*
 * Keeps one clip's play position, speed, weight, fade and bone restriction, and works out from
 * them where in the clip to sample and how long the state has left. Time is stored unwrapped; the
 * wrap mode is resolved afresh in SampleTimeAt and RemainingTime, so a change of mode takes effect
 * without touching the stored time. Enabling a state or starting a timed fade also wakes it at its
 * owner, so both need the owner alive.
 */
#include "engine/anim/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Transform.h"

namespace engine {

AnimationState::AnimationState(Animation& owner, std::string name, std::shared_ptr<AnimationClip> clip)
    : m_owner(&owner), m_name(std::move(name)), m_clip(std::move(clip)) {
    m_serial = NextSerial();
    m_wrapMode = m_clip ? m_clip->GetWrapMode() : WrapMode::Default;
}

uint64_t AnimationState::NextSerial() {
    // Counting starts at 1, so serial 0 never belongs to a state.
    static uint64_t s_serials = 0;
    return ++s_serials;
}

void AnimationState::Renew(std::string_view name, std::string_view suffix, std::shared_ptr<AnimationClip> clip) {
    m_name.assign(name);
    m_name.append(suffix);
    m_clip = std::move(clip);
    m_time = 0.0;
    m_speed = 1.f;
    m_weight = 0.f;
    m_layer = 0;
    m_enabled = false;
    m_wrapMode = m_clip ? m_clip->GetWrapMode() : WrapMode::Default;
    m_blendMode = AnimationBlendMode::Blend;
    m_mixing.clear();
    // After this step the counter is at least 1 while m_drivesMixing becomes 0. The two therefore
    // differ, and the m_drives left from the earlier use cannot pass for current.
    ++m_mixingChanges;
    m_drivesBoneGeneration = 0;
    m_drivesMixing = 0;
    m_fade = Fade{};
    m_effectiveWeight = 0.f;
    m_serial = NextSerial();
    m_binding = -1;
    // A new clip may be allocated at the old one's address, so a kept pointer could match by
    // accident.
    m_cursorClip = nullptr;
    m_cursorVersion = 0;
    m_atStart = true;
    m_endedThisFrame = false;
    m_endWeight = 0.f;
    m_endSampleTime = 0.0;
    m_synced = false;
    m_isClone = false;
    m_waiting = false;
    m_sourceName.clear();
}

void AnimationState::SetEnabled(bool enabled) {
    m_enabled = enabled;
    if (enabled) m_owner->Wake(*this);
}

void AnimationState::SetTime(float seconds) {
    // NaN or infinity would spread through the floor and clamp steps of SampleTimeAt, so it
    // becomes 0 here.
    m_time = std::isfinite(seconds) ? seconds : 0.0;
    m_atStart = true;
}

float AnimationState::Length() const { return m_clip ? m_clip->Length() : 0.f; }

float AnimationState::NormalizedTime() const {
    const float length = Length();
    return length > 0.f ? static_cast<float>(m_time / length) : 0.f;
}

// With a length of 0 every input ends at time 0; infinity times 0 is NaN, which SetTime turns into
// 0.
void AnimationState::SetNormalizedTime(float normalized) { SetTime(normalized * Length()); }

void AnimationState::SetSpeed(float speed) { m_speed = std::isfinite(speed) ? speed : 0.f; }

float AnimationState::NormalizedSpeed() const {
    const float length = Length();
    return length > 0.f ? m_speed / length : 0.f;
}

void AnimationState::SetNormalizedSpeed(float normalizedSpeed) { SetSpeed(normalizedSpeed * Length()); }

void AnimationState::SetWeight(float weight) {
    m_weight = std::isfinite(weight) ? std::max(weight, 0.f) : 0.f;
    m_fade.active = false;
}

WrapMode AnimationState::EffectiveWrapMode() const {
    if (m_wrapMode != WrapMode::Default) return m_wrapMode;
    // Asked again although the state starts with the clip's mode, because SetWrapMode may have put
    // the state back to Default.
    if (m_clip && m_clip->GetWrapMode() != WrapMode::Default) return m_clip->GetWrapMode();
    if (m_owner->m_WrapMode != WrapMode::Default) return m_owner->m_WrapMode;
    return WrapMode::Once;
}

float AnimationState::SampleTime() const { return static_cast<float>(SampleTimeAt(m_time)); }

double AnimationState::SampleTimeAt(double time) const {
    const double length = Length();
    if (length <= 0.0) return 0.0;
    switch (EffectiveWrapMode()) {
        // floor rounds down, so negative times wrap too: -0.25 in a 1 s clip gives 0.75. The clamp
        // absorbs rounding just outside the range.
        case WrapMode::Loop: return std::clamp(time - std::floor(time / length) * length, 0.0, length);
        case WrapMode::PingPong: {
            const double r = std::clamp(time - std::floor(time / (2 * length)) * 2 * length, 0.0, 2 * length);
            // Folds a period of twice the length back on itself: in a 2 s clip, time 3 leaves r =
            // 3 and gives 2 - |3 - 2| = 1, on the way back.
            return length - std::abs(r - length);
        }
        default: return std::clamp(time, 0.0, length);
    }
}

double AnimationState::RemainingTime() const {
    constexpr double kNever = std::numeric_limits<double>::infinity();
    if (!m_enabled) return 0.0;
    double remaining = kNever;
    const WrapMode mode = EffectiveWrapMode();
    if (mode == WrapMode::Once || mode == WrapMode::ClampForever) {
        const double length = Length();
        // Clip time divided by speed gives real seconds: a 2 s clip at 0.5 has 0.75 s left at
        // speed 2, and 0.25 s at speed -2. At speed 0 it stays infinite.
        if (m_speed > 0.f) remaining = std::max(0.0, length - m_time) / m_speed;
        if (m_speed < 0.f) remaining = std::max(0.0, m_time) / -m_speed;
    }
    if (m_fade.active && m_fade.stopWhenDone) remaining = std::min(remaining, m_fade.duration - m_fade.elapsed);
    return remaining;
}

void AnimationState::BeginFade(float to, float seconds, bool stopWhenDone) {
    // Written as a negation so that NaN also takes the immediate path, along with zero and
    // negative durations.
    if (!(seconds > 0.f)) {
        m_weight = to;
        m_fade.active = false;
        return;
    }
    m_fade.active = true;
    m_owner->Wake(*this);
    // Starts from the present weight, so a fade that replaces a running one does not jump.
    m_fade.from = m_weight;
    m_fade.to = to;
    m_fade.duration = seconds;
    m_fade.elapsed = 0.0;
    m_fade.stopWhenDone = stopWhenDone;
}

void AnimationState::AddMixingTransform(Transform& bone, bool recursive) {
    ++m_mixingChanges;
    for (Mixing& m : m_mixing) {
        // A bone is listed once; adding it again only updates its recursive flag.
        if (m.bone.Get() == &bone) {
            m.recursive = recursive;
            return;
        }
    }
    m_mixing.push_back(Mixing{Ref<Transform>(bone), recursive});
}

void AnimationState::RemoveMixingTransform(Transform& bone) {
    ++m_mixingChanges;
    std::erase_if(m_mixing, [&](const Mixing& m) { return m.bone.Get() == &bone; });
}

bool AnimationState::DrivesBone(const Transform& bone) const {
    if (m_mixing.empty()) return true;
    for (const Mixing& m : m_mixing) {
        const Transform* root = m.bone.Get();
        // An entry whose bone is gone matches nothing but still counts as a restriction: a list of
        // only such entries drives no bone, whereas an empty list drives all.
        if (root == nullptr) continue;
        if (root == &bone || (m.recursive && bone.IsChildOf(*root))) return true;
    }
    return false;
}

}  // namespace engine
