// The city controller: its start-up frames, the back key, taps on sites, the cameras, the most
// important offer, and the round trip between the city and a mission.

#include <gtest/gtest.h>

#include "CityFixture.h"
#include "game/city/CityInput.h"
#include "game/city/CityManager.h"

namespace {

using game::CityManager;

class CityControllerTest : public test::CityTest {
protected:
    CityControllerTest() {
        MakeGame(1, 0);
        engine::SceneObject& city = engine::SceneObject::Create("City");
        city.AddComponent<game::CityInput>();
        manager = &city.AddComponent<CityManager>();
    }

    CityManager* manager = nullptr;
};

TEST_F(CityControllerTest, ATapWithoutASiteIconIsIgnored) {
    Step();
    engine::SceneObject& wall = engine::SceneObject::Create("Wall");
    engine::Collider& collider = wall.AddComponent<engine::BoxCollider>();
    manager->TouchEvent(nullptr);
    manager->TouchEvent(&collider);
    manager->OnClickIcon(nullptr);
    EXPECT_FALSE(manager->Input()->m_Disabled);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

}  // namespace
