/*
 * Moves one property along an easing curve as time passes. Update advances m_elapsed by the frame
 * time in the playing direction, counts passes, and leaves it to Apply to turn the position in the
 * pass into a value and write it. Play, PlayBackwards, Rewind and Goto change the same state and
 * apply it at once, without waiting for the next frame. Tweens made by code come from Make, take
 * their start value from the object, and then Play.
 */
#include "engine/ui/TweenAnimation.h"

#include "engine/core/ComponentType.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/EnumType.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {
const EnumType<TweenProperty> s_property("TweenProperty", {{"Position", TweenProperty::Position},
                                                           {"LocalPosition", TweenProperty::LocalPosition},
                                                           {"Scale", TweenProperty::Scale},
                                                           {"Color", TweenProperty::Color},
                                                           {"Alpha", TweenProperty::Alpha},
                                                           {"GroupAlpha", TweenProperty::GroupAlpha}});
const EnumType<TweenLoop> s_loop("TweenLoop", {{"Restart", TweenLoop::Restart}, {"Yoyo", TweenLoop::Yoyo}});
const auto s_type = ComponentType<TweenAnimation>("TweenAnimation")
                        .Field("property", &TweenAnimation::property)
                        .Field("from", &TweenAnimation::from)
                        .Field("to", &TweenAnimation::to)
                        .Field("fromColor", &TweenAnimation::fromColor)
                        .Field("toColor", &TweenAnimation::toColor)
                        .Field("fromAlpha", &TweenAnimation::fromAlpha)
                        .Field("toAlpha", &TweenAnimation::toAlpha)
                        .Field("duration", &TweenAnimation::duration)
                        .Field("delay", &TweenAnimation::delay)
                        .Field("ease", &TweenAnimation::ease)
                        .Field("loops", &TweenAnimation::loops)
                        .Field("loopType", &TweenAnimation::loopType)
                        .Field("autoPlay", &TweenAnimation::autoPlay)
                        .Field("ignoreTimeScale", &TweenAnimation::ignoreTimeScale)
                        .Method("Play", &TweenAnimation::Play)
                        .Method("PlayBackwards", &TweenAnimation::PlayBackwards)
                        .Method("Pause", &TweenAnimation::Pause)
                        .Method("Rewind", &TweenAnimation::Rewind)
                        .Method("Restart", &TweenAnimation::Restart)
                        .Method("Complete", &TweenAnimation::Complete);

// t is not clamped: at 1.1 the result lies a tenth of the way beyond b.
Vector3 Lerp3(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
}  // namespace

void TweenAnimation::Start() {
    // A tween that code has already set playing is left as it is.
    if (autoPlay && !m_playing) Play();
}

float TweenAnimation::FractionAt(float seconds) const {
    // Without a length there is nothing to divide by, so the value jumps from start to end once
    // the delay is over. Otherwise, with delay 1 and duration 2, second 2 gives Ease(ease, 0.5).
    if (duration <= 0.f) return seconds >= delay ? 1.f : 0.f;
    return Ease(ease, (seconds - delay) / duration);
}

void TweenAnimation::Apply() {
    float f = FractionAt(m_elapsed);
    // Odd passes of a Yoyo run back: 0.25 becomes 0.75. The eased fraction is mirrored, not the
    // time, so a curve that starts fast also starts fast on the way back.
    if (loopType == TweenLoop::Yoyo && m_passes % 2 == 1) f = 1.f - f;
    Transform& t = GetTransform();
    switch (property) {
        case TweenProperty::Position: t.SetPosition(Lerp3(from, to, f)); break;
        case TweenProperty::LocalPosition: t.SetLocalPosition(Lerp3(from, to, f)); break;
        case TweenProperty::Scale: t.SetLocalScale(Lerp3(from, to, f)); break;
        case TweenProperty::Color:
            // Without a Graphic nothing is written, yet the tween still runs and completes.
            if (Graphic* g = GetComponent<Graphic>()) g->SetColor(Color::LerpUnclamped(fromColor, toColor, f));
            break;
        case TweenProperty::Alpha:
            if (Graphic* g = GetComponent<Graphic>()) g->SetAlpha(fromAlpha + (toAlpha - fromAlpha) * f);
            break;
        case TweenProperty::GroupAlpha:
            if (CanvasGroup* g = GetComponent<CanvasGroup>()) g->SetAlpha(fromAlpha + (toAlpha - fromAlpha) * f);
            break;
    }
}

