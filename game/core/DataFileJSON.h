#pragma once
// The saved document held as a JSON object. Values set by the program are 32-bit ints, 32-bit
// floats and strings; values read from text are whatever the JSON text holds: a whole number that
// fits in 32 bits an int, a larger one a 64-bit int, a number with a point or an exponent a 64-bit
// float, strings, booleans, null, and nested arrays and objects (kept so they are written back).
//
// Text form (ToString): one JSON object without white space, members in the order in which their
// keys were first set, strings and numbers as JsonText writes them (pure ASCII). A 32-bit float is
// written widened to 64 bits ("2.0"), so after a round trip through text GetFloat no longer finds
// it (the value came back as a 64-bit float) and gives its default; a 64-bit int never reads as
// an int either. No conversion is ever made between the kinds.

#include <memory>
#include <string>
#include <string_view>

#include "game/core/IDataFile.h"

namespace game {

class DataFileJSON final : public IDataFile {
public:
    // An empty document.
    DataFileJSON();
    // The parsed document of `data`; empty `data` gives an empty document. Text that is not a JSON
    // object (or nests deeper than JsonText::kMaxNestingDepth) is handled as by InitFromString:
    // logged, empty document, and ParseFailed() is true.
    explicit DataFileJSON(std::string_view data);
    ~DataFileJSON() override;

    // Replaces the content by the object parsed from `inJSON` and returns true. On bad text logs
    // "JSON exception caught: " followed by the reader's message (without any quoted text) as an
    // error, leaves the document empty and returns false.
    bool InitFromString(std::string_view inJSON);
    // True when the last parse (constructor or InitFromString) failed.
    bool ParseFailed() const { return m_ParseFailed; }

    std::string ToString() const override;

    float GetFloat(const std::string& key, float defaultValue) const override;
    int GetInt(const std::string& key, int defaultValue) const override;
    std::string GetString(const std::string& key, const std::string& defaultValue) const override;
    bool KeyExists(const std::string& key) const override;

    void SetFloat(const std::string& key, float value) override;
    void SetInt(const std::string& key, int value) override;
    void SetString(const std::string& key, const std::string& value) override;

    int Count() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_Data;
    bool m_ParseFailed = false;
};

}  // namespace game
