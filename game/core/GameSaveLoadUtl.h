#pragma once
// The two saved documents in the preferences store: the city's progress under "myGameData" and
// the player's record under "myPlayerData", each as the encrypted text of a DataFileJSON
// (SaveGameCryptUtl). Main thread only.
//
// Stored text that cannot be decrypted or parsed is never silently lost: before the caller goes on
// with the defaults (and its next save overwrites the key), the stored text is copied, unchanged,
// under the key followed by ".unreadable" (".unreadable.1" to ".unreadable.3" when earlier,
// different copies are kept there already), and the loss is logged without the content. A number
// stored where a document belongs is kept aside the same way, with its own type.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/core/IDataFile.h"

namespace game {

class GameSaveLoadUtl {
public:
    static constexpr std::string_view GAME_DATA_KEY_ID = "myGameData";
    static constexpr std::string_view PLAYER_DATA_KEY_ID = "myPlayerData";
    static constexpr std::string_view UNREADABLE_SUFFIX = ".unreadable";
    static constexpr int MAX_UNREADABLE_COPIES = 4;

    // The document stored under the key: a missing or empty entry gives the empty document; so
    // does stored text that cannot be decrypted or parsed (kept aside first, see above) and any
    // entry while no save key is configured (then nothing is touched).
    static std::unique_ptr<IDataFile> OpenReadPlayerData();
    static std::unique_ptr<IDataFile> OpenReadGameData();

    // Takes the document's text; an empty text deletes the key, any other is stored encrypted;
    // then the store is flushed. Returns whether the flush made the change persistent; false
    // (logged, store untouched) when no save key is configured.
    static bool SavePlayerData(const IDataFile& data);
    static bool SaveGameData(const IDataFile& data);

    // Delete the key and flush; the flush's result.
    static bool DeletePlayerData();
    static bool DeleteGameData();

    // Copies the text now stored under `key` aside as described above and logs `reason` (which
    // must not hold saved content). Gives the key of the copy; nothing when there is no stored
    // text, when the same text is kept aside already, or when every copy slot is taken (logged).
    // The player's record calls it when the document parsed but the record inside did not.
    static std::optional<std::string> KeepUnreadable(std::string_view key, std::string_view reason);

    // The key of copy slot `slot` (0 .. MAX_UNREADABLE_COPIES - 1) of `key`.
    static std::string UnreadableKey(std::string_view key, int slot);

private:
    static std::unique_ptr<IDataFile> OpenRead(std::string_view key);
    static bool Save(std::string_view key, const IDataFile& data);
};

}  // namespace game
