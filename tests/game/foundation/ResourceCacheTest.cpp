#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/data/DataPath.h"
#include "engine/data/EnumType.h"
#include "game/foundation/MultiResourceCache.h"
#include "game/foundation/PrefabCache.h"
#include "game/foundation/ResourceCache.h"
#include "support/EngineFixture.h"

namespace {

using engine::LogLevel;
using engine::SceneObject;
using game::ResourceCache;

// Counts the creation steps each pooled instance goes through.
class Probe : public engine::Component {
public:
    void Awake() override { ++m_awakes; }
    void OnEnable() override { ++m_enables; }
    void OnDisable() override { ++m_disables; }
    int m_Kind = 0;
    int m_awakes = 0;
    int m_enables = 0;
    int m_disables = 0;
};
const auto s_probe = engine::ComponentType<Probe>("PoolTest_Probe").Field("m_Kind", &Probe::m_Kind);

class PoolTest : public test::EngineTest {
protected:
    PoolTest() {
        m_previousRoot = engine::DataPath::Root();
        engine::DataPath::SetRoot(std::filesystem::path(KORVANTH_TEST_DATA_DIR) / "foundation");
        engine::Resources::Clear();
    }
    ~PoolTest() override {
        engine::Resources::Clear();
        if (!m_previousRoot.empty()) engine::DataPath::SetRoot(m_previousRoot);
    }

    static std::string NameOf(const SceneObject* object) { return object != nullptr ? object->Name() : "null"; }

    std::filesystem::path m_previousRoot;
};

TEST_F(PoolTest, GrowsInStepsAndNumbersInstancesOverItsLife) {
    ResourceCache pool("Pools/Crate", 4, 2);
    EXPECT_EQ(pool.GetFreeNum(), 4);
    EXPECT_EQ(pool.GetUsedNum(), 0);
    EXPECT_TRUE(pool.IsResizeable());
    ASSERT_NE(pool.GetResource(), nullptr);
    EXPECT_EQ(pool.GetResourceName(), "Pools/Crate");

    std::vector<SceneObject*> taken;
    for (int i = 0; i < 4; ++i) taken.push_back(pool.Get());
    for (int i = 0; i < 4; ++i) {
        ASSERT_NE(taken[i], nullptr);
        EXPECT_EQ(taken[i]->Name(), "Crate(Clone)" + std::to_string(i));
        EXPECT_FALSE(taken[i]->ActiveSelf());
    }
    EXPECT_EQ(pool.GetFreeNum(), 0);

    SceneObject* fifth = pool.Get();
    EXPECT_EQ(NameOf(fifth), "Crate(Clone)4");
    EXPECT_EQ(pool.GetUsedNum(), 5);
    EXPECT_EQ(pool.GetFreeNum(), 1);

    // Returned instances queue up behind the free ones.
    pool.Return(taken[1]);
    EXPECT_EQ(NameOf(pool.Get()), "Crate(Clone)5");
    EXPECT_EQ(pool.Get(), taken[1]);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0) << log.Text();
}

TEST_F(PoolTest, EmptyStartLoadsTheTemplateOnFirstNeed) {
    ResourceCache pool("Pools/Crate", 0, 3);
    EXPECT_EQ(pool.GetResource(), nullptr);
    EXPECT_EQ(pool.GetFreeNum(), 0);
    EXPECT_EQ(SceneObject::Find("Crate(Clone)0"), nullptr);

    EXPECT_EQ(NameOf(pool.Get()), "Crate(Clone)0");
    EXPECT_NE(pool.GetResource(), nullptr);
    EXPECT_EQ(pool.GetFreeNum(), 2);
    EXPECT_EQ(pool.GetUsedNum(), 1);
}

TEST_F(PoolTest, FixedPoolWarnsOncePerRequestWhenExhausted) {
    ResourceCache pool("Pools/Crate", 2, 0);
    EXPECT_FALSE(pool.IsResizeable());
    EXPECT_NE(pool.Get(), nullptr);
    EXPECT_NE(pool.Get(), nullptr);
    EXPECT_EQ(pool.Get(), nullptr);
    EXPECT_EQ(pool.Get(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning,
                        "ResourceCache::Get() ... Cache for 'Pools/Crate' is empty and set as non-resize-able!"),
              2);
    EXPECT_EQ(pool.GetUsedNum(), 2);
}

