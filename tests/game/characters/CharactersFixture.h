#pragma once
// Agents built in code for the character tests: an object with the clip player (every named clip
// made in code, 1 s long unless told), the agent and, on request, its animation component and set.

#include <initializer_list>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/physics/CharacterController.h"
#include "game/characters/AgentActionFactory.h"
#include "game/characters/AgentHuman.h"
#include "game/characters/AnimComponent.h"
#include "game/core/CoreFixture.h"

namespace test {

class CharactersTest : public CoreTest {
protected:
    // Pooled actions keep the fields their last user set: each test starts from new ones.
    CharactersTest() { game::AgentActionFactory::Clear(); }

    // Clips every test agent carries: the names the sets and states ask for.
    static std::vector<std::string> AllClips();

    engine::SceneObject& AgentObject(const std::string& name, game::E_AgentType type, bool withController = true) {
        engine::SceneObject& object = engine::SceneObject::Create(name);
        engine::Animation& animation = object.AddComponent<engine::Animation>();
        for (const std::string& clip : AllClips()) animation.AddClip(engine::AnimationClip::Create(clip, 1.f));
        if (withController) object.AddComponent<engine::CharacterController>();
        object.AddComponent<game::AgentHuman>().SetAgentType(type);
        return object;
    }
    template <class Set>
    game::AgentHuman& WithSet(const std::string& name, game::E_AgentType type) {
        engine::SceneObject& object = AgentObject(name, type);
        object.AddComponent<Set>();
        return *object.GetComponent<game::AgentHuman>();
    }
};

inline std::vector<std::string> CharactersTest::AllClips() {
    std::vector<std::string> clips = {"Idle1", "LookIdle1", "LookIdle2", "LookIdle3", "CrawlIdle", "BossIdleLoop",
                                      "BossWalk", "BossRun", "Spit", "Crawl1", "CrawlLeftHand", "CrawlRightHand",
                                      "Sprint1", "Sprint2", "Sprint3", "InjuryBodyDestroy", "BerserkAttack",
                                      "AttackBite", "CrawlAttackL", "CrawlAttackR", "Anim_Test"};
    for (const char* prefix : {"WalkSlow", "Walk", "WalkFast", "Run", "RunFast", "InjuryBodyHit", "AttackDestroy",
                               "DeathHead"})
        for (int i = 1; i <= 4; ++i) clips.push_back(prefix + std::to_string(i));
    for (const char* prefix : {"AttackL", "AttackR", "InjuryLArmHit", "InjuryRArmHit", "InjuryLLegHit",
                               "InjuryRLegHit", "DeathBody", "CrawlDeath"})
        for (int i = 1; i <= 3; ++i) clips.push_back(prefix + std::to_string(i));
    for (const char* name : {"InjuryHeadHit1", "InjuryHeadHit2", "BossAttack1", "BossAttack2", "DeathLArm1",
                             "DeathLArm2", "DeathRArm1", "DeathRArm2", "DeathLLeg1", "DeathRLeg1", "DeathRLeg2",
                             "CrawlInjury1", "CrawlInjury2"})
        clips.push_back(name);
    for (const char* field : {"Idle", "Walk", "Run", "Death", "InjuryL", "InjuryR", "InjuryFrontL", "InjuryFrontR"})
        clips.push_back(std::string("Colt1911_") + field);
    return clips;
}

}  // namespace test
