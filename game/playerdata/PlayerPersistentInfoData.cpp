/*
 * Turns the player's record into JSON text and back, and checks what was read. The table
 * kParamFields drives writing, reading and repairing of "Params"; the lists and other members are
 * spelled out separately in each direction, so a change to them has to be made on both sides.
 * Reading is strict about types and lenient about absence: a wrong type ends it with the path of
 * the value, while a missing member keeps its default. FromJson judges form only; Validate then
 * judges ids, slots and duplicates, and RaiseNegativeValues lifts negative amounts to 0.
 */
#include "game/playerdata/PlayerPersistentInfoData.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "game/core/JsonText.h"

namespace game {

namespace {

using Json = nlohmann::json;
using Params = PlayerPersistentInfoData::S_Params;

constexpr int kEquipSlots = 4;  // slots 0..3

// One field of "Params", in declaration order: exactly one of the members is set.
struct ParamField {
    // The JSON key, which also serves as the field's name in error paths and in the list of raised
    // values.
    const char* key;
    // Pointers to members, not to data, so the same table works on any S_Params object. Null marks
    // the kinds a row does not have.
    int Params::*intField = nullptr;
    float Params::*floatField = nullptr;
    PPIDateTime Params::*dateField = nullptr;
};

// The position inside the braces picks the kind: second place int, third float, fourth date, with
// nullptr for those skipped. Row order is the order of the written text, while reading goes by key
// and does not depend on it. A field without a row would be neither saved, read nor raised.
const ParamField kParamFields[] = {
    {"Experience", &Params::Experience},
    {"Money", &Params::Money},
    {"Gold", &Params::Gold},
    {"m_StoryId", &Params::m_StoryId},
    {"m_ChapterProgress", &Params::m_ChapterProgress},
    {"m_TotalMissionsPlayed", &Params::m_TotalMissionsPlayed},
    {"m_StoryMissionsPlayed", &Params::m_StoryMissionsPlayed},
    {"Kills", &Params::Kills},
    {"Deaths", &Params::Deaths},
    {"HeadShots", &Params::HeadShots},
    {"Limbs", &Params::Limbs},
    {"Carnage", &Params::Carnage},
    {"TotalGold", &Params::TotalGold},
    {"TotalMoney", &Params::TotalMoney},
    {"MissionCount", &Params::MissionCount},
    {"MissionSuccess", &Params::MissionSuccess},
    {"GameTime", nullptr, &Params::GameTime},
    {"Arena1Played", &Params::Arena1Played},
    {"Arena1HiMoney", &Params::Arena1HiMoney},
    {"Arena1HiScore", &Params::Arena1HiScore},
    {"Arena1Time", nullptr, &Params::Arena1Time},
    {"Arena2Played", &Params::Arena2Played},
    {"Arena2HiMoney", &Params::Arena2HiMoney},
    {"Arena2HiScore", &Params::Arena2HiScore},
    {"Arena2Time", nullptr, &Params::Arena2Time},
    {"Arena3Played", &Params::Arena3Played},
    {"Arena3HiMoney", &Params::Arena3HiMoney},
    {"Arena3HiScore", &Params::Arena3HiScore},
    {"Arena3Time", nullptr, &Params::Arena3Time},
    {"LastBonusTime", nullptr, nullptr, &Params::LastBonusTime},
    {"GoldForGoldMission", &Params::GoldForGoldMission},
    {"Tickets", &Params::Tickets},
};

// ----- Writing -----

class Writer {
public:
    // The text built so far. Every method appends at its end, so the order of calls is the order
    // in the text.
    std::string out;

    // The comma goes in front of a member, not behind it, so `first` must be true exactly for the
    // member right after an opening brace. Otherwise the text would begin with a comma or lack one
    // between two members.
    void Key(const char* key, bool first = false) {
        if (!first) out.push_back(',');
        JsonText::AppendString(out, key);
        out.push_back(':');
    }
    void Int(const char* key, int64_t value, bool first = false) {
        Key(key, first);
        JsonText::AppendInt(out, value);
    }
    template <class E>
    void Enum(const char* key, E value, bool first = false) {
        // Enums are saved as their numbers, so renumbering an enumerator changes the meaning of
        // records already saved.
        Int(key, static_cast<int64_t>(static_cast<std::underlying_type_t<E>>(value)), first);
    }

