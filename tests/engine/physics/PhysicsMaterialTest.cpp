// Physics materials: named, shared resources that colliders hold and that game code tells apart by
// identity; none means the default response.
#include <gtest/gtest.h>

#include <memory>

#include "PhysicsTestSupport.h"
#include "engine/data/DataPath.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Prefab.h"
#include "engine/data/Resources.h"
#include "engine/physics/PhysicsMaterial.h"

using namespace engine;

namespace {

// Points the data root at the physics test files and empties the resource cache before and after
// each test, so a material loaded by one test is not handed to another, and later tests find their
// files under the normal root.
class PhysicsMaterials : public test::PhysicsTest {
protected:
    PhysicsMaterials() {
        DataPath::SetRoot(std::string(KORVANTH_TEST_DATA_DIR) + "/physics");
        Resources::Clear();
    }
    // Runs before the base destructor, so the cache is emptied and the root put back while the
    // runtime and its scenes still exist.
    ~PhysicsMaterials() override {
        Resources::Clear();
        DataPath::SetRoot(KORVANTH_DATA_DIR);
    }
};

TEST_F(PhysicsMaterials, LoadByNameAsOneSharedObjectPerFileAndDifferByIdentity) {
    auto rubber = Resources::Load<PhysicsMaterial>("PhysicMaterials/Rubber");
    auto again = Resources::Load<PhysicsMaterial>("PhysicMaterials/Rubber");
    auto bouncy = Resources::Load<PhysicsMaterial>("PhysicMaterials/Bouncy");
    ASSERT_NE(rubber, nullptr) << log.Text();
    ASSERT_NE(bouncy, nullptr) << log.Text();
    // Handles are compared here, not numbers: loading a path twice has to give the very same
    // object.
    EXPECT_EQ(rubber, again);
    EXPECT_NE(rubber, bouncy);  // the same numbers, another surface
    EXPECT_EQ(rubber->Surface(), bouncy->Surface());
    EXPECT_EQ(rubber->Name(), "Rubber");
    EXPECT_FLOAT_EQ(rubber->Friction(), 0.2f);
    EXPECT_FLOAT_EQ(rubber->Bounciness(), 0.9f);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();

    // A null material is valid input and gives a default-constructed surface.
    EXPECT_EQ(PhysicsMaterial::SurfaceOf(nullptr), PhysicsSurface{});
}

TEST_F(PhysicsMaterials, DamagedDescriptionsAreReportedAndFallBack) {
    auto damaged = Resources::Load<PhysicsMaterial>("PhysicMaterials/Damaged");
    ASSERT_NE(damaged, nullptr);
    EXPECT_EQ(damaged->Surface(), PhysicsSurface{});
    // One error for each bad field: a negative friction and a text where bounciness needs a
    // number. The load still gives a material, with defaults for both.
    EXPECT_EQ(log.ErrorCount(), 2) << log.Text();
    EXPECT_TRUE(log.Contains("\"friction\" is -1")) << log.Text();
    EXPECT_TRUE(log.Contains("\"bounciness\" is \"high\"")) << log.Text();

    // Emptied so that the next check can only match a message from the second load.
    log.Clear();
    EXPECT_EQ(Resources::Load<PhysicsMaterial>("PhysicMaterials/NotAnObject"), nullptr);
    EXPECT_TRUE(log.Contains("is not a JSON object")) << log.Text();
}

TEST_F(PhysicsMaterials, CollidersTakeTheirMaterialFromDataOrHaveNone) {
    auto prefab = Prefab::FromText(R"({"name": "Room", "children": [
        {"name": "Ball", "components": [{"type": "SphereCollider",
            "fields": {"m_Material": {"resource": "PhysicMaterials/Rubber"}}}]},
        {"name": "Wall", "components": [{"type": "BoxCollider", "fields": {"m_Material": null}}]}]})",
                                   "Test");
    ASSERT_NE(prefab, nullptr) << log.Text();
    SceneObject& root = Instantiate(*prefab);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
    auto* ball = root.GetTransform().Find("Ball")->Owner().GetComponent<SphereCollider>();
    auto* wall = root.GetTransform().Find("Wall")->Owner().GetComponent<BoxCollider>();
    ASSERT_TRUE(ball && wall);
    // The cached object comes back from this load, so equality shows that the prefab's reference
    // led to the shared material and not to a copy.
    EXPECT_EQ(ball->SharedMaterial(), Resources::Load<PhysicsMaterial>("PhysicMaterials/Rubber"));
    EXPECT_FLOAT_EQ(ball->Shape().surface.bounciness, 0.9f);
    EXPECT_EQ(wall->SharedMaterial(), nullptr);
    EXPECT_EQ(wall->Shape().surface, PhysicsSurface{});
}

// The world uses the material's numbers: a ball of a bouncy material comes back up off the floor,
// one without a material stays down.
TEST_F(PhysicsMaterials, TheWorldBouncesByTheMaterial) {
    // The floor gets the material too, since a contact takes the mean of both sides: 1 and 1 for
    // this ball, 1 and the default for the plain one.
    auto bouncy = PhysicsMaterial::Create("Bouncy", {0.5f, 1.f});
    Ground().SetSharedMaterial(bouncy);
    SphereCollider& plain = Sphere("Plain", {-5, 2, 0}, 0.5f);
    SphereCollider& ball = Sphere("Ball", {5, 2, 0}, 0.5f);
    ball.SetSharedMaterial(bouncy);
    plain.Owner().AddComponent<Rigidbody>();
    auto& body = ball.Owner().AddComponent<Rigidbody>();
    float highestAfterBounce = 0.f;
    bool landed = false;
    for (int step = 0; step < 100; ++step) {
        PhysicsSteps(1);
        const float y = ball.GetTransform().Position().y;
        if (y < 0.6f) landed = true;
        // A height counts only once the ball has been down and is moving up, so the 2 m it starts
        // from cannot pass for a bounce.
        if (landed && body.Velocity().y > 0.f) highestAfterBounce = std::max(highestAfterBounce, y);
    }
    EXPECT_TRUE(landed);
    EXPECT_GT(highestAfterBounce, 1.f);  // a mean bounciness of 1 keeps most of the height
    EXPECT_LT(plain.GetTransform().Position().y, 0.6f);
}

}  // namespace
