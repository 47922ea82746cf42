#pragma once
// The local cloud service started in-process on 127.0.0.1 for one test: an in-memory store, the
// test service key, the game's cloud settings pointed at it and an in-memory credential store.
// The owner destroys its runtime before this object (the game's cloud client talks to the service
// until then). RunFramesUntil runs frames until something the service answers is done: the
// service answers on its own threads, so the wait is bounded in wall-clock time, not in frames.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "engine/prefs/CredentialStore.h"
#include "game/online/CloudTestSupport.h"
#include "tools/cloudserver/CloudServer.h"

namespace test {

class LoopbackCloud {
public:
    LoopbackCloud() {
        engine::CredentialStore::Install(nullptr);
        cloudserver::CloudServerOptions options;
        options.secretHash = cloudtest::TestConfig().secretHash;
        options.privateKeyPem = cloudtest::ServiceKey().ToPem();
        m_server = std::make_unique<cloudserver::CloudServer>(options);
        std::string error;
        EXPECT_TRUE(m_server->Start(&error)) << error;
        game::CloudConfig::Use(cloudtest::TestConfig(m_server->Url()));
    }
    ~LoopbackCloud() {
        m_server.reset();
        game::CloudConfig::Reset();
        engine::CredentialStore::Install(nullptr);
    }
    LoopbackCloud(const LoopbackCloud&) = delete;
    LoopbackCloud& operator=(const LoopbackCloud&) = delete;

    cloudserver::CloudServer& server() { return *m_server; }

private:
    std::unique_ptr<cloudserver::CloudServer> m_server;
};

// Calls `step` (one frame) until `done` holds, for at most `limit` of wall-clock time; whether
// `done` holds at the end.
template <class StepFrame, class Done>
bool RunFramesUntil(StepFrame step, Done done, std::chrono::seconds limit = std::chrono::seconds(30)) {
    const auto start = std::chrono::steady_clock::now();
    while (!done() && std::chrono::steady_clock::now() - start < limit) {
        step();
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return done();
}

}  // namespace test