    void Item(const PPIItemData& item) {
        out.push_back('{');
        Enum("ID", item.ID, true);
        Int("EquipSlotIdx", item.EquipSlotIdx);
        Int("StatsUseCount", item.StatsUseCount);
        Int("StatsKills", item.StatsKills);
        Int("Count", item.Count);
        out.push_back('}');
    }
    void Weapon(const PPIWeaponData& weapon) {
        out.push_back('{');
        Enum("ID", weapon.ID, true);
        Enum("UpgradeLevel", weapon.UpgradeLevel);
        Int("EquipSlotIdx", weapon.EquipSlotIdx);
        Int("StatsFire", weapon.StatsFire);
        Int("StatsHits", weapon.StatsHits);
        Int("StatsKills", weapon.StatsKills);
        out.push_back('}');
    }
    // Writes the commas between elements itself, so `element` must append one complete value
    // without a separator. An empty list gives [].
    template <class T, class F>
    void Array(const char* key, const std::vector<T>& list, F element, bool first = false) {
        Key(key, first);
        out.push_back('[');
        for (size_t i = 0; i < list.size(); ++i) {
            if (i > 0) out.push_back(',');
            element(list[i]);
        }
        out.push_back(']');
    }
    // Serves the inventory and the equip list alike, since both call their vectors Items and
    // Weapons. Its key is written with a leading comma, so another member must come before it.
    template <class List>
    void Lists(const char* key, const List& list) {
        Key(key);
        out.push_back('{');
        Array(
            "Items", list.Items, [this](const PPIItemData& item) { Item(item); }, true);
        Array("Weapons", list.Weapons, [this](const PPIWeaponData& weapon) { Weapon(weapon); });
        out.push_back('}');
    }
    // The type is written out in full because inside this class the name Params means this method
    // and hides the alias.
    void Params(const PlayerPersistentInfoData::S_Params& params) {
        // Written without a comma, so this has to be the first member after the record's opening
        // brace.
        Key("Params", true);
        out.push_back('{');
        bool first = true;
        for (const ParamField& field : kParamFields) {
            Key(field.key, first);
            first = false;
            if (field.intField != nullptr) {
                JsonText::AppendInt(out, params.*field.intField);
            } else if (field.floatField != nullptr) {
                JsonText::AppendFloat(out, params.*field.floatField);
            } else {
                // What is neither int nor float is a date; a row with no pointer set would end up
                // here and dereference a null member pointer.
                JsonText::AppendString(out, (params.*field.dateField).ToString());
            }
        }
        out.push_back('}');
    }
};

// ----- Reading -----

// Reads values into fields, keeping the path of the value being read for the first failure.
class Reader {
public:
    // Holds the first failure, because callers stop reading as soon as one method returns false.
    std::string problem;

    // Returns false so that a caller can report and leave in one statement. A typical text is:
    // field 'InventoryList.Items[2].Count': expected an integer, got a string.
    bool Fail(const std::string& path, const std::string& what) {
        problem = "field '" + path + "': " + what;
        return false;
    }
    static std::string Got(const Json& value) {
        // Tested before is_number(), which is true for fractions as well. A value written as 2.0
        // is stored as floating point and counts as a fraction here.
        if (value.is_number_float()) return "a number with a fraction";
        if (value.is_number()) return "an integer";
        // The article suits the type names: "an array" and "an object", but "a string", "a
        // boolean" and "a null".
        return std::string(value.is_array() || value.is_object() ? "an " : "a ") + value.type_name();
    }

