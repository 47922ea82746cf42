// The offers' screen icons drawn by the OpenGL renderer over the map: each stands at its site's
// screen point with the mark of its kind, the bonus mark only on the offer with a special reward,
// and they follow their sites when the camera moves. Skipped without a display; CTest's
// city_sites_screenshot runs it under Xvfb and keeps the pictures (city-sites-*.png) in the folder
// KORVANTH_CITY_SITES_SCREENSHOTS names.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "CitySiteFixture.h"
#include "engine/render/Camera.h"
#include "game/city/SpecialReward.h"
#include "support/ScreenshotSupport.h"

namespace {

using engine::Color32;
using engine::Vector3;
using game::E_MissionType;

constexpr char kPictures[] = "KORVANTH_CITY_SITES_SCREENSHOTS";

class CitySiteScreenshotTest : public test::ScreenshotTest<test::CitySiteTest, kPictures> {
protected:
    static bool Near(Color32 c, const float (&want)[4]) {
        constexpr int kTolerance = 24;  // of 255
        const auto channel = [](float f) { return static_cast<int>(std::lround(f * 255.f)); };
        return std::abs(c.r - channel(want[0])) <= kTolerance &&
               std::abs(c.g - channel(want[1])) <= kTolerance &&
               std::abs(c.b - channel(want[2])) <= kTolerance;
    }
    // The pixel `dx`, `dy` from a screen point, in a picture of kWidth x kHeight, bottom row first.
    static Color32 At(const std::vector<Color32>& pixels, const Vector3& point, float dx, float dy) {
        const int x = static_cast<int>(point.x + dx);
        const int y = static_cast<int>(point.y + dy);
        if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return Color32{};
        return pixels[static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)];
    }

    // One offer of `mission` on the slot of `uid`.
    game::CitySiteIcon& PlaceOn(int uid, Mission mission, Difficulty difficulty) {
        tables.missions->m_Data = {std::move(mission)};
        auto data = missions.GenerateMission(1, tables.missions->m_Data[0].storyBound == StoryBound::Story,
                                             difficulty);
        EXPECT_NE(data, nullptr) << log.Text();
        EXPECT_TRUE(sites.SpawnMission(std::make_unique<game::CityMissionInfo>(std::move(data)), 1, 0, uid));
        return *sites.SpawnedIcons().back().Get();
    }

    // What each icon shows at its site's screen point.
    void ExpectIcons(const std::vector<Color32>& pixels, const engine::Camera& camera) {
        for (const auto& [icon, story, bonus] : shown) {
            SCOPED_TRACE(story ? "the story offer" : "the generated offer");
            const Vector3 at = ScreenPoint(camera, icon->GetTransform());
            EXPECT_TRUE(Near(At(pixels, at, 70.f, -14.f), kPlate)) << "the plate at " << at.x << ", " << at.y;
            EXPECT_TRUE(Near(At(pixels, at, -56.f, 0.f), story ? kStoryMark : kMissionMark)) << "its mark";
            EXPECT_EQ(Near(At(pixels, at, 70.f, 14.f), kBonusMark), bonus) << "the bonus mark";
        }
    }

    struct Shown {
        game::CitySiteIcon* icon;
        bool story;
        bool bonus;
    };
    std::vector<Shown> shown;
};

TEST_F(CitySiteScreenshotTest, ScreenIconsStandOverTheirSitesWithTheirMarksAndFollowTheCamera) {
    MakeUiRoot();
    engine::Camera& camera = MakeCamera();
    camera.SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera.SetBackgroundColor({0.1f, 0.35f, 0.1f, 1.f});
    camera.GetTransform().SetPosition(Vector3(20.f, 30.f, -25.f));
    camera.GetTransform().LookAt(Vector3(20.f, 0.f, 5.f));
    AddSlots(3);
    InitSites(ScreenIconTemplates());
    Mission story = MakeMission(1, 1, E_MissionType::KillZombies, StoryBound::Story, {"alley"});
    story.specialBonus = game::SpecialReward::Type::Bunker;
    shown.push_back({&PlaceOn(1, story, Difficulty::Normal), true, true});
    shown.push_back(
        {&PlaceOn(3, MakeMission(2, 1, E_MissionType::TimeDefense, StoryBound::None), Difficulty::Hard),
         false, false});

    StepFrames(3);
    ExpectIcons(Shoot("city-sites.png"), camera);

    camera.GetTransform().SetPosition(Vector3(14.f, 26.f, -22.f));
    camera.GetTransform().LookAt(Vector3(16.f, 0.f, 5.f));
    StepFrames(2);
    ExpectIcons(Shoot("city-sites-moved.png"), camera);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

}  // namespace
