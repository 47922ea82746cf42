#pragma once
// Assertions that abandon the current operation, hierarchy paths of scene objects for messages,
// and random strings drawn from an alphabet.

#include <string>
#include <string_view>

#include "game/foundation/Engine.h"

namespace game {

class DebugUtils {
public:
    static constexpr std::string_view alpha_big_chars = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    static constexpr std::string_view alpha_small_chars = "abcdefghijklmnopqrstuvwxyz";
    static constexpr std::string_view numbers_chars = "0123456789";
    static constexpr std::string_view alpha_num_chars =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

    // Returns when `condition` holds; otherwise throws a plain std::exception (nothing is logged),
    // which abandons the caller's operation up to whoever catches it (at the latest the engine's
    // boundary around the component entry point).
    static void Assert(bool condition);

    // Names from the hierarchy root down to `inObject`, joined by "/"; "" for no object.
    static std::string GetFullName(const SceneObject* inObject);

    // `inSize` characters, each drawn independently and uniformly from `inAvailibleChars` with the
    // shared random source (or with `random`). A size of 0 or less gives "". An empty alphabet
    // with a positive size is refused with an error and gives "".
    static std::string GetRandomString(int inSize, std::string_view inAvailibleChars);
    static std::string GetRandomString(int inSize, std::string_view inAvailibleChars,
                                       RandomGenerator& random);
};

}  // namespace game