    bool Int(const Json& value, const std::string& path, int& out) {
        constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
        constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
        // Must come before the signed case: is_number_integer() is also true for unsigned values,
        // and one above the int64 range would change its value when read as int64_t. The parser
        // stores integers without a minus sign as unsigned, so 3000000000 is refused here and -5
        // goes to the branch below.
        if (value.is_number_unsigned()) {
            const auto number = value.get<uint64_t>();
            if (number > static_cast<uint64_t>(kMax))
                return Fail(path, "the integer is beyond the int range");
            out = static_cast<int>(number);
            return true;
        }
        if (value.is_number_integer()) {
            const auto number = value.get<int64_t>();
            if (number < kMin || number > kMax) return Fail(path, "the integer is beyond the int range");
            out = static_cast<int>(number);
            return true;
        }
        // No rounding takes place: 5.0 is refused just like 5.5 or "5".
        return Fail(path, "expected an integer, got " + Got(value));
    }
    template <class E>
    bool Enum(const Json& value, const std::string& path, E& out) {
        int number = 0;
        // Only the int range is checked here. Whether the number names an entry of the enum is
        // left to Validate, which can report the id itself.
        if (!Int(value, path, number)) return false;
        out = static_cast<E>(number);
        return true;
    }
    bool Float(const Json& value, const std::string& path, float& out) {
        // Integers are accepted as well, so 12 and 12.0 both read as 12.
        if (!value.is_number()) return Fail(path, "expected a number, got " + Got(value));
        const double number = value.get<double>();
        // The writer's 15 digits round the largest float up to a text just above it, so the
        // bound is where rounding to the nearest float would give an infinity: halfway between
        // the largest float and the next power of two. Below it the nearest float is taken.
        constexpr double kFloatRoundingBound = 0x1.ffffffp+127;  // the largest float plus half its step
        // Written as a negated comparison so that NaN would be refused too. 3.4028235e38 passes
        // and becomes the largest float, while 3.5e38 is refused.
        if (!(std::fabs(number) < kFloatRoundingBound)) return Fail(path, "the number is beyond the float range");
        out = static_cast<float>(number);
        return true;
    }
    bool Date(const Json& value, const std::string& path, PPIDateTime& out) {
        if (!value.is_string()) return Fail(path, "expected date text, got " + Got(value));
        // get_ref throws on any other type, so the string test above has to come first. The same
        // holds for the other typed reads: they run outside the try block of FromJson, and testing
        // the type beforehand keeps them from throwing.
        const std::optional<PPIDateTime> date = PPIDateTime::Parse(value.get_ref<const std::string&>());
        if (!date) return Fail(path, "the date text is not MM/dd/yyyy HH:mm:ss");
        out = *date;
        return true;
    }
    bool Object(const Json& value, const std::string& path) {
        // Fail runs only when the type is wrong, so a successful check leaves `problem` alone.
        return value.is_object() || Fail(path, "expected an object, got " + Got(value));
    }
    bool Array(const Json& value, const std::string& path) {
        return value.is_array() || Fail(path, "expected an array, got " + Got(value));
    }

    // Calls `read(value, path)` for the member `key` of `object` when it is present.
    template <class F>
    bool Member(const Json& object, const char* key, const std::string& parent, F read) {
        const auto found = object.find(key);
        // Absence counts as success and leaves the target at its current value, which lets a text
        // without a newer member still load. A member present as null is not absent: it is passed
        // to `read`.
        if (found == object.end()) return true;
        // Builds the path step by step: "Params" at the top, then "Params.Gold" below it.
        return read(*found, parent.empty() ? std::string(key) : parent + "." + key);
    }

    template <class T, class F>
    bool List(const Json& value, const std::string& path, std::vector<T>& out, F element) {
        if (!Array(value, path)) return false;
        // The text replaces the list and does not add to it.
        out.clear();
        out.reserve(value.size());
        for (size_t i = 0; i < value.size(); ++i) {
            // Each entry starts from its type's defaults, so an item without "EquipSlotIdx" gets
            // -1 and one without "Count" gets 0.
            T entry{};
            // Leaves the list partly filled on failure; FromJson then drops the whole record, so
            // that state does not get out.
            if (!element(value[i], path + "[" + std::to_string(i) + "]", entry)) return false;
            out.push_back(std::move(entry));
        }
        return true;
    }

