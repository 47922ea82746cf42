/*
 * Holds one JSON object as a flat, ordered table of typed values and turns it from and into text.
 * Parsed text passes through FromJson, which settles the kind of each member once, while the
 * setters store their kind directly; both paths end in Impl::Set. The getters ask for exactly one
 * kind and give the caller's default for a missing key or another kind. ToString walks the same
 * table and hands nested arrays and objects to AppendNested, which calls itself for their
 * contents.
 */
#include "game/core/DataFileJSON.h"

#include <cstdint>
#include <limits>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/core/JsonText.h"
#include "game/foundation/Engine.h"

namespace game {

namespace {

using Json = nlohmann::ordered_json;

// A 64-bit int, kept apart from the 32-bit one that GetInt reads.
struct Int64 {
    int64_t value;
};
// A whole number above the 64-bit signed range.
struct UInt64 {
    uint64_t value;
};

// null, bool, int (32 bits), 64-bit int, larger whole number, float (32 bits), 64-bit float,
// string, nested array or object.
using Value = std::variant<std::nullptr_t, bool, int32_t, Int64, UInt64, float, double, std::string, Json>;

// Writes a nested value the way ToString writes the top level, without white space. Such values
// enter the table only through FromJson, after InitFromString has checked the nesting depth, so
// the recursion is bounded by JsonText::kMaxNestingDepth.
void AppendNested(std::string& out, const Json& value) {
    switch (value.type()) {
        case Json::value_t::null:
            out += "null";
            break;
        case Json::value_t::boolean:
            out += value.get<bool>() ? "true" : "false";
            break;
        case Json::value_t::number_integer:
            JsonText::AppendInt(out, value.get<int64_t>());
            break;
        // Kept apart from the signed case because a value above the signed 64-bit range would turn
        // negative if read as int64_t.
        case Json::value_t::number_unsigned:
            JsonText::AppendUnsigned(out, value.get<uint64_t>());
            break;
        case Json::value_t::number_float:
            JsonText::AppendDouble(out, value.get<double>());
            break;
        case Json::value_t::string:
            JsonText::AppendString(out, value.get_ref<const std::string&>());
            break;
        case Json::value_t::array: {
            out.push_back('[');
            bool first = true;
            // The comma goes before each element but the first, so [1,[true,null]] comes back
            // unchanged and an empty array gives [].
            for (const Json& element : value) {
                if (!first) out.push_back(',');
                first = false;
                AppendNested(out, element);
            }
            out.push_back(']');
            break;
        }
        case Json::value_t::object: {
            out.push_back('{');
            bool first = true;
            // ordered_json iterates in insertion order, so nested members keep their order too.
            for (const auto& [key, element] : value.items()) {
                if (!first) out.push_back(',');
                first = false;
                JsonText::AppendString(out, key);
                out.push_back(':');
                AppendNested(out, element);
            }
            out.push_back('}');
            break;
        }
        // Neither kind has a JSON text form; writing null keeps the output parseable.
        case Json::value_t::binary:
        case Json::value_t::discarded:
            out += "null";
            break;
    }
}

// Picks the narrowest whole-number kind that holds the value: 2147483647 becomes an int32_t,
// 2147483648 an Int64 and 9223372036854775808 a UInt64. The choice decides what GetInt can find
// later, since it looks for int32_t alone.
Value FromJson(const Json& value) {
    constexpr int64_t kIntMin = std::numeric_limits<int32_t>::min();
    constexpr int64_t kIntMax = std::numeric_limits<int32_t>::max();
    switch (value.type()) {
        case Json::value_t::boolean:
            return value.get<bool>();
        // The parser gives this kind to whole numbers with a minus sign, so the lower bound
        // matters here: -2147483648 is still an int32_t, -2147483649 an Int64.
        case Json::value_t::number_integer: {
            const auto number = value.get<int64_t>();
            if (number >= kIntMin && number <= kIntMax) return static_cast<int32_t>(number);
            return Int64{number};
        }
        // Whole numbers without a sign arrive here, even small ones such as 5, so this branch has
        // to narrow to int32_t as well. The limits are cast to unsigned to keep the comparisons
        // within one signedness.
        case Json::value_t::number_unsigned: {
            const auto number = value.get<uint64_t>();
            if (number <= static_cast<uint64_t>(kIntMax)) return static_cast<int32_t>(number);
            if (number <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
                return Int64{static_cast<int64_t>(number)};
            return UInt64{number};
        }
        case Json::value_t::number_float:
            // Stays a double even for a value like 2.0 that a float could hold exactly.
            return value.get<double>();
        case Json::value_t::string:
            return value.get<std::string>();
        case Json::value_t::array:
        case Json::value_t::object:
            return value;
        // Reached by null, and by the binary and discarded kinds, which are stored as null.
        default:
            return nullptr;
    }
}

}  // namespace

// The vector keeps the order for writing, the map makes lookup by key quick. For every entry,
// index[members[i].first] == i must hold; it does because single members are never removed and
// Clear empties both. A pointer from Find is good only until the next Set or Clear, as the vector
// may move its elements.
struct DataFileJSON::Impl {
    std::vector<std::pair<std::string, Value>> members;  // in the order keys were first set
    std::unordered_map<std::string, size_t> index;       // key -> position in `members`