void TweenAnimation::Update() {
    if (!m_playing) return;
    const float dt = ignoreTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    m_elapsed += dt * m_direction;
    bool finished = false;
    if (m_direction > 0.f && m_elapsed >= Total()) {
        ++m_passes;
        if ((loops <= 0 || m_passes < loops) && duration > 0.f) {
            // The overshoot is carried over, which keeps the rhythm even: delay 0.5 and duration 1
            // make Total() 1.5, so 1.6 wraps to 0.6.
            m_elapsed = delay + (m_elapsed - Total());  // the next pass, without its delay
        } else {
            // After two Yoyo passes m_passes is 2; stepping back to 1 keeps it odd, so Apply ends
            // at `from`. Left at 2, the object would jump to `to`.
            m_passes = loopType == TweenLoop::Yoyo ? m_passes - 1 : 0;  // hold the value of the last pass's end
            m_elapsed = Total();
            m_playing = false;
            finished = true;
        }
    } else if (m_direction < 0.f && m_elapsed <= 0.f) {
        // Reaching the start backwards stops the tween without onComplete.
        m_elapsed = 0.f;
        m_playing = false;
    }
    Apply();
    // Called last, when the final value is applied and m_playing is off, so a listener may call
    // Restart and the tween keeps playing.
    if (finished) onComplete.Invoke();
}

void TweenAnimation::Play() {
    m_direction = 1.f;
    // At the end of a pass this is false, so playing again takes Restart. The test for 0 lets a
    // tween with no delay and no duration start too, and the next Update completes it.
    m_playing = m_elapsed < Total() || m_elapsed == 0.f;
    Apply();
}

void TweenAnimation::PlayBackwards() {
    m_direction = -1.f;
    m_playing = m_elapsed > 0.f;
    Apply();
}

void TweenAnimation::Rewind() {
    m_elapsed = 0.f;
    m_passes = 0;
    m_direction = 1.f;
    m_playing = false;
    Apply();
}

void TweenAnimation::Restart() {
    Rewind();
    Play();
}

void TweenAnimation::Complete() {
    m_elapsed = Total();
    // Pass 0 counts as forward, so the value applied is `to`, for a Yoyo as well.
    m_passes = 0;
    m_playing = false;
    Apply();
    onComplete.Invoke();
}

void TweenAnimation::Goto(float seconds) {
    // Only the position changes, held within 0..Total(); m_playing, the direction and the pass
    // count stay, and onComplete is not called here.
    m_elapsed = seconds < 0.f ? 0.f : (seconds > Total() ? Total() : seconds);
    Apply();
}

TweenAnimation& TweenAnimation::Make(SceneObject& object, TweenProperty property, float duration, EaseType ease) {
    TweenAnimation& tween = object.AddComponent<TweenAnimation>();
    tween.property = property;
    tween.duration = duration;
    tween.ease = ease;
    // The To... helpers call Play themselves once both ends are set, so Start has nothing to
    // begin.
    tween.autoPlay = false;
    return tween;
}

TweenAnimation& TweenAnimation::ToLocalPosition(SceneObject& object, Vector3 target, float duration, EaseType ease) {
    TweenAnimation& tween = Make(object, TweenProperty::LocalPosition, duration, ease);
    // Read before Play, which applies `from` at once; otherwise the object would jump to the
    // default `from`.
    tween.from = object.GetTransform().LocalPosition();
    tween.to = target;
    tween.Play();
    return tween;
}

TweenAnimation& TweenAnimation::ToPosition(SceneObject& object, Vector3 target, float duration, EaseType ease) {
    TweenAnimation& tween = Make(object, TweenProperty::Position, duration, ease);
    tween.from = object.GetTransform().Position();
    tween.to = target;
    tween.Play();
    return tween;
}

TweenAnimation& TweenAnimation::ToScale(SceneObject& object, Vector3 target, float duration, EaseType ease) {
    TweenAnimation& tween = Make(object, TweenProperty::Scale, duration, ease);
    tween.from = object.GetTransform().LocalScale();
    tween.to = target;
    tween.Play();
    return tween;
}

TweenAnimation& TweenAnimation::ToColor(SceneObject& object, Color target, float duration, EaseType ease) {
    TweenAnimation& tween = Make(object, TweenProperty::Color, duration, ease);
    const Graphic* g = object.GetComponent<Graphic>();
    tween.fromColor = g ? g->GetColor() : Color::White();
    tween.toColor = target;
    tween.Play();
    return tween;
}

TweenAnimation& TweenAnimation::ToAlpha(SceneObject& object, float target, float duration, EaseType ease) {
    TweenAnimation& tween = Make(object, TweenProperty::Alpha, duration, ease);
    const Graphic* g = object.GetComponent<Graphic>();
    tween.fromAlpha = g ? g->GetColor().a : 1.f;
    tween.toAlpha = target;
    tween.Play();
    return tween;
}

TweenAnimation& TweenAnimation::ToGroupAlpha(SceneObject& object, float target, float duration, EaseType ease) {
    TweenAnimation& tween = Make(object, TweenProperty::GroupAlpha, duration, ease);
    const CanvasGroup* g = object.GetComponent<CanvasGroup>();
    tween.fromAlpha = g ? g->Alpha() : 1.f;
    tween.toAlpha = target;
    tween.Play();
    return tween;
}

}  // namespace engine