    // The object test comes first and the chain stops at the first failure, so the members after a
    // bad one are not read. Their order decides only which of several errors is reported.
    bool Item(const Json& value, const std::string& path, PPIItemData& item) {
        return Object(value, path) &&
               Member(value, "ID", path,
                      [&](const Json& v, const std::string& p) { return Enum(v, p, item.ID); }) &&
               Member(value, "EquipSlotIdx", path,
                      [&](const Json& v, const std::string& p) { return Int(v, p, item.EquipSlotIdx); }) &&
               Member(value, "StatsUseCount", path,
                      [&](const Json& v, const std::string& p) { return Int(v, p, item.StatsUseCount); }) &&
               Member(value, "StatsKills", path,
                      [&](const Json& v, const std::string& p) { return Int(v, p, item.StatsKills); }) &&
               Member(value, "Count", path,
                      [&](const Json& v, const std::string& p) { return Int(v, p, item.Count); });
    }
    // Follows the same scheme as Item; the keys have to match those that Writer::Weapon writes.
    bool Weapon(const Json& value, const std::string& path, PPIWeaponData& weapon) {
        return Object(value, path) &&
               Member(value, "ID", path,
                      [&](const Json& v, const std::string& p) { return Enum(v, p, weapon.ID); }) &&
               Member(value, "UpgradeLevel", path,
                      [&](const Json& v, const std::string& p) { return Enum(v, p, weapon.UpgradeLevel); }) &&
               Member(value, "EquipSlotIdx", path,
                      [&](const Json& v, const std::string& p) { return Int(v, p, weapon.EquipSlotIdx); }) &&
               Member(value, "StatsFire", path,
                      [&](const Json& v, const std::string& p) { return Int(v, p, weapon.StatsFire); }) &&
               Member(value, "StatsHits", path,
                      [&](const Json& v, const std::string& p) { return Int(v, p, weapon.StatsHits); }) &&
               Member(value, "StatsKills", path,
                      [&](const Json& v, const std::string& p) { return Int(v, p, weapon.StatsKills); });
    }
    // Counterpart of Writer::Lists. A missing "Items" or "Weapons" leaves that vector as it was,
    // which is empty for a fresh record.
    template <class ListType>
    bool Lists(const Json& value, const std::string& path, ListType& list) {
        return Object(value, path) &&
               Member(value, "Items", path,
                      [&](const Json& v, const std::string& p) {
                          return List(v, p, list.Items,
                                      [this](const Json& e, const std::string& ep, PPIItemData& item) {
                                          return Item(e, ep, item);
                                      });
                      }) &&
               Member(value, "Weapons", path, [&](const Json& v, const std::string& p) {
                   return List(v, p, list.Weapons,
                               [this](const Json& e, const std::string& ep, PPIWeaponData& weapon) {
                                   return Weapon(e, ep, weapon);
                               });
               });
    }
    bool Sites(const Json& value, const std::string& path, std::vector<std::string>& sites) {
        return List(value, path, sites, [this](const Json& e, const std::string& ep, std::string& site) {
            // Only the type is checked here; duplicates are found later by CheckSites.
            if (!e.is_string()) return Fail(ep, "expected a string, got " + Got(e));
            site = e.get<std::string>();
            return true;
        });
    }
    bool ParamsObject(const Json& value, const std::string& path, Params& params) {
        if (!Object(value, path)) return false;
        // Goes through the table and not through the text, so unknown keys are ignored without an
        // error.
        for (const ParamField& field : kParamFields) {
            const bool read = Member(value, field.key, path, [&](const Json& v, const std::string& p) {
                // Tests the kinds in the same order as Writer::Params, with the date again as the
                // remaining case.
                if (field.intField != nullptr) return Int(v, p, params.*field.intField);
                if (field.floatField != nullptr) return Float(v, p, params.*field.floatField);
                return Date(v, p, params.*field.dateField);
            });
            if (!read) return false;
        }
        return true;
    }
};

// `end` is the first value no longer allowed: with an end of 4, the values 0..3 pass and -1 and 4
// fail. Comparing as int lets one test catch numbers on either side.
template <class Id>
bool InRange(Id id, Id end) {
    return static_cast<int>(id) >= 0 && static_cast<int>(id) < static_cast<int>(end);
}

// Checks one list by itself: each call has its own set, so an item and a weapon may share the same
// number. Duplicates are refused because lookups by id in the record reach only the first entry,
// and a second one would keep outdated counts.
template <class T, class Check>
bool CheckEntries(const std::vector<T>& list, const std::string& path, std::string& problem, Check check) {
    std::set<int> seen;
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string place = path + "[" + std::to_string(i) + "]";
        // Runs before the duplicate test, so an id out of range is reported as such even when it
        // occurs twice.
        if (!check(list[i], place)) return false;
        // insert() gives false in `second` when the id is already in the set, so the later of the
        // two entries is the one named.
        if (!seen.insert(static_cast<int>(list[i].ID)).second) {
            problem = place + ": the id " + std::to_string(static_cast<int>(list[i].ID)) + " is listed twice";
            return false;
        }
    }
    return true;
}

template <class ListType>
bool CheckLists(const ListType& list, const std::string& path, std::string& problem) {
    // Checks the range only. Two entries may name the same slot, and they have to be allowed to,
    // since newly added items and weapons all start with slot 0.
    const auto slot = [&problem](int index, const std::string& place) {
        if (index >= -1 && index < kEquipSlots) return true;
        problem = place + ": equip slot " + std::to_string(index) + " is not -1..3";
        return false;
    };
    // Items are checked before weapons, and the first bad entry ends the check, so `problem`
    // describes a single place.
    return CheckEntries(list.Items, path + ".Items", problem,
                        [&](const PPIItemData& item, const std::string& place) {
                            if (!InRange(item.ID, E_ItemID::MaxItems)) {
                                problem = place + ": item id " + std::to_string(static_cast<int>(item.ID)) +
                                          " names no item";
                                return false;
                            }
                            return slot(item.EquipSlotIdx, place);
                        }) &&
           CheckEntries(list.Weapons, path + ".Weapons", problem,
                        [&](const PPIWeaponData& weapon, const std::string& place) {
                            if (!InRange(weapon.ID, E_WeaponID::Max)) {
                                problem = place + ": weapon id " +
                                          std::to_string(static_cast<int>(weapon.ID)) + " names no weapon";
                                return false;
                            }
                            // Has to be checked here because reading accepts any int as a level.
                            if (!InRange(weapon.UpgradeLevel, E_UpgradeLevel::COUNT)) {
                                problem = place + ": upgrade level " +
                                          std::to_string(static_cast<int>(weapon.UpgradeLevel)) +
                                          " is not 0..3";
                                return false;
                            }
                            return slot(weapon.EquipSlotIdx, place);
                        });
}

bool CheckSites(const std::vector<std::string>& sites, const std::string& path, std::string& problem) {
    std::set<std::string> seen;
    for (size_t i = 0; i < sites.size(); ++i) {
        // Compares the exact text: two names that differ only in case count as different sites.
        if (!seen.insert(sites[i]).second) {
            problem = path + "[" + std::to_string(i) + "]: the site is listed twice";
            return false;
        }
    }
    return true;
}

}  // namespace

