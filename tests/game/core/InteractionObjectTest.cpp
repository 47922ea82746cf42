// Interaction points in the one-zone level "Flags" (its blackboard, mission, GUI manager and HUD):
// the icon's collider, the offer following the flag conditions, collectibles remembered in the
// preferences, the ammo box's refresh, a lever's flag changes and props, the cutscene's camera
// switch and fades, and the flag-driven reactions of an interaction target.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FlagsFixture.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Prefab.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Camera.h"
#include "game/core/InteractionAmmoBox.h"
#include "game/core/InteractionObjectCollectible.h"
#include "game/core/InteractionObjectCutscene.h"
#include "game/core/InteractionObjectUse.h"
#include "game/core/InteractionTarget.h"
#include "game/core/InteractionWeaponBox.h"
#include "game/core/NESActionAttribute.h"
#include "game/gui/QVGuiManager.h"
#include "game/hud/GuiHUD.h"

namespace {

using State = game::GameEvents::E_State;

// Common ground for the interaction kinds: a running level, the zone to hang objects under, a
// factory that configures a component before it first runs, and helpers that measure level time
// and read messages. InteractionCutsceneTest extends it with cameras and the HUD.
class InteractionObjectTest : public test::FlagsTest {
protected:
    void SetUp() override {
        // The level has to run first; the zone looked up next and the flag table both come from
        // it.
        StartLevel();
        zone = engine::SceneObject::Find("Level/Zone0");
        // A fatal failure in SetUp keeps the test body from running, so tests can use `zone`
        // without checking it.
        ASSERT_NE(zone, nullptr);
        // An extra flag for these tests, starting False. DoorOpen, PowerOn, GateOpen and AlarmOn
        // are used without being added here, as the level brings them.
        Table().Add("LeverPulled", State::False);
    }

    // An object below the zone (or `parent`), switched on once `setup` has filled in T, and one frame
    // on so that its first frame has run.
    template <class T>
    T& Make(const std::string& name, const std::function<void(T&, engine::SceneObject&)>& setup = {},
            engine::SceneObject* parent = nullptr) {
        engine::SceneObject& object = engine::SceneObject::Create(name);
        // Switched off before the component is added, so that nothing of it runs with default
        // fields; `setup` fills them in and only then does the object go live.
        object.SetActive(false);
        object.GetTransform().SetParent(&(parent != nullptr ? *parent : *zone).GetTransform(), false);
        T& component = object.AddComponent<T>();
        if (setup) setup(component, object);
        object.SetActive(true);
        // One frame has already passed when a test gets the component, so first-frame work such as
        // hiding a found collectible is done by then.
        Step(kFrame);
        return component;
    }
    // Creates a new object on every call, so a test calls it once per name and keeps the
    // reference.
    engine::SceneObject& Icon(const std::string& name) { return engine::SceneObject::Create(name + "Icon"); }
    static std::shared_ptr<engine::AnimationClip> Clip(const std::string& name, float seconds) {
        return engine::AnimationClip::Create(name, seconds);
    }
    static std::shared_ptr<engine::AudioClip> Sound(const std::string& name, float seconds) {
        // The length is given in samples: 2 s at this rate is 16000 of them, on one channel.
        constexpr int rate = 8000;  // Hz
        return engine::AudioClip::Create(name, static_cast<int>(seconds * rate), 1, rate);
    }
    // Frames until `done` holds (at most `seconds`); the level time it took.
    float TimeUntil(const std::function<bool()>& done, float seconds) {
        // The result comes in whole frames, which is why callers allow a frame of tolerance. A
        // timeout is a non-fatal failure, and the time returned is then about the limit.
        const float start = engine::Time::TimeSinceLevelLoad();
        EXPECT_TRUE(StepUntil(done, seconds));
        return engine::Time::TimeSinceLevelLoad() - start;
    }
    std::vector<game::GuiHUD::Message> ConsoleMessages() const {
        // Returns copies of the console messages in HUD order, so back() is the latest one listed.
        std::vector<game::GuiHUD::Message> found;
        for (const game::GuiHUD::Message& message : game::GuiHUD::Instance()->Messages())
            if (message.type == game::GuiHUD::E_MessageType::Console) found.push_back(message);
        return found;
    }
    // Searches the whole log as text, so a line logged earlier in the same test matches as well.
    bool Logged(const std::string& text) const { return log.Text().find(text) != std::string::npos; }

