#pragma once
// Test components of the mission fixtures: a recorder of the messages the player's agent gets, a
// zone child that counts its switches, and a recorder of the "RESET" flag.

#include <string>
#include <vector>

#include "game/ai/SpawnPointPlayer.h"
#include "game/core/GameEvents.h"
#include "game/core/IGameZoneChild.h"
#include "game/foundation/Engine.h"

namespace test {

struct TimedCall {
    std::string what;
    float time = 0.f;  // seconds of level time
};

class PlayerProbe : public engine::Component {
public:
    void Initialize();
    void Activate(game::SpawnPointPlayer* spawn);
    void Deactivate();

    std::vector<TimedCall> calls;
};

class ZoneChildProbe : public engine::Component, public game::IGameZoneChild_AutoRegister {
public:
    void Disable() override { ++disables; }
    void Enable() override { ++enables; }
    bool IsActivatedWithGameZone() const override { return m_WithZone; }
    void Reset() override { ++resets; }

    bool m_WithZone = true;  // level data
    int enables = 0;
    int disables = 0;
    int resets = 0;
};

class FlagProbe : public engine::Component {
public:
    void Start() override;
    void OnFlag(const std::string& name, game::GameEvents::E_State state);

    std::vector<TimedCall> changes;  // "RESET=1" / "RESET=0"
};

}  // namespace test