std::string PlayerPersistentInfoData::ToJson() const {
    Writer writer;
    // Saves regrowth while appending; it is not a limit, and a longer record still fits.
    writer.out.reserve(2048);
    writer.out.push_back('{');
    // Has to come first, because each member after it begins with a comma.
    writer.Params(Params);
    writer.Lists("InventoryList", InventoryList);
    writer.Lists("EquipList", EquipList);
    writer.Key("Upgrades");
    writer.out.push_back('{');
    // The list sits inside an object of the same name, so one upgrade with id 2 reads
    // "Upgrades":{"Upgrades":[{"ID":2}]}. FromJson expects both levels.
    writer.Array(
        "Upgrades", Upgrades.Upgrades,
        [&writer](const PPIUpgradeList::UpgradeData& upgrade) {
            writer.out.push_back('{');
            writer.Enum("ID", upgrade.ID, true);
            writer.out.push_back('}');
        },
        true);
    writer.out.push_back('}');
    writer.Key("BankData");
    writer.out.push_back('{');
    const auto site = [&writer](const std::string& name) { JsonText::AppendString(writer.out, name); };
    writer.Array("FacebookSites", BankData.FacebookSites, site, true);
    writer.Array("TwitterSites", BankData.TwitterSites, site);
    writer.out.push_back('}');
    writer.Int("InternalDataVersion", InternalDataVersion);
    writer.Key("InternalCloudSyncTime");
    JsonText::AppendString(writer.out, InternalCloudSyncTime.ToString());
    writer.Key("AccountName");
    // An absent name becomes null and an empty one becomes an empty string, so the difference
    // survives a save and a load.
    if (AccountName) {
        JsonText::AppendString(writer.out, *AccountName);
    } else {
        writer.out += "null";
    }
    writer.out.push_back('}');
    // A member of a local object is not moved by itself on return; without std::move the whole
    // text would be copied.
    return std::move(writer.out);
}

