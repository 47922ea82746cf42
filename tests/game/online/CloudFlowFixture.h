#pragma once
// The cloud flows against the local service started in-process, over the shipped data (so the
// city can load): in-memory preferences and credential store, a fixed wall clock, a save key of
// the test's own. Helpers register and log accounts in and run frames until an action is done.

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "CloudTestSupport.h"
#include "engine/core/Time.h"
#include "engine/prefs/CredentialStore.h"
#include "game/city/CityFixture.h"
#include "game/core/SaveGameCryptUtl.h"
#include "game/online/BaseCloudAction.h"
#include "game/online/CloudServices.h"
#include "game/online/CloudUser.h"
#include "game/online/GameCloudManager.h"
#include "tools/cloudserver/CloudServer.h"

namespace cloudtest {

class CloudFlowTest : public test::CityTest {
protected:
    using Auth = game::CloudUser::E_AuthenticationStatus;
    using Status = game::BaseCloudAction::E_Status;
    static constexpr float kFrame = 1.f / 64.f;  // seconds per frame
    static constexpr const char* kSaveKey = "00112233445566778899aabbccddeeff";

    CloudFlowTest() {
        engine::CredentialStore::Install(nullptr);
        game::SaveGameCryptUtl::UseKey(kSaveKey);
        cloudserver::CloudServerOptions options;
        options.secretHash = TestConfig().secretHash;
        options.privateKeyPem = ServiceKey().ToPem();
        server = std::make_unique<cloudserver::CloudServer>(options);
        std::string error;
        EXPECT_TRUE(server->Start(&error)) << error;
        game::CloudConfig::Use(TestConfig(server->Url()));
    }
    ~CloudFlowTest() override {
        runtime.reset();
        server.reset();
        game::CloudConfig::Reset();
        game::SaveGameCryptUtl::Reset();
        engine::CredentialStore::Install(nullptr);
    }

    // Frames until `done` (at most 30 s of wall-clock time).
    bool RunUntil(const std::function<bool()>& done) {
        const auto start = std::chrono::steady_clock::now();
        while (!done() && std::chrono::steady_clock::now() - start < std::chrono::seconds(30)) {
            runtime->Step(kFrame);
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        return done();
    }
    // Frames until the manager has nothing left to run, and the routines waiting on it looked again.
    void Settle() {
        game::GameCloudManager* manager = game::GameCloudManager::instance();
        RunUntil([&] { return manager->ActiveAction() == nullptr && manager->PendingCount() == 0; });
        // Each step of a chain (an action done, its routine's next look, the action it queues, a
        // reply applied in slices) takes a frame or a poll: enough rounds for the longest chain.
        for (int i = 0; i < 10; ++i) {
            runtime->Step(0.25f);
            RunUntil([&] { return manager->ActiveAction() == nullptr && manager->PendingCount() == 0; });
        }
    }
    template <class Action>
    Status Finish(const std::shared_ptr<Action>& action) {
        EXPECT_NE(action, nullptr);
        if (!action) return Status::Failed;
        RunUntil([&] { return action->isDone(); });
        runtime->Step(0.25f);  // the routine that waits on it looks again
        return action->status();
    }

    static game::CloudUser::LoginData Data(const std::string& name, const std::string& password,
                                           bool remember, bool autoLogin) {
        return {name,
                name,
                game::CloudServices::CalcPasswordHash(password),
                static_cast<int>(password.size()),
                remember,
                autoLogin};
    }
    void Register(const std::string& name, const std::string& password = "pass word 1") {
        auto action = game::CloudUser::instance()->CreateNewUser(
            name, game::CloudServices::CalcPasswordHash(password), name, name + "@example.org", false);
        ASSERT_TRUE(RunUntil([&] { return action->isDone(); }));
        ASSERT_EQ(action->status(), Status::Success) << action->failInfo();
    }
    Auth LogIn(const std::string& name, const std::string& password = "pass word 1", bool remember = false) {
        game::CloudUser& user = *game::CloudUser::instance();
        user.SetLoginData(Data(name, password, remember, remember));
        user.AuthenticateLocalUser();
        RunUntil([&] { return user.authenticationStatus() != Auth::InProgress; });
        return user.authenticationStatus();
    }

    std::unique_ptr<cloudserver::CloudServer> server;
};

}  // namespace cloudtest