    engine::SceneObject* zone = nullptr;
};

TEST_F(InteractionObjectTest, AnIconWithoutAColliderGetsALargerSphereOnTheUseLayer) {
    engine::SceneObject& bare = Icon("Bare");
    engine::SceneObject& boxed = Icon("Boxed");
    boxed.AddComponent<engine::BoxCollider>();
    // Taken before the component exists, to show later that an icon with its own collider keeps
    // its layer.
    const int boxedLayer = boxed.Layer();
    Make<game::InteractionObjectUse>("Bare", [&](auto& use, auto&) { use.Icon = &bare; });
    Make<game::InteractionObjectUse>("Boxed", [&](auto& use, auto&) { use.Icon = &boxed; });

    const auto* sphere = bare.GetComponent<engine::SphereCollider>();
    ASSERT_NE(sphere, nullptr);
    // Measured against a default-constructed collider, so the expectation follows the engine's
    // default radius.
    EXPECT_FLOAT_EQ(sphere->Radius(), 1.5f * engine::SphereCollider().Radius());
    EXPECT_EQ(bare.Layer(), game::InteractionObject::UseLayer);
    // A box is enough to suppress the sphere; any sphere here would mean the icon got a second
    // collider.
    EXPECT_EQ(boxed.GetComponent<engine::SphereCollider>(), nullptr);
    EXPECT_EQ(boxed.Layer(), boxedLayer);
}

// IsActive() needs three things together: usable, enabled and every listed flag in its wanted
// state. The test breaks them one at a time and checks that the icon goes along with the offer.
TEST_F(InteractionObjectTest, TheOfferAndItsIconFollowTheConditionsBothWays) {
    engine::SceneObject& icon = Icon("Lever");
    auto& lever = Make<game::InteractionObjectUse>("Lever", [&](auto& use, auto&) {
        use.Icon = &icon;
        // PowerOn already holds in the level, so DoorOpen alone keeps the lever from being offered
        // at first.
        use.OnGameEvents = {{"DoorOpen", State::True}, {"PowerOn", State::True}};
    });
    // Initialised: usable, but neither enabled nor checked; the icon as the level placed it.
    EXPECT_TRUE(lever.InteractionObjectUsable());
    EXPECT_FALSE(lever.IsEnabled());
    EXPECT_TRUE(icon.ActiveSelf());

    lever.Enable();  // DoorOpen is False
    EXPECT_FALSE(lever.IsActive());
    EXPECT_FALSE(icon.ActiveSelf());

    // The table calls its listeners inside Update(), so the offer and the icon change without a
    // frame in between.
    Table().Update("DoorOpen", State::True);
    EXPECT_TRUE(lever.IsActive());
    EXPECT_TRUE(icon.ActiveSelf());

    // One condition breaks: no longer offered, and the icon goes with the offer.
    Table().Update("PowerOn", State::False);
    EXPECT_FALSE(lever.IsActive());
    EXPECT_FALSE(lever.AllEventsAreOn());
    EXPECT_FALSE(icon.ActiveSelf());

    // Restored: offered and shown; made unusable: hidden at once.
    Table().Update("PowerOn", State::True);
    EXPECT_TRUE(lever.IsActive());
    lever.SetInteractionObjectUsable(false);
    EXPECT_FALSE(icon.ActiveSelf());
    EXPECT_FALSE(lever.IsActive());

    // Never enabled: conditions coming true hide the icon.
    engine::SceneObject& otherIcon = Icon("Other");
    auto& other = Make<game::InteractionObjectUse>("Other", [&](auto& use, auto&) {
        use.Icon = &otherIcon;
        use.OnGameEvents = {{"LeverPulled", State::True}};
    });
    Table().Update("LeverPulled", State::True);
    // The flags are satisfied, but without Enable() that is not an offer, so the icon that was
    // visible until now disappears.
    EXPECT_TRUE(other.AllEventsAreOn());
    EXPECT_FALSE(otherIcon.ActiveSelf());
}

// Level scripts reach an interaction point by message name. The names must therefore be listed
// among its actions and must also work through SendMessage on the owner.
TEST_F(InteractionObjectTest, TheLevelScriptOffersAndWithdrawsAnInteractionPoint) {
    engine::SceneObject& icon = Icon("Valve");
    auto& valve = Make<game::InteractionObjectUse>("Valve", [&](auto& use, auto&) { use.Icon = &icon; });
    const std::vector<std::string> actions = game::NESActionAttribute::ActionsOf(valve);
    EXPECT_NE(std::find(actions.begin(), actions.end(), "Enable"), actions.end());
    EXPECT_NE(std::find(actions.begin(), actions.end(), "Disable"), actions.end());

    valve.Owner().SendMessage("Enable");
    EXPECT_TRUE(valve.IsEnabled());
    // With no conditions listed, AllEventsAreOn has nothing to fail on and enabling alone makes
    // the offer.
    EXPECT_TRUE(valve.IsActive());
    EXPECT_TRUE(icon.ActiveSelf());
    valve.Owner().SendMessage("Disable");
    EXPECT_FALSE(valve.IsActive());
    EXPECT_FALSE(icon.ActiveSelf());

    // The kind's own enabling runs: a collectible already found hides itself.
    engine::Preferences::SetInt(game::InteractionObjectCollectible::KeyName(5), 1);
    auto& found = Make<game::InteractionObjectCollectible>("Found", [&](auto& c, auto&) { c.colectibleID = 5; });
    // The first frame has hidden the object, so it is switched on again; the check below then
    // shows that Enable itself hides it.
    found.Owner().SetActive(true);
    found.Owner().SendMessage("Enable");
    EXPECT_FALSE(found.Owner().ActiveSelf());
}

// A collectible needs an id of at most 99 and a zone above it. One that breaks a rule stays
// visible but unusable and logs why, while one found earlier is hidden without a message.
TEST_F(InteractionObjectTest, CollectiblesAreRefusedOrHiddenOnTheirFirstFrame) {
    engine::Preferences::SetInt(game::InteractionObjectCollectible::KeyName(7), 1);
    struct Case {
        std::string name;
        int id;
        bool belowZone;
        std::string error;  // empty: none
        bool offered;       // usable after its first frame
        bool shown;         // its object still active
    };
    const std::vector<Case> cases = {
        {"Fresh", 3, true, "", true, true},
        {"Found", 7, true, "", false, false},
        {"TooHigh", 100, true, "Collectible 'TooHigh' has id > 99. (100)", false, true},
        {"Outside", 4, false, "This object must be a child of GameZone: 'Outside'", false, true},
    };
    // Lies at the root of the scene, so a collectible under it has no zone among its parents.
    engine::SceneObject& outside = engine::SceneObject::Create("OutsideParent");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& collectible = Make<game::InteractionObjectCollectible>(
            c.name, [&](auto& item, auto&) { item.colectibleID = c.id; }, c.belowZone ? nullptr : &outside);
        EXPECT_EQ(collectible.InteractionObjectUsable(), c.offered);
        EXPECT_EQ(collectible.Owner().ActiveSelf(), c.shown);
        if (!c.error.empty()) {
            EXPECT_TRUE(Logged(c.error)) << log.Text();
        }
        // Enabling a refused collectible still offers nothing.
        if (c.shown) collectible.Enable();
        // The found one is hidden and is not enabled above; it must not be offered either.
        EXPECT_EQ(collectible.IsActive(), c.offered);
    }
    // Finds are stored in the preferences under this key, so changing its form would lose the ones
    // already saved.
    EXPECT_EQ(game::InteractionObjectCollectible::KeyName(42), "Collectible42");
}

