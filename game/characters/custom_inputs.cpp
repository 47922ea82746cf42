/*
 * Turns a connected game pad's buttons and axis halves into held, went-down and went-up flags, and
 * lets the player remap them. Instance() makes the object from its template and Init() sizes the
 * arrays, which share one index per input. LoadConfig() fills inputK from the slot stored under
 * the pad's name, from a built-in table, or with nothing. Refresh() derives the flags from inputK
 * once a frame, whoever asks first. While the menu is on the flags stand still: OnGUI() captures a
 * press, Bind() writes it to inputK, and CloseAndSaveConfig() stores the result.
 */
#include "game/characters/custom_inputs.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Runtime.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Prefab.h"
#include "game/core/Game.h"
#include "game/foundation/Log.h"
#include "game/gui/TextDatabase.h"

namespace game {
namespace {

using JoyInput = custom_inputs::JoyInput;
using E_JoystickAxis = custom_inputs::E_JoystickAxis;

const auto s_type = ComponentType<custom_inputs>("custom_inputs")
                        .Field("DescriptionString", &custom_inputs::DescriptionString)
                        .Field("allowDuplicates", &custom_inputs::allowDuplicates)
                        .Field("inputManagerLogo", &custom_inputs::inputManagerLogo)
                        .Field("Title_Y", &custom_inputs::Title_Y)
                        .Field("resetbuttonLocX", &custom_inputs::resetbuttonLocX)
                        .Field("Boxes_Y", &custom_inputs::Boxes_Y)
                        .Field("BoxesHeight", &custom_inputs::BoxesHeight)
                        .Field("BoxesMargin_Y", &custom_inputs::BoxesMargin_Y)
                        .Field("buttonSize", &custom_inputs::buttonSize)
                        .Field("DescBox_X", &custom_inputs::DescBox_X)
                        .Field("DescriptionSize", &custom_inputs::DescriptionSize)
                        .Field("InputBox_X", &custom_inputs::InputBox_X);

constexpr int kTextTitle = 2020000, kTextAction = 2020001, kTextButton = 2020002, kTextDefaults = 2020003,
              kTextDone = 2020004;
// The gap between the thresholds keeps a trembling axis from pressing twice: after 0.96, a dip to
// 0.5 and a return to 0.96 give no second press, because the latch is armed again only below 0.1.
constexpr float kAxisPressed = 0.95f, kAxisReleased = 0.1f;
constexpr float kCaptureStick = 0.5f, kCaptureOther = 0.8f;  // axis values that capture a binding
constexpr int kFirstPadButton = 350, kLastCapturedButton = 408;  // the first three pads' buttons
constexpr int kStickDirections = 4;                               // the JoystickUp..Right entries
constexpr char kSeparator = '*';
constexpr float kPadCheckPeriod = 1.f;  // real seconds between looks for another pad

// Button numbers in the tables count from kFirstPadButton: B(7) is key code 357 with no axis.
JoyInput B(int button) {
    return {static_cast<KeyCode>(kFirstPadButton + button), -1};
}
JoyInput A(E_JoystickAxis axis) {
    return {KeyCode::None, static_cast<int>(axis)};
}

std::string Slot(std::string_view key, int slot) {
    return std::string(key) + std::to_string(slot);
}

// The parts of `text` between separators (the text ends with one, which gives a last empty part).
std::vector<std::string_view> Split(std::string_view text) {
    // "357*0*" gives "357", "0" and an empty part. The views point into the caller's text, which
    // must outlive them.
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t at = text.find(kSeparator); at != std::string_view::npos; at = text.find(kSeparator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

// The whole text must be one number that fits an int: an empty text, "12x" or an overflow gives
// nullopt, not a partial value.
std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

float AxisValue(int axis) {
    if (axis < 0 || axis >= static_cast<int>(E_JoystickAxis::COUNT)) return 0.f;
    return Input::GetAxis(custom_inputs::JoyAxis[static_cast<size_t>(axis)].axis);
}

}  // namespace

// Indexed by E_JoystickAxis, so the rows must keep the order of the enum. Stored bindings hold the
// same index: moving rows would turn a saved 8 (Joystick_5a) into another axis.
const std::array<custom_inputs::JAxis, static_cast<size_t>(E_JoystickAxis::COUNT)> custom_inputs::JoyAxis = {{
    {"JoystickUp", "Joystick Up"},
    {"JoystickDown", "Joystick Down"},
    {"JoystickLeft", "Joystick Left"},
    {"JoystickRight", "Joystick Right"},
    {"Joystick_3a", "Joystick Axis 3 +"},
    {"Joystick_3b", "Joystick Axis 3 -"},
    {"Joystick_4a", "Joystick Axis 4 +"},
    {"Joystick_4b", "Joystick Axis 4 -"},
    {"Joystick_5a", "Joystick Axis 5 +"},
    {"Joystick_5b", "Joystick Axis 5 -"},
    {"Joystick_6a", "Joystick Axis 6 +"},
    {"Joystick_6b", "Joystick Axis 6 -"},
    {"Joystick_7a", "Joystick Axis 7 +"},
    {"Joystick_7b", "Joystick Axis 7 -"},
    {"Joystick_8a", "Joystick Axis 8 +"},
    {"Joystick_8b", "Joystick Axis 8 -"},
}};

// In input order: Fire, Reload, Pause, PrevWeapon, NextWeapon, Aim, Item1..Item4, Action.
const std::vector<JoyInput> custom_inputs::LogitechDualDefault = {
    B(7), B(5), B(9), A(E_JoystickAxis::Joystick_5a), A(E_JoystickAxis::Joystick_5b), B(6),
    B(1), B(2), B(3), B(0), A(E_JoystickAxis::Joystick_6b)};
const std::vector<JoyInput> custom_inputs::PS3Default = {B(9),  B(11), B(3),  B(7),  B(5), B(10),
                                                         B(12), B(13), B(14), B(15), B(6)};
const std::vector<JoyInput> custom_inputs::X360Default = {
    A(E_JoystickAxis::Joystick_8b), B(7), B(11), A(E_JoystickAxis::Joystick_5a), A(E_JoystickAxis::Joystick_5b),
    A(E_JoystickAxis::Joystick_7b), B(0), B(1),  B(4), B(3), A(E_JoystickAxis::Joystick_6b)};
// Differs from the X360 table in Aim, which is a button here, and in Item3, B(2) instead of B(4).
const std::vector<JoyInput> custom_inputs::LogitechF710Default = {
    A(E_JoystickAxis::Joystick_8b), B(7), B(11), A(E_JoystickAxis::Joystick_5a), A(E_JoystickAxis::Joystick_5b),
    B(6), B(0), B(1), B(2), B(3), A(E_JoystickAxis::Joystick_6b)};
// Eleven unbound inputs. SetDefaults() logs an error whenever this length differs from that of
// DescriptionString.
const std::vector<JoyInput> custom_inputs::EmptyDefaults(11);

// Each row copies its defaults, so the tables must be defined above this one: within one source
// file such objects are initialized in order of definition.
const std::array<custom_inputs::GpadConfig, 4> custom_inputs::supportedGpads = {{
    {"Logitech Logitech Dual Action", LogitechDualDefault},
    {"Sony PLAYSTATION(R)3 Controller", PS3Default},
    {"Microsoft X-Box 360 pad", X360Default},
    {"Generic X-Box pad", LogitechF710Default},
}};

custom_inputs* custom_inputs::Existing() {
    return s_Instance.Get();
}

custom_inputs* custom_inputs::Instance() {
    if (custom_inputs* existing = s_Instance.Get()) return existing;
    // A template that failed once is not looked for again in this run (the pad asks every frame).
    static std::weak_ptr<int> s_failedInRun;
    // A hook of the runtime owns the token, so the template is tried again once that runtime has
    // let go of its hooks.
    if (!s_failedInRun.expired()) return nullptr;
    // Without a current runtime nothing can hold the token: the failure is logged but not
    // remembered, and the next call tries again.
    const auto fail = [](const std::string& what) {
        Log::Warning(E_LogGroup::Quill, "custom_inputs::Instance(): the template \"" + std::string(kTemplate) + "\" " +
                                            what + "; the game pad has no bindings");
        if (engine::Runtime* runtime = engine::Runtime::Current()) {
            auto token = std::make_shared<int>(0);
            runtime->FrameEndHooks().Add([token] {});  // lives as long as the run
            s_failedInRun = token;
        }
    };
    std::shared_ptr<Prefab> prefab = Resources::Load<Prefab>(kTemplate);
    if (prefab == nullptr) {
        fail("is missing");
        return nullptr;
    }
    SceneObject& object = engine::Instantiate(*prefab);
    custom_inputs* made = object.GetComponent<custom_inputs>();
    if (made == nullptr) {
        Destroy(object);
        fail("has no custom_inputs");
        return nullptr;
    }
    s_Instance = made;
    // Awake() only registers the object; until Init() has sized the arrays, each query answers
    // false.
    made->Init();
    SceneManager::DontDestroyOnLoad(object);
    return made;
}

void custom_inputs::Awake() {
    if (s_Instance.IsNull()) s_Instance = this;
}

// A copy that never became the instance must not clear the pointer to the one that did.
void custom_inputs::OnDestroy() {
    if (s_Instance.Get() == this) s_Instance = nullptr;
}

void custom_inputs::Init() {
    // One entry per text id. UpdateFlags() loops over inputK and indexes the flag arrays
    // unchecked, so all of them need this length.
    const size_t n = DescriptionString.size();
    inputK.assign(n, JoyInput{});
    isInput.assign(n, false);
    isInputDown.assign(n, false);
    isInputUp.assign(n, false);
    // True means armed: the next rise of the axis counts as a press.
    tempjoy1.assign(n, true);
    // True means that a press was seen and its release is still to be reported.
    tempjoy2.assign(n, false);
    LoadTexts();
    LoadConfig();
    // Forgets the frame already handled, so the new bindings get their flags even if Refresh() ran
    // earlier in this frame.
    m_RefreshedFrame = -1;
}

void custom_inputs::LoadTexts() {
    const TextDatabase* texts = TextDatabase::GetInstance();
    const auto text = [texts](int id) { return texts != nullptr ? texts->Item(id) : std::string(); };
    sTitle = text(kTextTitle);
    sAction = text(kTextAction);
    sButton = text(kTextButton);
    sDefaults = text(kTextDefaults);
    sDone = text(kTextDone);
    sDescription.clear();
    for (int id : DescriptionString) sDescription.push_back(text(id));
}

// ----- Input flags -----

void custom_inputs::Update() {
    Refresh();
}

// A pad scheme may ask before this object's Update(), so the first caller in a frame does the work
// and the others read its result. A second pass in the same frame would find the latch spent and
// erase an axis press.
void custom_inputs::Refresh() {
    if (m_RefreshedFrame == Time::FrameCount()) return;
    m_RefreshedFrame = Time::FrameCount();
    // With the menu on, a press meant for capture does not reach the flags, and a change of pad is
    // not followed until the menu closes.
    if (!menuOn) {
        FollowConnectedPad();
        UpdateFlags();
    }
    UpdateLayout();
}

// When no pad is left, the name found is empty and the reload clears the bindings. m_LoadedFor
// comes from Game::CurrentJoystickName(), which must pick the same pad as the loop here, or the
// bindings are reloaded at every check.
void custom_inputs::FollowConnectedPad() {
    const float now = Time::RealtimeSinceStartup();
    if (now < m_NextPadCheck) return;
    m_NextPadCheck = now + kPadCheckPeriod;
    std::string first;
    for (const std::string& name : Input::GetJoystickNames()) {
        if (name.empty()) continue;
        first = name;
        break;
    }
    if (first == m_LoadedFor) return;
    LoadConfig();
    // State of the old pad must not carry over: the latches are armed again, and a release still
    // pending is dropped instead of being reported for the new bindings.
    std::fill(isInput.begin(), isInput.end(), false);
    std::fill(tempjoy1.begin(), tempjoy1.end(), true);
    std::fill(tempjoy2.begin(), tempjoy2.end(), false);
}

// Axis presses and releases come from two latches. With the values 0, 0.97, 0.97, 0.5, 0.05 over
// five frames, held is true in frames 2 and 3, down in frame 2 only, and up in frame 5: held ends
// once the value leaves the top, but the release waits until it falls below kAxisReleased.
void custom_inputs::UpdateFlags() {
    for (size_t i = 0; i < inputK.size(); ++i) {
        const JoyInput& input = inputK[i];
        const bool hasAxis = input.joyAxis >= 0;
        const float v = AxisValue(input.joyAxis);
        isInput[i] = Input::GetKey(input.key) || (hasAxis && v > kAxisPressed);
        // The key's answer is written first; the axis branches overwrite it only near the two ends
        // of the axis range.
        isInputDown[i] = Input::GetKeyDown(input.key);
        if (hasAxis && v > kAxisPressed) {
            isInputDown[i] = tempjoy1[i];  // only the first frame above counts as a press
            tempjoy1[i] = false;
        }
        if (hasAxis && v < kAxisReleased && !tempjoy1[i]) {
            isInputDown[i] = false;
            tempjoy1[i] = true;
        }
        isInputUp[i] = Input::GetKeyUp(input.key);
        if (hasAxis && v > kAxisPressed) {
            isInputUp[i] = false;
            tempjoy2[i] = true;
        }
        if (hasAxis && v < kAxisReleased && tempjoy2[i]) {
            isInputUp[i] = true;  // the first frame below after a press is the release
            tempjoy2[i] = false;
        }
    }
}

// Positions are taken from the middle of the screen: at a width of 1000 and with the default
// offsets, the descriptions start at 280 and the buttons at 520.
void custom_inputs::UpdateLayout() {
    const auto width = static_cast<float>(Screen::Width());
    const auto height = static_cast<float>(Screen::Height());
    DescriptionBox_X = DescBox_X + width / 2.f;
    InputBox1_X = InputBox_X + width / 2.f;
    resetbuttonX = resetbuttonLocX + width / 2.f;
    resetbuttonLocY = height - 60.f;
    Title_X = width / 2.f - 220.f;
}

bool custom_inputs::IsInput(int index) {
    Refresh();
    return index >= 0 && static_cast<size_t>(index) < isInput.size() && isInput[static_cast<size_t>(index)];
}

bool custom_inputs::IsInputDown(int index) {
    Refresh();
    return index >= 0 && static_cast<size_t>(index) < isInputDown.size() && isInputDown[static_cast<size_t>(index)];
}

bool custom_inputs::IsInputUp(int index) {
    Refresh();
    return index >= 0 && static_cast<size_t>(index) < isInputUp.size() && isInputUp[static_cast<size_t>(index)];
}

// ----- Bindings -----

void custom_inputs::LoadConfig() {
    // Cleared first, so that a missing pad, or one without bindings, leaves the inputs unbound
    // instead of with the last pad's keys.
    SetDefaults(EmptyDefaults);
    const std::string name = Game::CurrentJoystickName();
    // Recorded even when empty, so FollowConnectedPad() does not load again until the name
    // changes.
    m_LoadedFor = name;
    m_NextPadCheck = Time::RealtimeSinceStartup() + kPadCheckPeriod;
    if (name.empty()) return;
    const int slot = StoredConfigIndex(name);
    if (slot >= 0) {
        if (!loadConfig(slot)) {
            Log::Error(E_LogGroup::Quill, "Load from slot" + std::to_string(slot) + " failed, deleting saved data");
            // With the slot's name gone, a later LoadConfig() no longer meets the bad data there
            // and can use the built-in table; for now the pad stays unbound.
            DeleteConfigKeys(slot);
            SetDefaults(EmptyDefaults);
        }
    } else if (HasDefaultConfig(name)) {
        SetDefaultConfig(name);
    }
}

bool custom_inputs::HasDefaultConfig(const std::string& name) {
    for (const GpadConfig& pad : supportedGpads)
        if (pad.idName == name) return true;
    return false;
}

void custom_inputs::SetDefaultConfig(const std::string& name) {
    for (const GpadConfig& pad : supportedGpads) {
        if (pad.idName == name) {
            SetDefaults(pad.defaults);
            return;
        }
    }
    SetDefaults(EmptyDefaults);
}

int custom_inputs::StoredConfigIndex(const std::string& name) {
    for (int slot = 0; slot < MaxSaveSlots; ++slot) {
        const std::string key = Slot("GamepadName", slot);
        if (Preferences::HasKey(key) && Preferences::GetString(key) == name) return slot;
    }
    return -1;
}

// A known pad keeps its slot; a new one takes the slot after the one written last, occupied or
// not: 4 after 3, 0 after 9, and 0 when nothing was saved. Saving a known pad moves the round too:
// after slot 2 is saved again, the next new pad gets 3.
int custom_inputs::FindSaveSlot(const std::string& name) {
    const int stored = StoredConfigIndex(name);
    if (stored >= 0) return stored;
    int last = Preferences::GetInt("ConfigLastSaveSlot", -1);
    if (last < -1 || last >= MaxSaveSlots) last = -1;  // a damaged value starts the round again
    return (last + 1) % MaxSaveSlots;
}

// A separator follows each value, the last one too. B(7) adds "357*" to the keys and "-1*" to the
// axes; A(Joystick_5a) adds "8*" to the axes.
std::pair<std::string, std::string> custom_inputs::ToTexts(const std::vector<JoyInput>& inputs, size_t n) {
    std::string keys, axes;
    for (size_t i = 0; i < n; ++i) {
        const JoyInput input = i < inputs.size() ? inputs[i] : JoyInput{};
        keys += std::to_string(static_cast<int>(input.key)) + kSeparator;
        axes += std::to_string(input.joyAxis) + kSeparator;
    }
    return {keys, axes};
}

void custom_inputs::saveInputs(int slot) {
    const std::string name = Game::CurrentJoystickName();
    if (name.empty()) {
        Log::Warning(E_LogGroup::Quill, "custom_inputs::saveInputs(): no game pad connected; nothing saved");
        return;
    }
    if (slot < 0 || slot >= MaxSaveSlots) return;
    // The count is stored beside the texts, and loadConfig() refuses the slot if the number of
    // inputs has changed since.
    const auto [keys, axes] = ToTexts(inputK, inputK.size());
    Preferences::SetInt("ConfigLastSaveSlot", slot);
    Save(slot, name, keys, axes, static_cast<int>(inputK.size()));
}

void custom_inputs::Save(int slot, const std::string& name, const std::string& keys, const std::string& axes,
                         int length) {
    Preferences::SetString(Slot("GamepadName", slot), name);
    Preferences::SetString(Slot("GamepadKeys", slot), keys);
    Preferences::SetString(Slot("GamepadAxis", slot), axes);
    Preferences::SetInt(Slot("GamepadLength", slot), length);
}

bool custom_inputs::loadConfig(int slot) {
    const int length = Preferences::GetInt(Slot("GamepadLength", slot), 0);
    const size_t n = DescriptionString.size();
    if (length < 0 || static_cast<size_t>(length) != n) {
        Log::Error(E_LogGroup::Quill, "Load failed - savedLength (" + std::to_string(length) +
                                          ") do not match DescriptionString.Length (" + std::to_string(n) + ")");
        return false;
    }
    if (!Preferences::HasKey(Slot("GamepadKeys", slot)) || !Preferences::HasKey(Slot("GamepadAxis", slot))) {
        Log::Error(E_LogGroup::Quill, "Load failed - keys not saved");
        return false;
    }
    return Load(Preferences::GetString(Slot("GamepadKeys", slot)), Preferences::GetString(Slot("GamepadAxis", slot)));
}

// The checks that can fail come before inputK is touched, so a false result leaves the current
// bindings as they were.
bool custom_inputs::Load(const std::string& keys, const std::string& axes) {
    if (keys.empty() || axes.empty()) {
        Log::Error(E_LogGroup::Quill, "Load failed - empty strings");
        return false;
    }
    const std::vector<std::string_view> keyParts = Split(keys), axisParts = Split(axes);
    const size_t n = DescriptionString.size();
    // Less than, not unequal: the closing separator gives one part more, so eleven inputs arrive
    // as twelve parts.
    if (keyParts.size() < n || axisParts.size() < n) {
        Log::Error(E_LogGroup::Quill, "Load failed - lengt of parset strings do not match:" + std::to_string(n) + "," +
                                          std::to_string(keyParts.size()) + "," + std::to_string(axisParts.size()));
        return false;
    }
    inputK.assign(n, JoyInput{});
    for (size_t i = 0; i < n; ++i) {
        // A part that does not parse, or names no key or axis, leaves the input unbound.
        const std::optional<int> key = ParseInt(keyParts[i]);
        const std::optional<int> axis = ParseInt(axisParts[i]);
        // The ranges are checked here because the key is later passed to Input and the axis serves
        // as an index into JoyAxis.
        if (key && *key > 0 && *key < engine::kKeyCodeCount) inputK[i].key = static_cast<KeyCode>(*key);
        if (axis && *axis >= 0 && *axis < static_cast<int>(E_JoystickAxis::COUNT)) inputK[i].joyAxis = *axis;
    }
    return true;
}

// Goes through the stored text form, so a built-in table meets the same range checks as a saved
// one. A table of the wrong length is reported but still used, and entries beyond n are cut off.
void custom_inputs::SetDefaults(const std::vector<JoyInput>& defaults) {
    const size_t n = DescriptionString.size();
    if (defaults.size() != n)
        Log::Error(E_LogGroup::Quill, "Defaults length (" + std::to_string(defaults.size()) +
                                          ") do not match DescriptionString (" + std::to_string(n) + ")");
    // A shorter table leaves the remaining inputs unbound.
    const auto [keys, axes] = ToTexts(defaults, n);
    // No inputs make empty texts, which Load() would refuse and log as an error.
    if (n == 0) {
        inputK.clear();
        return;
    }
    Load(keys, axes);
}

// A name left behind would still make StoredConfigIndex() find the slot, so the four keys go
// together.
void custom_inputs::DeleteConfigKeys(int slot) {
    for (std::string_view key : {"GamepadName", "GamepadKeys", "GamepadAxis", "GamepadLength"})
        Preferences::DeleteKey(Slot(key, slot));
}

// Wipes the stored bindings of all pads, not just those of the connected one. The defaults are set
// in memory only and reach the preferences when the menu is closed.
void custom_inputs::ResetToDefaults() {
    inputButtonIndex = -1;
    Preferences::DeleteKey("ConfigLastSaveSlot");
    for (int slot = 0; slot < MaxSaveSlots; ++slot) DeleteConfigKeys(slot);
    SetDefaultConfig(Game::CurrentJoystickName());
}

// ----- The remap menu -----

void custom_inputs::ShowConfig() {
    LoadTexts();
    menuOn = true;
    inputButtonIndex = -1;
}

// The menu is marked closed and the slot written before the delegate runs, so a handler sees the
// final state. Without a pad saveInputs() writes nothing, yet the delegate is still called.
void custom_inputs::CloseAndSaveConfig() {
    menuOn = false;
    inputButtonIndex = -1;
    saveInputs(FindSaveSlot(Game::CurrentJoystickName()));
    if (m_OnHideDelegate) m_OnHideDelegate();
}

// An axis takes precedence over a key. An index out of range gives an empty label, an input
// without an axis or a named key gives "None".
std::string custom_inputs::GetButtonLabel(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= inputK.size()) return {};
    const JoyInput& input = inputK[static_cast<size_t>(index)];
    if (input.joyAxis >= 0 && input.joyAxis < static_cast<int>(E_JoystickAxis::COUNT))
        return std::string(JoyAxis[static_cast<size_t>(input.joyAxis)].name);
    const std::string name = engine::KeyCodeName(input.key);
    return name.empty() ? "None" : name;
}

void custom_inputs::Bind(JoyInput binding) {
    if (inputButtonIndex < 0 || static_cast<size_t>(inputButtonIndex) >= inputK.size()) return;
    if (!allowDuplicates) {
        // If Fire holds B(7) and Reload is now bound to B(7), Fire becomes unbound. The loop may
        // also clear the captured input's own entry, so the new binding must be written after it.
        for (JoyInput& other : inputK) {
            const bool sameKey = binding.key != KeyCode::None && other.key == binding.key;
            const bool sameAxis = binding.joyAxis >= 0 && other.joyAxis == binding.joyAxis;
            if (sameKey || sameAxis) other = JoyInput{};
        }
    }
    inputK[static_cast<size_t>(inputButtonIndex)] = binding;
    inputButtonIndex = -1;
}

// Tries a key from the current GUI event, then the pad buttons held now, then the axes; nullopt
// keeps the capture waiting.
std::optional<JoyInput> custom_inputs::CapturedInput() const {
    const engine::GuiEvent& event = ImmediateGui::CurrentEvent();
    if (event.type == engine::GuiEventType::KeyDown && event.keyCode != KeyCode::None &&
        event.keyCode != KeyCode::Escape)
        return JoyInput{event.keyCode, -1};
    // Escape cannot be bound, and during its event the pad is not polled either; the capture goes
    // on.
    if (event.keyCode == KeyCode::Escape) return std::nullopt;
    for (int code = kFirstPadButton; code <= kLastCapturedButton; ++code)
        if (Input::GetKey(static_cast<KeyCode>(code))) return JoyInput{static_cast<KeyCode>(code), -1};
    for (int axis = 0; axis < static_cast<int>(E_JoystickAxis::COUNT); ++axis) {
        // At 0.6 a stick direction is captured while another axis is not yet. The lowest index
        // past its threshold wins.
        const float threshold = axis < kStickDirections ? kCaptureStick : kCaptureOther;
        if (AxisValue(axis) > threshold) return JoyInput{KeyCode::None, axis};
    }
    return std::nullopt;
}

void custom_inputs::OnGUI() {
    if (!menuOn) return;
    const auto width = static_cast<float>(Screen::Width());
    const auto height = static_cast<float>(Screen::Height());
    if (OurSkin) ImmediateGui::SetSkin(*OurSkin);
    const engine::GuiSkin& skin = ImmediateGui::Skin();
    if (inputManagerLogo != nullptr) ImmediateGui::DrawTexture(Rect(0.f, 0.f, width, height), inputManagerLogo.get());
    ImmediateGui::Box(Rect(50.f, 25.f, width - 100.f, height - 50.f), "", skin.window);
    ImmediateGui::Label(Rect(Title_X, Title_Y, 420.f, 30.f), sTitle, skin.textField);
    ImmediateGui::Label(Rect(DescriptionBox_X, Boxes_Y - 5.f, DescriptionSize, BoxesHeight), sAction, skin.textField);
    ImmediateGui::Label(Rect(InputBox1_X, Boxes_Y - 5.f, DescriptionSize, BoxesHeight), sButton, skin.textField);
    for (size_t i = 0; i < inputK.size(); ++i) {
        // Row 0 lies one margin below Boxes_Y: with the defaults the rows start at 120, 150 and
        // 180.
        const float y = Boxes_Y + static_cast<float>(i + 1) * BoxesMargin_Y;
        const std::string description = i < sDescription.size() ? sDescription[i] : std::string();
        ImmediateGui::Box(Rect(DescriptionBox_X, y, DescriptionSize, BoxesHeight), description, skin.box);
        const Rect button(InputBox1_X, y, buttonSize, BoxesHeight);
        const std::string label = GetButtonLabel(static_cast<int>(i));
        // In the other rows Button() is called before the index is tested, so they stay drawn
        // during a capture while their clicks are ignored.
        if (inputButtonIndex == static_cast<int>(i)) {
            ImmediateGui::Toggle(button, true, label, skin.button);  // a pressed button while it captures
        } else if (ImmediateGui::Button(button, label) && inputButtonIndex == -1) {
            inputButtonIndex = static_cast<int>(i);
        }
    }
    if (ImmediateGui::Button(Rect(resetbuttonX, resetbuttonLocY, buttonSize, BoxesHeight), sDefaults))
        ResetToDefaults();
    if (ImmediateGui::Button(Rect(resetbuttonX + buttonSize + 20.f, resetbuttonLocY, buttonSize, BoxesHeight), sDone)) {
        CloseAndSaveConfig();
        return;
    }
    // Comes after the rows, so a capture started by a click above can already take a button or
    // axis held in this pass.
    if (inputButtonIndex >= 0) {
        if (const std::optional<JoyInput> pressed = CapturedInput()) Bind(*pressed);
    }
}

}  // namespace game
