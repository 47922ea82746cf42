// The level flags: the table, its change handlers, the checkpoint save and load by index, and the
// blackboard that owns the table.
#include "game/core/GameEvents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScriptProbe.h"
#include "engine/core/SceneManager.h"
#include "engine/data/SceneDocument.h"
#include "game/core/Checkpoint.h"
#include "game/core/GameBlackboard.h"
#include "game/core/GameEvent.h"
#include "game/core/OnGameEvent.h"
#include "support/EngineFixture.h"

namespace {

using game::GameEvents;
using State = game::GameEvents::E_State;

// A plain (non-component) listener, held by address.
struct Listener {
    // Not owned, and used without a null check, so it must be set before the first update reaches
    // this listener.
    std::vector<std::string>* journal = nullptr;
    std::string tag;
    void OnFlag(const std::string& name, State state) {
        journal->push_back(tag + ":" + name + "=" + std::to_string(static_cast<int>(state)));
    }
};

// A free function has no object to carry a journal, so the fixture points this at its own journal
// for the length of a test.
std::vector<std::string>* g_functionJournal = nullptr;
// Works only while a fixture is alive, since it writes through the pointer unchecked.
void FreeHandler(const std::string& name, State state) {
    g_functionJournal->push_back("free:" + name + "=" + std::to_string(static_cast<int>(state)));
}

// Supplies a three-flag table and one journal shared by all listeners, so the order of calls
// across different handlers can be compared as a single list.
class GameEventsTest : public test::EngineTest {
protected:
    GameEventsTest() {
        engine::Preferences::Install(nullptr);  // a fresh in-memory store
        g_functionJournal = &journal;
    }
    // The journal is a member and dies with the fixture; clearing the pointer keeps it from
    // dangling between tests.
    ~GameEventsTest() override { g_functionJournal = nullptr; }

    // The order of the Add calls fixes the indices used by lookups and save keys: RESET is 0,
    // DoorOpen 1 and AreaUnlocked 2. Only DoorOpen starts True, which tells a real lookup from the
    // False given for absent names.
    GameEvents ThreeFlags() {
        GameEvents table;
        table.Add("RESET", State::False);
        table.Add("DoorOpen", State::True);
        table.Add("AreaUnlocked", State::False);
        return table;
    }

    // Filled by the listeners and by FreeHandler; tests clear it between steps to look at one
    // update alone.
    std::vector<std::string> journal;
};

// Covers lookup, adding, removal and clearing without handlers. Case matters in names, and an
// absent name gives index -1 and state False with no error.
TEST_F(GameEventsTest, TableLooksUpByExactName) {
    GameEvents table = ThreeFlags();
    EXPECT_EQ(table.Count(), 3);
    EXPECT_EQ(table.FindIndex("DoorOpen"), 1);
    EXPECT_EQ(table.FindIndex("dooropen"), -1);
    EXPECT_TRUE(table.Exist("AreaUnlocked"));
    EXPECT_FALSE(table.Exist("Missing"));
    // False alone can't tell an absent flag from one that is off; Exist is needed for that.
    EXPECT_EQ(table.GetState("Missing"), State::False);
    EXPECT_EQ(table.GetState("DoorOpen"), State::True);

    // Adding a present name is refused and keeps its state.
    EXPECT_FALSE(table.Add("DoorOpen", State::False));
    EXPECT_EQ(table.GetState("DoorOpen"), State::True);
    EXPECT_EQ(table.Count(), 3);

    table.Remove("DoorOpen");
    table.Remove("Missing");
    // Removal closes the gap in both lists, so AreaUnlocked moves from index 2 to 1 and its state
    // moves with it. Removing an absent name changes nothing.
    EXPECT_EQ(table.Names(), (std::vector<std::string>{"RESET", "AreaUnlocked"}));
    EXPECT_EQ(table.States(), (std::vector<State>{State::False, State::False}));

    table.Clear();
    // Clear does not leave the table empty: RESET remains.
    EXPECT_EQ(table.EventNames(), std::vector<std::string>{"RESET"});
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

// Handlers run in the order they were added, whether methods or free functions, and on each update
// of their flag, not just on a change of state.
TEST_F(GameEventsTest, UpdateCallsEveryHandlerInOrderOnEverySet) {
    GameEvents table = ThreeFlags();
    Listener first{&journal, "first"};
    Listener second{&journal, "second"};
    table.AddEventChangeHandler("DoorOpen", {first, &Listener::OnFlag});
    table.AddEventChangeHandler("DoorOpen", {second, &Listener::OnFlag});
    table.AddEventChangeHandler("DoorOpen", &FreeHandler);

    table.Update("DoorOpen", State::True);  // already True: the handlers run all the same
    table.Update("DoorOpen", State::False);
    table.Update("AreaUnlocked", State::True);  // no handlers
    table.Update("Missing", State::True);       // absent: nothing, silently
    EXPECT_EQ(journal,
              (std::vector<std::string>{"first:DoorOpen=1", "second:DoorOpen=1", "free:DoorOpen=1",
                                        "first:DoorOpen=0", "second:DoorOpen=0", "free:DoorOpen=0"}));
    EXPECT_EQ(table.GetState("DoorOpen"), State::False);
    // The state is stored even where no handler is registered.
    EXPECT_EQ(table.GetState("AreaUnlocked"), State::True);
    // Update never creates a flag; only Add does.
    EXPECT_FALSE(table.Exist("Missing"));
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

// Two handlers are equal when they name the same object and the same method. The test removes them
// one at a time and reads the order of the remaining calls after each removal.
TEST_F(GameEventsTest, HandlersAreRemovedByTargetAndMethod) {
    GameEvents table = ThreeFlags();
    Listener first{&journal, "first"};
    Listener second{&journal, "second"};
    const GameEvents::EventHandler firstHandler(first, &Listener::OnFlag);

    // Added twice, called twice; a removal takes one registration away.
    table.AddEventChangeHandler("DoorOpen", firstHandler);
    table.AddEventChangeHandler("DoorOpen", {second, &Listener::OnFlag});
    table.AddEventChangeHandler("DoorOpen", firstHandler);
    table.Update("DoorOpen", State::True);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"first:DoorOpen=1", "second:DoorOpen=1", "first:DoorOpen=1"}));