TEST_F(InteractionObjectTest, ACollectibleReleasesItsUserAtOnceAndHidesWhenItsClipIsDone) {
    struct Case {
        std::string name;
        float ownClip;   // seconds; 0: none
        float userClip;  // seconds
        float hidesAfter;
    };
    // The object hides after its own clip or 0.1 s past the user's clip, whichever is later: 1.2
    // against 0.6 gives 1.2, 0.2 against 0.6 gives 0.6, and without an own clip 0.8 + 0.1 gives
    // 0.9.
    const std::vector<Case> cases = {
        {"LongOwnClip", 1.2f, 0.5f, 1.2f},
        {"ShortOwnClip", 0.2f, 0.5f, 0.6f},
        {"NoOwnClip", 0.f, 0.8f, 0.9f},
    };
    int id = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::SceneObject& visual = engine::SceneObject::Create(c.name + "Visual");
        auto& animation = visual.AddComponent<engine::Animation>();
        auto& collectible = Make<game::InteractionObjectCollectible>(c.name, [&](auto& item, auto& object) {
            // `id` is captured by reference; that works because Make() runs the setup before
            // returning and `id` changes only at the end of the pass.
            item.colectibleID = id;
            item.Visual = &visual;
            if (c.ownClip > 0.f) item.AnimationClip = Clip(c.name + "Spin", c.ownClip);
            item.UserAnimationClip = Clip("PickUp", c.userClip);
            // `object` has a deduced type in this generic lambda, so the `template` keyword is
            // needed for the call to parse.
            item.Audio = &object.template AddComponent<engine::AudioSource>();
        });
        // At 2 s the sound outlasts every hide time in the table, so the timings also show that
        // hiding does not wait for it.
        collectible.Audio->SetClip(Sound("chime", 2.f));
        collectible.Enable();
        ASSERT_TRUE(collectible.IsActive());

        collectible.DoInteraction();
        // The user is let go in the same call, while the object itself stays visible until its
        // clips are done.
        EXPECT_TRUE(collectible.IsInteractionFinished());
        EXPECT_FALSE(collectible.InteractionObjectUsable());
        // The find is saved at the moment of use, not when the object disappears.
        EXPECT_TRUE(game::InteractionObjectCollectible::WasFound(id));
        EXPECT_TRUE(collectible.Audio->IsPlaying());
        if (c.ownClip > 0.f) {
            EXPECT_TRUE(animation.IsPlaying(c.name + "Spin"));
        }
        const float hidden = TimeUntil([&] { return !collectible.Owner().ActiveSelf(); }, 3.f);
        EXPECT_NEAR(hidden, c.hidesAfter, kFrame + 1e-4f);

        // Found now: enabling or resetting it hides it again.
        collectible.Owner().SetActive(true);
        // Reset reads the saved find, so a collectible does not return for a second pick-up.
        collectible.Reset();
        EXPECT_FALSE(collectible.Owner().ActiveSelf());
        // Each case needs a fresh id, since the previous one is now stored as found and its object
        // would hide on the first frame.
        ++id;
    }
    game::InteractionObjectCollectible::ResetCollectiblesSave();
    // 10 was the id of the first case.
    EXPECT_FALSE(game::InteractionObjectCollectible::WasFound(10));
}

