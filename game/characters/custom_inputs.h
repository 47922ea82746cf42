#pragma once
// The game pad's remappable inputs: eleven bindings (a key or a half of a named pad axis each),
// defaults for four known pad models, the player's own bindings stored per pad name in the
// preferences store (ten slots, the oldest overwritten), the held / went-down / went-up state of
// each input per frame, and the remap menu drawn with the immediate-mode GUI.
//
// Stored per slot s (0..9): "GamepadName"+s (the pad name), "GamepadKeys"+s and "GamepadAxis"+s
// (the key codes and the axis values in input order, each followed by "*"), "GamepadLength"+s (the
// number of inputs); "ConfigLastSaveSlot" names the slot written last. A stored text that does
// not load is deleted with its slot and the pad starts unbound; a key or axis part that does not
// parse, or an axis outside the table, reads as unbound.
//
// One instance for the whole run, made on first use from the template "InputManagerController".
// When another pad is plugged in later, its bindings are loaded in the same way.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/imgui/GuiStyle.h"
#include "game/foundation/Engine.h"

namespace game {

class custom_inputs : public Component {
public:
    enum class E_JoystickAxis : int {
        NONE = -1,
        JoystickUp = 0,
        JoystickDown,
        JoystickLeft,
        JoystickRight,
        Joystick_3a,
        Joystick_3b,
        Joystick_4a,
        Joystick_4b,
        Joystick_5a,
        Joystick_5b,
        Joystick_6a,
        Joystick_6b,
        Joystick_7a,
        Joystick_7b,
        Joystick_8a,
        Joystick_8b,
        COUNT
    };
    struct JAxis {
        std::string_view axis;  // the named input axis of the project settings
        std::string_view name;  // shown on the remap button
    };
    static const std::array<JAxis, static_cast<size_t>(E_JoystickAxis::COUNT)> JoyAxis;

    // A key (KeyCode::None for none) or an axis (-1 for none).
    struct JoyInput {
        KeyCode key = KeyCode::None;
        int joyAxis = -1;
        bool operator==(const JoyInput&) const = default;
    };
    struct GpadConfig {
        std::string idName;  // the pad name the system reports
        std::vector<JoyInput> defaults;
    };

    static const std::vector<JoyInput> LogitechDualDefault, PS3Default, X360Default, LogitechF710Default,
        EmptyDefaults;
    static const std::array<GpadConfig, 4> supportedGpads;
    static constexpr int MaxSaveSlots = 10;
    static constexpr std::string_view kTemplate = "InputManagerController";

    // The run's instance: made from the template the first time it is asked for, kept across
    // scene loads. Null (error logged) when the template cannot be made.
    static custom_inputs* Instance();
    // The instance when one exists; never makes one.
    static custom_inputs* Existing();

    void Awake() override;
    void Update() override;
    void OnGUI() override;
    void OnDestroy() override;

    // Sizes the arrays from DescriptionString, loads the texts and the bindings of the pad
    // connected now, clears the input flags.
    void Init();
    // Held / went down / went up this frame; false for an index out of range.
    bool IsInput(int index);
    bool IsInputDown(int index);
    bool IsInputUp(int index);

    // ----- Bindings -----
    void LoadConfig();
    bool HasStoredConfig(const std::string& name) const { return StoredConfigIndex(name) >= 0; }
    static bool HasDefaultConfig(const std::string& name);
    void SetDefaultConfig(const std::string& name);
    static int StoredConfigIndex(const std::string& name);
    static int FindSaveSlot(const std::string& name);
    // Nothing is written without a pad name: a nameless slot would take another pad's place.
    void saveInputs(int slot);
    bool loadConfig(int slot);
    static void Save(int slot, const std::string& name, const std::string& keys, const std::string& axes, int length);
    bool Load(const std::string& keys, const std::string& axes);
    void SetDefaults(const std::vector<JoyInput>& defaults);
    static void DeleteConfigKeys(int slot);
    void ResetToDefaults();
    // The keys and axes texts of a table, in the stored form, for the first `n` inputs.
    static std::pair<std::string, std::string> ToTexts(const std::vector<JoyInput>& inputs, size_t n);

    // ----- The remap menu -----
    using HideDelegate = std::function<void()>;
    void ShowConfig();
    bool IsMenuOn() const { return menuOn; }
    void CloseAndSaveConfig();
    std::string GetButtonLabel(int index) const;
    // Binds the input being captured (unbinding the same key or axis elsewhere unless
    // allowDuplicates); the capture ends.
    void Bind(JoyInput binding);

    // ----- Set on the component -----
    std::vector<int> DescriptionString;  // text ids, one per input in input order
    bool allowDuplicates = false;
    std::shared_ptr<Texture> inputManagerLogo;
    std::optional<engine::GuiSkin> OurSkin;  // none: the GUI's own skin
    float Title_X = 0.f, Title_Y = 50.f;
    float resetbuttonLocX = -220.f, resetbuttonLocY = 0.f, resetbuttonX = 0.f;
    float Boxes_Y = 90.f, BoxesHeight = 25.f, BoxesMargin_Y = 30.f;
    float buttonSize = 200.f;
    float DescBox_X = -220.f, DescriptionBox_X = 0.f, DescriptionSize = 200.f;
    float InputBox_X = 20.f, InputBox1_X = 0.f;

    // ----- State -----
    std::vector<JoyInput> inputK;
    std::vector<bool> isInput, isInputDown, isInputUp, tempjoy1, tempjoy2;
    bool menuOn = false;
    int inputButtonIndex = -1;
    HideDelegate m_OnHideDelegate;
    std::string sTitle, sAction, sButton, sDefaults, sDone;
    std::vector<std::string> sDescription;

private:
    void LoadTexts();
    // The input flags and the menu layout, once per frame (whichever comes first: this object's
    // frame step or a pad scheme asking).
    void Refresh();
    void UpdateFlags();
    void UpdateLayout();
    std::optional<JoyInput> CapturedInput() const;

    // The pad the bindings were loaded for; another pad plugged in later gets its own (checked
    // once a second of real time).
    void FollowConnectedPad();

    static inline Ref<custom_inputs> s_Instance;
    int m_RefreshedFrame = -1;
    std::string m_LoadedFor;
    float m_NextPadCheck = 0.f;  // real seconds
};

}  // namespace game