TEST_F(PoolTest, BadReturnsAreWarnedAndLeaveTheFreeListAlone) {
    ResourceCache pool("Pools/Crate", 1);
    SceneObject* crate = pool.Get();
    ASSERT_NE(crate, nullptr);
    crate->SetActive(true);  // the owner's business: the pool neither hides nor resets it

    pool.Return(crate);
    pool.Return(crate);
    pool.Return(nullptr);
    EXPECT_EQ(pool.GetFreeNum(), 1);
    EXPECT_TRUE(crate->ActiveSelf());
    EXPECT_EQ(log.Count(LogLevel::Warning,
                        "ResourceCache::Return() ... Given object 'Crate(Clone)0' is already in 'free' list!"),
              1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "ResourceCache::Return() ... Given object is 'null'!"), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2) << log.Text();
}

TEST_F(PoolTest, MissingTemplateMakesNothingAndIsRetried) {
    ResourceCache pool("Pools/Missing", 2);
    const char* warning = "ResourceCache::AllocateObjects() ... Resource 'Pools/Missing' not loaded!";
    EXPECT_EQ(log.Count(LogLevel::Warning, warning), 1);
    EXPECT_EQ(pool.GetFreeNum(), 0);
    EXPECT_EQ(pool.Get(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning, warning), 2);
    EXPECT_EQ(pool.GetUsedNum(), 0);

    ResourceCache none(std::shared_ptr<engine::Prefab>(), 1);
    EXPECT_EQ(none.Get(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning, "ResourceCache::AllocateObjects() ... Resource '' not loaded!"), 2);
}

TEST_F(PoolTest, PoolThatCouldNeverHoldAnObjectIsRefused) {
    EXPECT_ANY_THROW(ResourceCache("Pools/Crate", 0, 0));
    EXPECT_ANY_THROW(ResourceCache("Pools/Crate", 0, -1));
    EXPECT_ANY_THROW(ResourceCache("Pools/Crate", 0));
}

TEST_F(PoolTest, InstancesAreMadeAsThePrefabSaysThenDeactivated) {
    auto prefab = engine::Resources::Load<engine::Prefab>("Pools/Crate");
    ASSERT_NE(prefab, nullptr);
    ResourceCache pool(prefab, 1);
    EXPECT_EQ(pool.GetResourceName(), "Crate");
    SceneObject* crate = pool.Get();
    ASSERT_NE(crate, nullptr);
    Probe* probe = crate->GetComponent<Probe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->m_Kind, 7);
    EXPECT_EQ(probe->m_awakes, 1);
    EXPECT_EQ(probe->m_enables, 1);
    EXPECT_EQ(probe->m_disables, 1);
    EXPECT_EQ(crate->GetTransform().Parent(), nullptr);

    // Children keep their own flags: activating the root restores the prefab's state.
    ResourceCache plain("Pools/Plain", 1);
    SceneObject* object = plain.Get();
    ASSERT_NE(object, nullptr);
    object->SetActive(true);
    ASSERT_EQ(object->GetTransform().ChildCount(), 1);
    EXPECT_FALSE(object->GetTransform().GetChild(0)->Owner().ActiveSelf());
    EXPECT_TRUE(object->ActiveInHierarchy());
}

TEST_F(PoolTest, InstancesDestroyedWhileFreeAreSkipped) {
    ResourceCache pool("Pools/Crate", 2, 1);
    SceneObject* first = pool.Get();
    ASSERT_NE(first, nullptr);
    pool.Return(first);
    engine::DestroyImmediate(*first);
    EXPECT_EQ(NameOf(pool.Get()), "Crate(Clone)1");
    EXPECT_EQ(NameOf(pool.Get()), "Crate(Clone)2");
}