    const Value* Find(const std::string& key) const {
        const auto found = index.find(key);
        return found == index.end() ? nullptr : &members[found->second].second;
    }
    void Set(const std::string& key, Value value) {
        // members.size() is the position a new key is about to get; for a known key try_emplace
        // ignores it and returns the old one. Setting "a", "b" and then "a" again leaves "a" at
        // position 0 with its new value.
        const auto [found, added] = index.try_emplace(key, members.size());
        if (added) {
            members.emplace_back(key, std::move(value));
        } else {
            // The new value may be of another kind than the old one; nothing of the earlier kind
            // is kept.
            members[found->second].second = std::move(value);
        }
    }
    void Clear() {
        members.clear();
        index.clear();
    }
};

DataFileJSON::DataFileJSON() : m_Data(std::make_unique<Impl>()) {}

// Empty text is skipped here and does not count as a failure. Passing it to InitFromString
// directly does, because empty text is not valid JSON.
DataFileJSON::DataFileJSON(std::string_view data) : DataFileJSON() {
    if (!data.empty()) InitFromString(data);
}

DataFileJSON::~DataFileJSON() = default;

bool DataFileJSON::InitFromString(std::string_view inJSON) {
    m_Data->Clear();
    // Assumed failed until the one successful path clears it, so no failing branch has to remember
    // to set it.
    m_ParseFailed = true;
    std::string problem;
    // Tested before parsing, so that no deeply nested value is ever built, copied or written by
    // recursion.
    if (!JsonText::NestingWithin(inJSON)) {
        problem = "the text nests arrays or objects deeper than " +
                  std::to_string(JsonText::kMaxNestingDepth) + " levels";
    } else {
        try {
            const Json parsed = Json::parse(inJSON.begin(), inJSON.end());
            // Text such as [1] or 3 parses without an exception but has no members to store.
            if (!parsed.is_object()) {
                problem = "the text is not a JSON object";
            } else {
                for (const auto& [key, value] : parsed.items()) m_Data->Set(key, FromJson(value));
                m_ParseFailed = false;
                return true;
            }
        } catch (const Json::exception& error) {
            problem = JsonText::ErrorMessage(error);
        }
    }
    // The three failing paths (too deep, not an object, exception) meet here; success has already
    // returned.
    m_Data->Clear();
    PlatformLog::Error("JSON exception caught: " + problem);
    return false;
}

// An empty document gives {}; one with SetInt("a", 1) and SetString("b", "x") gives
// {"a":1,"b":"x"}.
std::string DataFileJSON::ToString() const {
    std::string out;
    out.push_back('{');
    bool first = true;
    for (const auto& [key, value] : m_Data->members) {
        if (!first) out.push_back(',');
        first = false;
        JsonText::AppendString(out, key);
        out.push_back(':');
        std::visit(
            [&out](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                // Chosen at compile time for each alternative of Value. The final else expects
                // Json, so an alternative added to Value needs a branch of its own.
                if constexpr (std::is_same_v<T, std::nullptr_t>) {
                    out += "null";
                } else if constexpr (std::is_same_v<T, bool>) {
                    out += v ? "true" : "false";
                } else if constexpr (std::is_same_v<T, int32_t>) {
                    JsonText::AppendInt(out, v);
                } else if constexpr (std::is_same_v<T, Int64>) {
                    JsonText::AppendInt(out, v.value);
                } else if constexpr (std::is_same_v<T, UInt64>) {
                    JsonText::AppendUnsigned(out, v.value);
                } else if constexpr (std::is_same_v<T, float>) {
                    JsonText::AppendFloat(out, v);
                } else if constexpr (std::is_same_v<T, double>) {
                    JsonText::AppendDouble(out, v);
                } else if constexpr (std::is_same_v<T, std::string>) {
                    JsonText::AppendString(out, v);
                } else {
                    AppendNested(out, v);
                }
            },
            value);
    }
    out.push_back('}');
    return out;
}

// get_if matches the stored kind exactly: after SetInt("n", 5), GetFloat("n", 1.5f) returns 1.5.
float DataFileJSON::GetFloat(const std::string& key, float defaultValue) const {
    const Value* value = m_Data->Find(key);
    const float* number = value != nullptr ? std::get_if<float>(value) : nullptr;
    return number != nullptr ? *number : defaultValue;
}

int DataFileJSON::GetInt(const std::string& key, int defaultValue) const {
    const Value* value = m_Data->Find(key);
    const int32_t* number = value != nullptr ? std::get_if<int32_t>(value) : nullptr;
    return number != nullptr ? *number : defaultValue;
}

std::string DataFileJSON::GetString(const std::string& key, const std::string& defaultValue) const {
    const Value* value = m_Data->Find(key);
    const std::string* text = value != nullptr ? std::get_if<std::string>(value) : nullptr;
    return text != nullptr ? *text : defaultValue;
}

// Tells a missing key from one of another kind, which the getters cannot; a member holding null
// also counts as existing.
bool DataFileJSON::KeyExists(const std::string& key) const {
    return m_Data->Find(key) != nullptr;
}

void DataFileJSON::SetFloat(const std::string& key, float value) {
    m_Data->Set(key, value);
}

void DataFileJSON::SetInt(const std::string& key, int value) {
    m_Data->Set(key, static_cast<int32_t>(value));
}

void DataFileJSON::SetString(const std::string& key, const std::string& value) {
    m_Data->Set(key, value);
}

// Counts top-level members; a nested array or object is one, whatever it holds.
int DataFileJSON::Count() const {
    return static_cast<int>(m_Data->members.size());
}

}  // namespace game
