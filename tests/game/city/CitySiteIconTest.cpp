// The site icons: the parts of a 3D offer icon, the screen icon of an offer (caption, marks,
// bonus, coming back when hidden, its click) and the label of a special building.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "CitySiteFixture.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/city/CityInput.h"
#include "game/city/CityManager.h"
#include "game/city/CitySpecialIcon.h"
#include "game/city/CityStoryMissionIcon.h"
#include "game/city/EUISpecialIcon.h"
#include "game/city/EUIStoryMissionIcon.h"
#include "game/city/SpecialReward.h"
#include "game/gui/EUIManager.h"
#include "game/gui/TextDatabase.h"

namespace {

using engine::SceneObject;
using game::CitySiteIcon;
using game::CityStoryMissionIcon;
using game::E_MissionType;
using game::EUIManager;
using game::EUIStoryMissionIcon;

// Tests on the fixture's hand-built town. Tests that look at screen icons call MakeUiRoot() first,
// since the icons are copied from the templates its EUIManager holds, and the tests read them
// right after an offer is placed, before a frame has run.
class CitySiteIconTest : public test::CitySiteTest {
protected:
    // The icon's parts that are left after the frame, with whether each is shown.
    static std::map<std::string, bool> Parts(const CitySiteIcon& icon) {
        // Keyed by name, so the order of the children does not matter, and comparing whole maps
        // also catches a part that should have gone but is still there.
        std::map<std::string, bool> parts;
        // Direct children only: a nested part such as bonusStar does not appear here and needs its
        // own check.
        for (engine::Transform* child : icon.GetTransform().Children())
            parts[child->Owner().Name()] = child->Owner().ActiveSelf();
        // The flag is each part's own ActiveSelf, so a hidden parent does not change the result.
        // Call this after a Step(), when the parts the icon discards are gone.
        return parts;
    }
};

// Difficulty picks the star, mission type the numbered mark, and a special icon name takes the
// place of that mark: Easy with "Boss" leaves star_1 and iconBoss, with no icon2 although the type
// is CarryResources.
TEST_F(CitySiteIconTest, AnOfferIconKeepsTheStarsTypeMarkAndBonusThatFitIt) {
    // The three cases' offers stay on the map together, so there must be at least three slots;
    // five leave room.
    AddSlots(5);
    InitSites();
    Mission special = MakeMission(2, 1, E_MissionType::CarryResources, StoryBound::None);
    special.specialIcon = "Boss";
    Mission rewarded = MakeMission(3, 1, E_MissionType::TimeDefense, StoryBound::None);
    rewarded.specialBonus = game::SpecialReward::Type::Bunker;
    const struct {
        const char* what;
        Mission mission;
        Difficulty difficulty;
        // A part missing from this map must be gone from the icon, not merely hidden. The
        // template's "shadow" is in none of the three, so it has to go every time.
        std::map<std::string, bool> parts;  // what is left, and shown
    } cases[] = {
        {"a Hard KillZombies offer without a reward",
         MakeMission(1, 1, E_MissionType::KillZombies, StoryBound::None),
         Difficulty::Hard,
         {{"star_3", true}, {"icon1", true}, {"label", true}}},
        {"an Easy offer with a special mark",
         special,
         Difficulty::Easy,
         {{"star_1", true}, {"iconBoss", true}, {"label", true}}},
        {"a Normal offer with a reward",
         rewarded,
         Difficulty::Normal,
         {{"star_2", true}, {"icon2", true}, {"bonusRing", true}, {"label", true}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // PlaceOffer makes this case's mission the table's single entry, so the offer generated
        // can come from no other case.
        CitySiteIcon& icon = PlaceOffer(c.mission, c.difficulty);
        Step();
        EXPECT_EQ(Parts(icon), c.parts);
        if (c.parts.count("bonusRing")) {  // shown with all its parts
            // The template has both the ring and the star inside it inactive; showing the ring
            // alone would leave the star hidden.
            EXPECT_TRUE(icon.GetTransform().Find("bonusRing/bonusStar")->Owner().ActiveSelf());
        }
    }
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

// Built without slots or a site manager: the test hands the icon its site info itself, a plain
// CitySiteInfo instead of a mission's.
TEST_F(CitySiteIconTest, ASpecialSiteKeepsOnlyTheMarkOfItsKind) {
    SceneObject& made = engine::Instantiate(*engine::Prefab::FromText(
        R"({"name": "Shop", "components": [{"type": "CitySiteIcon"}], "children": [
            {"name": "iconShop"}, {"name": "iconEquip"}, {"name": "iconCasino"}, {"name": "icon1"}, {"name": "star_1"}]})",
        "Shop"));
    CitySiteIcon& icon = *made.GetComponent<CitySiteIcon>();
    icon.Init(std::make_unique<game::CitySiteInfo>(game::CitySiteInfo::InfoType::Shop));
    Step();
    // Of the three building marks iconEquip and iconCasino are removed. The star and type mark
    // stay, because trimming those belongs to offers.
    EXPECT_EQ(Parts(icon),
              (std::map<std::string, bool>{{"iconShop", true}, {"icon1", true}, {"star_1", true}}));
    // A building's info is no mission, so code that reads missionInfo() has to expect null for
    // such a site.
    EXPECT_EQ(icon.missionInfo(), nullptr);
    EXPECT_EQ(icon.siteInfo()->infoType(), game::CitySiteInfo::InfoType::Shop);
}

TEST_F(CitySiteIconTest, AnOfferGetsAScreenIconThatShowsItsKindAndBonus) {
    EUIManager& ui = MakeUiRoot();
    engine::Camera& camera = MakeCamera();
    AddSlots(5);
    InitSites(ScreenIconTemplates());
    Mission rewarded = MakeMission(3, 1, E_MissionType::TimeDefense, StoryBound::None);
    rewarded.specialBonus = game::SpecialReward::Type::Bunker;
    CitySiteIcon& icon = PlaceOffer(rewarded, Difficulty::Normal);
    // StoryBound::None selects the mission template, whose CityStoryMissionIcon names "label" both
    // as its anchor and as the old part to hide.
    CityStoryMissionIcon* maker = icon.GetComponent<CityStoryMissionIcon>();
    ASSERT_NE(maker, nullptr);
    EUIStoryMissionIcon* screen = maker->storymissionicon();
    ASSERT_NE(screen, nullptr) << log.Text();
    // A copy of the template beside it.
    EXPECT_NE(&screen->Owner(), ui.CityStoryMissionIcon.Get());
    // Sharing the template's parent keeps the copy on the same canvas, in the same coordinates.
    EXPECT_EQ(screen->GetTransform().Parent(), ui.CityStoryMissionIcon->GetTransform().Parent());
    EXPECT_EQ(screen->citysiteicon(), &icon);
    // The template starts with the bonus and caption hidden and both kind marks shown, so these
    // checks need the icon to switch three of the four.
    EXPECT_TRUE(screen->bonus->ActiveSelf());
    EXPECT_FALSE(screen->storyMissionIcon->ActiveSelf());
    EXPECT_TRUE(screen->missionIcon->ActiveSelf());
    EXPECT_TRUE(screen->Caption->Owner().ActiveSelf());
    EXPECT_EQ(screen->Caption->GetText(),
              game::TextDatabase::GetInstance()->Item(EUIStoryMissionIcon::kMissionCaption));
    // The template carries no Button; it is added to the background when the click is bound.
    ASSERT_NE(screen->bg->GetComponent<engine::Button>(), nullptr);
    screen->bg->GetComponent<engine::Button>()->Press();  // no city controller loaded: nothing happens

    // Starting: the old parts hidden, the screen icon shown at the screen point of the anchor part.
    Step();
    Step();  // the canvas lays its tree out at the end of the first frame
    const engine::Transform& anchor = *icon.GetTransform().Find("label");
    // The anchor is itself hidden, yet its transform goes on giving the position the screen icon
    // follows.
    EXPECT_FALSE(anchor.Owner().ActiveSelf());
    EXPECT_TRUE(screen->Owner().ActiveSelf());
    EXPECT_TRUE(screen->GetTransform().Position() == ScreenPoint(camera, anchor));
    // The camera moves; the screen icon stays over its site.
    camera.GetTransform().SetPosition(engine::Vector3(-6.f, 25.f, -30.f));
    Step();
    EXPECT_TRUE(screen->GetTransform().Position() == ScreenPoint(camera, anchor));

    // Hidden by another screen, it comes back the next frame.
    screen->Owner().SetActive(false);
    Step();
    EXPECT_TRUE(screen->Owner().ActiveSelf());

    // It goes with its site.
    const engine::Ref<EUIStoryMissionIcon> screenRef = screen;
    // After this call the screen icon is inactive but still exists until the frame ends, so the
    // raw pointer may be read once more; past the next Step() only the Ref can be asked.
    sites.DestroySpawnedSite(&icon);
    EXPECT_FALSE(screen->Owner().ActiveSelf());  // out of sight at once
    Step();
    EXPECT_TRUE(screenRef.IsNull());
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(CitySiteIconTest, AClickOnTheScreenIconHandsItsSiteToTheCityController) {
    MakeUiRoot();
    SceneObject& cityObject = SceneObject::Create("CityController");
    cityObject.AddComponent<game::CityInput>();
    game::CityManager& controller = cityObject.AddComponent<game::CityManager>();
    ASSERT_EQ(game::CityManager::Instance(), &controller);
    AddSlots(5);
    InitSites(ScreenIconTemplates());
    CitySiteIcon& icon = PlaceOffer(
        MakeMission(1, 1, E_MissionType::KillZombies, StoryBound::Story, {"alley"}), Difficulty::Normal);
    // The story template sets neither an anchor nor old parts, and still yields a screen icon with
    // a clickable background.
    EUIStoryMissionIcon* screen = icon.GetComponent<CityStoryMissionIcon>()->storymissionicon();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(controller.activeIcon(), nullptr);
    screen->bg->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(controller.activeIcon(), &icon);
    // A second binding replaces the first: one click, one call.
    screen->SetEnableClick(&icon);
    // Cleared so that the second press has to set the icon again, with the log emptied so that the
    // count below starts at zero.
    controller.SetActiveIcon(nullptr);
    log.Clear();
    screen->bg->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(controller.activeIcon(), &icon);
    // Two handlers would leave the same active icon as one, so the calls are counted by their log
    // lines.
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "CityManager::OnClickIcon()"), 1) << log.Text();
    // Binding again reuses the Button already there instead of adding another.
    EXPECT_EQ(screen->bg->Owner().GetComponents<engine::Button>().size(), 1u);
}

