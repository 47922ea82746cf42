/*
 * Turns the raw events of an input backend into a per-frame picture of keys, pointer, touches and
 * joysticks that the game polls through static calls. One shared state holds everything; State()
 * hands it out and hooks BeginFrame into the frame start of the current runtime. BeginFrame clears
 * the one-frame data, replays the events held back from the last frame, polls the backend, applies
 * each event, then refreshes the reported touches, the named axes and the on-screen keyboard. A
 * change that would hide an earlier one of the same frame is deferred, so quick taps stay visible.
 * The queries read the finished picture, and the named ones also follow changes of the project's
 * axis settings.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cmath>
#include <limits>
#include <optional>
#include <set>

#include "engine/core/PlatformLog.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/data/ProjectSettings.h"
#include "engine/input/InputBackend.h"
#include "engine/input/TouchScreenKeyboard.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {

constexpr int kJoystickAxes = 28;
// A tap counts on from the previous one when it begins this soon (real seconds) and this close
// (pixels) after the previous tap ended.
constexpr double kMultiTapSeconds = 0.5;
constexpr float kMultiTapPixels = 50.0f;

struct TrackedTouch {
    Touch touch;
    // Time of the last applied move or lift, or of the touch's start; deltaTime is measured from
    // here.
    double lastChange = 0.0;  // real seconds
};

struct Surface {
    std::vector<TrackedTouch> touches;  // in the order they began
    // A copy of `touches`, filled by Report(), so that hiding fingers from the game does not stop
    // tracking them.
    std::vector<Touch> reported;        // what the game sees this frame
    Vector2 lastTapPosition;
    // Minus infinity means no tap yet: the gap to any real time is infinite, so the first touch
    // counts as tap 1.
    double lastTapTime = -std::numeric_limits<double>::infinity();
    int lastTapCount = 0;
};

struct Joystick {
    bool connected = false;
    // Stays set after a disconnect, so that GetJoystickNames() can keep an empty place for the
    // joystick.
    bool everConnected = false;
    std::string name;
    std::array<float, kJoystickAxes> axes{};
    std::array<bool, kJoystickButtonCount> buttons{};
};

// The resolved button codes of one axis record.
struct AxisButtons {
    // Empty when the record names no button or an unknown one; such a button counts as not held.
    std::optional<KeyCode> positive, negative, altPositive, altNegative;
};

struct InputState {
    std::unique_ptr<InputBackend> backend;
    std::weak_ptr<int> hooked;  // lives as long as the frame hook of the runtime it was added to

    // `held` lasts from press to release; `down` and `up` mark the edges of the current frame and
    // are cleared by the next BeginFrame().
    std::bitset<kKeyCodeCount> held, down, up;
    std::array<int, kJoystickButtonCount> anyJoystickHeld{};  // joysticks holding each button
    Vector2 mouse, mouseDelta, wheel;
    std::array<Surface, 2> surfaces;
    std::array<Joystick, kMaxJoysticks> joysticks;
    std::string text;
    bool multiTouch = true;
    // Set by ResetInputAxes(): key, button and axis queries answer false or 0 until the next
    // BeginFrame().
    bool axesReset = false;
    bool secondaryEnabled = false;
    float secondaryWidth = 0.0f;  // pixels

    // `axes`, `axisButtons` and `axisValues` run in parallel: index i means the same record in all
    // three, so they are rebuilt together in RefreshAxes().
    std::vector<InputAxis> axes;  // the settings' records the values below belong to
    std::vector<AxisButtons> axisButtons;
    std::vector<float> axisValues;

    std::vector<InputEvent> deferred;  // events held back to the next frame, in order
    // This frame's events; kept between frames (with `deferred`, whose storage it trades) so that
    // a frame with input allocates nothing once both have grown.
    std::vector<InputEvent> polled;
    std::set<std::string> reported;    // unknown names already logged
    std::weak_ptr<TouchScreenKeyboard> keyboard;
};

// The state outlives a single runtime; State() is the way in that also ties it to the current one.
InputState& RawState() {
    static InputState state;
    return state;
}

// Leaves `backend`, `hooked` and `keyboard` alone: a backend may be set once and serve several
// runtimes in turn.
void ClearFrameState(InputState& s) {
    s.held.reset(), s.down.reset(), s.up.reset();
    s.anyJoystickHeld.fill(0);
    s.mouse = s.mouseDelta = s.wheel = Vector2::Zero();
    s.surfaces = {};
    s.joysticks = {};
    s.text.clear();
    s.multiTouch = true;
    s.axesReset = false;
    s.secondaryEnabled = false;
    s.secondaryWidth = 0.0f;
    s.axes.clear(), s.axisButtons.clear(), s.axisValues.clear();
    s.deferred.clear();
    s.polled.clear();
    s.reported.clear();
}

InputState& State() {
    InputState& s = RawState();
    Runtime* runtime = Runtime::Current();
    // The hook's lambda owns the token, so `hooked` expires when the old runtime drops its hooks.
    // The first call under a new runtime then starts from a clean state and hooks in once. With no
    // runtime the state is returned as it is.
    if (runtime != nullptr && s.hooked.expired()) {
        ClearFrameState(s);
        if (s.backend) s.backend->Reset();
        auto token = std::make_shared<int>(0);
        runtime->FrameStartHooks().Add([token] { Input::BeginFrame(); });
        s.hooked = token;
    }
    return s;
}

// The set remembers the key, not the message. Queries tend to run every frame, so a misspelt name
// would otherwise fill the log; the callers' prefixes (\"button:\", \"axis:\", \"key:\") keep
// equal names of different kinds apart.
void ReportOnce(InputState& s, const std::string& key, const std::string& message) {
    if (s.reported.insert(key).second) PlatformLog::Error(message);
}

bool ValidCode(KeyCode code) {
    // Code 0 is refused as well, so a valid code is always a usable index into the bitsets.
    const int value = static_cast<int>(code);
    return value > 0 && value < kKeyCodeCount;
}

size_t Bit(KeyCode code) {
    return static_cast<size_t>(code);
}

// ----- applying events -----

enum class Outcome { Applied, Ignored, Deferred };

// One edge per key per frame: a second change in the same frame waits for the next one, so that
// a press and release inside one frame are both seen.
Outcome ApplyKey(InputState& s, KeyCode code, bool pressed) {
    if (!ValidCode(code)) return Outcome::Ignored;
    const size_t bit = Bit(code);
    if (pressed) {
        // The edge test comes before the held test. A key released and pressed again in one frame
        // already has `up` set, so the press waits instead of setting both edges at once.
        if (s.up[bit]) return Outcome::Deferred;
        // A repeated press of a held key makes no second edge and adds no text.
        if (s.held[bit]) return Outcome::Ignored;
        s.held[bit] = true;
        s.down[bit] = true;
        // These keys reach InputString() as control characters, once for each applied press.
        if (code == KeyCode::Backspace) s.text += '\b';
        if (code == KeyCode::Return || code == KeyCode::KeypadEnter) s.text += '\n';
    } else {
        // A press and release in one frame: `down` is set, so the release is held back. The next
        // BeginFrame() clears `down` and applies it, which gives one frame with the down edge and
        // one with the up edge.
        if (s.down[bit]) return Outcome::Deferred;
        if (!s.held[bit]) return Outcome::Ignored;
        s.held[bit] = false;
        s.up[bit] = true;
    }
    return Outcome::Applied;
}

// Joystick numbers start at 1; 0 stands for \"any joystick\" in key codes and axis records and has
// no slot here, so it gives null.
Joystick* JoystickAt(InputState& s, int number) {
    return number >= 1 && number <= kMaxJoysticks ? &s.joysticks[static_cast<size_t>(number - 1)] : nullptr;
}

Outcome ApplyJoystickButton(InputState& s, int number, int button, bool pressed) {
    Joystick* joystick = JoystickAt(s, number);
    if (joystick == nullptr || !joystick->connected || button < 0 || button >= kJoystickButtonCount)
        return Outcome::Ignored;
    // The joystick's own key goes first. If it is deferred or ignored, neither the button flag nor
    // the shared count may change, or the replay next frame would count it twice.
    const Outcome outcome = ApplyKey(s, JoystickButton(number, button), pressed);
    if (outcome != Outcome::Applied) return outcome;
    joystick->buttons[static_cast<size_t>(button)] = pressed;
    int& count = s.anyJoystickHeld[static_cast<size_t>(button)];
    count += pressed ? 1 : -1;
    // The any-joystick code changes only with the first press and the last release. With button 3
    // held on joysticks 1 and 2 the count is 2; letting go of one leaves 1 and the shared code
    // stays held.
    if ((pressed && count == 1) || (!pressed && count == 0)) {
        const KeyCode any = JoystickButton(0, button);
        // Joystick 1 may release a button in the frame in which joystick 2 presses it: the shared
        // code has its up edge, so its press is queued on its own while joystick 2's key is
        // already applied.
        if (ApplyKey(s, any, pressed) == Outcome::Deferred)
            s.deferred.push_back(InputEvent::KeyChange(any, pressed));
    }
    return Outcome::Applied;
}

// Lets go of everything a joystick holds, before it disconnects or is connected anew. `number`
// must be valid: the pointer is not checked here, the callers have done it.
void ReleaseJoystick(InputState& s, int number) {
    Joystick& joystick = *JoystickAt(s, number);
    for (int b = 0; b < kJoystickButtonCount; ++b) {
        if (!joystick.buttons[static_cast<size_t>(b)]) continue;
        // When the release applies, ApplyJoystickButton() updates flag and count itself; the
        // branch below does so by hand for the deferred case. It queues plain key events because a
        // joystick button event would be ignored once the joystick is disconnected.
        if (ApplyJoystickButton(s, number, b, false) == Outcome::Deferred) {
            // Pressed this frame: the release shows next frame; the button state itself goes now.
            s.deferred.push_back(InputEvent::KeyChange(JoystickButton(number, b), false));
            joystick.buttons[static_cast<size_t>(b)] = false;
            if (--s.anyJoystickHeld[static_cast<size_t>(b)] == 0)
                s.deferred.push_back(InputEvent::KeyChange(JoystickButton(0, b), false));
        }
    }
    joystick.axes.fill(0.0f);
}

TrackedTouch* FindTouch(Surface& surface, int finger) {
    for (TrackedTouch& t : surface.touches)
        if (t.touch.fingerId == finger) return &t;
    return nullptr;
}

bool Terminal(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

void MoveTouch(TrackedTouch& t, Vector2 position, double now) {
    // A report without movement must not turn a stationary touch into a moved one.
    if (position == t.touch.position) return;
    // A touch that began this frame keeps its phase and a zero delta; only its position follows.
    if (t.touch.phase != TouchPhase::Began) {
        t.touch.deltaPosition += position - t.touch.position;
        // Several moves in one frame add up, but only the first sets the time. From x 10 to 14 to
        // 20 the delta is 4 + 6 = 10, and deltaTime spans from the previous change to this frame.
        if (t.touch.phase != TouchPhase::Moved) {
            t.touch.deltaTime = static_cast<float>(now - t.lastChange);
            t.lastChange = now;
        }
        t.touch.phase = TouchPhase::Moved;
    }
    t.touch.position = position;
}

Outcome ApplyTouch(InputState& s, const InputEvent& e, double now) {
    if (e.surface < 0 || e.surface > 1) return Outcome::Ignored;
    Surface& surface = s.surfaces[static_cast<size_t>(e.surface)];
    TrackedTouch* t = FindTouch(surface, e.finger);
    switch (e.type) {
        case InputEvent::Type::TouchDown:
            if (t != nullptr) {
                if (Terminal(t->touch.phase)) return Outcome::Deferred;  // lifted this frame, down again next
                MoveTouch(*t, e.position, now);  // a repeated down of a finger already down
                return Outcome::Applied;
            } else {
                TrackedTouch added;
                added.touch.fingerId = e.finger;
                added.touch.position = e.position;
                added.touch.phase = TouchPhase::Began;
                // A tap that ended at 10.0 s followed by a touch at 10.3 s, 20 pixels away, gets
                // tapCount 2; at 10.6 s it would start again at 1.
                const bool follows =
                    now - surface.lastTapTime <= kMultiTapSeconds &&
                    Vector2::Distance(e.position, surface.lastTapPosition) <= kMultiTapPixels;
                added.touch.tapCount = follows ? surface.lastTapCount + 1 : 1;
                added.lastChange = now;
                surface.touches.push_back(added);
            }
            return Outcome::Applied;
        case InputEvent::Type::TouchMove:
            if (t == nullptr || Terminal(t->touch.phase)) return Outcome::Ignored;
            MoveTouch(*t, e.position, now);
            return Outcome::Applied;
        case InputEvent::Type::TouchUp:
        case InputEvent::Type::TouchCancel: {
            if (t == nullptr || Terminal(t->touch.phase)) return Outcome::Ignored;
            if (t->touch.phase == TouchPhase::Began) return Outcome::Deferred;  // let Began show for a frame
            // Added to the delta, not assigned, because the finger may have moved earlier in this
            // frame.
            t->touch.deltaPosition += e.position - t->touch.position;
            t->touch.position = e.position;
            t->touch.deltaTime = static_cast<float>(now - t->lastChange);
            t->lastChange = now;
            const bool ended = e.type == InputEvent::Type::TouchUp;
            t->touch.phase = ended ? TouchPhase::Ended : TouchPhase::Canceled;
            // A cancelled touch is no tap and leaves the multi-tap history untouched.
            if (ended) {
                surface.lastTapTime = now;
                surface.lastTapPosition = e.position;
                surface.lastTapCount = t->touch.tapCount;
            }
            return Outcome::Applied;
        }
        default:
            return Outcome::Ignored;
    }
}

// Events of one thing (a key, a finger, a joystick) keep their order: once one is deferred, the
// later ones of the same thing this frame are deferred too.
struct Subject {
    // The kind is a group, not the exact event type: all four touch events share TouchDown and all
    // four joystick events share JoystickButton, with `a` and `b` telling the things inside a
    // group apart.
    InputEvent::Type kind;
    int a = 0, b = 0;
    bool operator==(const Subject&) const = default;
};

Subject SubjectOf(const InputEvent& e) {
    using T = InputEvent::Type;
    switch (e.type) {
        case T::Key:
            return {T::Key, static_cast<int>(e.code), 0};
        case T::TouchDown:
        case T::TouchMove:
        case T::TouchUp:
        case T::TouchCancel:
            return {T::TouchDown, e.surface, e.finger};
        case T::JoystickConnected:
        case T::JoystickDisconnected:
        case T::JoystickAxis:
        case T::JoystickButton:
            // One subject for the whole joystick, so that a disconnect or axis change cannot
            // overtake a button release that is waiting.
            return {T::JoystickButton, e.joystick, 0};
        default:
            return {e.type, 0, 0};
    }
}

Outcome Apply(InputState& s, const InputEvent& e, double now) {
    using T = InputEvent::Type;
    switch (e.type) {
        case T::Key:
            return ApplyKey(s, e.code, e.down);
        case T::MouseMove:
            // Measured from the last known position, so several moves add up: 100 to 104 to 110
            // gives 10.
            s.mouseDelta += e.position - s.mouse;
            s.mouse = e.position;
            return Outcome::Applied;
        case T::MouseWheel:
            s.wheel += e.position;
            return Outcome::Applied;
        case T::TouchDown:
        case T::TouchMove:
        case T::TouchUp:
        case T::TouchCancel:
            return ApplyTouch(s, e, now);
        case T::Text:
            s.text += e.text;
            return Outcome::Applied;
        case T::JoystickConnected: {
            Joystick* joystick = JoystickAt(s, e.joystick);
            if (joystick == nullptr) return Outcome::Ignored;
            // A connect without a disconnect before it replaces the joystick; buttons held until
            // now must not stay stuck.
            if (joystick->connected) ReleaseJoystick(s, e.joystick);
            joystick->connected = joystick->everConnected = true;
            joystick->name = e.text;
            return Outcome::Applied;
        }
        case T::JoystickDisconnected: {
            Joystick* joystick = JoystickAt(s, e.joystick);
            if (joystick == nullptr || !joystick->connected) return Outcome::Ignored;
            ReleaseJoystick(s, e.joystick);
            joystick->connected = false;
            joystick->name.clear();
            return Outcome::Applied;
        }
        case T::JoystickAxis: {
            Joystick* joystick = JoystickAt(s, e.joystick);
            if (joystick == nullptr || !joystick->connected || e.index < 0 || e.index >= kJoystickAxes)
                return Outcome::Ignored;
            // Infinities and NaN read as a centred stick, so they cannot spread into axis values.
            joystick->axes[static_cast<size_t>(e.index)] =
                std::isfinite(e.value) ? Mathf::Clamp(e.value, -1.0f, 1.0f) : 0.0f;
            return Outcome::Applied;
        }
        case T::JoystickButton:
            return ApplyJoystickButton(s, e.joystick, e.index, e.down);
        case T::SecondarySurface:
            // For this event `down` carries the on/off state and `value` the width.
            s.secondaryEnabled = e.down;
            s.secondaryWidth = std::isfinite(e.value) ? std::max(0.0f, e.value) : 0.0f;
            return Outcome::Applied;
    }
    return Outcome::Ignored;
}

// ----- named axes -----

std::optional<KeyCode> ResolveButton(InputState& s, const InputAxis& axis, const std::string& name) {
    if (name.empty()) return std::nullopt;
    std::optional<KeyCode> code = KeyCodeFromName(name);
    if (!code) {
        ReportOnce(s, "button:" + axis.name + ":" + name,
                   "Input ... axis '" + axis.name + "' of the project settings names the unknown button '" +
                       name +
                       "' (use names such as \"left\", \"a\", \"space\", \"left ctrl\", \"mouse 0\", "
                       "\"joystick button 0\")");
    }
    return code;
}

void RefreshAxes(InputState& s) {
    const std::vector<InputAxis>& axes = ProjectSettings::Current().Axes();
    // Compared by content, which makes calling this on every query harmless: smoothed values are
    // reset to 0 only when the records really differ.
    if (axes == s.axes) return;
    s.axes = axes;
    s.axisValues.assign(axes.size(), 0.0f);
    s.axisButtons.clear();
    for (const InputAxis& axis : axes) {
        s.axisButtons.push_back(
            {ResolveButton(s, axis, axis.positiveButton), ResolveButton(s, axis, axis.negativeButton),
             ResolveButton(s, axis, axis.altPositiveButton), ResolveButton(s, axis, axis.altNegativeButton)});
    }
}

bool Held(const InputState& s, std::optional<KeyCode> code) {
    return code && s.held[Bit(*code)];
}

float KeyTarget(const InputState& s, size_t i) {
    const AxisButtons& b = s.axisButtons[i];
    const bool positive = Held(s, b.positive) || Held(s, b.altPositive);
    const bool negative = Held(s, b.negative) || Held(s, b.altNegative);
    // Opposite keys held together cancel out: 1 - 1 = 0, and the axis falls back by gravity.
    return static_cast<float>(positive) - static_cast<float>(negative);
}

void UpdateAxes(InputState& s, float seconds) {
    RefreshAxes(s);
    for (size_t i = 0; i < s.axes.size(); ++i) {
        const InputAxis& axis = s.axes[i];
        if (axis.type != InputAxisType::KeyOrMouseButton) continue;
        const float target = KeyTarget(s, i);
        float& value = s.axisValues[i];
        if (target != 0.0f) {
            // With snap, a reversal starts from the centre. At -0.6 with target 1, sensitivity 3
            // and a 0.1 s frame, the value goes to 0 and then to 0.3; without snap it would be
            // -0.3.
            if (axis.snap && value * target < 0.0f) value = 0.0f;
            value = Mathf::MoveTowards(value, target, axis.sensitivity * seconds);
        } else {
            value = Mathf::MoveTowards(value, 0.0f, axis.gravity * seconds);
        }
    }
}

float StickValue(const InputState& s, const InputAxis& axis) {
    auto read = [&](const Joystick& j) {
        return j.connected ? j.axes[static_cast<size_t>(axis.axis)] : 0.0f;
    };
    float value = 0.0f;
    // Joystick 0 takes the strongest deflection of all joysticks, sign kept: -0.8 beats 0.5. On a
    // tie the lower number wins. A number past kMaxJoysticks reads 0.
    if (axis.joystickNumber == 0) {
        for (const Joystick& j : s.joysticks)
            if (std::fabs(read(j)) > std::fabs(value)) value = read(j);
    } else if (axis.joystickNumber <= kMaxJoysticks) {
        value = read(s.joysticks[static_cast<size_t>(axis.joystickNumber - 1)]);
    }
    // The dead zone is tested on the stick's own value, before sensitivity, and the rest is not
    // rescaled: with dead 0.2 and sensitivity 1, 0.19 gives 0 and 0.25 gives 0.25.
    if (std::fabs(value) < axis.dead) return 0.0f;
    return Mathf::Clamp(value * axis.sensitivity, -1.0f, 1.0f);
}

float AxisValue(const InputState& s, size_t i, bool raw) {
    const InputAxis& axis = s.axes[i];
    float value = 0.0f;
    switch (axis.type) {
        case InputAxisType::KeyOrMouseButton:
            // `raw` matters for key axes only: it skips the smoothing and gives -1, 0 or 1.
            value = raw ? KeyTarget(s, i) : s.axisValues[i];
            break;
        case InputAxisType::JoystickAxis:
            value = StickValue(s, axis);
            break;
        case InputAxisType::MouseMovement: {
            // Axis 0 is horizontal movement, 1 vertical, and anything else the wheel. The result
            // is this frame's movement, not clamped to -1..1.
            const float delta = axis.axis == 0 ? s.mouseDelta.x : axis.axis == 1 ? s.mouseDelta.y : s.wheel.y;
            value = delta * axis.sensitivity;
            break;
        }
    }
    return axis.invert ? -value : value;
}

// Calls `each(index)` for every record named `name`; false (and an error once) when there is none.
template <class Each>
bool ForEachAxis(InputState& s, std::string_view name, Each each) {
    // Also done here, not just in BeginFrame(), so settings changed in mid-frame are in place
    // before indexes are handed to `each`.
    RefreshAxes(s);
    bool found = false;
    for (size_t i = 0; i < s.axes.size(); ++i) {
        if (s.axes[i].name != name) continue;
        found = true;
        each(i);
    }
    if (!found) {
        ReportOnce(s, "axis:" + std::string(name),
                   "Input ... no input axis named '" + std::string(name) +
                       "' in the project settings (\"inputAxes\" of ProjectSettings.json)");
    }
    return found;
}

// Looks at the positive buttons of every record with the name, whatever its type; negative buttons
// do not count. The lookup runs even after ResetInputAxes(), so an unknown name is still reported.
template <class Test>
bool AnyPositiveButton(std::string_view name, Test test) {
    InputState& s = State();
    bool result = false;
    ForEachAxis(s, name, [&](size_t i) {
        const AxisButtons& b = s.axisButtons[i];
        result = result || (b.positive && test(s, *b.positive)) || (b.altPositive && test(s, *b.altPositive));
    });
    return result && !s.axesReset;
}

std::optional<KeyCode> NamedKey(std::string_view name) {
    InputState& s = State();
    std::optional<KeyCode> code = KeyCodeFromName(name);
    if (!code)
        ReportOnce(s, "key:" + std::string(name), "Input ... unknown key name '" + std::string(name) + "'");
    return code;
}

// What the game sees of each surface: every touch, or the oldest one with multi-touch off.
void Report(InputState& s) {
    for (Surface& surface : s.surfaces) {
        surface.reported.clear();
        for (const TrackedTouch& t : surface.touches) {
            surface.reported.push_back(t.touch);
            // When the oldest finger lifts, the next one takes its place the frame after, in
            // whatever phase it has by then, so the game may see it without a Began.
            if (!s.multiTouch) break;
        }
    }
}

Touch TouchAt(const std::vector<Touch>& touches, int index, const char* function) {
    if (index < 0 || index >= static_cast<int>(touches.size())) {
        PlatformLog::Error(std::string("Input::") + function + "() ... index " + std::to_string(index) +
                           " outside 0.." + std::to_string(static_cast<int>(touches.size()) - 1));
        // A bad index gives a default touch instead of failing, and is logged each time.
        return Touch{};
    }
    return touches[static_cast<size_t>(index)];
}

}  // namespace

void Input::SetBackend(std::unique_ptr<InputBackend> backend) {
    // State() comes first: if it has to start afresh for a new runtime, that happens before the
    // new backend is put in.
    InputState& s = State();
    s.backend = std::move(backend);
    if (s.backend) s.backend->Reset();
}

InputBackend* Input::Backend() {
    return State().backend.get();
}

bool Input::MouseIsFinger() {
    const InputBackend* backend = State().backend.get();
    return backend != nullptr && backend->MouseIsFinger();
}

void Input::BeginFrame() {
    InputState& s = State();
    s.down.reset(), s.up.reset();
    s.text.clear();
    s.mouseDelta = s.wheel = Vector2::Zero();
    s.axesReset = false;
    for (Surface& surface : s.surfaces) {
        // Ended and cancelled touches have been visible for one frame. They must go before events
        // are applied, or a deferred down of the same finger would be deferred again.
        std::erase_if(surface.touches, [](const TrackedTouch& t) { return Terminal(t.touch.phase); });
        for (TrackedTouch& t : surface.touches) {
            t.touch.phase = TouchPhase::Stationary;
            t.touch.deltaPosition = Vector2::Zero();
        }
    }

    // The loop below walks `polled` while applying events may push to `deferred`; being separate
    // vectors, they keep the iteration valid.
    std::vector<InputEvent>& events = s.polled;
    events.clear();
    events.swap(s.deferred);  // the held-back events first; `deferred` starts empty
    // The vector already contains the held-back events, so a backend has to append to it.
    if (s.backend) s.backend->Poll(events);
    const double now = Time::RealtimeSinceStartupDouble();
    std::vector<Subject> blocked;
    for (const InputEvent& e : events) {
        const Subject subject = SubjectOf(e);
        const bool isBlocked = std::find(blocked.begin(), blocked.end(), subject) != blocked.end();
        // For press, release, press of one key in a frame, the first applies, the release is
        // deferred and the second press is blocked untried; tried, it would be ignored as already
        // held and lost. The release then shows in the second frame and the press in the third.
        if (isBlocked || Apply(s, e, now) == Outcome::Deferred) {
            s.deferred.push_back(e);
            if (!isBlocked) blocked.push_back(subject);
        }
    }

    Report(s);
    // Must follow the events, so a key pressed this frame already moves its axis in this frame.
    UpdateAxes(s, Time::UnscaledDeltaTime());
    // Held weakly: the keyboard's owner decides how long it lives. It gets the frame's complete
    // text, and is let go once it is no longer active.
    if (auto keyboard = s.keyboard.lock()) {
        keyboard->Feed(s.text, s.down[Bit(KeyCode::Escape)]);
        if (!keyboard->Active()) s.keyboard.reset();
    }
}

void Input::SetKeyboard(std::weak_ptr<TouchScreenKeyboard> keyboard) {
    State().keyboard = std::move(keyboard);
}

int Input::TouchCount() {
    return static_cast<int>(Touches().size());
}
Touch Input::GetTouch(int index) {
    return TouchAt(Touches(), index, "GetTouch");
}

// Refers to shared storage that the next BeginFrame() or SetMultiTouchEnabled() rewrites; copy it
// to keep it longer.
const std::vector<Touch>& Input::Touches() {
    return State().surfaces[InputEvent::kPrimary].reported;
}

bool Input::MultiTouchEnabled() {
    return State().multiTouch;
}

void Input::SetMultiTouchEnabled(bool enabled) {
    InputState& s = State();
    s.multiTouch = enabled;
    // Rebuilt at once, so the touch queries follow the new setting within the same frame.
    Report(s);
}

int Input::SecondaryTouchCount() {
    return static_cast<int>(State().surfaces[InputEvent::kSecondary].reported.size());
}

Touch Input::GetSecondaryTouch(int index) {
    return TouchAt(State().surfaces[InputEvent::kSecondary].reported, index, "GetSecondaryTouch");
}

bool Input::SecondaryTouchEnabled() {
    return State().secondaryEnabled;
}

float Input::SecondaryTouchWidth() {
    return State().secondaryWidth;
}

Vector3 Input::MousePosition() {
    const Vector2 m = State().mouse;
    return {m.x, m.y, 0.0f};
}
Vector2 Input::MouseScrollDelta() {
    return State().wheel;
}
bool Input::GetMouseButton(int button) {
    // The range is checked first, so MouseButton() is called with 0..6 only; mouse buttons are
    // then ordinary key codes.
    return button >= 0 && button <= 6 && GetKey(engine::MouseButton(button));
}
bool Input::GetMouseButtonDown(int button) {
    return button >= 0 && button <= 6 && GetKeyDown(engine::MouseButton(button));
}
bool Input::GetMouseButtonUp(int button) {
    return button >= 0 && button <= 6 && GetKeyUp(engine::MouseButton(button));
}

bool Input::GetKey(KeyCode code) {
    const InputState& s = State();
    return ValidCode(code) && !s.axesReset && s.held[Bit(code)];
}
bool Input::GetKeyDown(KeyCode code) {
    const InputState& s = State();
    return ValidCode(code) && !s.axesReset && s.down[Bit(code)];
}
bool Input::GetKeyUp(KeyCode code) {
    const InputState& s = State();
    return ValidCode(code) && !s.axesReset && s.up[Bit(code)];
}
bool Input::GetKey(std::string_view name) {
    const auto code = NamedKey(name);
    return code && GetKey(*code);
}
bool Input::GetKeyDown(std::string_view name) {
    const auto code = NamedKey(name);
    return code && GetKeyDown(*code);
}
bool Input::GetKeyUp(std::string_view name) {
    const auto code = NamedKey(name);
    return code && GetKeyUp(*code);
}
bool Input::AnyKey() {
    const InputState& s = State();
    // Mouse and joystick buttons share the bitset, so they count as keys here.
    return !s.axesReset && s.held.any();
}
bool Input::AnyKeyDown() {
    const InputState& s = State();
    return !s.axesReset && s.down.any();
}

float Input::GetAxis(std::string_view name) {
    InputState& s = State();
    float best = 0.0f;
    ForEachAxis(s, name, [&](size_t i) {
        const float v = AxisValue(s, i, false);
        // Several records may share a name, such as keys and a stick. The value furthest from 0
        // wins, sign kept: 0.4 and -0.9 give -0.9.
        if (std::fabs(v) > std::fabs(best)) best = v;
    });
    return s.axesReset ? 0.0f : best;
}

float Input::GetAxisRaw(std::string_view name) {
    InputState& s = State();
    float best = 0.0f;
    ForEachAxis(s, name, [&](size_t i) {
        const float v = AxisValue(s, i, true);
        if (std::fabs(v) > std::fabs(best)) best = v;
    });
    return s.axesReset ? 0.0f : best;
}

bool Input::GetButton(std::string_view name) {
    return AnyPositiveButton(name, [](const InputState& s, KeyCode c) { return s.held[Bit(c)]; });
}
bool Input::GetButtonDown(std::string_view name) {
    return AnyPositiveButton(name, [](const InputState& s, KeyCode c) { return s.down[Bit(c)]; });
}
bool Input::GetButtonUp(std::string_view name) {
    return AnyPositiveButton(name, [](const InputState& s, KeyCode c) { return s.up[Bit(c)]; });
}

void Input::ResetInputAxes() {
    InputState& s = State();
    // Two steps: zeroed values make smoothing start again from 0, and the flag hides held keys for
    // the rest of the frame. `held` is kept, so a key still down counts again next frame without a
    // new down edge.
    std::fill(s.axisValues.begin(), s.axisValues.end(), 0.0f);
    s.axesReset = true;
}

std::vector<std::string> Input::GetJoystickNames() {
    const InputState& s = State();
    size_t count = 0;
    for (size_t i = 0; i < s.joysticks.size(); ++i)
        if (s.joysticks[i].everConnected) count = i + 1;
    std::vector<std::string> names;
    for (size_t i = 0; i < count; ++i)
        names.push_back(s.joysticks[i].connected ? s.joysticks[i].name : std::string());
    return names;
}

float Input::GetJoystickAxis(int joystick, int axis) {
    InputState& s = State();
    const Joystick* j = JoystickAt(s, joystick);
    // The plain stick value, without dead zone, sensitivity or inversion, and not affected by
    // ResetInputAxes(). Joysticks count from 1, axes from 0.
    if (j == nullptr || !j->connected || axis < 0 || axis >= kJoystickAxes) return 0.0f;
    return j->axes[static_cast<size_t>(axis)];
}

const std::string& Input::InputString() {
    return State().text;
}

}  // namespace engine