TEST_F(InteractionObjectTest, TheAmmoBoxComesBackAfterItsRefreshTimeWithAMessageEachUse) {
    engine::SceneObject& icon = Icon("Ammo");
    auto& box = Make<game::InteractionAmmoBox>("Ammo", [&](auto& ammo, auto&) {
        ammo.Icon = &icon;
        ammo.RefreshTime = 2;
        ammo.UserAnimationClip = Clip("Grab", 0.5f);
        ammo.OnGameEvents = {{"PowerOn", State::True}};
    });
    box.Enable();
    ASSERT_TRUE(box.IsActive());

    // The second pass shows that a refresh leaves the box fully ready: offered, with its icon, and
    // able to refresh again.
    for (int use = 1; use <= 2; ++use) {
        SCOPED_TRACE(use);
        box.DoInteraction();
        EXPECT_FALSE(box.IsActive());
        EXPECT_FALSE(icon.ActiveSelf());
        // The message is there as soon as the box is used, one more for each use.
        ASSERT_EQ(ConsoleMessages().size(), static_cast<size_t>(use));
        EXPECT_FALSE(ConsoleMessages().back().permanent);
        // The use itself ends 0.3 s before the end of the user clip.
        EXPECT_NEAR(TimeUntil([&] { return box.IsInteractionFinished(); }, 1.f), 0.2f, kFrame + 1e-4f);
        // The refresh time counts from the use, of which about 0.2 s went by in the wait above;
        // adding it back gives the 2 s. Two waits that each end on a frame explain the two frames
        // of tolerance.
        const float back = TimeUntil([&] { return box.IsActive(); }, 3.f);
        EXPECT_NEAR(back + 0.2f, 2.f, 2 * kFrame);
        EXPECT_TRUE(icon.ActiveSelf());
    }

    // Reset cancels a pending refresh: usable, but not enabled again.
    box.DoInteraction();
    box.Reset();
    // The condition cannot hold, so this simply lets 2.5 s pass, longer than the 2 s refresh; the
    // return value is of no interest.
    StepUntil([] { return false; }, 2.5f);
    EXPECT_TRUE(box.InteractionObjectUsable());
    EXPECT_FALSE(box.IsEnabled());
    EXPECT_FALSE(box.IsActive());

    // Its conditions failing when it refreshes: enabled, but not offered.
    box.DoInteraction();
    // The box is not enabled at this point, yet DoInteraction() still starts the refresh. When
    // that runs it enables the box, and the failed flag alone keeps it from being offered.
    Table().Update("PowerOn", State::False);
    StepUntil([] { return false; }, 2.5f);
    EXPECT_TRUE(box.IsEnabled());
    EXPECT_FALSE(box.IsActive());
    EXPECT_FALSE(icon.ActiveSelf());
}

TEST_F(InteractionObjectTest, ALeverPostsItsFlagsInOrderAndSwitchesProps) {
    engine::SceneObject& visual = engine::SceneObject::Create("LeverArm");
    auto& animation = visual.AddComponent<engine::Animation>();
    engine::SceneObject& lamp = engine::SceneObject::Create("Lamp");
    engine::SceneObject& bulb = engine::SceneObject::Create("Bulb");
    // The bulb sits under the lamp and is off on its own account, so it only lights if showing the
    // lamp reaches its children too.
    bulb.GetTransform().SetParent(&lamp.GetTransform(), false);
    lamp.SetActive(false);
    bulb.SetActive(false);
    engine::SceneObject& crate = engine::SceneObject::Create("Crate");
    struct Case {
        bool disableAfterUse;
        bool usableAfter;
    };
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(c.disableAfterUse);
        // Flags and props go back to their start values before the journal listens, so these
        // updates are not among its entries.
        Table().Update("GateOpen", State::False);
        Table().Update("AlarmOn", State::False);
        lamp.SetActive(false);
        bulb.SetActive(false);
        crate.SetActive(true);
        test::FlagJournal journal;
        journal.Watch(Table(), {"GateOpen", "AlarmOn"});
        auto& lever = Make<game::InteractionObjectUse>("Lever", [&](auto& use, auto&) {
            use.Visual = &visual;
            use.AnimationClip = Clip("Pull", 0.6f);
            use.UserAnimationClip = Clip("PullLever", 1.f);
            use.DisableAfterUse = c.disableAfterUse;
            // The alarm is listed before the gate, the reverse of the order in Watch() above, so
            // the journal shows that posting follows this list.
            use.GameEvents = {{"AlarmOn", State::True, 0.f}, {"GateOpen", State::True, 0.f}};
            use.ObjectsToShow = {&lamp};
            use.ObjectsToHide = {&crate};
        });
        lever.DoInteraction();
        // Decided at the start of the use, not at its end: with DisableAfterUse the lever is
        // unusable straight away.
        EXPECT_EQ(lever.InteractionObjectUsable(), c.usableAfter);
        EXPECT_TRUE(animation.IsPlaying("Pull"));
        EXPECT_TRUE(lamp.ActiveSelf());
        EXPECT_TRUE(bulb.ActiveSelf());
        EXPECT_FALSE(crate.ActiveSelf());
        // Events with no delay may still arrive on a later frame, so the test waits for both
        // before comparing their order.
        ASSERT_TRUE(StepUntil([&] { return journal.entries.size() == 2; }, 0.5f));
        EXPECT_EQ(journal.Whats(), (std::vector<std::string>{"AlarmOn=1", "GateOpen=1"}));
        // The journal wait above has already used up part of the time, so one frame is added back
        // before comparing with 0.7 s.
        EXPECT_NEAR(TimeUntil([&] { return lever.IsInteractionFinished(); }, 1.f) + kFrame, 0.7f, 2 * kFrame);

        // Reset: usable, the arm stopped at the clip's start.
        lever.Reset();
        EXPECT_TRUE(lever.InteractionObjectUsable());
        EXPECT_FALSE(animation.IsPlaying());
        // The table still refers to the journal, a local of this pass. It has to be unhooked
        // before the journal is destroyed, or the next update would call into a dead object. A
        // newly built handler with the same target and method identifies the one to remove.
        Table().RemoveEventChangeHandler("GateOpen", game::GameEvents::EventHandler(journal, &test::FlagJournal::OnFlag));
        Table().RemoveEventChangeHandler("AlarmOn", game::GameEvents::EventHandler(journal, &test::FlagJournal::OnFlag));
        // Removed at once, so the next pass works with a single "Lever" in the scene.
        engine::DestroyImmediate(lever.Owner());
    }
}

