/*
 * Checks what Instantiate makes from prefabs and from live objects: names, poses, field values,
 * and above all where references point afterwards. A reference to something inside the source must
 * lead to its counterpart inside the new instance, while one to something outside must stay as it
 * was. The list behind Wakes() shows which doors woke, in what order and with which fields already
 * set, so tests clear it before the step they measure.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "DataTestSupport.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Instantiate.h"

using namespace engine;
using namespace datatest;

namespace {

using Instantiation = DataTest;

// Both helpers dereference without a check, so the door or the named child must exist.
TestDoor& DoorOf(const SceneObject& o) { return *o.GetComponent<TestDoor>(); }
SceneObject& Child(const SceneObject& o, const char* name) { return o.GetTransform().Find(name)->Owner(); }

TEST_F(Instantiation, EachPrefabInstanceGetsItsOwnReferences) {
    std::shared_ptr<Prefab> prefab = Resources::Load<Prefab>("Door");
    ASSERT_TRUE(prefab) << log.Text();
    SceneObject& a = Instantiate(*prefab);
    // The second instance gets a pose of its own, so the two can be told apart by position as well
    // as by address.
    SceneObject& b = Instantiate(*prefab, Vector3(10, 0, 0), Quaternion::Euler(0, 180, 0));
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();

    for (SceneObject* o : {&a, &b}) {
        SceneObject& hinge = Child(*o, "Hinge");
        EXPECT_EQ(o->Name(), "Door(Clone)");
        EXPECT_EQ(o->Tag(), "Player");
        EXPECT_EQ(o->Layer(), 4);
        EXPECT_EQ(DoorOf(*o).m_Speed, 2.5f);
        EXPECT_EQ(DoorOf(*o).m_State, TestDoorState::Open);
        // Comparing addresses proves that the reference leads to this instance's hinge and not to
        // the other instance's, which has the same name.
        EXPECT_EQ(DoorOf(*o).m_Target.Get(), &hinge);
        EXPECT_EQ(DoorOf(*o).m_Other.Get(), &DoorOf(hinge));
        EXPECT_EQ(DoorOf(*o).m_Pivot.Get(), &hinge.GetTransform());
        ASSERT_EQ(DoorOf(*o).m_Targets.size(), 3u);
        EXPECT_EQ(DoorOf(*o).m_Targets[0].Get(), o);
        // A null entry keeps its place in the list, which is why the size above is 3.
        EXPECT_TRUE(DoorOf(*o).m_Targets[1].IsNull());
        EXPECT_EQ(DoorOf(*o).m_Targets[2].Get(), &hinge);
        EXPECT_EQ(DoorOf(hinge).m_Target.Get(), o);
    }
    // With no pose given, the prefab's own (1, 2, 3) is used; for b the arguments replace it.
    EXPECT_EQ(a.GetTransform().Position(), Vector3(1, 2, 3));
    EXPECT_EQ(b.GetTransform().Position(), Vector3(10, 0, 0));
    EXPECT_TRUE(Quaternion::Approximately(b.GetTransform().Rotation(), Quaternion::Euler(0, 180, 0)));
    // Awake of each instance saw its own fields, root first.
    EXPECT_EQ(Wakes(), (std::vector<Wake>{{"Door(Clone)", 2.5f, "Hinge"},
                                          {"Door(Clone)/Hinge", 0.5f, "Door(Clone)"},
                                          {"Door(Clone)", 2.5f, "Hinge"},
                                          {"Door(Clone)/Hinge", 0.5f, "Door(Clone)"}}));
}

TEST_F(Instantiation, PrefabUnderAParentKeepsItsLocalPose) {
    std::shared_ptr<Prefab> prefab = Resources::Load<Prefab>("Door");
    ASSERT_TRUE(prefab);
    SceneObject& holder = SceneObject::Create("Holder");
    holder.GetTransform().SetPosition({100, 0, 0});
    SceneObject& door = Instantiate(*prefab, &holder.GetTransform());
    EXPECT_EQ(door.GetTransform().Parent(), &holder.GetTransform());
    EXPECT_EQ(door.GetTransform().LocalPosition(), Vector3(1, 2, 3));
    // The parent's 100 on x is added to the local 1, giving 101.
    EXPECT_EQ(door.GetTransform().Position(), Vector3(101, 2, 3));

    // An inactive parent: the instance exists but has not woken.
    holder.SetActive(false);
    // The door made above has already recorded its wake, so the list must be emptied before the
    // next one is watched.
    Wakes().clear();
    SceneObject& sleeping = Instantiate(*prefab, &holder.GetTransform());
    EXPECT_TRUE(Wakes().empty());
    // The instance's own flag is on; it sleeps only because its parent is inactive.
    EXPECT_TRUE(sleeping.ActiveSelf());
    holder.SetActive(true);
    EXPECT_EQ(Wakes().size(), 2u);  // the sleeping instance's door and hinge
}

TEST_F(Instantiation, CopyOfALiveObjectRemapsInnerReferencesAndKeepsOuterOnes) {
    SceneObject& outside = SceneObject::Create("Outside");
    TestDoor& outsideDoor = outside.AddComponent<TestDoor>();
    SceneObject& root = SceneObject::Create("Gate");
    SceneObject& leaf = SceneObject::Create("Leaf");
    leaf.GetTransform().SetParent(&root.GetTransform(), false);
    leaf.GetTransform().SetLocalPosition({0, 2, 0});
    leaf.SetLayer(5);
    // The leaf is switched off before it gets its door, so that door has no occasion to wake in
    // this test.
    leaf.SetActive(false);
    root.GetTransform().SetPosition({5, 0, 0});
    TestDoor& rootDoor = root.AddComponent<TestDoor>();
    TestKinds& kinds = root.AddComponent<TestKinds>();
    root.AddComponent<TestOpaque>();
    TestDoor& leafDoor = leaf.AddComponent<TestDoor>();
    rootDoor.m_Speed = 7.f;
    rootDoor.m_State = TestDoorState::Locked;
    rootDoor.m_Target = leaf;            // inside
    rootDoor.m_Other = outsideDoor;      // outside
    rootDoor.m_Pivot = &leaf.GetTransform();
    // One reference inside the copied tree, one outside and one null, so the list covers the three
    // cases that the single fields cover only in part.
    rootDoor.m_Targets = {Ref<SceneObject>(root), Ref<SceneObject>(outside), nullptr};
    leafDoor.m_Other = rootDoor;
    leafDoor.SetEnabled(false);
    kinds.m_Anim = {"Swing", 3.f, {1}, TestDoorState::Open};
    kinds.m_Text = Resources::Load<TextAsset>("Notes");

    // The wake list is compared as a whole at the end, so anything the originals recorded has to
    // go first.
    Wakes().clear();
    SceneObject& copy = Instantiate(root);
    EXPECT_EQ(copy.Name(), "Gate(Clone)");
    EXPECT_EQ(copy.GetTransform().Position(), Vector3(5, 0, 0));
    SceneObject& copyLeaf = Child(copy, "Leaf");
    EXPECT_FALSE(copyLeaf.ActiveSelf());
    EXPECT_EQ(copyLeaf.Layer(), 5);
    EXPECT_EQ(copyLeaf.GetTransform().LocalPosition(), Vector3(0, 2, 0));

    TestDoor& copyDoor = DoorOf(copy);
    EXPECT_NE(&copyDoor, &rootDoor);
    EXPECT_EQ(copyDoor.m_Speed, 7.f);
    EXPECT_EQ(copyDoor.m_State, TestDoorState::Locked);
    EXPECT_EQ(copyDoor.m_Target.Get(), &copyLeaf);
    EXPECT_EQ(copyDoor.m_Other.Get(), &outsideDoor);
    EXPECT_EQ(copyDoor.m_Pivot.Get(), &copyLeaf.GetTransform());
    ASSERT_EQ(copyDoor.m_Targets.size(), 3u);
    EXPECT_EQ(copyDoor.m_Targets[0].Get(), &copy);
    EXPECT_EQ(copyDoor.m_Targets[1].Get(), &outside);
    EXPECT_TRUE(copyDoor.m_Targets[2].IsNull());
    TestDoor& copyLeafDoor = *copyLeaf.GetComponent<TestDoor>();
    // The child refers back up to the root, so a copy that resolved references before all its
    // objects existed would fail here.
    EXPECT_EQ(copyLeafDoor.m_Other.Get(), &copyDoor);
    EXPECT_FALSE(copyLeafDoor.Enabled());
    TestKinds& copyKinds = *copy.GetComponent<TestKinds>();
    EXPECT_EQ(copyKinds.m_Anim, kinds.m_Anim);
    // The record above is compared by value; this compares pointers, so the copy must share the
    // same text asset.
    EXPECT_EQ(copyKinds.m_Text, kinds.m_Text);

    // The unregistered class is left out, with a warning naming it.
    EXPECT_EQ(copy.GetComponent<TestOpaque>(), nullptr);
    // The count of 1 also rules out a warning repeated for the same component.
    EXPECT_EQ(log.Count(LogLevel::Warning, "TestOpaque"), 1) << log.Text();
    // The copy woke with its fields set; its inactive leaf did not.
    EXPECT_EQ(Wakes(), (std::vector<Wake>{{"Gate(Clone)", 7.f, "Leaf"}}));
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(Instantiation, CopyUnderAParentAndWithAPose) {
    SceneObject& original = SceneObject::Create("Crate");
    original.GetTransform().SetLocalPosition({1, 0, 0});
    original.GetTransform().SetLocalScale({2, 2, 2});
    SceneObject& shelf = SceneObject::Create("Shelf");
    shelf.GetTransform().SetPosition({0, 10, 0});

    SceneObject& onShelf = Instantiate(original, &shelf.GetTransform());
    EXPECT_EQ(onShelf.GetTransform().Parent(), &shelf.GetTransform());
    // The local position (1, 0, 0) is kept under a shelf at (0, 10, 0), so the world position is
    // (1, 10, 0).
    EXPECT_EQ(onShelf.GetTransform().Position(), Vector3(1, 10, 0));
    EXPECT_EQ(onShelf.GetTransform().LocalScale(), Vector3(2, 2, 2));

    SceneObject& placed = Instantiate(original, Vector3(0, 0, 4), Quaternion::Euler(0, 90, 0), &shelf.GetTransform());
    // A pose passed together with a parent is in world space: the crate is at height 0 although
    // its shelf is at 10.
    EXPECT_TRUE(Vector3::Approximately(placed.GetTransform().Position(), Vector3(0, 0, 4), 1e-5f));
    EXPECT_TRUE(Quaternion::Approximately(placed.GetTransform().Rotation(), Quaternion::Euler(0, 90, 0)));
    EXPECT_EQ(&placed.GetScene(), &shelf.GetScene());
}

}  // namespace
