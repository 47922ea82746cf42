// Saved documents and the save cipher: the input as a document's text (read, written, read back),
// as stored cipher text (decrypted, then read), and as plain text through the cipher and back.
#include <algorithm>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "game/core/DataFileJSON.h"
#include "game/core/SaveGameCryptUtl.h"

FUZZ_TARGET(document) {
    fuzz::FuzzSetUp();
    if (size > fuzz::kMaxInputBytes) return 0;
    static const bool keyed = [] {
        game::SaveGameCryptUtl::UseKey("00112233445566778899AABBCCDDEEFF");
        return game::SaveGameCryptUtl::HasKey();
    }();
    if (!keyed) __builtin_trap();
    const std::string_view text = fuzz::AsText(data, size);

    game::DataFileJSON document(text);
    if (!document.ParseFailed()) {
        game::DataFileJSON again(document.ToString());
        if (again.ParseFailed() || again.Count() != document.Count()) __builtin_trap();
    }
    if (const auto plain = game::SaveGameCryptUtl::Decrypt(text)) game::DataFileJSON stored(*plain);
    if (const auto encrypted = game::SaveGameCryptUtl::Encrypt(text)) {
        const auto back = game::SaveGameCryptUtl::Decrypt(*encrypted);
        if (!back) __builtin_trap();
        // The text form pads with zero bytes and drops them again, and stands '?' for each
        // character beyond ASCII, so only ASCII text without zero bytes (every document's text, as
        // the writer escapes the rest) comes back exactly.
        const bool plainAscii = std::all_of(text.begin(), text.end(), [](char c) {
            return c != '\0' && static_cast<unsigned char>(c) < 0x80;
        });
        if (plainAscii && *back != text) __builtin_trap();
    }
    return 0;
}
