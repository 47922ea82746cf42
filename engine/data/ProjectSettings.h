#pragma once
// Project-wide settings read from "ProjectSettings.json" in the data folder: the scene list, the 32
// layer names and their collision matrix, tags, named input axes, quality levels and the physics
// and frame-time constants. Every key is optional; a missing or damaged key keeps its built-in
// default and a damaged one is logged with the file and the key, so a bad file never stops the game.
//
// File form (all keys optional):
//   "scenes": ["Start", ...]                      first entry is the boot scene
//   "layers": {"0": "Default", "8": "Player"}     index 0..31 -> unique non-empty name; replaces
//                                                 the built-in table
//   "ignoreCollisions": [["Ragdoll", "Player"]]   layer name pairs that do not collide
//   "tags": ["Untagged", ...]                     "Untagged" is added when missing
//   "inputAxes": [{"name": "Horizontal", "type": "key", ...}]   fields as in InputAxis
//   "qualityLevels": ["Low", "High"], "defaultQualityLevel": "High"
//   "physics": {"fixedTimestep": 0.02, "gravity": [0, -9.81, 0], "maximumDeltaTime": 0.3333}

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class InputAxisType {
    KeyOrMouseButton,  // "key": driven by the four buttons below
    MouseMovement,     // "mouse": mouse delta along `axis`
    JoystickAxis,      // "joystick": analog stick axis `axis` of joystick `joystickNumber`
};

// One named virtual axis. Several records may share a name (keyboard and joystick both feeding
// "Horizontal"); the input system combines them.
struct InputAxis {
    std::string name;
    // Button names as the input system spells them: "left", "a", "space", "left ctrl", "mouse 0",
    // "joystick button 0". Empty: unused.
    std::string positiveButton;
    std::string negativeButton;
    std::string altPositiveButton;
    std::string altNegativeButton;
    float gravity = 0.0f;      // key axes: units per second back toward 0 when no button is held
    float sensitivity = 1.0f;  // key axes: units per second toward the target; analog: scale factor
    float dead = 0.0f;         // analog magnitudes below this read as 0; 0..1
    bool snap = false;         // key axes: jump to 0 when the opposite direction is pressed
    bool invert = false;       // negates the value
    InputAxisType type = InputAxisType::KeyOrMouseButton;
    int axis = 0;              // 0-based: mouse 0 = X, 1 = Y, 2 = wheel; joystick 0..27
    int joystickNumber = 0;    // 0 = any joystick, 1..16 one joystick

    bool operator==(const InputAxis&) const = default;
};

struct PhysicsSettings {
    float fixedTimestep = 0.02f;                        // seconds per physics step, > 0
    std::array<float, 3> gravity{0.0f, -9.81f, 0.0f};   // world-space acceleration, m/s^2
    float maximumDeltaTime = 0.3333f;                   // seconds; longer frames are clamped to it

    bool operator==(const PhysicsSettings&) const = default;
};

class ProjectSettings {
public:
    static constexpr int kLayerCount = 32;

    // Built-in defaults: no scenes; layers 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast",
    // 4 "Water", 5 "UI"; the standard tags; every layer pair collides; no axes; one quality level
    // "Default"; PhysicsSettings defaults.
    ProjectSettings();

    // Reads "ProjectSettings.json" through DataPath. Current() becomes the file's settings over
    // the defaults (only defaults when the file is missing or unparsable). False when anything
    // was logged as an error.
    static bool Load();
    // As Load() from text; `sourceName` names the file in messages.
    static bool LoadFromText(std::string_view json, std::string_view sourceName);
    // The settings in force. Mutable for runtime changes such as SetLayersCollide().
    static ProjectSettings& Current();

    const std::vector<std::string>& Scenes() const { return m_scenes; }
    // Empty when there are no scenes.
    const std::string& FirstScene() const;
    // Position in Scenes(), -1 when absent.
    int SceneIndex(std::string_view name) const;

    // Empty for unnamed layers and indices outside 0..31.
    const std::string& LayerName(int layer) const;
    // Index of the named layer in this table, -1 when empty or unknown.
    int LayerIndex(std::string_view name) const;
    // LayerIndex() on Current().
    static int NameToLayer(std::string_view name);
    // Bit i set for each named layer i of Current(); unknown names add nothing and log a warning.
    static std::uint32_t LayerMask(std::initializer_list<std::string_view> names);

    const std::vector<std::string>& Tags() const { return m_tags; }
    bool HasTag(std::string_view tag) const;

    // Symmetric. Layers outside 0..31 log an error: LayersCollide() then answers false and
    // SetLayersCollide() changes nothing.
    // Inline: physics asks it for each pair a query meets.
    bool LayersCollide(int a, int b) const {
        if (static_cast<unsigned>(a) >= kLayerCount || static_cast<unsigned>(b) >= kLayerCount)
            return ReportLayerOutside("LayersCollide", a, b);
        return (m_collisionMasks[static_cast<std::size_t>(a)] >> b) & 1u;
    }
    void SetLayersCollide(int a, int b, bool collide);

    const std::vector<InputAxis>& Axes() const { return m_axes; }
    // First axis with this name, nullptr when none.
    const InputAxis* FindAxis(std::string_view name) const;

    // Listed from lowest to highest.
    const std::vector<std::string>& QualityLevels() const { return m_qualityLevels; }
    // -1 for unknown names.
    int QualityLevelIndex(std::string_view name) const;
    // Index into QualityLevels(); the highest level when the file names none.
    int DefaultQualityLevel() const { return m_defaultQualityLevel; }

    const PhysicsSettings& Physics() const { return m_physics; }

private:
    struct Reader;  // applies one parsed file; defined with the loader

    // Logs that `caller` was given a layer outside 0..31; false.
    static bool ReportLayerOutside(const char* caller, int a, int b);

    std::vector<std::string> m_scenes;
    std::array<std::string, kLayerCount> m_layers;
    // Bit b of m_collisionMasks[a]: layers a and b collide. Kept symmetric.
    std::array<std::uint32_t, kLayerCount> m_collisionMasks;
    std::vector<std::string> m_tags;
    std::vector<InputAxis> m_axes;
    std::vector<std::string> m_qualityLevels;
    int m_defaultQualityLevel = 0;
    PhysicsSettings m_physics;
};

}  // namespace engine
