#pragma once
// The one save cipher of the run, built on first use from the save key: 32 hexadecimal digits
// (16 key bytes) from the environment variable KORVANTH_SAVE_KEY when it is set, else from
// "PASSWORD" in the data file Config/Save.json. The key is never logged and never kept as text.
// Stored documents can be read only under the key they were written with.
//
// Without a valid key (missing setting, not 32 hexadecimal digits) the failure is logged once and
// Encrypt and Decrypt give nothing, so the callers neither read nor overwrite saved documents.

#include <optional>
#include <string>
#include <string_view>

namespace game {

namespace BlowFishCSMangled {
class BlowFish;
}

class SaveGameCryptUtl {
public:
    static constexpr std::string_view kKeyVariable = "KORVANTH_SAVE_KEY";
    static constexpr std::string_view kKeyFile = "Config/Save.json";  // inside the data folder
    static constexpr std::string_view kKeyMember = "PASSWORD";

    // The text form of CBC mode (BlowFish::Encrypt_CBC / Decrypt_CBC of text) under the one
    // cipher. Encrypt gives nothing only without a key; Decrypt also gives nothing for text that
    // cannot be decrypted (shorter than the 16 digits of the vector). Neither logs the text.
    static std::optional<std::string> Encrypt(std::string_view input);
    static std::optional<std::string> Decrypt(std::string_view input);

    // True when a valid key was found (reads the setting on first use).
    static bool HasKey();

    // Replaces the cipher by one built from `hexKey` (32 hexadecimal digits; anything else leaves
    // no key). For tests and tools that must not depend on the shipped setting.
    static void UseKey(std::string_view hexKey);
    // Drops the cipher; the next use reads the setting again.
    static void Reset();

    // The cipher itself, null without a key.
    static BlowFishCSMangled::BlowFish* Encryptor();

    // True for exactly 32 hexadecimal digits.
    static bool IsValidKey(std::string_view hexKey);
};

}  // namespace game