std::optional<PlayerPersistentInfoData> PlayerPersistentInfoData::FromJson(std::string_view text,
                                                                           std::string& problem) {
    // Tested on the raw text before parsing, so that an over-deep text never becomes a tree of
    // nested values.
    if (!JsonText::NestingWithin(text)) {
        problem = "the text nests arrays or objects deeper than " +
                  std::to_string(JsonText::kMaxNestingDepth) + " levels";
        return std::nullopt;
    }
    Json root;
    try {
        // Throws on malformed text, including anything but white space after the closing brace.
        // The handler turns that into a reason for the caller, so broken text ends in an empty
        // result and not in an exception.
        root = Json::parse(text.begin(), text.end());
    } catch (const Json::exception& error) {
        problem = JsonText::ErrorMessage(error);
        return std::nullopt;
    }
    Reader reader;
    if (!root.is_object()) {
        problem = "the text is not a JSON object";
        return std::nullopt;
    }
    // Filled apart from any existing record, so a failure halfway costs only this local value.
    PlayerPersistentInfoData data;
    // The empty parent path makes Member use the bare key, without a leading dot.
    const std::string top;
    // One call for each top-level member, joined by &&, so the first failure skips the rest. An
    // empty object {} passes every call and gives a record of defaults.
    const bool read = reader.Member(root, "Params", top, [&](const Json& v, const std::string& p) {
        return reader.ParamsObject(v, p, data.Params);
    }) && reader.Member(root, "InventoryList", top, [&](const Json& v, const std::string& p) {
        return reader.Lists(v, p, data.InventoryList);
    }) && reader.Member(root, "EquipList", top, [&](const Json& v, const std::string& p) {
        return reader.Lists(v, p, data.EquipList);
    }) && reader.Member(root, "Upgrades", top, [&](const Json& v, const std::string& p) {
        return reader.Object(v, p) &&
               reader.Member(v, "Upgrades", p, [&](const Json& list, const std::string& lp) {
                   return reader.List(
                       list, lp, data.Upgrades.Upgrades,
                       [&](const Json& e, const std::string& ep, PPIUpgradeList::UpgradeData& u) {
                           // An upgrade without "ID" is accepted and keeps the default of
                           // UpgradeData, WeaponSlot1.
                           return reader.Object(e, ep) &&
                                  reader.Member(e, "ID", ep, [&](const Json& id, const std::string& ip) {
                                      return reader.Enum(id, ip, u.ID);
                                  });
                       });
               });
    }) && reader.Member(root, "BankData", top, [&](const Json& v, const std::string& p) {
        return reader.Object(v, p) &&
               reader.Member(v, "FacebookSites", p,
                             [&](const Json& list, const std::string& lp) {
                                 return reader.Sites(list, lp, data.BankData.FacebookSites);
                             }) &&
               reader.Member(v, "TwitterSites", p, [&](const Json& list, const std::string& lp) {
                   return reader.Sites(list, lp, data.BankData.TwitterSites);
               });
    }) && reader.Member(root, "InternalDataVersion", top, [&](const Json& v, const std::string& p) {
        return reader.Int(v, p, data.InternalDataVersion);
    }) && reader.Member(root, "InternalCloudSyncTime", top, [&](const Json& v, const std::string& p) {
        return reader.Date(v, p, data.InternalCloudSyncTime);
    }) && reader.Member(root, "AccountName", top, [&](const Json& v, const std::string& p) {
        // Null is a valid value only here, as the form ToJson writes for an absent name; the other
        // readers treat it as a wrong type.
        if (v.is_null()) {
            data.AccountName.reset();
            return true;
        }
        if (!v.is_string()) return reader.Fail(p, "expected a string or null, got " + Reader::Got(v));
        data.AccountName = v.get<std::string>();
        return true;
    });
    if (!read) {
        // The reader keeps its own message, which is handed over only on failure; after a success
        // `problem` is left as the caller passed it.
        problem = reader.problem;
        return std::nullopt;
    }
    return data;
}