TEST_F(PoolTest, PrefabCacheOfAComponentIsGrownByItsOwner) {
    game::PrefabCache<Probe> cache;
    cache.m_Prefab = engine::Resources::Load<engine::Prefab>("Pools/Crate");
    cache.m_InitialCacheSize = 2;
    cache.Init();
    EXPECT_EQ(cache.GetFreeNum(), 2);

    Probe* a = cache.Get();
    Probe* b = cache.Get();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_FALSE(a->Owner().ActiveSelf());
    EXPECT_EQ(cache.Get(), nullptr);  // never grows by itself
    cache.CreateNewInstance();
    Probe* c = cache.Get();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Owner().Name(), "Crate(Clone)");

    cache.Return(a);
    cache.Return(a);
    cache.Return(nullptr);
    EXPECT_EQ(cache.GetFreeNum(), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "Object [Crate(Clone) (PoolTest_Probe)] is already in Free list"), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "You are trying return null object"), 1);

    cache.Clear();
    EXPECT_EQ(cache.m_Prefab, nullptr);
    EXPECT_EQ(cache.GetFreeNum(), 0);
    cache.CreateNewInstance();  // no prefab: nothing
    EXPECT_EQ(cache.GetFreeNum(), 0);
    EXPECT_NE(engine::Ref<Probe>(a), nullptr);  // instances are not destroyed
}

TEST_F(PoolTest, PrefabCacheRefusesAPrefabWithoutTheComponent) {
    game::PrefabCache<Probe> cache;
    cache.m_Prefab = engine::Resources::Load<engine::Prefab>("Pools/Plain");
    cache.CreateNewInstance();
    EXPECT_EQ(cache.GetFreeNum(), 0);
    EXPECT_EQ(log.Count(LogLevel::Error, "prefab 'Pools/Plain' has no component PoolTest_Probe"), 1) << log.Text();
    Step();
    EXPECT_EQ(SceneObject::Find("Plain(Clone)"), nullptr);

    game::PrefabCache<SceneObject> objects;
    objects.m_Prefab = engine::Resources::Load<engine::Prefab>("Pools/Plain");
    objects.m_InitialCacheSize = 1;
    objects.Init();
    SceneObject* object = objects.Get();
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->Name(), "Plain(Clone)");
    objects.Return(object);
    objects.Return(object);
    EXPECT_EQ(log.Count(LogLevel::Warning, "Object [Plain(Clone)] is already in Free list"), 1);
}

enum class E_Kind { Money, Ammo, Health };
enum class E_Slot { First, Second };
const engine::EnumType<E_Slot> s_slot("PoolTest_E_Slot", {{"First", E_Slot::First}, {"Second", E_Slot::Second}});

TEST_F(PoolTest, MultiResourceCacheRoutesByKey) {
    game::MultiResourceCache<E_Kind> caches;
    caches[E_Kind::Money] = std::make_unique<ResourceCache>("Pools/Crate", 1, 0);
    caches[E_Kind::Ammo];  // known, no cache

    SceneObject* money = caches.GetWeapon(E_Kind::Money);
    ASSERT_NE(money, nullptr);
    EXPECT_EQ(caches.GetWeapon(E_Kind::Ammo), nullptr);
    EXPECT_EQ(caches.GetWeapon(E_Kind::Health), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Info, "MultiResourceCache: We don't have resource for this type 1"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "MultiResourceCache: unknown type 2"), 1);

    caches.Return(E_Kind::Money, nullptr);
    caches.Return(E_Kind::Health, money);
    caches.Return(E_Kind::Ammo, money);
    EXPECT_EQ(log.Count(LogLevel::Error, "MultiResourceCache: sombody is trying return null object to cache"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "MultiResourceCache: unknown type 2"), 2);
    EXPECT_EQ(log.Count(LogLevel::Error, "MultiResourceCache: We don't have cache for this type. This object was "
                                         "not created by this factory"),
              1);
    caches.Return(E_Kind::Money, money);
    EXPECT_EQ(caches[E_Kind::Money]->GetFreeNum(), 1);

    // Keys of an enum registered for data are named in messages.
    game::MultiResourceCache<E_Slot> named;
    EXPECT_EQ(named.GetWeapon(E_Slot::Second), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "MultiResourceCache: unknown type Second"), 1);
}

}  // namespace