TEST_F(InteractionObjectTest, TheWeaponBoxEndsAfterHalfItsFadeOutEachUseAndGrantsNothing) {
    engine::SceneObject& cameraObject = engine::SceneObject::Create("BoxCamera");
    engine::SceneObject& visual = engine::SceneObject::Create("Rifle");
    auto& box = Make<game::InteractionWeaponBox>("WeaponBox", [&](auto& crate, auto&) {
        crate.CutsceneCamera = &cameraObject;
        crate.WeaponVisual = &visual;
        crate.FadeOutTime = 0.6f;
    });
    // The box switches its cutscene camera off when it starts, so the camera does not draw until
    // it is needed.
    EXPECT_FALSE(cameraObject.ActiveSelf());
    for (int use = 1; use <= 2; ++use) {
        SCOPED_TRACE(use);
        box.DoInteraction();
        EXPECT_FALSE(box.InteractionObjectUsable());
        EXPECT_FALSE(box.IsInteractionFinished());
        // Half of the 0.6 s fade-out.
        EXPECT_NEAR(TimeUntil([&] { return box.IsInteractionFinished(); }, 1.f), 0.3f, kFrame + 1e-4f);
        // Hidden by hand, so that the check after Reset() proves the weapon is shown again.
        visual.SetActive(false);
        // The use left the box unusable; Reset() makes the second pass possible.
        box.Reset();
        EXPECT_TRUE(visual.ActiveSelf());
        EXPECT_TRUE(box.InteractionObjectUsable());
    }
}

