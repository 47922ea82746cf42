/*
 * Turns a JSON device description into a DeviceProfile and holds the profile in use. Load checks
 * the name, reads the text and hands it to FromText, which parses it and passes the object to
 * FromJson. There a default-constructed profile is overwritten field by field, so an absent or
 * damaged field costs only its own value, whereas unreadable text as a whole gives nullopt.
 * Loading leaves the current profile alone; it changes through SetCurrent or the reference
 * Current() returns.
 */
#include "engine/device/DeviceProfile.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/core/PlatformLog.h"
#include "engine/data/DataPath.h"
#include "engine/data/JsonFile.h"

namespace engine {

using nlohmann::json;

namespace {

// A profile name becomes part of a file path; the limit keeps it a readable stem.
constexpr std::size_t kMaxNameLength = 64;
// Upper bound of the positive measures (dots per inch): far above any screen, inside float range.
constexpr double kMaxPositiveFloat = 1e6;

// The position in the array is the enumerator's numeric value: the parsers cast index to enum and
// the name functions cast back. Reordering either side alone would silently change meanings.
// "Portrait" sits at index 2 and so becomes static_cast<ScreenOrientation>(2).
constexpr std::string_view kOrientationNames[] = {"LandscapeLeft", "LandscapeRight", "Portrait",
                                                  "PortraitUpsideDown", "AutoRotation"};
constexpr std::string_view kReachabilityNames[] = {"NotReachable", "ViaCarrierDataNetwork", "ViaLocalAreaNetwork"};

// Exact, case-sensitive search that gives -1 when the name is absent. N is deduced from the array,
// so a table can grow without touching the callers.
template <std::size_t N>
int IndexOf(const std::string_view (&names)[N], std::string_view name) {
    const auto it = std::find(std::begin(names), std::end(names), name);
    return it == std::end(names) ? -1 : static_cast<int>(it - std::begin(names));
}

std::string Shown(const json& value) {
    return JsonFile::Excerpt(value);
}

// Applies the fields of one profile object; each damaged field is logged and skipped.
class FieldReader {
public:
    FieldReader(const json& object, std::string_view source) : m_object(object), m_source(source) {}

    // A missing key leaves `out` as it was, without a message. A JSON null counts as present and
    // is reported as the wrong type, while an empty string is accepted. The other readers treat
    // missing and null the same way.
    void String(const char* key, std::string& out) {
        if (const json* v = Find(key)) {
            if (v->is_string()) out = v->get<std::string>();
            else Error(key, "must be a string", *v);
        }
    }
    void Bool(const char* key, bool& out) {
        if (const json* v = Find(key)) {
            if (v->is_boolean()) out = v->get<bool>();
            else Error(key, "must be true or false", *v);
        }
    }
    void Int(const char* key, int low, int high, int& out) {
        if (const json* v = Find(key)) {
            // The type test refuses 4.0, which JSON parsing stores as a floating-point number. The
            // range is compared as long long before narrowing to int; otherwise 4294967297 could
            // wrap to 1 and pass as a valid count.
            if (v->is_number_integer() && v->get<long long>() >= low && v->get<long long>() <= high) {
                out = v->get<int>();
            } else {
                Error(key, "must be a whole number " + std::to_string(low) + ".." + std::to_string(high), *v);
            }
        }
    }
    void PositiveFloat(const char* key, float& out) {
        if (const json* v = Find(key)) {
            // NAN stands in for a value that is not a number, so the isfinite test below sends it
            // to the same error as an infinity. The upper bound is checked while the value is
            // still a double, before the cast to float.
            const double number = v->is_number() ? v->get<double>() : NAN;
            if (std::isfinite(number) && number > 0.0 && number <= kMaxPositiveFloat)
                out = static_cast<float>(number);
            else
                Error(key, "must be a number 0..1000000 (above 0)", *v);
        }
    }
    template <typename Enum, std::size_t N>
    void Enumeration(const char* key, const std::string_view (&names)[N], Enum& out) {
        if (const json* v = Find(key)) {
            // A value that is not a string gets -1 too, so a number such as 2 is refused even
            // though it would be a valid index. Case matters: "portrait" does not match
            // "Portrait".
            const int index = v->is_string() ? IndexOf(names, v->get_ref<const std::string&>()) : -1;
            if (index >= 0) {
                out = static_cast<Enum>(index);
                return;
            }
            // The list of accepted names is built only on failure, straight from the table, so the
            // message follows any change to it.
            std::string choices;
            for (std::string_view name : names) choices += (choices.empty() ? "" : ", ") + std::string(name);
            Error(key, "must be one of " + choices, *v);
        }
    }

private:
    const json* Find(const char* key) const {
        const auto it = m_object.find(key);
        return it == m_object.end() ? nullptr : &*it;
    }
    void Error(const char* key, const std::string& problem, const json& value) const {
        PlatformLog::Error(std::string(m_source) + ": key '" + key + "' " + problem + ", got " + Shown(value) +
                           "; keeping the built-in value");
    }

