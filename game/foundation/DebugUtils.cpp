/*
 * Throws on failed checks, builds hierarchy paths by recursing towards the root, and fills strings
 * by separate draws from an alphabet.
 */
#include "game/foundation/DebugUtils.h"

#include <exception>

namespace game {

void DebugUtils::Assert(bool condition) {
    if (!condition) throw std::exception();
}

std::string DebugUtils::GetFullName(const SceneObject* inObject) {
    if (inObject == nullptr) return std::string();
    const Transform* parent = inObject->GetTransform().Parent();
    if (parent == nullptr) return inObject->Name();
    // The parent's path is built first, so C under B under A gives "A/B/C", with one nested call
    // per level.
    return GetFullName(&parent->Owner()) + "/" + inObject->Name();
}

std::string DebugUtils::GetRandomString(int inSize, std::string_view inAvailibleChars) {
    return GetRandomString(inSize, inAvailibleChars, Random::Shared());
}

std::string DebugUtils::GetRandomString(int inSize, std::string_view inAvailibleChars,
                                        RandomGenerator& random) {
    // Tested before the alphabet, so size 0 with an empty alphabet logs no error.
    if (inSize <= 0) return std::string();
    if (inAvailibleChars.empty()) {
        PlatformLog::Error(
            "DebugUtils::GetRandomString() ... the alphabet is empty; pass one of the DebugUtils "
            "alphabets");
        return std::string();
    }
    std::string result(static_cast<size_t>(inSize), ' ');
    // Counts bytes, so a multi-byte UTF-8 character in the alphabet would be drawn in pieces.
    const int count = static_cast<int>(inAvailibleChars.size());
    for (char& c : result) c = inAvailibleChars[static_cast<size_t>(random.Range(0, count))];
    return result;
}

}  // namespace game
