/*
 * Checks the application notifications as a component receives them, and which addresses OpenURL
 * accepts. Focus, pause and quit are announced through static calls and counted by a Watcher, so a
 * repeated announcement shows up as an extra entry.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/device/Application.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Records the calls in order, so a test can check both their number and their values.
class Watcher : public Component {
public:
    void OnApplicationFocus(bool f) override { focus.push_back(f); }
    void OnApplicationPause(bool p) override { pause.push_back(p); }
    void OnApplicationQuit() override { ++quits; }
    std::vector<bool> focus, pause;
    int quits = 0;
};

class App : public test::EngineTest {
protected:
    // Focus and quit state is static and outlives a test, so each test starts by resetting it.
    App() { Application::Reset(); }
};

TEST_F(App, NotificationsReachEnabledComponentsOnce) {
    auto& w = SceneObject::Create("W").AddComponent<Watcher>();
    Step();
    Application::NotifyFocus(false);
    Application::NotifyFocus(false);  // no change, no call
    Application::NotifyPause(true);
    Application::NotifyPause(false);
    EXPECT_EQ(w.focus, (std::vector<bool>{false}));
    EXPECT_EQ(w.pause, (std::vector<bool>{true, false}));
    EXPECT_FALSE(Application::IsFocused());
    Application::Quit();
    Application::Quit();
    EXPECT_EQ(w.quits, 1);
    EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(App, OnlyPlainWebAddressesAreOpened) {
    struct Case {
        const char* url;
        bool opened;
    };
    const Case cases[] = {
        {"https://example.com/page?a=1", true},
        {"http://example.com", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://example.com/a b", false},
        {"https://x.com\"; rm -rf ~", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(Application::OpenURL(c.url), c.opened) << c.url;
    EXPECT_EQ(Application::OpenedURLs().size(), 2u);
    // Seven cases: two opened and five refused, with one error for each refusal, the empty address
    // included.
    EXPECT_EQ(log.Count(LogLevel::Error, "refused"), 5);
}

}  // namespace