    // Held by reference, and the source name as a view: both must outlive the reader, which is why
    // it is used only as a local while the object is being read.
    const json& m_object;
    std::string_view m_source;
};

}  // namespace

const char* ScreenOrientationName(ScreenOrientation orientation) {
    const auto index = static_cast<std::size_t>(orientation);
    // A value outside the table gives "?"; a negative one turns into a huge index and ends there
    // as well. data() can serve as a C string because the entries view whole string literals.
    return index < std::size(kOrientationNames) ? kOrientationNames[index].data() : "?";
}

std::optional<ScreenOrientation> ParseScreenOrientation(std::string_view name) {
    const int index = IndexOf(kOrientationNames, name);
    if (index < 0) return std::nullopt;
    return static_cast<ScreenOrientation>(index);
}

const char* NetworkReachabilityName(NetworkReachability reachability) {
    const auto index = static_cast<std::size_t>(reachability);
    return index < std::size(kReachabilityNames) ? kReachabilityNames[index].data() : "?";
}

std::optional<NetworkReachability> ParseNetworkReachability(std::string_view name) {
    const int index = IndexOf(kReachabilityNames, name);
    if (index < 0) return std::nullopt;
    return static_cast<NetworkReachability>(index);
}

bool DeviceProfile::IsValidName(std::string_view name) {
    if (name.empty() || name.size() > kMaxNameLength) return false;
    // Explicit ASCII ranges keep the result independent of the locale. Neither '.' nor '/' is
    // accepted, so "a/b" and "phone.json" fail and the name cannot add a folder or a second
    // extension to the path built in Load.
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}

std::optional<DeviceProfile> DeviceProfile::Load(std::string_view name) {
    if (!IsValidName(name)) {
        std::string shown;
        // Control characters become '?' so the message stays on one line: "a\nb" is shown as
        // "a?b". Without the unsigned cast, bytes from 0x80 up would be negative where char is
        // signed and would be replaced too.
        for (char c : name) shown += (static_cast<unsigned char>(c) < 0x20) ? '?' : c;
        PlatformLog::Error("DeviceProfile::Load(): '" + shown +
                           "' is not a plain profile name (1..64 letters, digits, '-' or '_', no extension)");
        return std::nullopt;
    }
    const std::string relative = "Device/" + std::string(name) + ".json";
    const auto text = DataPath::ReadText(relative);
    // Nothing is logged at this point; the caller only sees nullopt.
    if (!text) return std::nullopt;
    return FromText(*text, relative);
}

std::optional<DeviceProfile> DeviceProfile::FromText(std::string_view text, std::string_view sourceName) {
    json object;
    std::string error;
    if (!JsonFile::Parse(text, object, error)) {
        PlatformLog::Error(std::string(sourceName) + ": not valid JSON (" + error + ")");
        return std::nullopt;
    }
    // Tested here although FromJson tests it as well: FromJson would answer with built-in values,
    // and the caller could not tell that the text held no profile.
    if (!object.is_object()) {
        PlatformLog::Error(std::string(sourceName) + ": a device profile must be a JSON object, got " + Shown(object));
        return std::nullopt;
    }
    return FromJson(object, sourceName);
}

DeviceProfile DeviceProfile::FromJson(const json& object, std::string_view sourceName) {
    DeviceProfile profile;
    if (!object.is_object()) {
        PlatformLog::Error(std::string(sourceName) + ": a device profile must be a JSON object, got " + Shown(object) +
                           "; using the built-in values");
        return profile;
    }
    // Must name each key read below. One left out would still be applied, yet the log would call
    // it unknown and ignored.
    static constexpr std::string_view kKeys[] = {
        "modelName",       "operatingSystem",   "graphicsDeviceName",   "graphicsDeviceVendor",
        "graphicsDeviceVersion", "processorCount", "systemMemoryMB",    "graphicsMemoryMB",
        "uniqueDeviceId",  "screenWidth",       "screenHeight",         "screenDpi",
        "orientation",     "systemLanguage",    "isExpansionFilePlatform", "expansionFilePresent",
        "expansionPath",   "networkReachability", "supportsShadows",    "supportsAccelerometer",
        "supportsVibration", "supportsImageEffects"};
    for (const auto& item : object.items()) {
        if (IndexOf(kKeys, item.key()) < 0) {
            PlatformLog::Warning(std::string(sourceName) + ": unknown key '" +
                                 JsonFile::Excerpt(std::string_view(item.key())) + "' ignored");
        }
    }
    constexpr int kMaxCount = 1 << 20;  // far above any machine; rejects garbage such as negative sizes
    FieldReader read(object, sourceName);
    read.String("modelName", profile.modelName);
    read.String("operatingSystem", profile.operatingSystem);
    read.String("graphicsDeviceName", profile.graphicsDeviceName);
    read.String("graphicsDeviceVendor", profile.graphicsDeviceVendor);
    read.String("graphicsDeviceVersion", profile.graphicsDeviceVersion);
    read.Int("processorCount", 1, 1024, profile.processorCount);
    // Memory sizes may be 0, unlike the processor count and screen sizes, which start at 1. The
    // largest accepted size is 1 << 20 = 1048576; 1048577 is logged and the default stays.
    read.Int("systemMemoryMB", 0, kMaxCount, profile.systemMemoryMB);
    read.Int("graphicsMemoryMB", 0, kMaxCount, profile.graphicsMemoryMB);
    read.String("uniqueDeviceId", profile.uniqueDeviceId);
    read.Int("screenWidth", 1, 16384, profile.screenWidth);
    read.Int("screenHeight", 1, 16384, profile.screenHeight);
    read.PositiveFloat("screenDpi", profile.screenDpi);
    read.Enumeration("orientation", kOrientationNames, profile.orientation);
    read.String("systemLanguage", profile.systemLanguage);
    read.Bool("isExpansionFilePlatform", profile.isExpansionFilePlatform);
    read.Bool("expansionFilePresent", profile.expansionFilePresent);
    read.String("expansionPath", profile.expansionPath);
    read.Enumeration("networkReachability", kReachabilityNames, profile.networkReachability);
    read.Bool("supportsShadows", profile.supportsShadows);
    read.Bool("supportsAccelerometer", profile.supportsAccelerometer);
    read.Bool("supportsVibration", profile.supportsVibration);
    read.Bool("supportsImageEffects", profile.supportsImageEffects);
    return profile;
}

// Created with the built-in values on first use, so there is a profile to read before SetCurrent
// has been called.
DeviceProfile& DeviceProfile::Current() {
    static DeviceProfile current;
    return current;
}

// Assigns into the same object, so references obtained from Current() stay valid and show the new
// values.
void DeviceProfile::SetCurrent(DeviceProfile profile) { Current() = std::move(profile); }

}  // namespace engine
