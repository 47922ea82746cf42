/*
 * Checks how Resources finds text assets and prefabs by path, shares them from a cache and lets
 * them go. Ownership is the main thread: the cache, the test's own pointers and the fields inside
 * a loaded prefab can each keep a resource alive, and unloading may drop only what the cache alone
 * still holds. The rest covers refusals, where a bad path, a wrong class, a damaged prefab or a
 * link leading outside the data root must give a null pointer and a logged error.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "DataTestSupport.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Instantiate.h"

using namespace engine;
using namespace datatest;
namespace fs = std::filesystem;

namespace {

using ResourceLoading = DataTest;

TEST_F(ResourceLoading, TextAssetsAndPrefabsLoadOnceAndStayCached) {
    std::shared_ptr<TextAsset> notes = Resources::Load<TextAsset>("Notes");
    ASSERT_TRUE(notes) << log.Text();
    EXPECT_EQ(notes->Text(), "first line\nsecond line\n");
    EXPECT_EQ(notes->Path(), "Notes");
    // Comparing shared pointers compares addresses, so this proves that the second load returned
    // the same object. Asking for the base class must find that object too.
    EXPECT_EQ(Resources::Load<TextAsset>("Notes"), notes);
    EXPECT_EQ(Resources::Load<Resource>("Notes"), notes);
    std::shared_ptr<TextAsset> blob = Resources::Load<TextAsset>("Blob");
    ASSERT_TRUE(blob);
    // The control bytes after "BIN" must come through unchanged.
    EXPECT_EQ(blob->Text(), std::string("BIN\x01\x02"));

    // A prefab holds the resources its fields name.
    std::shared_ptr<Prefab> holder = Resources::Load<Prefab>("Holder");
    ASSERT_TRUE(holder) << log.Text();
    EXPECT_EQ(holder->Name(), "Holder");
    SceneObject& instance = Instantiate(*holder);
    // The field must point at the cached asset itself, not at a second copy with equal text.
    EXPECT_EQ(instance.GetComponent<TestKinds>()->m_Text, notes);
    EXPECT_EQ(instance.GetComponent<TestKinds>()->m_Prefab, Resources::Load<Prefab>("Door"));
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(ResourceLoading, UnloadUnusedAssetsDropsWhatNobodyHolds) {
    std::shared_ptr<TextAsset> kept = Resources::Load<TextAsset>("Notes");
    // A weak pointer watches the prefab without holding it. The shared pointer returned by Load()
    // is gone at the end of the statement.
    std::weak_ptr<Prefab> door = Resources::Load<Prefab>("Door");
    std::weak_ptr<Prefab> holder = Resources::Load<Prefab>("Holder");  // holds Door and Notes
    ASSERT_FALSE(door.expired());
    // Notes, Door and Holder. Loading Holder adds nothing for the two it refers to, because both
    // are already cached.
    EXPECT_EQ(Resources::LoadedResources().size(), 3u);
    ASSERT_EQ(Resources::LoadedResources<TextAsset>().size(), 1u);
    EXPECT_EQ(Resources::LoadedResources<TextAsset>()[0], kept);
    EXPECT_EQ(Resources::LoadedResources<Prefab>().size(), 2u);
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 2);  // Holder, then Door once Holder let go
    EXPECT_TRUE(Resources::LoadedResources<Prefab>().empty());
    EXPECT_TRUE(door.expired());
    EXPECT_TRUE(holder.expired());
    // Holder is gone, but the test's own pointer still held Notes, so it stayed in the cache.
    EXPECT_EQ(Resources::Load<TextAsset>("Notes"), kept);
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 0);
    Resources::Clear();
    EXPECT_NE(Resources::Load<TextAsset>("Notes"), kept) << "Clear() forgets even held resources";
}

TEST_F(ResourceLoading, BadNamesAndMissingFilesAreErrorsNeverCrashes) {
    // The log is cleared for each path, so every one of them must produce exactly one error of its
    // own.
    for (const char* path : {"", "/etc/passwd", "../ProjectSettings", "Smoke/../../x", "a//b", "./Notes", "a\\b",
                             "Notes/"}) {
        log.Clear();
        EXPECT_EQ(Resources::Load<Resource>(path), nullptr) << path;
        EXPECT_EQ(log.ErrorCount(), 1) << path << "\n" << log.Text();
    }
    log.Clear();
    EXPECT_EQ(Resources::Load<TextAsset>("Nope"), nullptr);
    EXPECT_TRUE(log.Contains("no resource 'Nope' (looked for")) << log.Text();
    log.Clear();
    // Notes exists, but as a text asset. The request must fail with a message and not hand out a
    // pointer of the wrong class.
    EXPECT_EQ(Resources::Load<Prefab>("Notes"), nullptr);
    EXPECT_TRUE(log.Contains("'Notes' is not of the class asked for")) << log.Text();
    log.Clear();
    EXPECT_EQ(Resources::Load<Prefab>("BadPrefab"), nullptr);
    EXPECT_TRUE(log.Contains("Resources/BadPrefab.json: object 'BadPrefab/Part' component 'TestDoor' field 'm_Speed'"))
        << log.Text();
    log.Clear();
    // Loading this prefab leads back to itself, so the load has to notice that and stop, or it
    // would never end.
    EXPECT_EQ(Resources::Load<Prefab>("Cycle"), nullptr);
    EXPECT_TRUE(log.Contains("needs itself while it loads")) << log.Text();
}

TEST_F(ResourceLoading, ALinkOutOfTheDataFolderIsRefused) {
    // The process id keeps test runs going on at the same time out of each other's folders;
    // remove_all() clears leftovers from a run that had the same id.
    const fs::path base = fs::temp_directory_path() / ("korvanth-resources-" + std::to_string(::getpid()));
    fs::remove_all(base);
    fs::create_directories(base / "root" / "Resources");
    std::ofstream(base / "secret.txt") << "secret";
    // "Leak" is a well-formed name, unlike the paths refused above, so the refusal has to come
    // from where the link leads.
    fs::create_symlink(base / "secret.txt", base / "root" / "Resources" / "Leak.txt");
    DataPath::SetRoot(base / "root");
    EXPECT_EQ(Resources::Load<TextAsset>("Leak"), nullptr);
    EXPECT_GE(log.ErrorCount(), 1);
    // Put back before the folder is deleted, so the root does not point at a directory that is
    // gone.
    DataPath::SetRoot(FixtureRoot());
    fs::remove_all(base);
}

}  // namespace
