// The GUI core's behaviour where it once went wrong: a show that loses to a stale out-animation, a
// cancelled touch that kept its finger, layouts queued out of tree order, widgets made after their
// layout started, and hide callbacks lost by widgets that stayed hidden.
#include <string>
#include <vector>

#include "GuiFixture.h"
#include "engine/core/Time.h"

namespace test {
namespace {

using engine::TouchPhase;
using engine::Vector2;
using game::GUIBase_Callback;
using game::GUIBase_Layout;
using game::GUIBase_Widget;

// Appends "<object>:show" / "<object>:hide" to one shared journal.
class JournalCallback : public game::GUIBase_Callback {
public:
    static inline std::vector<std::string> s_journal;
    void Start() override {
        if (auto* widget = GetComponent<GUIBase_Widget>())
            widget->RegisterCallback(this, E_CT_SHOW | E_CT_HIDE | E_CT_INIT);
    }
    bool Callback(E_CallbackType type) override {
        if (type == E_CT_SHOW) s_journal.push_back(Name() + ":show");
        if (type == E_CT_HIDE) s_journal.push_back(Name() + ":hide");
        if (type == E_CT_INIT) s_journal.push_back(Name() + ":init");
        return true;
    }
};
const auto s_journalType = engine::ComponentType<JournalCallback>("JournalCallback");

class GuiCoreFaultsTest : public GuiTest {
protected:
    GuiCoreFaultsTest() { JournalCallback::s_journal.clear(); }
    void Build() {
        manager = &MakeManager();
        platform = &MakePlatform("Platform", 480, 320);
        pivot = &MakePivot("Pivot", platform->Owner());
        layout = &MakeLayout("Layout", pivot->Owner(), 1);
    }
    void Tap(int finger, Vector2 guiPos) {
        Touch(finger, guiPos, TouchPhase::Began);
        Step();
        Touch(finger, guiPos, TouchPhase::Ended);
        Step();
    }

