#pragma once
// What the game may ask about the machine it runs on: model, hardware, screen, language, network
// and the expansion-data situation of download-on-first-run platforms. On desktop the values come
// from a profile file in "Device/" of the data folder, so phone-class machines can be emulated by
// choosing another profile; the built-in values are those of the desktop profile ("Desktop").
//
// Profile files are JSON objects with the field names below; missing keys keep the built-in
// values, damaged ones are logged and keep them too. Enumerations are spelled as their names
// ("LandscapeLeft", "ViaLocalAreaNetwork").

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class ScreenOrientation { LandscapeLeft, LandscapeRight, Portrait, PortraitUpsideDown, AutoRotation };
enum class NetworkReachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

const char* ScreenOrientationName(ScreenOrientation orientation);
std::optional<ScreenOrientation> ParseScreenOrientation(std::string_view name);
const char* NetworkReachabilityName(NetworkReachability reachability);
std::optional<NetworkReachability> ParseNetworkReachability(std::string_view name);

struct DeviceProfile {
    std::string modelName = "Desktop";
    std::string operatingSystem = "Linux";
    std::string graphicsDeviceName = "Desktop GL";
    std::string graphicsDeviceVendor = "Mesa";
    std::string graphicsDeviceVersion = "OpenGL 3.3";
    int processorCount = 8;          // logical processors, >= 1
    int systemMemoryMB = 8192;       // >= 0
    int graphicsMemoryMB = 1024;     // >= 0
    // Stable for one machine across runs; the shipped profiles use 32 lowercase hex digits.
    std::string uniqueDeviceId = "5f0c2a7e91d84b36a1e7c09d4b2f6a83";
    int screenWidth = 1280;          // pixels, >= 1
    int screenHeight = 720;          // pixels, >= 1
    float screenDpi = 96.0f;         // dots per inch, > 0
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
    // English name of the language: "English", "French", "German", "Italian", "Japanese",
    // "Korean", "Chinese", ...
    std::string systemLanguage = "English";
    // The platform ships the bulk of the game data as a separate expansion file fetched after
    // install. On desktop the data folder stands for that file, so both flags are true.
    bool isExpansionFilePlatform = true;
    bool expansionFilePresent = true;
    // Folder of the expansion data; empty: the data folder itself.
    std::string expansionPath;
    NetworkReachability networkReachability = NetworkReachability::ViaLocalAreaNetwork;
    bool supportsShadows = true;
    // Full-screen image effects (post-processing passes on cameras).
    bool supportsImageEffects = true;
    bool supportsAccelerometer = false;
    bool supportsVibration = false;

    bool operator==(const DeviceProfile&) const = default;

    // Reads "Device/<name>.json" through DataPath. `name` is a plain file stem (letters, digits,
    // '-', '_'); anything else, a missing file or unparsable JSON logs an error and gives nullopt.
    // A file with damaged fields still gives a profile (see FromJson()).
    static std::optional<DeviceProfile> Load(std::string_view name);
    // Parses profile text; nullopt (logged) when it is not a JSON object.
    static std::optional<DeviceProfile> FromText(std::string_view json, std::string_view sourceName);
    // The built-in values overlaid with the fields of `object`; unknown keys warn, wrong types and
    // out-of-range values log an error naming `sourceName` and the key.
    static DeviceProfile FromJson(const nlohmann::json& object, std::string_view sourceName);
    static bool IsValidName(std::string_view name);

    // The profile in force; the built-in desktop values until SetCurrent().
    static DeviceProfile& Current();
    static void SetCurrent(DeviceProfile profile);
};

}  // namespace engine