TEST_F(CitySiteIconTest, AStoryOfferWithoutRewardShowsTheStoryCaptionAndNoBonus) {
    MakeUiRoot();
    AddSlots(5);
    InitSites(ScreenIconTemplates());
    CitySiteIcon& icon = PlaceOffer(
        MakeMission(1, 1, E_MissionType::KillZombies, StoryBound::Story, {"alley"}), Difficulty::Normal);
    EUIStoryMissionIcon* screen = icon.GetComponent<CityStoryMissionIcon>()->storymissionicon();
    ASSERT_NE(screen, nullptr);
    // No specialBonus was set on the mission, so the mark stays hidden as in the template.
    EXPECT_FALSE(screen->bonus->ActiveSelf());
    EXPECT_TRUE(screen->storyMissionIcon->ActiveSelf());
    EXPECT_FALSE(screen->missionIcon->ActiveSelf());
    EXPECT_EQ(screen->Caption->GetText(),
              game::TextDatabase::GetInstance()->Item(EUIStoryMissionIcon::kStoryMissionCaption));
}

TEST_F(CitySiteIconTest, ASpecialBuildingsLabelNamesItAndFollowsItOnScreen) {
    MakeUiRoot();
    engine::Camera& camera = MakeCamera();
    SceneObject& cameraObject = camera.Owner();
    ASSERT_EQ(engine::Camera::Main(), &camera);

    // The label hangs on the "ioc" child: with the building at (5, 0, 3) and the child 4 above it,
    // the followed point is (5, 4, 3). IconEquip is the one mark field filled, and the equipment
    // label is expected.
    const auto building = engine::Prefab::FromText(R"({
      "name": "Equip", "position": [5, 0, 3],
      "components": [{"type": "CitySpecialIcon", "fields": {
         "ioc": {"ref": "Equip/ioc"}, "IconEquip": {"ref": "Equip/equipMark"}}}],
      "children": [{"name": "ioc", "position": [0, 4, 0]}, {"name": "equipMark"}]
    })",
                                                   "Equip");
    ASSERT_NE(building, nullptr) << log.Text();
    SceneObject& equip = engine::Instantiate(*building);
    game::CitySpecialIcon& special = *equip.GetComponent<game::CitySpecialIcon>();
    // The label is there as soon as the building is instantiated; its text and place are checked
    // after frames have run.
    game::EUISpecialIcon* label = special.specialicon();
    ASSERT_NE(label, nullptr) << log.Text();
    EXPECT_EQ(label->citysiteicon(), nullptr);  // no site icon: a click does nothing
    label->bg->GetComponent<engine::Button>()->Press();

    Step();
    Step();  // the canvas lays its tree out at the end of the first frame, after the label moved
    const SceneObject& ioc = equip.GetTransform().Find("ioc")->Owner();
    EXPECT_FALSE(ioc.ActiveSelf());
    EXPECT_FALSE(equip.GetTransform().Find("equipMark")->Owner().ActiveSelf());
    EXPECT_TRUE(label->Owner().ActiveSelf());
    EXPECT_EQ(label->Caption->GetText(),
              game::TextDatabase::GetInstance()->Item(game::CitySpecialIcon::kEquipLabel));
    // Worked out anew at each call, so the same check holds after the camera has moved.
    const auto onScreen = [&] { return ScreenPoint(camera, ioc.GetTransform()); };
    EXPECT_TRUE(label->GetTransform().Position() == onScreen());

    // The camera moves; the label follows.
    const engine::Vector3 before = label->GetTransform().Position();
    cameraObject.GetTransform().SetPosition(engine::Vector3(8.f, 30.f, -30.f));
    Step();
    // Shows that the camera move really shifts the point; otherwise the next check would also pass
    // for a label that stood still.
    EXPECT_FALSE(label->GetTransform().Position() == before);
    EXPECT_TRUE(label->GetTransform().Position() == onScreen());

    // Destroying the building takes its label.
    const engine::Ref<game::EUISpecialIcon> labelRef = label;
    // The label lives under the canvas, not under the building, so it does not go as a child
    // would: the building has to take it along.
    engine::Destroy(equip);
    Step();
    EXPECT_TRUE(labelRef.IsNull());
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

}  // namespace
