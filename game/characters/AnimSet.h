#pragma once
// The clip names of an agent's model, per request: the animation states and a few planner actions
// never name clips themselves, they ask the agent's set (AgentHuman::AnimSet) and play what it
// returns. Every agent object carries one set: AnimSetPlayer on the player, AnimSetZombie or one
// of its kinds on a zombie.
//
// A request value the set has no clip for throws std::out_of_range; a lookup the set does not
// provide throws AnimSet::NotImplemented. Callers do not catch either: the fault boundary of the
// entry point that asked logs it with the object's name and the frame goes on. An empty name
// means "no clip" where the tables say nothing.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/characters/E_BlockState.h"
#include "game/characters/E_BodyPart.h"
#include "game/foundation/E_Direction.h"
#include "game/characters/E_KnockdownState.h"
#include "game/characters/E_MotionSide.h"
#include "game/characters/E_RotationType.h"
#include "game/characters/E_StrafeDirection.h"
#include "game/characters/E_WeaponAction.h"
#include "game/foundation/Engine.h"
#include "game/playerdata/E_ItemID.h"

namespace game {

// The phases of a grab contest.
enum class E_ContestState : int32_t {
    Start = 0,
    LoopBase = 1,
    LoopWinning = 2,
    LoopLoosing = 3,
    Injury = 4,
    Won = 5,
    Lost = 6,
};

class AnimSet : public Component {
public:
    enum class E_TeleportAnim : int32_t { In = 0, Out = 1 };

    // A lookup this set does not provide.
    class NotImplemented : public std::logic_error {
    public:
        explicit NotImplemented(const std::string& what) : std::logic_error(what) {}
    };

    // (speed key, clip name) pairs in insertion order; the key is a movement speed in m/s.
    class KeyedAnimList {
    public:
        void AddAnimation(std::pair<float, std::string> pair) { Animations.push_back(std::move(pair)); }
        void Clear() { Animations.clear(); }
        // The names whose key lies within `threshold` of `key` (bound included), in insertion order.
        std::vector<std::string> GetAnimations(float key, float threshold) const;
        // The same list read in place, for a pick each time a move starts without building it:
        // how many names it holds, and its index-th name (null past its end).
        int CountAnimations(float key, float threshold) const;
        const std::string* GetAnimation(float key, float threshold, int index) const;

        std::vector<std::pair<float, std::string>> Animations;
    };

    // Draws names so that a pool of two or more never gives the same name twice in a row and a
    // fresh pool gives each of its names once before any comes again: a drawn name moves from the
    // current list to the other; the last one of a list stays and the draws switch lists.
    class Randomizer {
    public:
        Randomizer() = default;
        Randomizer(std::initializer_list<const char*> names) {
            for (const char* name : names) Add(name);
        }
        // Onto List1.
        void Add(std::string name) { List1.push_back(std::move(name)); }
        // Never empty once a name was added; empty text for a randomizer without names.
        std::string Get();

        std::vector<std::string> List1, List2;
        bool CurrentIsList1 = true;  // which list the next draw takes from
    };

    virtual std::string GetBlockAnim(E_BlockState block) = 0;
    virtual std::string GetContestAnim(E_ContestState state) = 0;
    virtual std::string GetDeathAnim(E_BodyPart bodyPart) = 0;
    virtual std::string GetDodgeAnim(E_StrafeDirection dir) = 0;
    virtual std::string GetGadgetAnim(E_ItemID item) = 0;
    virtual std::string GetIdleActionAnim() = 0;
    virtual std::string GetIdleAnim() = 0;
    // The name stays in the set until its next call: a hit is taken often in a fight, and the
    // name's room is reused rather than a new string made each time.
    virtual const std::string& GetInjuryAnim(E_BodyPart bodyPart, bool bDestroy, E_Direction direction) = 0;
    virtual std::string GetInjuryCritAnim() = 0;
    virtual std::string GetKnockdowAnim(E_KnockdownState knockdownState) = 0;
    virtual std::string GetMoveAnim(E_MotionSide motionSide) = 0;
    virtual std::string GetRotateAnim(E_RotationType rotationType, float angle) = 0;
    virtual std::string GetStandToCrawlAnim(E_MotionSide side) = 0;
    virtual const std::string& GetStrafeAnim(E_StrafeDirection dir) = 0;
    virtual std::string GetTeleportAnim(E_TeleportAnim type) = 0;
    virtual std::string GetWeaponAnim(E_WeaponAction action) = 0;

protected:
    // The contest clips, the same for the player and the zombies.
    static std::string ContestAnim(E_ContestState state);
    // "<Class>::<lookup>()" for the errors.
    [[noreturn]] void ThrowNotImplemented(const char* lookup) const;
    [[noreturn]] static void ThrowOutOfRange(const char* lookup, const char* argument, int value);
    // `prefix` followed by a uniform integer from first..last, both included.
    static std::string Numbered(const char* prefix, int first, int last);
    // Keeps `name` as the last injury clip's name and returns it.
    const std::string& InjuryName(std::string_view name) {
        m_InjuryName.assign(name);
        return m_InjuryName;
    }

private:
    std::string m_InjuryName;  // the last name GetInjuryAnim gave
};

}  // namespace game
