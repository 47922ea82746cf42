// The cloud side of the city against the local service: the remembered account logs in when the
// city loads, each save puts the record in the cloud, a backup and a restore give back the same
// record and city document and reload the city, and a restore that cannot be stored leaves both
// saves as they were, byte for byte.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "CloudFlowFixture.h"
#include "game/city/CityManager.h"
#include "game/core/DataFileJSON.h"
#include "game/core/GameSaveLoadUtl.h"
#include "game/online/CloudActions.h"
#include "game/playerdata/PlayerPersistantInfo.h"

using namespace game;
using cloudserver::CloudFault;

namespace {

// In-memory preferences whose flushes fail from a chosen one on (a full disk).
class FlakyStore final : public engine::PreferencesStore {
public:
    bool HasKey(const std::string& key) const override { return m_memory.HasKey(key); }
    int GetInt(const std::string& key, int d) const override { return m_memory.GetInt(key, d); }
    float GetFloat(const std::string& key, float d) const override { return m_memory.GetFloat(key, d); }
    std::string GetString(const std::string& key, const std::string& d) const override {
        return m_memory.GetString(key, d);
    }
    // Writes reach the memory store at once, whatever a later Flush returns. After a failed flush
    // the new value is still readable, so a restore that fails has to write the old one back.
    void SetInt(const std::string& key, int v) override { m_memory.SetInt(key, v); }
    void SetFloat(const std::string& key, float v) override { m_memory.SetFloat(key, v); }
    void SetString(const std::string& key, const std::string& v) override { m_memory.SetString(key, v); }
    void DeleteKey(const std::string& key) override { m_memory.DeleteKey(key); }
    void DeleteAll() override { m_memory.DeleteAll(); }
    bool Flush() override { return m_failAfter < 0 || m_failAfter-- > 0; }