// Builds one object of each kind from prefab text and reads the fields back: numbers, enums given
// by name, lists, and references to objects or to a component on them.
TEST_F(InteractionObjectTest, EveryKindReadsItsFieldsFromLevelData) {
    const auto prefab = engine::Prefab::FromText(R"({
      "name": "Props",
      "children": [
        {"name": "Entry"},
        {"name": "Icon"},
        {"name": "Ammo", "components": [{"type": "InteractionAmmoBox", "fields": {
          "RefreshTime": 12, "Icon": {"ref": "Props/Icon"},
          "EntryTransform": {"ref": "Props/Entry", "component": "Transform"},
          "OnGameEvents": [{"Name": "PowerOn", "State": "True"}]}}]},
        {"name": "Crate", "components": [{"type": "InteractionWeaponBox", "fields": {
          "Weapon": "M4", "FadeOutTime": 0.8, "WeaponVisual": {"ref": "Props/Icon"}}}]},
        {"name": "Coin", "components": [{"type": "InteractionObjectCollectible", "fields": {
          "colectibleID": 21, "textTimeout": 3}}]},
        {"name": "Lever", "components": [{"type": "InteractionObjectUse", "fields": {
          "DisableAfterUse": false, "ObjectsToShow": [{"ref": "Props/Icon"}],
          "GameEvents": [{"Name": "GateOpen", "State": "True", "Delay": 0.5}]}}]},
        {"name": "Console", "components": [{"type": "InteractionObjectCutscene", "fields": {
          "FadeInTime": 0.1, "StartCutsceneTransform": {"ref": "Props/Entry", "component": "Transform"}}}]},
        {"name": "Gate", "components": [{"type": "InteractionTarget", "fields": {"InteractionStates": [{
          "GameEvents": [{"Name": "GateOpen", "State": "True"}],
          "Sounds": [{"Delay": 0.5, "Life": 2}]}]}}]}
      ]})",
                                                 "Props");
    ASSERT_NE(prefab, nullptr) << log.Text();
    engine::Instantiate(*prefab, &zone->GetTransform());
    // The instance's root carries the "(Clone)" suffix, which belongs in the path.
    auto child = [&](const std::string& name) { return engine::SceneObject::Find("Level/Zone0/Props(Clone)/" + name); };
    const auto& ammo = *child("Ammo")->GetComponent<game::InteractionAmmoBox>();
    EXPECT_EQ(ammo.RefreshTime, 12);
    // The reference, written as a path inside the prefab, must lead to the icon of this instance.
    EXPECT_EQ(ammo.Icon.Get(), child("Icon"));
    EXPECT_EQ(ammo.GetEntryTransform(), &child("Entry")->GetTransform());
    ASSERT_EQ(ammo.OnGameEvents.size(), 1u);
    EXPECT_EQ(ammo.OnGameEvents[0].State, State::True);
    const auto& crate = *child("Crate")->GetComponent<game::InteractionWeaponBox>();
    EXPECT_EQ(crate.Weapon, game::E_WeaponID::M4);
    EXPECT_FLOAT_EQ(crate.FadeOutTime, 0.8f);
    // Not given in the data, so the component's default of 0.3 has to survive the loading.
    EXPECT_FLOAT_EQ(crate.FadeInTime, 0.3f);
    EXPECT_EQ(child("Coin")->GetComponent<game::InteractionObjectCollectible>()->colectibleID, 21);
    const auto& lever = *child("Lever")->GetComponent<game::InteractionObjectUse>();
    EXPECT_FALSE(lever.DisableAfterUse);
    ASSERT_EQ(lever.GameEvents.size(), 1u);
    EXPECT_FLOAT_EQ(lever.GameEvents[0].Delay, 0.5f);
    EXPECT_EQ(lever.ObjectsToShow.size(), 1u);
    const auto& console = *child("Console")->GetComponent<game::InteractionObjectCutscene>();
    // Also a default; the lever above turns the same setting off explicitly.
    EXPECT_TRUE(console.DisableAfterUse);
    EXPECT_FLOAT_EQ(console.FadeInTime, 0.1f);
    EXPECT_EQ(console.StartCutsceneTransform.Get(), &child("Entry")->GetTransform());
    const auto& gate = *child("Gate")->GetComponent<game::InteractionTarget>();
    ASSERT_EQ(gate.InteractionStates.size(), 1u);
    EXPECT_EQ(gate.InteractionStates[0].GameEvents[0].Name, "GateOpen");
    EXPECT_FLOAT_EQ(gate.InteractionStates[0].Sounds[0].Life, 2.f);
    // The gate fills in its missing Target on its first frame, so the check of it has to come
    // after this step.
    Step(kFrame);
    EXPECT_EQ(gate.InteractionStates[0].Target.Get(), child("Gate"));
    EXPECT_TRUE(ammo.InteractionObjectUsable());
}

// Adds what a cutscene acts on: the player's camera, a second camera with an animation, the HUD
// and the GUI manager that runs the fades. The helper Cutscene() varies only the fade times; the
// camera clip stays at 1 s.
class InteractionCutsceneTest : public InteractionObjectTest {
protected:
    void SetUp() override {
        // The level must run before the HUD and GUI manager can be fetched.
        InteractionObjectTest::SetUp();
        mainCamera = &engine::SceneObject::Create("Main Camera");
        // The tests never hand this camera to a cutscene or target, so the tag is what marks it as
        // the player's view.
        mainCamera->SetTag("MainCamera");
        mainCamera->AddComponent<engine::Camera>();
        shotCamera = &engine::SceneObject::Create("ShotCamera");
        shotCamera->AddComponent<engine::Camera>();
        shotAnimation = &shotCamera->AddComponent<engine::Animation>();
        hud = game::GuiHUD::Instance();
        ASSERT_NE(hud, nullptr);
        // Visible to begin with, so that a hidden HUD later on can be put down to the cutscene.
        hud->Show();
        gui = game::QVGuiManager::Instance();
        ASSERT_NE(gui, nullptr);
        // Tests check FadeInProgress() themselves, and a fade left over from the level start would
        // be mistaken for the cutscene's.
        ASSERT_TRUE(StepUntil([&] { return !gui->FadeInProgress(); }, 3.f));  // the mission's own fade in
    }
    game::InteractionObjectCutscene& Cutscene(float fadeIn, float fadeOut) {
        return Make<game::InteractionObjectCutscene>("Console", [&](auto& cutscene, auto&) {
            cutscene.CutsceneCamera = shotCamera;
            cutscene.CameraAnim = Clip("Pan", 1.f);
            cutscene.FadeInTime = fadeIn;
            cutscene.FadeOutTime = fadeOut;
            cutscene.GameEvents = {{"LeverPulled", State::True, 0.f}};
        });
    }

    // Plain pointers into the scene and the GUI; the fixture does not own them and they are set
    // anew for every test.
    engine::SceneObject* mainCamera = nullptr;
    engine::SceneObject* shotCamera = nullptr;
    engine::Animation* shotAnimation = nullptr;
    game::GuiHUD* hud = nullptr;
    game::QVGuiManager* gui = nullptr;
};

