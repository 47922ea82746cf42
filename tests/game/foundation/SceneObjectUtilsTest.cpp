#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/foundation/AnimationExtension.h"
#include "game/foundation/ComponentExtension.h"
#include "game/foundation/SceneObjectExtension.h"
#include "game/foundation/SceneObjectUtils.h"
#include "game/foundation/TransformExtension.h"
#include "support/EngineFixture.h"

namespace {

using engine::SceneObject;
using game::SceneObjectUtils;

class IOwner {
public:
    virtual ~IOwner() = default;
    virtual int Id() const = 0;
};

class Marker : public engine::Component {};
class Owner : public engine::Component, public IOwner {
public:
    explicit Owner(int id = 0) : m_id(id) {}
    int Id() const override { return m_id; }
    int m_id;
};

const auto s_marker = engine::ComponentType<Marker>("SceneObjectUtilsTest_Marker");
const auto s_owner = engine::ComponentType<Owner>("SceneObjectUtilsTest_Owner");

class SceneObjectUtilsTest : public test::EngineTest {
protected:
    SceneObject& Child(SceneObject& parent, const std::string& name) {
        SceneObject& child = SceneObject::Create(name);
        child.GetTransform().SetParent(&parent.GetTransform());
        return child;
    }
};

TEST_F(SceneObjectUtilsTest, FindChildByNameSearchesDepthFirstBelowTheObject) {
    // root ── first ── deep ── target(1)
    //      └─ target(2)
    SceneObject& root = SceneObject::Create("target");
    SceneObject& first = Child(root, "first");
    SceneObject& deep = Child(first, "deep");
    SceneObject& deepTarget = Child(deep, "target");
    SceneObject& directTarget = Child(root, "target");
    deep.SetActive(false);  // inactive objects are searched too

    EXPECT_EQ(SceneObjectUtils::FindChildByName(&root.GetTransform(), "target"), &deepTarget.GetTransform());
    EXPECT_EQ(game::TransformExtension::FindChildByName(first.GetTransform(), "target"), &deepTarget.GetTransform());
    EXPECT_EQ(SceneObjectUtils::FindChildByName(&directTarget.GetTransform(), "target"), nullptr);
    EXPECT_EQ(SceneObjectUtils::FindChildByName(&root.GetTransform(), "missing"), nullptr);
    EXPECT_EQ(SceneObjectUtils::FindChildByName(nullptr, "target"), nullptr);

    Marker& marker = deepTarget.AddComponent<Marker>();
    EXPECT_EQ(game::TransformExtension::GetChildComponent<Marker>(root.GetTransform(), "target"), &marker);
    EXPECT_EQ(game::TransformExtension::GetChildComponent<Owner>(root.GetTransform(), "target"), nullptr);
    EXPECT_EQ(game::TransformExtension::GetChildComponent<Marker>(root.GetTransform(), "missing"), nullptr);
}

TEST_F(SceneObjectUtilsTest, FirstComponentUpwardPrefersTheObjectItself) {
    SceneObject& root = SceneObject::Create("root");
    SceneObject& middle = Child(root, "middle");
    SceneObject& leaf = Child(middle, "leaf");
    Owner& rootOwner = root.AddComponent<Owner>(1);
    Owner& middleOwner = middle.AddComponent<Owner>(2);
    middle.SetActive(false);

    EXPECT_EQ(SceneObjectUtils::GetFirstComponentUpward<Owner>(&leaf), &middleOwner);
    EXPECT_EQ(game::SceneObjectExtension::GetFirstComponentUpward<Owner>(root), &rootOwner);
    EXPECT_EQ(game::GameObjectExtension::GetFirstComponentUpwardWithInterface<IOwner>(leaf)->Id(), 2);
    EXPECT_EQ(game::GameObjectUtils::GetFirstComponentUpward<Marker>(&leaf), nullptr);
    EXPECT_EQ(SceneObjectUtils::GetFirstComponentUpward<Owner>(nullptr), nullptr);

    EXPECT_EQ(SceneObjectUtils::GetComponentWithInterface<IOwner>(&root)->Id(), 1);
    EXPECT_EQ(SceneObjectUtils::GetComponentWithInterface<IOwner>(&leaf), nullptr);
}

TEST_F(SceneObjectUtilsTest, ComponentsInChildrenWithInterface) {
    SceneObject& root = SceneObject::Create("root");
    SceneObject& active = Child(root, "active");
    SceneObject& hidden = Child(root, "hidden");
    root.AddComponent<Marker>();
    EXPECT_TRUE(SceneObjectUtils::GetComponentsInChildrenWithInterface<IOwner>(&root).empty());
    EXPECT_TRUE(SceneObjectUtils::GetComponentsInChildrenWithInterface<IOwner>(nullptr).empty());

    active.AddComponent<Owner>(1);
    hidden.AddComponent<Owner>(2);
    hidden.SetActive(false);
    auto ids = [](const std::vector<IOwner*>& found) {
        std::vector<int> out;
        for (IOwner* o : found) out.push_back(o->Id());
        return out;
    };
    EXPECT_EQ(ids(SceneObjectUtils::GetComponentsInChildrenWithInterface<IOwner>(&root)), std::vector<int>{1});
    EXPECT_EQ(ids(game::SceneObjectExtension::GetComponentsInChildrenWithInterface<IOwner>(root, true)),
              (std::vector<int>{1, 2}));
}

TEST_F(SceneObjectUtilsTest, FullNames) {
    SceneObject& root = SceneObject::Create("Level");
    SceneObject& door = Child(root, "Door");
    Marker& marker = door.AddComponent<Marker>();
    EXPECT_EQ(SceneObjectUtils::GetFullName(&door), "Level/Door");
    EXPECT_EQ(SceneObjectUtils::GetFullName(nullptr), "");
    EXPECT_EQ(game::ComponentExtension::GetFullName(&marker), "Level/Door, SceneObjectUtilsTest_Marker");
    EXPECT_EQ(game::ComponentExtension::GetFullName(nullptr), ", Invalid Component");
}

TEST_F(SceneObjectUtilsTest, AnimationContainsTheClipsOfItsStates) {
    SceneObject& object = SceneObject::Create("Weapon");
    engine::Animation& animation = object.AddComponent<engine::Animation>();
    auto fire = engine::AnimationClip::Create("Fire", 0.5f);
    auto reload = engine::AnimationClip::Create("Reload", 1.f);
    animation.AddClip(fire);
    EXPECT_TRUE(game::AnimationExtension::Contains(animation, fire.get()));
    EXPECT_FALSE(game::AnimationExtension::Contains(animation, reload.get()));
    EXPECT_FALSE(game::AnimationExtension::Contains(animation, nullptr));
    animation.AddClip(reload, "Reload Fast");
    EXPECT_TRUE(game::AnimationExtension::Contains(animation, reload.get()));
}

}  // namespace