    // The last equal registration goes: "first" now runs before "second" only.
    journal.clear();
    // The list was first, second, first. A newly built handler equal to firstHandler is enough to
    // remove one, and the search runs from the back: what is left is first, second. Taking the
    // front one would have left second, first.
    table.RemoveEventChangeHandler("DoorOpen", GameEvents::EventHandler(first, &Listener::OnFlag));
    table.Update("DoorOpen", State::True);
    EXPECT_EQ(journal, (std::vector<std::string>{"first:DoorOpen=1", "second:DoorOpen=1"}));

    // Removing the first leaves the second; removing it twice leaves no entry, and again changes nothing.
    journal.clear();
    table.RemoveEventChangeHandler("DoorOpen", firstHandler);
    table.Update("DoorOpen", State::True);
    EXPECT_EQ(journal, std::vector<std::string>{"second:DoorOpen=1"});
    table.RemoveEventChangeHandler("DoorOpen", {second, &Listener::OnFlag});
    // The entry itself disappears with its last handler, which lets callers use the map to ask
    // whether a flag is watched.
    EXPECT_EQ(table.EventHandlers().count("DoorOpen"), 0u);
    table.RemoveEventChangeHandler("DoorOpen", {second, &Listener::OnFlag});
    EXPECT_EQ(table.EventHandlers().count("DoorOpen"), 0u);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();

    // A handler of another object, or a free function, is a different handler.
    table.AddEventChangeHandler("AreaUnlocked", &FreeHandler);
    // Only FreeHandler is registered here, so nothing matches and the one registration stays.
    table.RemoveEventChangeHandler("AreaUnlocked", firstHandler);
    EXPECT_EQ(table.EventHandlers().at("AreaUnlocked").size(), 1u);
}

// Unlike Update, which passes over an absent name silently, adding or removing a handler there
// logs an error. The count of 2 is one for each call.
TEST_F(GameEventsTest, HandlersOnAbsentFlagsAreRefusedWithAnError) {
    GameEvents table = ThreeFlags();
    Listener listener{&journal, "l"};
    table.AddEventChangeHandler("Missing", {listener, &Listener::OnFlag});
    table.RemoveEventChangeHandler("Missing", {listener, &Listener::OnFlag});
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "GameEvents dont contact event Missing"), 2) << log.Text();
    // The refused call must not leave an empty entry behind.
    EXPECT_TRUE(table.EventHandlers().empty());
}

// Handlers may change the list they are being called from. The running update must neither break
// nor pick up the new handler.
TEST_F(GameEventsTest, ChangesToHandlersDuringAnUpdateApplyFromTheNextUpdate) {
    GameEvents table = ThreeFlags();
    // On its first call it takes itself off the flag and puts FreeHandler in its place.
    struct SelfRemover {
        GameEvents* table;
        int calls = 0;
        void OnFlag(const std::string& name, State) {
            ++calls;
            table->RemoveEventChangeHandler(name, {*this, &SelfRemover::OnFlag});
            table->AddEventChangeHandler(name, &FreeHandler);
        }
    } remover{&table};
    table.AddEventChangeHandler("DoorOpen", {remover, &SelfRemover::OnFlag});
    // First update: remover runs and swaps the handlers, but FreeHandler is not called yet, so the
    // journal stays empty. Second update: only FreeHandler runs, so the journal gets one entry and
    // remover.calls stays at 1.
    table.Update("DoorOpen", State::True);
    EXPECT_TRUE(journal.empty());
    table.Update("DoorOpen", State::False);
    EXPECT_EQ(remover.calls, 1);
    EXPECT_EQ(journal, std::vector<std::string>{"free:DoorOpen=0"});
}

