/*
 * Encrypts and decrypts saved documents with one lazily built Blowfish cipher in CBC mode.
 * Encryptor() supplies it: on first use it takes the key text from the environment variable or
 * else from the setting file, and the outcome, even a failure, is kept until UseKey() or Reset().
 * With no key in use, Encrypt() and Decrypt() return nullopt.
 */
#include "game/core/SaveGameCryptUtl.h"

#include <cstdlib>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/data/JsonFile.h"
#include "game/core/BlowFish.h"
#include "game/foundation/Engine.h"

namespace game {

namespace {

using BlowFishCSMangled::BlowFish;
using BlowFishCSMangled::BlowFishError;

constexpr size_t kKeyDigits = 32;

struct CipherState {
    std::unique_ptr<BlowFish> encryptor;  // ms_Encryptor
    bool loaded = false;                  // the setting was read (successfully or not)
};

// Built on the first call, so it does not depend on the order in which static objects are
// initialised.
CipherState& State() {
    static CipherState state;
    return state;
}

// The key text from the environment or the setting file; nullopt (logged) when there is none.
std::optional<std::string> ReadKeyText() {
    const std::string variable(SaveGameCryptUtl::kKeyVariable);
    // A variable set to empty text counts as unset and lets the setting file be tried. A malformed
    // value ends the search instead, so the file's key does not silently replace the one asked
    // for.
    if (const char* fromEnvironment = std::getenv(variable.c_str());
        fromEnvironment != nullptr && *fromEnvironment) {
        if (SaveGameCryptUtl::IsValidKey(fromEnvironment)) return std::string(fromEnvironment);
        PlatformLog::Error("SaveGameCryptUtl ... the environment variable " + variable +
                           " is not 32 hexadecimal digits; saved documents are neither read nor written. "
                           "Set it to the key the saves were written with, or unset it to use " +
                           std::string(SaveGameCryptUtl::kKeyFile));
        return std::nullopt;
    }
    const std::string file(SaveGameCryptUtl::kKeyFile);
    const std::string member(SaveGameCryptUtl::kKeyMember);
    const std::optional<std::string> text = DataPath::ReadText(file);
    if (!text) {
        PlatformLog::Error("SaveGameCryptUtl ... no save key: " + file + " cannot be read and " + variable +
                           " is not set; saved documents are neither read nor written");
        return std::nullopt;
    }
    // The reader's message is not passed on: it may quote the key.
    nlohmann::json setting;
    std::string unused;
    // A parse failure, a missing or non-text member and a malformed key all fall through to the
    // one error below.
    if (engine::JsonFile::Parse(*text, setting, unused) && setting.is_object()) {
        const auto found = setting.find(member);
        if (found != setting.end() && found->is_string() &&
            SaveGameCryptUtl::IsValidKey(found->get<std::string>()))
            return found->get<std::string>();
    }
    PlatformLog::Error("SaveGameCryptUtl ... " + file + " must be a JSON object whose \"" + member +
                       "\" is 32 hexadecimal digits; saved documents are neither read nor written");
    return std::nullopt;
}

}  // namespace

bool SaveGameCryptUtl::IsValidKey(std::string_view hexKey) {
    if (hexKey.size() != kKeyDigits) return false;
    for (char c : hexKey) {
        const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (!hex) return false;
    }
    return true;
}

BlowFishCSMangled::BlowFish* SaveGameCryptUtl::Encryptor() {
    CipherState& state = State();
    if (!state.loaded) {
        // Set before reading, so a failed read is not repeated, and not logged again, on later
        // calls.
        state.loaded = true;
        if (const std::optional<std::string> key = ReadKeyText())
            state.encryptor = std::make_unique<BlowFish>(*key);
    }
    // The state keeps ownership; the pointer goes stale after UseKey() or Reset().
    return state.encryptor.get();
}

bool SaveGameCryptUtl::HasKey() {
    return Encryptor() != nullptr;
}

void SaveGameCryptUtl::UseKey(std::string_view hexKey) {
    CipherState& state = State();
    // Marks the key as decided, so the environment and the file are not consulted. A malformed key
    // also drops the cipher used before.
    state.loaded = true;
    state.encryptor.reset();
    if (IsValidKey(hexKey)) {
        state.encryptor = std::make_unique<BlowFish>(hexKey);
    } else {
        PlatformLog::Error(
            "SaveGameCryptUtl::UseKey() ... the key is not 32 hexadecimal digits; no key is in use");
    }
}

void SaveGameCryptUtl::Reset() {
    CipherState& state = State();
    state.encryptor.reset();
    // The next use looks the key up again.
    state.loaded = false;
}

std::optional<std::string> SaveGameCryptUtl::Encrypt(std::string_view input) {
    BlowFish* cipher = Encryptor();
    if (cipher == nullptr) return std::nullopt;
    return cipher->Encrypt_CBC(input);
}

std::optional<std::string> SaveGameCryptUtl::Decrypt(std::string_view input) {
    BlowFish* cipher = Encryptor();
    if (cipher == nullptr) return std::nullopt;
    // BlowFishError is turned into nullopt, the same answer as for no key; HasKey() tells the two
    // apart.
    try {
        return cipher->Decrypt_CBC(input);
    } catch (const BlowFishError&) {
        return std::nullopt;
    }
}

}  // namespace game
