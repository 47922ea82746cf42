// The cloud user against the local service: registration, login, the remembered login at the next
// start, the stored login data (the hash only in the credential store), and a second account that
// must pass its own check. The manager's queue runs one action at a time.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <nlohmann/json.hpp>

#include "CloudTestSupport.h"
#include "engine/core/Runtime.h"
#include "engine/device/DeviceProfile.h"
#include "engine/prefs/CredentialStore.h"
#include "engine/prefs/MemoryPreferences.h"
#include "engine/prefs/Preferences.h"
#include "game/online/CloudUser.h"
#include "game/core/DataFileJSON.h"
#include "game/online/GameCloudManager.h"
#include "game/playerdata/PlayerPersistantInfo.h"
#include "tools/cloudserver/CloudServer.h"

using namespace game;
using cloudserver::CloudServer;
using Auth = CloudUser::E_AuthenticationStatus;
using Status = BaseCloudAction::E_Status;

namespace {

// Runs the cloud user and the cloud manager against a server started on this machine, with the
// game's frames stepped by hand. A call on the user or the manager queues an action; stepping
// frames carries it to the server and back, and the test then reads the user, the stores or the
// server's list of requests. An assertion placed right after a call, with no frame between,
// therefore sees the state before any answer. The preferences, the credential store, the
// configuration, the device profile and the wall clock are shared by the whole process, so the
// fixture sets or restores them around each test. A frame of 1/64 s is exact in a float.
constexpr float kFrame = 1.f / 64.f;  // seconds per frame

class CloudUserTest : public ::testing::Test {
protected:
    // The order matters: the server must be started before its URL is known, and the configuration
    // must hold that URL before the runtime exists. The server gets the private half of the key
    // whose public half TestConfig hands to the client, so it can decrypt what the client sends.
    CloudUserTest() {
        engine::Preferences::Install(std::make_unique<engine::MemoryPreferences>());
        engine::CredentialStore::Install(nullptr);
        savedProfile = engine::DeviceProfile::Current();
        cloudserver::CloudServerOptions options;
        options.secretHash = cloudtest::TestConfig().secretHash;
        options.privateKeyPem = cloudtest::ServiceKey().ToPem();
        server = std::make_unique<CloudServer>(options);
        std::string error;
        // A constructor cannot use gtest's fatal ASSERT macros, so a failed start is recorded and
        // the construction goes on.
        EXPECT_TRUE(server->Start(&error)) << error;
        CloudConfig::Use(cloudtest::TestConfig(server->Url()));
        runtime = std::make_unique<engine::Runtime>();
    }
    // The runtime goes first, while the server, the configuration and the stores it works with are
    // still there. The clock and the profile are put back here rather than in the tests that
    // change them, so a test that returns early at an ASSERT leaves nothing behind.
    ~CloudUserTest() override {
        runtime.reset();
        server.reset();
        Time::SetWallClock(nullptr);
        CloudConfig::Reset();
        engine::DeviceProfile::SetCurrent(savedProfile);
        engine::Preferences::Install(nullptr);
        engine::CredentialStore::Install(nullptr);
    }
    // A new start of the game: the stores stay.
    void Restart() {
        // Without this reset the next line would build the new runtime while the old one is still
        // alive.
        runtime.reset();
        runtime = std::make_unique<engine::Runtime>();
    }
    // Frames until `done` (at most 30 s of wall-clock time).
    bool RunUntil(const std::function<bool()>& done) {
        // The limit uses the steady clock because a test may have fixed the game's wall clock,
        // which would then never reach it.
        const auto start = std::chrono::steady_clock::now();
        while (!done() && std::chrono::steady_clock::now() - start < std::chrono::seconds(30)) {
            runtime->Step(kFrame);
            // Gives the server real time to answer. A frame advances the game by about 15.6 ms but
            // takes little more than 0.5 ms here, so game time can run up to about 31 times faster
            // than real time.
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        // Asks once more, so a condition met by the last frame before the limit still counts;
        // false means the time ran out.
        return done();
    }
    // Steps frames until the login is decided. A login that fails at once, as with missing data,
    // needs no frame; one that outlasts RunUntil comes back as InProgress, which matches neither
    // Ok nor Failed in the caller's check.
    Auth Login(CloudUser& user) {
        user.AuthenticateLocalUser();
        RunUntil([&] { return user.authenticationStatus() != Auth::InProgress; });
        return user.authenticationStatus();
    }
    // Creates the account on the server and waits for it, but does not log in. A failing ASSERT
    // leaves this helper only; the calling test goes on.
    void Register(const std::string& name, const std::string& password) {
        auto action = CloudUser::instance()->CreateNewUser(name, CloudServices::CalcPasswordHash(password), name, name + "@example.org", true);
        ASSERT_TRUE(RunUntil([&] { return action->isDone(); }));
        ASSERT_EQ(action->status(), Status::Success) << action->failInfo();
    }
    // The one name serves as user name and nickname; CloudUser lowers the first and keeps the
    // capitals of the second. The length is passed beside the hash because it cannot be got back
    // from it: "pass word 1" gives 11.
    static CloudUser::LoginData Data(const std::string& name, const std::string& password, bool remember, bool autoLogin) {
        return {name, name, CloudServices::CalcPasswordHash(password), static_cast<int>(password.size()), remember, autoLogin};
    }

    // Registered and logged in as `name`.
    CloudUser& LoggedIn(const std::string& name) {
        Register(name, "pass word 1");
        CloudUser& user = *CloudUser::instance();
        user.SetLoginData(Data(name, "pass word 1", false, false));
        EXPECT_EQ(Login(user), Auth::Ok);
        return user;
    }
    // Waits for an action and returns its final status. The manager returns null when it refuses a
    // request; that is recorded as a failure and reported as Failed instead of being dereferenced.
    template <class Action>
    Status Finish(const std::shared_ptr<Action>& action) {
        EXPECT_NE(action, nullptr);
        if (!action) return Status::Failed;
        RunUntil([&] { return action->isDone(); });
        runtime->Step(0.25f);  // the routine that waits on it looks again
        return action->status();
    }
    // Both parts are stored as JSON text inside a string, not as nested objects: a record of {}
    // and a city of {"Day":3} give {"GameProgress":"{\"Day\":3}","PlayerData":"{}"}. Without a
    // city the key is left out altogether, which makes a copy that cannot be restored.
    static std::string Progress(const std::string& record, std::optional<std::string> city) {
        nlohmann::json document = {{"PlayerData", record}};
        if (city) document["GameProgress"] = *city;
        return document.dump();
    }

    engine::DeviceProfile savedProfile;
    std::unique_ptr<CloudServer> server;
    std::unique_ptr<engine::Runtime> runtime;
};

TEST_F(CloudUserTest, AnAccountRegistersLogsInAndLogsInByItselfAtTheNextStart) {
    Register("Annabel", "pass word 1");
    CloudUser& user = *CloudUser::instance();
    user.SetLoginData(Data("Annabel", "pass word 1", true, true));
    // Setting the login data does not log in by itself.
    EXPECT_EQ(user.authenticationStatus(), Auth::None);
    int told = 0;
    // Counts the notifications, to show that one login tells its listeners exactly once.
    user.m_OnAuthenticated.Add([&] { ++told; });
    EXPECT_EQ(Login(user), Auth::Ok);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(user.authenticatedUserID()->userName(), "annabel");

    // The stored data: the hash only in the credential store.
    EXPECT_EQ(engine::Preferences::GetString("CloudUser.UserName"), "annabel");
    EXPECT_EQ(engine::Preferences::GetString("CloudUser.NickName"), "Annabel");
    EXPECT_FALSE(engine::Preferences::HasKey("CloudUser.PasswordHash"));
    EXPECT_EQ(engine::CredentialStore::Installed().Read("CloudUser.PasswordHash"), CloudServices::CalcPasswordHash("pass word 1"));

    // Both stores survive the restart, so the login below has nothing but the stored data to work
    // with. The user is fetched again because the old runtime is gone.
    Restart();  // the next start
    CloudUser& again = *CloudUser::instance();
    EXPECT_EQ(again.authenticationStatus(), Auth::None) << "loading never authenticates";
    EXPECT_TRUE(again.CanAutoAuthenticate());
    EXPECT_EQ(Login(again), Auth::Ok);
    EXPECT_FALSE(again.CanAutoAuthenticate()) << "already authenticated";
}

TEST_F(CloudUserTest, AnotherAccountOrPasswordMustPassItsOwnCheck) {
    Register("annabel", "pass word 1");
    Register("bertram", "pass word 2");
    CloudUser& user = *CloudUser::instance();
    user.SetLoginData(Data("annabel", "pass word 1", false, false));
    ASSERT_EQ(Login(user), Auth::Ok);

    // The name changes while annabel is logged in. The status must fall back at once, before any
    // frame, or bertram would count as authenticated on annabel's check.
    user.SetLoginData(Data("bertram", "wrong password", false, false));
    EXPECT_EQ(user.authenticationStatus(), Auth::None) << "a changed name ends the login";
    EXPECT_FALSE(user.isUserAuthenticated());
    EXPECT_EQ(Login(user), Auth::Failed);
    EXPECT_EQ(user.lastAuthenticationFail(), "invalidusr") << "the service's answer to a wrong hash";

    // The same name with the right password: a failed login does not block the next attempt.
    user.SetLoginData(Data("bertram", "pass word 2", false, false));
    EXPECT_EQ(Login(user), Auth::Ok);
    EXPECT_EQ(user.authenticatedUserID()->userName(), "bertram");
}

TEST_F(CloudUserTest, StoredLoginDataAreReadDeletedAndMovedAsTheyShouldBe) {
    CloudUser* user = CloudUser::instance();
    user->SetLoginData(Data("Ann", "secret12", true, true));
    // The same account with remembering switched off must delete what the call before stored, even
    // though automatic login is still asked for.
    user->SetLoginData(Data("Ann", "secret12", false, true));
    for (const char* key : {"CloudUser.NickName", "CloudUser.UserName", "CloudUser.PasswordHash", "CloudUser.PasswordLength", "CloudUser.AutoLogin"})
        EXPECT_FALSE(engine::Preferences::HasKey(key)) << key;
    EXPECT_FALSE(engine::CredentialStore::Installed().Read("CloudUser.PasswordHash").has_value());

    // An earlier version's plain hash moves to the credential store once; capitals are lowered.
    engine::Preferences::SetString("CloudUser.UserName", "AnnE");
    engine::Preferences::SetString("CloudUser.NickName", "AnnE");
    engine::Preferences::SetString("CloudUser.PasswordHash", "OLDHASH");
    // The length 0 makes the stored data incomplete although name and hash are present, so the
    // checks below expect no login data and no automatic login.
    engine::Preferences::SetInt("CloudUser.PasswordLength", 0);
    Restart();
    user = CloudUser::instance();
    EXPECT_EQ(user->userName(), "anne");
    EXPECT_EQ(user->nickName(), "AnnE");
    EXPECT_FALSE(engine::Preferences::HasKey("CloudUser.PasswordHash"));
    EXPECT_EQ(engine::CredentialStore::Installed().Read("CloudUser.PasswordHash"), "OLDHASH");
    CloudUser::LoginData out;
    EXPECT_FALSE(user->GetLoginData(out)) << "password length 0";
    EXPECT_FALSE(user->CanAutoAuthenticate());
    user->AuthenticateLocalUser();
    EXPECT_EQ(user->authenticationStatus(), Auth::Failed);
    EXPECT_EQ(user->lastAuthenticationFail(), CloudUser::kMissingDataText);
    // The missing data are noticed before anything is sent: the login failed without a frame and
    // the server saw no request.
    EXPECT_TRUE(server->Requests().empty());

    user->SetLoginData(Data("AnnE", "secret12", true, true));
    // Without a nickname the lowered user name stands in for it.
    user->setNickName(std::nullopt);
    EXPECT_EQ(user->nickName(), "anne");
    // Shows that everything else is ready, so the refusal below comes from the network state
    // alone.
    EXPECT_TRUE(user->CanAutoAuthenticate());
    engine::DeviceProfile offline = engine::DeviceProfile::Current();
    offline.networkReachability = engine::NetworkReachability::NotReachable;
    engine::DeviceProfile::SetCurrent(offline);
    EXPECT_FALSE(user->CanAutoAuthenticate()) << "no automatic login without a network";
}

TEST_F(CloudUserTest, TheManagerRunsOneActionAtATimeInQueueOrder) {
    auto first = CloudUser::instance()->CheckIfUserNameExist("Nobody1");
    auto second = CloudUser::instance()->CheckIfUserNameExist("Nobody2");
    // The first frame takes an action from the queue, the second starts it. The second action
    // stays Pending for as long as the first one runs.
    runtime->Step(kFrame);
    EXPECT_EQ(first->status(), Status::Pending) << "taken this frame, ticked the next";
    runtime->Step(kFrame);
    EXPECT_EQ(first->status(), Status::InProggres);
    EXPECT_EQ(second->status(), Status::Pending);
    // Waiting for the second action is enough, as it cannot start before the first is done.
    ASSERT_TRUE(RunUntil([&] { return second->isDone(); }));
    EXPECT_EQ(second->status(), Status::Success);
    EXPECT_FALSE(second->userExist);
    const auto requests = server->Requests();
    ASSERT_EQ(requests.size(), 2u);
    // The order of the requests proves the order of the queue; the names arrive in lower case.
    EXPECT_NE(requests[0].command.find("nobody1"), std::string::npos);
    EXPECT_NE(requests[1].command.find("nobody2"), std::string::npos);
}

TEST_F(CloudUserTest, EachSaveUploadsTheRecordAndAWaitingUploadTakesTheNewerText) {
    EXPECT_EQ(GameCloudManager::SendPPIToCloud("{}"), nullptr) << "not authenticated";
    CloudUser& user = LoggedIn("annabel");
    game::PlayerPersistantInfo record;
    const std::string older = record.GetPlayerDataAsJsonStr();
    auto first = GameCloudManager::SendPPIToCloud(older);
    // The added space leaves the JSON valid but makes the texts differ, so the read below shows
    // which one was uploaded. No frame runs between the two calls, so the first upload is still
    // waiting and takes the newer text.
    auto second = GameCloudManager::SendPPIToCloud(older + " ");
    EXPECT_EQ(first, second) << "one upload waits at most";
    EXPECT_EQ(Finish(second), Status::Success);
    auto read = std::make_shared<GetUserProductData>(*user.authenticatedUserID(), "_PlayerData", BaseCloudAction::NoTimeOut);
    GameCloudManager::AddAction(read);
    EXPECT_EQ(Finish(read), Status::Success);
    EXPECT_EQ(read->result(), older + " ");
    EXPECT_NE(GameCloudManager::SendPPIToCloud(older), second) << "a started upload is not changed";
}

TEST_F(CloudUserTest, TheCloudCopyIsDownloadedAtMostOnceAMinuteAndOnlyWhenItReads) {
    // A fixed clock does not move with the frames, so the minute between downloads passes only
    // when the test sets it.
    auto clock = std::make_shared<engine::FixedWallClock>(1'800'000'000);
    Time::SetWallClock(clock);
    CloudUser& user = LoggedIn("annabel");
    EXPECT_EQ(Finish(GameCloudManager::RetrieveProgressFromCloud(false)), Status::Failed) << "no backup yet: notfound";
    EXPECT_FALSE(GameCloudManager::CanRestoreProgressFromCloud());

    game::PlayerPersistantInfo record;
    const std::string good = Progress(record.GetPlayerDataAsJsonStr(), R"({"Day":3})");
    auto store = std::make_shared<SetUserProductData>(*user.authenticatedUserID(), "_Progress", good, BaseCloudAction::NoTimeOut);
    GameCloudManager::AddAction(store);
    ASSERT_EQ(Finish(store), Status::Success);
    // Runs at the same clock value as the failed download above: a failure does not start the
    // minute.
    EXPECT_EQ(Finish(GameCloudManager::RetrieveProgressFromCloud(false)), Status::Success);
    EXPECT_TRUE(GameCloudManager::CanRestoreProgressFromCloud());
    EXPECT_EQ(GameCloudManager::instance()->cloudProgress()->GetInt("Day", 0), 3);

    // At 59 s the request is refused with null. At 61 s it runs, and that download becomes the one
    // the next minute is counted from.
    const struct {
        int64_t offset;  // seconds from the download
        bool runs;
    } throttle[] = {{59, false}, {61, true}};
    for (const auto& step : throttle) {
        SCOPED_TRACE(step.offset);
        clock->Set(1'800'000'000 + step.offset);
        auto again = GameCloudManager::RetrieveProgressFromCloud(false);
        EXPECT_EQ(again != nullptr, step.runs);
        if (again) Finish(again);
    }
    // Gives +31 s, which is 30 s before the last download at +61 s: still less than a minute away,
    // so refused.
    clock->Set(1'800'000'000 + 61 - 30);  // set back, within a minute of the last download
    EXPECT_EQ(GameCloudManager::RetrieveProgressFromCloud(false), nullptr);
    // Now 661 s before the last download. A clock set far back must not block downloads until it
    // has caught up again.
    clock->Set(1'800'000'000 - 600);  // set back far
    auto far = GameCloudManager::RetrieveProgressFromCloud(false);
    ASSERT_NE(far, nullptr);
    Finish(far);

    // A copy without its city document clears the copy.
    auto broken = std::make_shared<SetUserProductData>(*user.authenticatedUserID(), "_Progress", Progress(record.GetPlayerDataAsJsonStr(), std::nullopt),
                                                       BaseCloudAction::NoTimeOut);
    GameCloudManager::AddAction(broken);
    ASSERT_EQ(Finish(broken), Status::Success);
    // The clock has not moved since the last download, so with false this would be refused; true
    // passes over the minute. The action succeeds because the download itself worked, though its
    // content cannot be used.
    EXPECT_EQ(Finish(GameCloudManager::RetrieveProgressFromCloud(true)), Status::Success);
    EXPECT_FALSE(GameCloudManager::CanRestoreProgressFromCloud());
}

TEST_F(CloudUserTest, ALoginForgetsTheCloudCopyOfTheAccountBefore) {
    CloudUser& user = LoggedIn("annabel");
    game::PlayerPersistantInfo record;
    // Places a copy directly, without the server. Text that does not parse is refused and leaves
    // the earlier copy in place.
    ASSERT_TRUE(GameCloudManager::instance()->SetCloudProgressData(record.GetPlayerDataAsJsonStr(), "{}"));
    EXPECT_FALSE(GameCloudManager::instance()->SetCloudProgressData(record.GetPlayerDataAsJsonStr(), "not json")) << "the copy stays";
    EXPECT_TRUE(GameCloudManager::CanRestoreProgressFromCloud());
    Register("bertram", "pass word 2");
    user.SetLoginData(Data("bertram", "pass word 2", false, false));
    EXPECT_FALSE(GameCloudManager::CanRestoreProgressFromCloud()) << "Annabel's backup is never offered to Bertram";
    // The change of name has already cleared the copy, so a new one is placed to test the clearing
    // at the login on its own.
    ASSERT_TRUE(GameCloudManager::instance()->SetCloudProgressData(record.GetPlayerDataAsJsonStr(), "{}"));
    EXPECT_EQ(Login(user), Auth::Ok);
    EXPECT_FALSE(GameCloudManager::CanRestoreProgressFromCloud()) << "cleared at the login";
}

}  // namespace

namespace {

// A login meeting a failing service ends Failed with the service's or the transport's reason.
TEST_F(CloudUserTest, ALoginMeetingAFailingServiceEndsFailedWithTheReason) {
    Register("annabel", "pass word 1");
    CloudUser& user = *CloudUser::instance();
    user.SetLoginData(Data("annabel", "pass word 1", false, false));
    const struct {
        const char* name;
        cloudserver::CloudFault fault;
    } failures[] = {{"dberror", cloudserver::CloudFault::DbError},
                    {"status 500", cloudserver::CloudFault::Http500},
                    {"silence", cloudserver::CloudFault::Silent}};
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.name);
        server->InjectFault(failure.fault, 1, 100);
        EXPECT_EQ(Login(user), Auth::Failed);
        // The text differs from case to case, so it is enough that some reason is given.
        EXPECT_FALSE(user.lastAuthenticationFail().empty());
        EXPECT_FALSE(user.isUserAuthenticated());
    }
    // The same login data work once the service answers again; the failures leave nothing that
    // blocks a login.
    EXPECT_EQ(Login(user), Auth::Ok);
}

}  // namespace