    game::QVGuiManager* manager = nullptr;
    game::GUIBase_Platform* platform = nullptr;
    game::GUIBase_Pivot* pivot = nullptr;
    GUIBase_Layout* layout = nullptr;
};

TEST_F(GuiCoreFaultsTest, ShowDuringTheOutAnimationWins) {
    Build();
    layout->m_OutAnimation = SlideClip("Out", 0.3f, 0.f, 100.f);  // and no in-animation
    GUIBase_Widget& widget = MakeWidget("W", layout->Owner(), Vector2(100.f, 100.f), 40.f, 40.f, 0);
    TestCallback& cb = AddCallback(widget);
    Step();
    engine::Time::SetTimeScale(0.f);
    manager->ShowLayout(layout, true);
    Step();
    manager->ShowLayout(layout, false);
    Step(0.1f);
    ASSERT_TRUE(layout->IsPlayingAnimation());
    manager->ShowLayout(layout, true);
    Step(0.1f);
    StepFrames(5, 0.1f);  // well past the out-animation's end
    EXPECT_TRUE(layout->ShowDone());
    EXPECT_TRUE(widget.IsVisible());
    EXPECT_FALSE(widget.GetSprite(0)->Hidden());
    Tap(0, Vector2(200.f, 200.f));
    EXPECT_EQ(cb.Count(GUIBase_Callback::E_CT_ON_TOUCH_END), 1);

    // The same for a pivot shown again during its out-animation.
    pivot->m_OutAnimation = SlideClip("PivotOut", 0.3f, 0.f, 50.f);
    pivot->Show(false);
    Step(0.1f);
    pivot->Show(true);
    StepFrames(5, 0.1f);
    EXPECT_TRUE(pivot->IsVisible());
    EXPECT_TRUE(layout->IsVisible());
    EXPECT_TRUE(widget.IsVisible());
}

TEST_F(GuiCoreFaultsTest, CancelledTouchEndsOutsideAndFreesItsFinger) {
    Build();
    TestCallback& a = AddCallback(MakeWidget("A", layout->Owner(), Vector2(100.f, 100.f), 40.f, 40.f, 0));
    TestCallback& b = AddCallback(MakeWidget("B", layout->Owner(), Vector2(300.f, 100.f), 40.f, 40.f, 0));
    Step();
    manager->ShowLayout(layout, true);
    Step();
    Touch(2, Vector2(200.f, 200.f), TouchPhase::Began);
    Step();
    Touch(2, Vector2(200.f, 200.f), TouchPhase::Canceled);
    Step();
    EXPECT_EQ(layout->GetFingerId(), -1);
    EXPECT_EQ(a.received, (std::vector<GUIBase_Callback::E_CallbackType>{
                              GUIBase_Callback::E_CT_ON_TOUCH_BEGIN, GUIBase_Callback::E_CT_ON_TOUCH_END_OUTSIDE}));
    Step();
    Tap(2, Vector2(600.f, 200.f));  // on B, same finger number
    EXPECT_EQ(a.received.size(), 2u);
    EXPECT_EQ(b.received, (std::vector<GUIBase_Callback::E_CallbackType>{GUIBase_Callback::E_CT_ON_TOUCH_BEGIN,
                                                                         GUIBase_Callback::E_CT_ON_TOUCH_END}));
}

TEST_F(GuiCoreFaultsTest, PivotQueuesItsLayoutsInTreeOrder) {
    Build();
    // Names against the tree order: "Zeta" first, then "Alpha", then "Mid".
    GUIBase_Layout& alpha = MakeLayout("Alpha", pivot->Owner(), 2);
    GUIBase_Layout& mid = MakeLayout("Mid", pivot->Owner(), 3);
    layout->Owner().SetName("Zeta");
    for (GUIBase_Layout* l : {layout, &alpha, &mid}) {
        GUIBase_Widget& w = MakeWidget(l->Name() + "W", l->Owner(), Vector2(10.f, 10.f), 4.f, 4.f, 0);
        w.Owner().AddComponent<JournalCallback>();
    }
    Step();
    JournalCallback::s_journal.clear();
    pivot->ShowLayouts(true);
    Step();
    EXPECT_EQ(JournalCallback::s_journal, (std::vector<std::string>{"ZetaW:show", "AlphaW:show", "MidW:show"}));
}

TEST_F(GuiCoreFaultsTest, WidgetsMadeAfterTheLayoutStartedAreInitialisedDrawnAndTouchable) {
    Build();
    MakeWidget("First", layout->Owner(), Vector2(10.f, 10.f), 4.f, 4.f, 0);
    Step();
    manager->ShowLayout(layout, true);
    Step();
    ASSERT_TRUE(layout->IsInitialized());

    // A copy of a widget and a widget made from nothing, both after the layout's first pass.
    GUIBase_Widget& late = MakeWidget("Late", layout->Owner(), Vector2(100.f, 100.f), 40.f, 40.f, 3);
    TestCallback& lateCb = AddCallback(late);
    lateCb.m_RegisterFlags = GUIBase_Callback::E_CT_ON_TOUCH_BEGIN | GUIBase_Callback::E_CT_INIT;
    engine::SceneObject& copy = engine::Instantiate(late.Owner(), &layout->GetTransform());
    copy.GetTransform().SetLocalPosition(engine::Vector3(300.f, 100.f, 0.f));
    Step();
    Step();
    for (GUIBase_Widget* w : {&late, copy.GetComponent<GUIBase_Widget>()}) {
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->GetLayout(), layout);
        ASSERT_EQ(w->ReservedSpritesSize(), 1);
        EXPECT_TRUE(w->IsVisible());
        EXPECT_FALSE(w->GetSprite(0)->Hidden());
        EXPECT_EQ(w->GetCallback()->GetComponent<TestCallback>()->Count(GUIBase_Callback::E_CT_INIT), 1);
    }
    EXPECT_EQ(layout->TouchSensitiveWidgets().size(), 2u);
    Tap(0, Vector2(600.f, 200.f));
    EXPECT_EQ(copy.GetComponent<TestCallback>()->Count(GUIBase_Callback::E_CT_ON_TOUCH_END), 1);
    EXPECT_EQ(lateCb.Count(GUIBase_Callback::E_CT_ON_TOUCH_END), 0);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

// A widget that keeps its own visibility and stays hidden when its layout shows still hears of every
// show and hide of the layout: a hide callback each time, though nothing is drawn anew.
TEST_F(GuiCoreFaultsTest, WidgetHiddenOnLayoutShowGetsAHideCallbackAtEveryShowAndHide) {
    Build();
    GUIBase_Widget& keeps = MakeWidget("Keeps", layout->Owner(), Vector2(10.f, 10.f), 4.f, 4.f, 0);
    keeps.m_VisibleOnLayoutShow = false;
    keeps.Owner().AddComponent<JournalCallback>();
    Step();
    JournalCallback::s_journal.clear();
    for (int i = 0; i < 3; ++i) {
        manager->ShowLayout(layout, true);
        Step();
    }
    EXPECT_EQ(JournalCallback::s_journal, std::vector<std::string>(3, "Keeps:hide"));
    manager->ShowLayout(layout, false);  // hidden already, and told so again
    Step();
    manager->ShowLayout(layout, true);
    Step();
    EXPECT_EQ(JournalCallback::s_journal, std::vector<std::string>(5, "Keeps:hide"));
    EXPECT_FALSE(keeps.IsVisible());
    EXPECT_TRUE(keeps.GetSprite(0)->Hidden());
    // Shown by its owner, it follows later shows of the layout and is hidden with it.
    JournalCallback::s_journal.clear();
    keeps.ShowImmediate(true, false);
    manager->ShowLayout(layout, false);
    Step();
    manager->ShowLayout(layout, true);
    Step();
    EXPECT_EQ(JournalCallback::s_journal, (std::vector<std::string>{"Keeps:show", "Keeps:hide", "Keeps:hide"}));
    EXPECT_FALSE(keeps.IsVisible());
    keeps.ShowImmediate(true, false);
    manager->ShowLayout(layout, true);
    Step();
    EXPECT_TRUE(keeps.IsVisible());
    EXPECT_FALSE(keeps.GetSprite(0)->Hidden());
    EXPECT_EQ(JournalCallback::s_journal,
              (std::vector<std::string>{"Keeps:show", "Keeps:hide", "Keeps:hide", "Keeps:show", "Keeps:show"}));
}

}  // namespace
}  // namespace test