// A component's handler notices that its component is gone, so a component may be destroyed
// without unregistering first. A plain Listener has no such protection and must outlive its
// registration.
TEST_F(GameEventsTest, HandlerOfADestroyedComponentDoesNothing) {
    GameEvents table = ThreeFlags();
    engine::SceneObject& object = engine::SceneObject::Create("Listener");
    auto& probe = object.AddComponent<test::ScriptProbe>();
    table.AddEventChangeHandler("DoorOpen", {probe, &test::ScriptProbe::OnFlag});
    table.Update("DoorOpen", State::True);
    EXPECT_EQ(probe.flags, std::vector<std::string>{"DoorOpen=1"});

    engine::DestroyImmediate(object);
    // The probe can't be read any more; what is checked is that the update still stores the state
    // and logs no error.
    table.Update("DoorOpen", State::False);
    EXPECT_EQ(table.GetState("DoorOpen"), State::False);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

// Keys are built from the game type, "GB" and the flag's index, not its name. Saved states
// therefore belong to positions: a table whose flags are reordered would load them into the wrong
// flags.
TEST_F(GameEventsTest, SaveAndLoadByIndexUnderTheCheckpointKeys) {
    GameEvents table;
    table.Add("RESET", State::True);
    table.Add("DoorOpen", State::False);
    table.Add("AreaUnlocked", State::True);
    Listener listener{&journal, "l"};
    table.AddEventChangeHandler("AreaUnlocked", {listener, &Listener::OnFlag});

    table.Save_Save("ChapterOnly");
    // The default of -1 tells a key that was never written from a saved False, which is 0.
    EXPECT_EQ(engine::Preferences::GetInt("ChapterOnlyGB0", -1), 1);
    EXPECT_EQ(engine::Preferences::GetInt("ChapterOnlyGB1", -1), 0);
    EXPECT_EQ(engine::Preferences::GetInt("ChapterOnlyGB2", -1), 1);
    EXPECT_FALSE(engine::Preferences::HasKey("SinglePlayerGB0"));

    // Loaded into the same level: the states come back, no handler runs.
    table.Update("RESET", State::False);
    table.Update("AreaUnlocked", State::False);
    // The update of AreaUnlocked has just called the listener; without this clear, its entry would
    // hide whether the load calls handlers.
    journal.clear();
    table.Save_Load("ChapterOnly");
    EXPECT_EQ(table.States(), (std::vector<State>{State::True, State::False, State::True}));
    EXPECT_TRUE(journal.empty());

    // A flag whose key was never saved loads as False; other game types keep their own keys.
    table.Add("CutsceneSeen", State::True);
    table.Save_Load("ChapterOnly");
    EXPECT_EQ(table.GetState("CutsceneSeen"), State::False);
    table.Save_Load("SinglePlayer");
    // Nothing was saved under SinglePlayer, so all four flags load as False, including those that
    // ChapterOnly holds as True.
    EXPECT_EQ(table.States(), std::vector<State>(4, State::False));
}

// The overloads without an argument take the game type from CurrentGameTypeName, which falls back
// to ChapterOnly when no Game exists.
TEST_F(GameEventsTest, WithoutAGameTheDefaultGameTypeNamesTheKeys) {
    GameEvents table = ThreeFlags();
    EXPECT_EQ(GameEvents::CurrentGameTypeName(), "ChapterOnly");
    table.Save_Save();
    EXPECT_EQ(engine::Preferences::GetInt("ChapterOnlyGB1", -1), 1);
    // Turned off after the save, so that reading True again proves the load used the same keys.
    table.Update("DoorOpen", State::False);
    table.Save_Load();
    EXPECT_EQ(table.GetState("DoorOpen"), State::True);
}

// Clearing a checkpoint removes flag keys only up to index 99. Flags beyond that keep their saved
// state, which matters to levels with more than 100 flags.
TEST_F(GameEventsTest, CheckpointClearKeepsFlagKeysFromIndex100) {
    GameEvents table;
    // 102 flags put indices 100 and 101 past the limit. All are True, so a False after the load
    // means the key was removed.
    for (int i = 0; i < 102; ++i) table.Add("Flag" + std::to_string(i), State::True);
    table.Save_Save("ChapterOnly");
    game::Checkpoint::Clear("ChapterOnly");
    table.Save_Load("ChapterOnly");
    EXPECT_EQ(table.GetState("Flag0"), State::False);
    EXPECT_EQ(table.GetState("Flag99"), State::False);
    EXPECT_EQ(table.GetState("Flag100"), State::True);
    EXPECT_EQ(table.GetState("Flag101"), State::True);
}

// Checks the plain records on their own, without a table: invertedState returns the opposite and
// leaves the record's own state alone.
TEST_F(GameEventsTest, FlagRecords) {
    const game::GameEvent open("DoorOpen", State::True, 0.5f);
    EXPECT_EQ(open.invertedState(), State::False);
    EXPECT_EQ(game::GameEvent("DoorOpen", State::False, 0.f).invertedState(), State::True);
    const game::OnGameEvent condition("DoorOpen", State::True);
    EXPECT_EQ(condition.Name, "DoorOpen");
    EXPECT_EQ(condition.State, State::True);
}

// ----- The blackboard -----

class GameBlackboardTest : public GameEventsTest {
protected:
    // Runs before the base destructor and drops the static instance, so a blackboard left by one
    // test can't be taken for the first one in the next.
    ~GameBlackboardTest() override { game::GameBlackboard::ClearInstance(); }
};

// Follows a blackboard through its whole life: creation, a rejected rival, saving and loading, and
// destruction, which clears the instance again.
TEST_F(GameBlackboardTest, FirstBlackboardIsTheInstanceAndAddsReset) {
    engine::SceneObject& object = engine::SceneObject::Create("Blackboard");
    // Adding a component to an active object would create it at once, before the flag is in its
    // table. Inactive, it waits until SetActive(true), as it would with level data.
    object.SetActive(false);
    auto& blackboard = object.AddComponent<game::GameBlackboard>();
    blackboard.m_GameEvents.Add("DoorOpen", State::True);
    object.SetActive(true);  // created now, with its level data in place

    ASSERT_EQ(game::GameBlackboard::Instance(), &blackboard);
    // RESET is appended after the flags already present, so DoorOpen keeps index 0 and with it its
    // save key.
    EXPECT_EQ(blackboard.GameEvents().Names(), (std::vector<std::string>{"DoorOpen", "RESET"}));
    EXPECT_EQ(blackboard.GameEvents().GetState("RESET"), State::False);
    EXPECT_EQ(blackboard.NumberOfGameEvents(), 2);

    // A second blackboard removes itself; the first keeps its table.
    engine::SceneObject& other = engine::SceneObject::Create("Blackboard2");
    auto& second = other.AddComponent<game::GameBlackboard>();
    EXPECT_TRUE(second.IsDestroyRequested());
    // The second component is only marked for destruction when added; it leaves its object during
    // this step.
    Step();
    EXPECT_EQ(other.GetComponent<game::GameBlackboard>(), nullptr);
    EXPECT_EQ(game::GameBlackboard::Instance(), &blackboard);
    EXPECT_EQ(blackboard.NumberOfGameEvents(), 2);

    // Save and load go to the table; clear does nothing.
    blackboard.Save_Save();
    // Changed after the save, so the load has to bring True back. If Save_Clear removed the keys,
    // DoorOpen would load as False instead.
    blackboard.GameEvents().Update("DoorOpen", State::False);
    blackboard.Save_Clear();
    blackboard.Save_Load();
    EXPECT_EQ(blackboard.GameEvents().GetState("DoorOpen"), State::True);

    engine::DestroyImmediate(object);
    EXPECT_EQ(game::GameBlackboard::Instance(), nullptr);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

// Names and states are separate lists in level data and can differ in length. The repair logs one
// error and fills the gap with False: three names with the states False, True become False, True,
// False.
TEST_F(GameBlackboardTest, LevelDataWithoutAStatePerNameIsRepaired) {
    std::string error;
    const auto document = engine::SceneDocument::Parse(
        R"({"objects": [{"name": "Blackboard", "components": [{"type": "GameBlackboard", "fields": {
               "_GameEvents": {"_Names": ["RESET", "DoorOpen", "AreaUnlocked"], "_States": ["False", "True"]}}}]}]})",
        "Inline.json", engine::SceneDocument::Form::Scene, error);
    ASSERT_NE(document, nullptr) << error;
    // Instantiating the parsed scene creates the blackboard, which makes itself the instance; the
    // test has no other reference to it.
    document->Instantiate(engine::SceneManager::ActiveScene(), {});
    const game::GameBlackboard* blackboard = game::GameBlackboard::Instance();
    ASSERT_NE(blackboard, nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "hold 3 names but 2 states"), 1) << log.Text();
    // RESET was in the data already: nothing added.
    EXPECT_EQ(blackboard->GameEvents().Names(),
              (std::vector<std::string>{"RESET", "DoorOpen", "AreaUnlocked"}));
    EXPECT_EQ(blackboard->GameEvents().States(),
              (std::vector<State>{State::False, State::True, State::False}));
}

}  // namespace
