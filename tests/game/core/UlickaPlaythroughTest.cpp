// The alley "ulicka_01" played to its end headless by the scripted player of UnderpassFixture.h:
// the zombies from the yards break a barricade's look, the player mends it one look back from its
// repair volume, walks north past the yards (which offers the terminal), uses the terminal on the
// wall (its own cutscene, then the gate's), closes the terminal's screen, the padlock springs open
// and the gate swings, the zombies of the court behind it come through, and the kill objective ends
// the mission with success.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "UnderpassFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/OffMeshLink.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/DestructibleObject.h"
#include "game/core/Door.h"
#include "game/core/GameBlackboard.h"
#include "game/core/InteractionObjectCutscene.h"
#include "game/core/MissionResult.h"
#include "game/core/PadLock.h"
#include "game/core/PlayCutsceneOnEvent.h"
#include "game/hud/EUIComputer.h"
#include "game/hud/Hud.h"

namespace {

using engine::SceneObject;
using engine::Vector3;

constexpr char kZone[] = "Level/_GameZone";
constexpr int kMaxFrames = 12000;       // frames of kUnderpassFrame for the whole play (it takes some 4,500): a bound
constexpr float kAtPoint = 0.5f;        // metres: near enough to a point the player walks to
constexpr int kLooksBack = 1;           // the mend the run waits for
constexpr float kGateZ = 30.f;          // metres: the gate across the alley

class UlickaPlaythroughTest : public test::UnderpassTest {
protected:
    template <class T>
    T* Find(const std::string& path) const {
        SceneObject* object = SceneObject::Find(std::string(kZone) + "/" + path);
        return object != nullptr ? object->GetComponent<T>() : nullptr;
    }
    // One frame of the scripted player, walking towards `to` instead of to the drops.
    void PlayTowards(const Vector3& to) {
        walkTarget = &to;
        Play();
        walkTarget = nullptr;
    }
    bool At(const Vector3& point) const {
        Vector3 way = point - agent->Position();
        way.y = 0.f;
        return way.Magnitude() <= kAtPoint;
    }
};

TEST_F(UlickaPlaythroughTest, ZombiesBreakInThePlayerMendsUsesTheTerminalAndTheGateLetsTheRestThrough) {
    Boot("ulicka_01");
    ASSERT_FALSE(HasFatalFailure());
    game::Game* game = game::Game::Instance();
    ASSERT_NE(game, nullptr);
    game->PlayerInvincible = true;  // the run checks the level's working, not the player's aim
    auto* west = Find<game::DestructibleObject>("BarricadeWest");
    auto* east = Find<game::DestructibleObject>("BarricadeEast");
    auto* door = Find<game::Door>("Gate");
    // The padlock's object is off while it is unlocked: found below the gate.
    engine::Transform* lock = door != nullptr ? door->Owner().GetTransform().Find("Padlock") : nullptr;
    auto* padlock = lock != nullptr ? lock->Owner().GetComponent<game::PadLock>() : nullptr;
    auto* terminal = Find<game::InteractionObjectCutscene>("Terminal");
    ASSERT_TRUE(west && east && door && padlock && terminal) << log.Text();
    ASSERT_EQ(door->ActualState(), game::Door::E_State::Close);

    auto* gateCutscene = Find<game::PlayCutsceneOnEvent>("Gate/GateCutscene");
    game::EUIComputer* screen = game::Hud::Instance() != nullptr ? game::Hud::Instance()->Computer.Get() : nullptr;
    ASSERT_TRUE(gateCutscene && screen) << log.Text();

    // The start: the padlock locks; the terminal waits until the player comes past the yards.
    int frames = 0;
    for (; frames < 60; ++frames) Play();
    EXPECT_EQ(padlock->State, game::PadLock::E_State::E_ON);
    EXPECT_FALSE(terminal->IsActive());

    // The zombies of the yards break a barricade's look; the player holds its fire meanwhile.
    holdFire = true;
    game::DestructibleObject* broken = nullptr;
    for (; frames < kMaxFrames && broken == nullptr; ++frames) {
        Play();
        if (west->CurrentVersion() > 0) broken = west;
        else if (east->CurrentVersion() > 0) broken = east;
    }
    ASSERT_NE(broken, nullptr) << "no barricade lost a look\n" << log.Text();
    holdFire = false;

    // The player mends it from its repair volume until a look comes back.
    auto* repair = broken->Owner().GetTransform().Find("Repair");
    ASSERT_NE(repair, nullptr);
    const Vector3 mendAt = repair->Position() - Vector3(0.f, repair->Position().y, 0.f);
    int worst = broken->CurrentVersion();
    bool mended = false;
    for (; frames < kMaxFrames && !mended; ++frames) {
        PlayTowards(mendAt);
        worst = std::max(worst, broken->CurrentVersion());
        mended = broken->CurrentVersion() <= worst - kLooksBack;
    }
    ASSERT_TRUE(mended) << "the barricade stayed at look " << broken->CurrentVersion() << "\n" << log.Text();

    // The terminal: walk to its entry point and use it; its cutscene plays and the gate opens.
    const Vector3 entry = terminal->GetEntryTransform()->Position();
    for (; frames < kMaxFrames && !At(entry); ++frames) PlayTowards(entry);
    ASSERT_TRUE(At(entry)) << log.Text();
    EXPECT_TRUE(terminal->IsActive()) << "offered once the player came north past the yards";
    player->Controls.UseObjectDelegate(terminal);
    bool sawDevice = false, sawGate = false;
    for (; frames < kMaxFrames && !screen->Message->ActiveSelf(); ++frames) {
        PlayTowards(entry);
        sawDevice = sawDevice || terminal->CutsceneCamera->ActiveSelf();
        sawGate = sawGate || gateCutscene->CutsceneCamera->ActiveSelf();
    }
    EXPECT_TRUE(sawDevice) << "the terminal's camera never took over";
    EXPECT_TRUE(sawGate) << "the gate's cutscene never played";
    ASSERT_TRUE(screen->Message->ActiveSelf()) << "the terminal's screen never came up\n" << log.Text();
    EXPECT_FALSE(gateCutscene->CutsceneCamera->ActiveSelf()) << "the screen comes up after the cutscene";
    EXPECT_EQ(screen->Caption->GetText(), "GATE CONTROL");
    EXPECT_EQ(door->ActualState(), game::Door::E_State::Close) << "the gate waits for the screen to close";
    for (int i = 0; i < 30; ++i, ++frames) Step(test::kUnderpassFrame);  // the player reads
    EXPECT_EQ(door->ActualState(), game::Door::E_State::Close);
    screen->FullScreenButton->onClick.Invoke();  // the press that closes it
    EXPECT_FALSE(screen->Message->ActiveSelf());
    for (; frames < kMaxFrames && door->ActualState() != game::Door::E_State::Open; ++frames) PlayTowards(entry);
    ASSERT_EQ(door->ActualState(), game::Door::E_State::Open) << log.Text();
    EXPECT_TRUE(game::GameBlackboard::Instance()->GameEvents().GetState("GateTerminalUsed") == game::GameEvents::E_State::True);
    EXPECT_EQ(padlock->State, game::PadLock::E_State::E_OFF);
    for (const auto& link : door->OffMeshLinks()) EXPECT_TRUE(link->Activated());

    // The rest come through the gate and fall: a zombie seen in the court behind the gate is later
    // seen in the alley before it.
    std::set<const game::AgentHuman*> inCourt;
    bool throughGate = false;
    for (; frames < kMaxFrames && !mission->EndOfMissionActive(); ++frames) {
        Play();
        for (const engine::Ref<game::Agent>& ref : mission->CurrentGameZone()->Enemies()) {
            const auto* zombie = dynamic_cast<const game::AgentHuman*>(ref.Get());
            if (zombie == nullptr || !zombie->IsAlive() || !zombie->Owner().ActiveInHierarchy()) continue;
            const float z = zombie->Position().z;
            if (z > kGateZ + 1.f) inCourt.insert(zombie);
            else if (z < kGateZ - 1.f && inCourt.count(zombie) > 0) throughGate = true;
        }
    }
    ASSERT_TRUE(mission->EndOfMissionActive()) << "the mission did not end; zombies killed "
                                               << game->MissionResultData.KilledZombies << "\n" << log.Text();
    EXPECT_TRUE(throughGate);
    EXPECT_EQ(game->MissionResultData.Result, game::MissionResult::Type::SUCCESS);
    EXPECT_EQ(game->MissionResultData.KilledZombies, 12);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

}  // namespace
