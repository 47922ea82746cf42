#pragma once
// The one form of every saved document: a key-value document of ints, floats and strings, each
// read with a default. A document lives for one load or one save; the preferences store keeps the
// only lasting copy (GameSaveLoadUtl).

#include <string>

namespace game {

class IDataFile {
public:
    IDataFile() = default;
    virtual ~IDataFile() = default;
    IDataFile(const IDataFile&) = delete;
    IDataFile& operator=(const IDataFile&) = delete;

    // The text form of the whole document.
    virtual std::string ToString() const = 0;

    // Each getter gives the stored value only when the key holds a value of exactly its own type
    // (32-bit int, 32-bit float, string); a missing key or any other value gives `defaultValue`.
    virtual float GetFloat(const std::string& key, float defaultValue) const = 0;
    virtual int GetInt(const std::string& key, int defaultValue) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) const = 0;
    // True when the key is present, whatever its value.
    virtual bool KeyExists(const std::string& key) const = 0;

    // Each replaces any earlier value of the key, of any type.
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
};

}  // namespace game