std::vector<std::string> PlayerPersistentInfoData::RaiseNegativeValues() {
    std::vector<std::string> raised;
    // Takes int and float fields alike. The name is noted only when a value really changed, so an
    // empty result means the record was left as it was.
    const auto raise = [&raised](auto& value, const std::string& place) {
        if (!(value >= 0)) {  // NaN too
            value = 0;
            raised.push_back(place);
        }
    };
    // Date rows have neither pointer set and pass through untouched. A Money of -1 becomes 0 and
    // adds "Params.Money" to the result.
    for (const ParamField& field : kParamFields) {
        const std::string place = std::string("Params.") + field.key;
        if (field.intField != nullptr) raise(Params.*field.intField, place);
        if (field.floatField != nullptr) raise(Params.*field.floatField, place);
    }
    // Ids, upgrade levels and EquipSlotIdx are left out on purpose: -1 is a regular slot value
    // meaning not equipped, and raising it to 0 would put the entry into a slot. Wrong ids are for
    // Validate to refuse.
    const auto lists = [&](auto& list, const std::string& path) {
        for (size_t i = 0; i < list.Items.size(); ++i) {
            const std::string place = path + ".Items[" + std::to_string(i) + "].";
            raise(list.Items[i].StatsUseCount, place + "StatsUseCount");
            raise(list.Items[i].StatsKills, place + "StatsKills");
            raise(list.Items[i].Count, place + "Count");
        }
        for (size_t i = 0; i < list.Weapons.size(); ++i) {
            const std::string place = path + ".Weapons[" + std::to_string(i) + "].";
            raise(list.Weapons[i].StatsFire, place + "StatsFire");
            raise(list.Weapons[i].StatsHits, place + "StatsHits");
            raise(list.Weapons[i].StatsKills, place + "StatsKills");
        }
    };
    lists(InventoryList, "InventoryList");
    lists(EquipList, "EquipList");
    return raised;
}

// Changes nothing and stops at the first finding, which it describes in `problem`. Amounts are not
// judged here, so a record with negative money still passes and is left to RaiseNegativeValues.
bool PlayerPersistentInfoData::Validate(std::string& problem) const {
    if (!CheckLists(InventoryList, "InventoryList", problem)) return false;
    if (!CheckLists(EquipList, "EquipList", problem)) return false;
    const bool upgradesValid =
        CheckEntries(Upgrades.Upgrades, "Upgrades.Upgrades", problem,
                     [&problem](const PPIUpgradeList::UpgradeData& upgrade, const std::string& place) {
                         const int id = static_cast<int>(upgrade.ID);
                         // Here the bound itself is allowed, since UnlockAll is an upgrade;
                         // InRange, with its excluded end, would refuse it.
                         if (id >= 0 && id <= static_cast<int>(E_UpgradeID::UnlockAll)) return true;
                         problem = place + ": upgrade id " + std::to_string(id) + " names no upgrade";
                         return false;
                     });
    // The site lists are checked only once the upgrades have passed, and apart from each other, so
    // the same name may stand in both.
    return upgradesValid && CheckSites(BankData.FacebookSites, "BankData.FacebookSites", problem) &&
           CheckSites(BankData.TwitterSites, "BankData.TwitterSites", problem);
}

}  // namespace game
