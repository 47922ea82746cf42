/*
 * Gives the clip-name helpers that concrete animation sets build on: picking by movement speed,
 * drawing at random without immediate repeats, the shared contest names, and the errors for
 * requests that cannot be met. The speed lookups share one test, a distance from the key of at
 * most the threshold, so a caller can count the matches first and then fetch one by an index below
 * that count.
 */
#include "game/characters/AnimSet.h"

#include <cmath>

namespace game {
namespace {

const auto s_type = ComponentType<AnimSet>("AnimSet");

}  // namespace

std::vector<std::string> AnimSet::KeyedAnimList::GetAnimations(float key, float threshold) const {
    std::vector<std::string> names;
    for (const auto& [animKey, name] : Animations)
        if (std::fabs(animKey - key) <= threshold) names.push_back(name);
    return names;
}

int AnimSet::KeyedAnimList::CountAnimations(float key, float threshold) const {
    int count = 0;
    for (const auto& [animKey, name] : Animations) count += std::fabs(animKey - key) <= threshold;
    return count;
}

const std::string* AnimSet::KeyedAnimList::GetAnimation(float key, float threshold, int index) const {
    // The index drops only on a match, since && skips it otherwise. With keys 1, 2 and 2.1, key 2,
    // threshold 0.2 and index 1, the name of the 2.1 entry is returned.
    for (const auto& [animKey, name] : Animations)
        if (std::fabs(animKey - key) <= threshold && index-- == 0) return &name;
    return nullptr;
}

std::string AnimSet::Randomizer::Get() {
    std::vector<std::string>& current = CurrentIsList1 ? List1 : List2;
    std::vector<std::string>& other = CurrentIsList1 ? List2 : List1;
    if (current.empty()) return other.empty() ? std::string() : other.front();
    const int index = Random::Range(0, static_cast<int>(current.size()));
    std::string name = current[static_cast<size_t>(index)];
    if (current.size() > 1) {
        current.erase(current.begin() + index);
        other.push_back(name);
    } else if (!List2.empty()) {
        // With A, B and C: once B and A have moved to List2, C stays and is returned, and the next
        // draw takes from List2, so C cannot follow itself. A lone name never switches, as List2
        // is empty.
        CurrentIsList1 = !CurrentIsList1;
    }
    return name;
}

std::string AnimSet::ContestAnim(E_ContestState state) {
    switch (state) {
        case E_ContestState::Start:
            return "ContestStart";
        case E_ContestState::LoopBase:
            return "ContestLoopNormal";
        case E_ContestState::LoopWinning:
            return "ContestLoopGood";
        case E_ContestState::LoopLoosing:
            return "ContestLoopBad";
        case E_ContestState::Injury:
            return Random::Range(0, 2) == 0 ? "ContestInjury1" : "ContestInjury2";
        case E_ContestState::Won:
            return "ContestWin";
        case E_ContestState::Lost:
            return "ContestLoss";
    }
    throw std::out_of_range("state = " + std::to_string(static_cast<int>(state)));
}

void AnimSet::ThrowNotImplemented(const char* lookup) const {
    throw NotImplemented(ComponentRegistry::TypeName(*this) + "::" + lookup + "(): not implemented");
}

void AnimSet::ThrowOutOfRange(const char* lookup, const char* argument, int value) {
    throw std::out_of_range(std::string(lookup) + "(): " + argument + " = " + std::to_string(value));
}

std::string AnimSet::Numbered(const char* prefix, int first, int last) {
    // The upper bound of Range is exclusive: first 1 and last 3 call Range(1, 4), giving 1, 2 or
    // 3.
    return prefix + std::to_string(Random::Range(first, last + 1));
}

}  // namespace game