TEST_F(InteractionCutsceneTest, WithoutFadesTheCamerasSwitchAtOnceForTheCameraClip) {
    auto& cutscene = Cutscene(0.f, 0.f);
    EXPECT_FALSE(shotCamera->ActiveSelf());
    // The camera clip alone, as both fades are 0.
    EXPECT_FLOAT_EQ(cutscene.UseTime(), 1.f);

    cutscene.DoInteraction();
    EXPECT_FALSE(cutscene.InteractionObjectUsable());
    EXPECT_FALSE(cutscene.IsInteractionFinished());
    // Without a fade to wait for, the switch happens inside DoInteraction(), before any frame has
    // passed.
    EXPECT_TRUE(shotCamera->ActiveSelf());
    EXPECT_FALSE(mainCamera->ActiveSelf());
    EXPECT_TRUE(shotAnimation->IsPlaying("Pan"));
    EXPECT_TRUE(hud->IsHidden());
    EXPECT_FALSE(gui->FadeInProgress());

    const float lasted = TimeUntil([&] { return cutscene.IsInteractionFinished(); }, 2.f);
    EXPECT_NEAR(lasted, 1.f, kFrame + 1e-4f);
    EXPECT_FALSE(shotCamera->ActiveSelf());
    EXPECT_TRUE(mainCamera->ActiveSelf());
    EXPECT_FALSE(hud->IsHidden());
    // The cutscene posts its GameEvents like a lever does; by the end the flag has changed.
    EXPECT_EQ(State("LeverPulled"), State::True);

    cutscene.Reset();
    // Reset takes back the finished state as well as the lock, so the next use starts from the
    // beginning.
    EXPECT_FALSE(cutscene.IsInteractionFinished());
    EXPECT_TRUE(cutscene.InteractionObjectUsable());
}

TEST_F(InteractionCutsceneTest, FadesFrameTheShotAndTheEndFadesInWithoutWaiting) {
    auto& cutscene = Cutscene(0.4f, 0.6f);
    // 0.4 s fade-in, 1 s clip and 0.6 s fade-out. Each fade is split around a camera switch: half
    // to go dark, half to come back.
    EXPECT_FLOAT_EQ(cutscene.UseTime(), 2.f);
    cutscene.DoInteraction();
    // The screen goes dark over 0.2 s before the switch.
    EXPECT_TRUE(mainCamera->ActiveSelf());
    EXPECT_FALSE(hud->IsHidden());
    const float switched = TimeUntil([&] { return shotCamera->ActiveSelf(); }, 1.f);
    EXPECT_NEAR(switched, 0.2f, kFrame + 1e-4f);
    EXPECT_FALSE(mainCamera->ActiveSelf());
    EXPECT_TRUE(hud->IsHidden());
    // 0.2 s fade in, the 1 s camera clip, 0.3 s fade out; then the cameras switch back.
    const float back = TimeUntil([&] { return mainCamera->ActiveSelf(); }, 3.f);
    // 0.2 + 1 + 0.3 s. The stages each end on a frame, so their rounding adds up and two frames
    // are allowed.
    EXPECT_NEAR(back, 1.5f, 2 * kFrame);
    // The interaction ends with the switch back, about 1.7 s in, while UseTime() also counts the
    // last 0.3 s of fading.
    EXPECT_TRUE(cutscene.IsInteractionFinished());
    EXPECT_TRUE(gui->FadeInProgress());  // the last fade runs on after the end
}

TEST_F(InteractionCutsceneTest, ACutsceneCutShortGivesTheCamerasAndTheHudBack) {
    auto& cutscene = Cutscene(0.f, 0.4f);
    cutscene.DoInteraction();
    Step(kFrame);
    ASSERT_TRUE(shotCamera->ActiveSelf());
    ASSERT_TRUE(hud->IsHidden());
    // Happens in the middle of the 1 s clip; the checks below follow without a frame, so the
    // clean-up has to run inside SetActive(false).
    cutscene.Owner().SetActive(false);
    EXPECT_FALSE(shotCamera->ActiveSelf());
    EXPECT_TRUE(mainCamera->ActiveSelf());
    EXPECT_FALSE(hud->IsHidden());
    // A cutscene cut short counts as finished, so whoever waits for its end is not left hanging.
    EXPECT_TRUE(cutscene.IsInteractionFinished());
    // Nothing is undone twice when it comes back.
    cutscene.Owner().SetActive(true);
    // Longer than the 1 s clip and the 0.4 s fade together, so anything left running from the
    // first use would show by now.
    StepUntil([] { return false; }, 1.5f);
    EXPECT_TRUE(mainCamera->ActiveSelf());
}

