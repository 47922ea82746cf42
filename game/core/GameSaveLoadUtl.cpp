/*
 * Reads and writes the saved documents as encrypted text in the preferences store. The public
 * calls only choose a key; OpenRead and Save do the work. OpenRead goes from stored text through
 * decryption to parsing and hands back a document object on each path, so callers need no null
 * check. When a stage fails on the content, KeepUnreadable copies the raw value to a free slot
 * first, using the helpers above it to find, compare and copy values of differing types.
 */
#include "game/core/GameSaveLoadUtl.h"

#include <bit>
#include <cstdint>

#include "game/core/DataFileJSON.h"
#include "game/core/SaveGameCryptUtl.h"
#include "game/foundation/Engine.h"

namespace game {

namespace {

// The type of the value stored under a key: the store gives the caller's default for a key of
// another type, so two different defaults tell the types apart.
enum class StoredKind { None, Text, Int, Float };

StoredKind KindOf(const std::string& key) {
    // Must come first: a missing key answers with the caller's default too, and would fall through
    // to Float.
    if (!Preferences::HasKey(key)) return StoredKind::None;
    if (Preferences::GetString(key, "a") == Preferences::GetString(key, "b")) return StoredKind::Text;
    // For a stored integer 7 the text reads gave "a" and "b", which differ, while both reads here
    // give 7. What passes neither test is taken as Float.
    if (Preferences::GetInt(key, 0) == Preferences::GetInt(key, 1)) return StoredKind::Int;
    return StoredKind::Float;
}

bool SameValue(const std::string& a, const std::string& b, StoredKind kind) {
    // `kind` is the type already found for `a`. Without this check a value of another type under
    // `b` would be compared through its default, and a stored 0 could seem equal to a text.
    if (KindOf(b) != kind) return false;
    switch (kind) {
        case StoredKind::Text:
            return Preferences::GetString(a, "") == Preferences::GetString(b, "");
        case StoredKind::Int:
            return Preferences::GetInt(a, 0) == Preferences::GetInt(b, 0);
        case StoredKind::Float:
            // Compares the bits, because a NaN is not equal to itself with == and would fill a new
            // slot at each load. In turn 0.0 and -0.0 count as different.
            return std::bit_cast<uint32_t>(Preferences::GetFloat(a, 0.f)) ==
                   std::bit_cast<uint32_t>(Preferences::GetFloat(b, 0.f));
        case StoredKind::None:
            break;
    }
    return false;
}

// Writes with the setter of the same type, which SameValue relies on to recognise the copy next
// time. None copies nothing.
void CopyValue(const std::string& from, const std::string& to, StoredKind kind) {
    if (kind == StoredKind::Text) Preferences::SetString(to, Preferences::GetString(from, ""));
    if (kind == StoredKind::Int) Preferences::SetInt(to, Preferences::GetInt(from, 0));
    if (kind == StoredKind::Float) Preferences::SetFloat(to, Preferences::GetFloat(from, 0.f));
}

}  // namespace

std::unique_ptr<IDataFile> GameSaveLoadUtl::OpenReadPlayerData() {
    return OpenRead(PLAYER_DATA_KEY_ID);
}

std::unique_ptr<IDataFile> GameSaveLoadUtl::OpenReadGameData() {
    return OpenRead(GAME_DATA_KEY_ID);
}

bool GameSaveLoadUtl::SavePlayerData(const IDataFile& data) {
    return Save(PLAYER_DATA_KEY_ID, data);
}

bool GameSaveLoadUtl::SaveGameData(const IDataFile& data) {
    return Save(GAME_DATA_KEY_ID, data);
}

bool GameSaveLoadUtl::DeletePlayerData() {
    Preferences::DeleteKey(std::string(PLAYER_DATA_KEY_ID));
    return Preferences::Save();
}

bool GameSaveLoadUtl::DeleteGameData() {
    Preferences::DeleteKey(std::string(GAME_DATA_KEY_ID));
    return Preferences::Save();
}

std::unique_ptr<IDataFile> GameSaveLoadUtl::OpenRead(std::string_view key) {
    const std::string keyText(key);
    const std::string stored = Preferences::GetString(keyText, "");
    // Empty here means no entry, an empty text, or a number, since GetString gives the default for
    // another type. KindOf separates the last case from the others.
    if (stored.empty()) {
        const StoredKind kind = KindOf(keyText);
        if (kind != StoredKind::Int && kind != StoredKind::Float) return std::make_unique<DataFileJSON>("{}");
        // Not what the game writes: kept like unreadable text, so the next save cannot lose it.
        KeepUnreadable(key, "the stored value is a number, not the document's text");
        return std::make_unique<DataFileJSON>();
    }
    // Tested before decrypting, so that a missing key is not taken for damaged content and uses up
    // no copy slot.
    if (!SaveGameCryptUtl::HasKey()) {
        PlatformLog::Error("GameSaveLoadUtl::OpenRead() ... no save key: the saved document \"" + keyText +
                           "\" is left as it is and the defaults are used");
        return std::make_unique<DataFileJSON>();
    }
    const std::optional<std::string> text = SaveGameCryptUtl::Decrypt(stored);
    if (!text) {
        KeepUnreadable(key, "the stored text is too short to hold the initialisation vector");
        return std::make_unique<DataFileJSON>();
    }
    auto document = std::make_unique<DataFileJSON>(*text);
    // A wrong key can still yield some text, so damage may show only at this point. The document
    // is returned either way.
    if (document->ParseFailed())
        KeepUnreadable(key, "the decrypted text is not a JSON object (wrong key or damaged)");
    return document;
}

bool GameSaveLoadUtl::Save(std::string_view key, const IDataFile& data) {
    const std::string keyText(key);
    const std::string text = data.ToString();
    if (text.empty()) {
        Preferences::DeleteKey(keyText);
        return Preferences::Save();
    }
    // Encrypted before the store is touched: on failure the earlier saved text stays in place.
    const std::optional<std::string> encrypted = SaveGameCryptUtl::Encrypt(text);
    if (!encrypted) {
        PlatformLog::Error("GameSaveLoadUtl::Save() ... no save key: \"" + keyText + "\" was not saved");
        return false;
    }
    Preferences::SetString(keyText, *encrypted);
    return Preferences::Save();
}

std::string GameSaveLoadUtl::UnreadableKey(std::string_view key, int slot) {
    std::string name(key);
    name += UNREADABLE_SUFFIX;
    // Slot 0 has no number: "myGameData" gives "myGameData.unreadable" for slot 0 and
    // "myGameData.unreadable.2" for slot 2.
    if (slot > 0) {
        name.push_back('.');
        name += std::to_string(slot);
    }
    return name;
}

std::optional<std::string> GameSaveLoadUtl::KeepUnreadable(std::string_view key, std::string_view reason) {
    const std::string keyText(key);
    const StoredKind kind = KindOf(keyText);
    if (kind == StoredKind::None || (kind == StoredKind::Text && Preferences::GetString(keyText, "").empty()))
        return std::nullopt;
    // Slots fill from 0 upward, and the search ends at the first free or equal one. If slot 0
    // holds other content and slot 1 this same value, nothing is written; without the equality
    // test, loading the same damaged entry four times would take all the slots.
    for (int slot = 0; slot < MAX_UNREADABLE_COPIES; ++slot) {
        const std::string copyKey = UnreadableKey(key, slot);
        if (!Preferences::HasKey(copyKey)) {
            CopyValue(keyText, copyKey, kind);
            // Persistent before anything can overwrite the original.
            Preferences::Save();
            PlatformLog::Error("GameSaveLoadUtl ... the saved document \"" + keyText + "\" cannot be read (" +
                               std::string(reason) + "); it is kept unchanged under \"" + copyKey +
                               "\" and the defaults are used");
            return copyKey;
        }
        if (SameValue(keyText, copyKey, kind)) {
            PlatformLog::Error("GameSaveLoadUtl ... the saved document \"" + keyText + "\" cannot be read (" +
                               std::string(reason) + "); the same value is kept under \"" + copyKey +
                               "\" already and the defaults are used");
            return std::nullopt;
        }
    }
    PlatformLog::Error(
        "GameSaveLoadUtl ... the saved document \"" + keyText + "\" cannot be read (" + std::string(reason) +
        ") and every copy slot \"" + UnreadableKey(key, 0) +
        "\" .. is taken; move the kept copies away to keep this text too. The defaults are used");
    return std::nullopt;
}

}  // namespace game