    // The next `flushes` flushes succeed, the one after fails, and so do the rest until reset.
    void FailAfter(int flushes) { m_failAfter = flushes; }

private:
    engine::MemoryPreferences m_memory;
    // Negative means that no flush fails, which is the state at the start.
    int m_failAfter = -1;
};

class CloudBackupTest : public cloudtest::CloudFlowTest {
protected:
    static std::string Stored(std::string_view key) {
        // The default text tells a missing key from one that holds an empty string.
        return engine::Preferences::GetString(std::string(key), "<none>");
    }
    // Reads the saved document through the game's loader and writes it out again, so it compares
    // content. The test of failed restores uses Stored instead, which returns the raw text.
    static std::string StoredCity() { return GameSaveLoadUtl::OpenReadGameData()->ToString(); }
    static PlayerPersistantInfo& Record() { return Game::Instance()->PlayerPersistentInfo(); }
    // Asks the service itself through the manager's queue, so a test compares what was really
    // uploaded. A user must be logged in, since the user ID is dereferenced unchecked.
    std::string ServerValue(const std::string& key) {
        auto read = std::make_shared<GetUserProductData>(*CloudUser::instance()->authenticatedUserID(), key,
                                                         BaseCloudAction::NoTimeOut);
        GameCloudManager::AddAction(read);
        // EXPECT and not ASSERT, as gtest's fatal assertions work only in functions that return
        // void.
        EXPECT_EQ(Finish(read), Status::Success) << read->failInfo();
        return read->result().value_or("");
    }
};

TEST_F(CloudBackupTest, ARememberedAccountLogsInWhenTheCityLoadsAndEachSavePutsTheRecordInTheCloud) {
    Register("annabel");
    ASSERT_EQ(LogIn("annabel", "pass word 1", true), Auth::Ok);
    Restart();  // the next start
    ASSERT_TRUE(LoadStartedCity());
    // No LogIn is called after the restart, so the login can only come from loading the city. It
    // takes some frames, hence the wait.
    ASSERT_TRUE(RunUntil([] { return CloudUser::instance()->isUserAuthenticated(); }))
        << "logged in by itself";

    Record().PlayerData.Params.Money = 4321;
    ASSERT_TRUE(CityManager::Instance()->Save());
    // The test calls no upload itself; the save sets it off, and it has to finish before the
    // service is asked for the value.
    Settle();
    EXPECT_EQ(ServerValue("_PlayerData"), Record().GetPlayerDataAsJsonStr());
}

TEST_F(CloudBackupTest, ABackupThenARestoreGiveBackTheSameRecordAndCityDocumentAndTheCityReloads) {
    ASSERT_TRUE(LoadStartedCity());
    Register("annabel");
    ASSERT_EQ(LogIn("annabel"), Auth::Ok);
    Record().PlayerData.Params.Money = 1000;
    ASSERT_TRUE(CityManager::Instance()->Save());
    // Taken before the backup, as the reference for both the uploaded document and the restored
    // one.
    const std::string city = StoredCity();
    const std::string record = Record().GetPlayerDataAsJsonStr();
    Settle();

    auto backup = GameCloudManager::BackupProgressToCloud();
    ASSERT_EQ(Finish(backup), Status::Success) << backup->failInfo();
    ASSERT_TRUE(GameCloudManager::CanRestoreProgressFromCloud()) << "the upload is the cloud copy";
    // Passing false lets the manager skip a recent copy, and it then returns null instead of an
    // action. The calls with true below fetch regardless.
    EXPECT_EQ(GameCloudManager::RetrieveProgressFromCloud(false), nullptr)
        << "the backup stamped the download time";
    // The ordered type keeps the keys as they were sent. The plain nlohmann type sorts them, and
    // "GameProgress" would then come first whatever the upload looked like.
    const nlohmann::ordered_json progress = nlohmann::ordered_json::parse(ServerValue("_Progress"));
    ASSERT_TRUE(progress.is_object());
    EXPECT_EQ(progress.begin().key(), "PlayerData");
    EXPECT_EQ(Record().PlayerData.AccountName, "annabel") << "the backup names the account";
    // Compared with the record as it stands after the backup, because the backup has written the
    // account name into it. Both parts are stored as strings inside the JSON, not as nested
    // objects, so the texts must match exactly.
    EXPECT_EQ(progress["PlayerData"], Record().GetPlayerDataAsJsonStr());
    EXPECT_EQ(progress["GameProgress"], city);

    // Played on; then the backup is fetched again and restored.
    Record().PlayerData.Params.Money = 99999;
    // Now memory and both local saves differ from the backup, so the 1000 found after the restore
    // can only come from the cloud.
    ASSERT_TRUE(CityManager::Instance()->Save());
    ASSERT_EQ(Finish(GameCloudManager::RetrieveProgressFromCloud(true)), Status::Success);
    // A result other than NONE is set first, so that the check after the restore shows it was
    // reset.
    Game::Instance()->MissionResultData.Result = MissionResult::Type::FAIL;
    // Forgets the earlier loads, so the wait at the end sees only a load that the restore caused.
    loads.clear();
    ASSERT_TRUE(GameCloudManager::RestoreProgressFromCloud());
    EXPECT_EQ(Record().PlayerData.Params.Money, 1000);
    EXPECT_EQ(StoredCity(), city);
    // A new record read from the store shows that the restore was saved, not merely applied in
    // memory.
    PlayerPersistantInfo stored;
    stored.Load(*GameSaveLoadUtl::OpenReadPlayerData());
    EXPECT_EQ(stored.PlayerData.Params.Money, 1000);
    EXPECT_EQ(Game::Instance()->MissionResultData.Result, MissionResult::Type::NONE);
    Record().PlayerData.Params.Money = 5;
    EXPECT_EQ(GameCloudManager::cloudPPI()->PlayerData.Params.Money, 1000)
        << "a copy, not the cloud copy's own record";
    ASSERT_TRUE(RunUntil([&] { return !loads.empty() && loads.back().name == "City"; }));
    EXPECT_TRUE(GameCloudManager::CanRestoreProgressFromCloud()) << "the copy stays";
}

TEST_F(CloudBackupTest, AFailedRestoreLeavesBothSavesUnchangedByteForByte) {
    auto owned = std::make_unique<FlakyStore>();
    // The reference is taken before the move, so the test can still steer the store once
    // Preferences owns it. It is installed before the game is made, so the game's saves go through
    // it.
    FlakyStore& store = *owned;
    engine::Preferences::Install(std::move(owned));
    Game& game = MakeGame();
    game.PlayerPersistentInfo().PlayerData.Params.Money = 777;
    ASSERT_TRUE(game.PlayerPersistentInfo().Save());
    DataFileJSON localCity;
    localCity.SetInt("VERSION", CityManager::CITY_SAVE_VERSION);
    localCity.SetInt("SHOP_INTRODUCED", 1);
    ASSERT_TRUE(GameSaveLoadUtl::SaveGameData(localCity));
    const std::string cityBefore = Stored(GameSaveLoadUtl::GAME_DATA_KEY_ID);
    const std::string recordBefore = Stored(GameSaveLoadUtl::PLAYER_DATA_KEY_ID);

    PlayerPersistantInfo cloud;
    cloud.PlayerData.Params.Money = 5;
    const struct {
        const char* name;
        std::string cloudCity;
        // The number picks the write that fails. The city document is stored first and the record
        // second, so 0 fails the city, and 1 lets the city through and fails the record, after
        // which the city must be put back. With -1 the store works and the document itself is the
        // reason for the refusal.
        int flushesBeforeFailure;  // -1: none fails
    } cases[] = {
        {"the city document cannot be stored", R"({"VERSION":7})", 0},
        {"the record cannot be stored", R"({"VERSION":7})", 1},
        {"a document without a version", R"({"SHOP_INTRODUCED":1})", -1},
        {"a document of a newer version", R"({"VERSION":8})", -1},
        {"a version that is no whole number", R"({"VERSION":"7"})", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Bad documents are accepted as the cloud copy; it is the restore that refuses them.
        ASSERT_TRUE(
            GameCloudManager::instance()->SetCloudProgressData(cloud.GetPlayerDataAsJsonStr(), c.cloudCity));
        loads.clear();
        store.FailAfter(c.flushesBeforeFailure);
        EXPECT_FALSE(GameCloudManager::RestoreProgressFromCloud());
        store.FailAfter(-1);
        EXPECT_EQ(Stored(GameSaveLoadUtl::GAME_DATA_KEY_ID), cityBefore);
        EXPECT_EQ(Stored(GameSaveLoadUtl::PLAYER_DATA_KEY_ID), recordBefore);
        EXPECT_EQ(game.PlayerPersistentInfo().PlayerData.Params.Money, 777) << "the record in memory stays";
        // A load would start some frames later, so a few frames run before the list is checked.
        StepFrames(5);
        EXPECT_TRUE(loads.empty()) << "nothing reloads";
        EXPECT_TRUE(GameCloudManager::CanRestoreProgressFromCloud());
    }

    // A first start has nothing stored: a failed restore stores nothing either.
    engine::Preferences::DeleteKey(std::string(GameSaveLoadUtl::GAME_DATA_KEY_ID));
    engine::Preferences::DeleteKey(std::string(GameSaveLoadUtl::PLAYER_DATA_KEY_ID));
    ASSERT_TRUE(GameCloudManager::instance()->SetCloudProgressData(cloud.GetPlayerDataAsJsonStr(),
                                                                   R"({"VERSION":7})"));
    // The city is stored before the record fails, so undoing it means deleting the key. HasKey is
    // used below because an empty value left behind would also be wrong.
    store.FailAfter(1);
    EXPECT_FALSE(GameCloudManager::RestoreProgressFromCloud());
    store.FailAfter(-1);
    EXPECT_FALSE(engine::Preferences::HasKey(std::string(GameSaveLoadUtl::GAME_DATA_KEY_ID)));
    EXPECT_FALSE(engine::Preferences::HasKey(std::string(GameSaveLoadUtl::PLAYER_DATA_KEY_ID)));
}

TEST_F(CloudBackupTest, ABackupOrRetrievalMeetingAFailingServiceEndsFailedWithTheReason) {
    ASSERT_TRUE(LoadStartedCity());
    Register("annabel");
    ASSERT_EQ(LogIn("annabel"), Auth::Ok);
    EXPECT_EQ(Finish(GameCloudManager::RetrieveProgressFromCloud(true)), Status::Failed) << "no backup yet";
    EXPECT_FALSE(GameCloudManager::CanRestoreProgressFromCloud());

    const struct {
        const char* name;
        CloudFault fault;
        // A "dberror" has to be injected for all five attempts of an upload, or a later attempt
        // would succeed. The other two faults end the upload at the first.
        int times;
    } failures[] = {{"dberror on every attempt", CloudFault::DbError, 5},
                    {"status 500", CloudFault::Http500, 1},
                    {"silence", CloudFault::Silent, 1}};
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.name);
        // Cleared for each case, so the message found below belongs to this backup and not to an
        // earlier one.
        log.Clear();
        server->InjectFault(failure.fault, failure.times, 100);
        auto backup = GameCloudManager::BackupProgressToCloud();
        EXPECT_EQ(Finish(backup), Status::Failed);
        EXPECT_FALSE(backup->failInfo().empty());
        EXPECT_TRUE(log.Contains("Cloud backup failed: " + backup->failInfo())) << log.Text();
        EXPECT_FALSE(GameCloudManager::CanRestoreProgressFromCloud())
            << "a backup never stored offers no restore";

        server->InjectFault(failure.fault, 1, 100);  // a query is asked once
        auto retrieve = GameCloudManager::RetrieveProgressFromCloud(true);
        EXPECT_EQ(Finish(retrieve), Status::Failed);
        EXPECT_FALSE(retrieve->failInfo().empty());
        // Lets the remaining work run out before the next fault is set, so that it hits the next
        // backup.
        Settle();
    }
    // After three failed backups and three failed retrievals the same calls work again without a
    // new login.
    EXPECT_EQ(Finish(GameCloudManager::BackupProgressToCloud()), Status::Success) << "the queue moved on";
}

}  // namespace