// Two reactions hang on the same lever flag. One is complete, with door clip, sound and camera
// shot; the other names a clip the door lacks and has to log that without disturbing the first.
TEST_F(InteractionCutsceneTest, ATargetReactsToItsFlagsOnlyWhileEnabled) {
    engine::SceneObject& door = engine::SceneObject::Create("Door");
    auto& doorAnimation = door.AddComponent<engine::Animation>();
    doorAnimation.AddClip(Clip("DoorOpen", 0.5f));
    doorAnimation.AddClip(Clip("DoorIdle", 1.f));
    // A clip is already running, so the reaction has to replace it, not just start on an idle
    // door.
    doorAnimation.Play("DoorIdle");
    engine::SceneObject& speaker = engine::SceneObject::Create("Siren");
    auto& siren = speaker.AddComponent<engine::AudioSource>();
    // 10 s long, so when the sound stops after half a second it is the Life value that ended it
    // and not the clip.
    siren.SetClip(Sound("siren", 10.f));
    engine::SceneObject& mount = engine::SceneObject::Create("Mount");
    shotAnimation->AddClip(Clip("Pan", 0.4f));

    auto& target = Make<game::InteractionTarget>("Gate", [&](auto& gate, auto&) {
        game::InteractionTargetState opened;
        // Both flags must match; PowerOn holds from the start, which leaves the lever as the
        // trigger.
        opened.GameEvents = {{"LeverPulled", State::True}, {"PowerOn", State::True}};
        opened.Animation = &doorAnimation;
        opened.AnimationClip = Clip("DoorOpen", 0.5f);
        // Source, delay, life and the transform the source is attached to.
        opened.Sounds = {{&siren, 0.3f, 0.5f, &mount.GetTransform()}};
        opened.Camera = shotCamera->GetComponent<engine::Camera>();
        opened.CameraAnimation = Clip("Pan", 0.4f);
        game::InteractionTargetState missing;
        missing.GameEvents = {{"LeverPulled", State::True}};
        missing.Animation = &doorAnimation;
        missing.AnimationClip = Clip("DoorSlam", 0.5f);
        gate.InteractionStates = {opened, missing};
    });
    // The target turns its shot camera off on its first frame, even before it is enabled.
    EXPECT_FALSE(shotCamera->ActiveSelf());

    // Not enabled: nothing reacts.
    Table().Update("LeverPulled", State::True);
    EXPECT_TRUE(doorAnimation.IsPlaying("DoorIdle"));
    // Put back, so that the update after Enable() is a real change of the flag.
    Table().Update("LeverPulled", State::False);

    target.Enable();
    Table().Update("LeverPulled", State::True);
    EXPECT_TRUE(doorAnimation.IsPlaying("DoorOpen"));
    EXPECT_FALSE(doorAnimation.IsPlaying("DoorIdle"));
    EXPECT_TRUE(Logged("Gate has no animation 'DoorSlam'")) << log.Text();
    // The source moves to its mount when the reaction starts, ahead of the 0.3 s delay.
    EXPECT_EQ(speaker.GetTransform().Parent(), &mount.GetTransform());

    // The sound from 0.3 s to 0.8 s; the shot after the door's clip: switched in at 0.5 + 0.2 s,
    // back at 0.7 + 0.2 + 0.4 + 0.2 s, with the player's HUD hidden between.
    const float start = engine::Time::TimeSinceLevelLoad();
    // -1 means not seen yet; each variable then keeps the first moment its change was noticed.
    float soundOn = -1.f, soundOff = -1.f, shotOn = -1.f, shotOff = -1.f;
    // Sound and shot overlap in time, so one loop watches both instead of waiting for them in
    // turn.
    while (engine::Time::TimeSinceLevelLoad() - start < 2.f) {
        Step(kFrame);
        const float t = engine::Time::TimeSinceLevelLoad() - start;
        if (soundOn < 0.f && siren.IsPlaying()) soundOn = t;
        // Only counts once the sound has started; otherwise the silence of the first 0.3 s would
        // be taken for its end.
        if (soundOn >= 0.f && soundOff < 0.f && !siren.IsPlaying()) soundOff = t;
        if (shotOn < 0.f && shotCamera->ActiveSelf()) {
            shotOn = t;
            EXPECT_TRUE(hud->IsHidden());
            EXPECT_FALSE(mainCamera->ActiveSelf());
        }
        if (shotOn >= 0.f && shotOff < 0.f && !shotCamera->ActiveSelf()) shotOff = t;
    }
    EXPECT_NEAR(soundOn, 0.3f, kFrame + 1e-4f);
    EXPECT_NEAR(soundOff, 0.8f, kFrame + 1e-4f);
    EXPECT_NEAR(shotOn, 0.7f, 2 * kFrame);
    // More stages come before this moment than before the switch in, each rounded up to a frame,
    // hence the wider tolerance.
    EXPECT_NEAR(shotOff, 1.5f, 3 * kFrame);
    EXPECT_TRUE(mainCamera->ActiveSelf());
    EXPECT_FALSE(hud->IsHidden());

    // A replay rewinds the clip while it plays; Disable stops the reactions.
    target.Disable();
    doorAnimation.Play("DoorIdle", engine::PlayMode::StopAll);
    Table().Update("LeverPulled", State::True);
    EXPECT_TRUE(doorAnimation.IsPlaying("DoorIdle"));
    // Started by hand so that Reset() has something to stop; it silences the listed sources even
    // while the target is disabled.
    siren.Play();
    target.Reset();
    EXPECT_FALSE(siren.IsPlaying());
}

}  // namespace
