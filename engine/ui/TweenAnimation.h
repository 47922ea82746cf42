#pragma once
// A tween: one value of its object (world or local position, local scale, the colour or alpha
// of its graphic, or the alpha of its CanvasGroup) moved from `from` to `to` over `duration`
// seconds after `delay`, along an easing curve, optionally looping (restarting or going back and
// forth). Set up in a scene, or made by code through the To... helpers, which start from the
// current value.
//
// Playback: Play runs it forward from where it is, PlayBackwards back towards the start; Rewind
// puts it at its start (the start value applied) and stops; Restart rewinds and plays; Complete
// jumps to the end. Time is real time unless ignoreTimeScale is off. onComplete is heard when it
// reaches its end playing forward, after its last pass (or on Complete).

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Easing.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class SceneObject;

// GroupAlpha: the alpha of the object's CanvasGroup (a whole dialog with its children).
enum class TweenProperty { Position, LocalPosition, Scale, Color, Alpha, GroupAlpha };
enum class TweenLoop { Restart, Yoyo };

class TweenAnimation final : public Component {
public:
    // ----- Data -----
    TweenProperty property = TweenProperty::LocalPosition;
    Vector3 from;                       // Position, LocalPosition, Scale
    Vector3 to;
    Color fromColor = Color::White();   // Color
    Color toColor = Color::White();
    float fromAlpha = 1.f;              // Alpha, GroupAlpha
    float toAlpha = 0.f;
    float duration = 1.f;               // seconds, > 0
    float delay = 0.f;                  // seconds before it moves
    EaseType ease = EaseType::OutQuad;
    int loops = 1;                      // passes; 0 or less: forever
    TweenLoop loopType = TweenLoop::Restart;
    bool autoPlay = true;               // plays when it starts
    bool ignoreTimeScale = true;

    UiEvent<> onComplete;

    void Start() override;
    void Update() override;

    void Play();
    void PlayBackwards();
    void Pause() { m_playing = false; }
    void Rewind();
    void Restart();
    void Complete();
    bool IsPlaying() const { return m_playing; }
    // Seconds into the current pass, delay included.
    float Elapsed() const { return m_elapsed; }
    // Puts the tween at `seconds` into its pass and applies the value there.
    void Goto(float seconds);
    // The eased fraction of the way at `seconds` into a pass.
    float FractionAt(float seconds) const;

    // Tweens made by code, from the current value, playing at once.
    static TweenAnimation& ToLocalPosition(SceneObject& object, Vector3 target, float duration, EaseType ease = EaseType::OutQuad);
    static TweenAnimation& ToPosition(SceneObject& object, Vector3 target, float duration, EaseType ease = EaseType::OutQuad);
    static TweenAnimation& ToScale(SceneObject& object, Vector3 target, float duration, EaseType ease = EaseType::OutQuad);
    static TweenAnimation& ToColor(SceneObject& object, Color target, float duration, EaseType ease = EaseType::Linear);
    static TweenAnimation& ToAlpha(SceneObject& object, float target, float duration, EaseType ease = EaseType::Linear);
    static TweenAnimation& ToGroupAlpha(SceneObject& object, float target, float duration,
                                        EaseType ease = EaseType::Linear);

private:
    float Total() const { return delay + (duration > 0.f ? duration : 0.f); }
    void Apply();
    static TweenAnimation& Make(SceneObject& object, TweenProperty property, float duration, EaseType ease);

    float m_elapsed = 0.f;
    float m_direction = 1.f;
    bool m_playing = false;
    int m_passes = 0;
};

}  // namespace engine
