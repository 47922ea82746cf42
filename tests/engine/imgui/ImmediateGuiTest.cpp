/*
 * Drives the immediate-mode GUI through a probe component whose draw function runs in each GUI
 * pass, then inspects the widgets, clicks, events and log lines that pass produced. Input is
 * queued first and Step() then runs the pass that consumes it, so a check placed before Step()
 * still sees the old state. Widgets() and FindWidget() describe the latest pass, which is why the
 * tests look widgets up again after stepping. Expected rectangles are in screen coordinates and
 * rely on the 800 x 600 resolution the fixture sets.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "engine/core/ComponentType.h"
#include "engine/core/SceneObject.h"
#include "engine/data/DataPath.h"
#include "engine/imgui/GuiLayout.h"
#include "engine/imgui/ImmediateGui.h"
#include "engine/imgui/ImmediateGuiContext.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Runs its `draw` function in each GUI pass.
class GuiProbe final : public Component {
public:
    void OnGUI() override {
        if (draw) draw();
    }
    // Tests assign lambdas that capture their locals by reference, so these may only be called
    // while the test body is running. Left empty, the pass draws nothing.
    std::function<void()> draw;
};
// Registers the probe as a component type under this name.
const auto s_probeType = ComponentType<GuiProbe>("GuiProbe");

class ImmediateGuiTest : public test::EngineTest {
protected:
    // The resolution is set before the context is created and before any pass runs, because
    // automatic layout stretches over the screen size. The probe comes last and draws nothing
    // until a test assigns its function.
    ImmediateGuiTest() {
        RenderSystem::ResetGlobals();
        Screen::SetResolution(800, 600);
        gui.emplace();
        probe = &SceneObject::Create("Menu").AddComponent<GuiProbe>();
    }
    // The context is destroyed here explicitly, ahead of the render globals being reset; left to
    // the member's own destructor it would go only after this body.
    ~ImmediateGuiTest() override {
        gui.reset();
        RenderSystem::ResetGlobals();
    }

    std::optional<ImmediateGuiContext> gui;
    // Points at the component on the "Menu" object; the fixture does not own it.
    GuiProbe* probe = nullptr;
};

TEST_F(ImmediateGuiTest, ButtonsAnswerScriptedClicksInTheNextPass) {
    int clicks = 0;
    probe->draw = [&] {
        ImmediateGui::Box(Rect(0, 0, 800, 600), "");
        ImmediateGui::Label(Rect(10, 10, 300, 20), "Data is missing");
        if (ImmediateGui::Button(Rect(10, 40, 100, 30), "Begin download")) ++clicks;
        // Exit adds 100 where the download button adds 1, so the total tells which button was hit:
        // 101 means one click on each.
        if (ImmediateGui::Button(Rect(120, 40, 100, 30), "Exit")) clicks += 100;
    };
    Step();
    EXPECT_EQ(clicks, 0);
    const auto& widgets = ImmediateGui::Widgets();
    // One record for each widget, in the order of the draw calls.
    ASSERT_EQ(widgets.size(), 4u);
    EXPECT_EQ(widgets[0].kind, GuiWidgetKind::Box);
    EXPECT_EQ(widgets[1].kind, GuiWidgetKind::Label);
    EXPECT_EQ(widgets[1].text, "Data is missing");
    EXPECT_EQ(widgets[2].kind, GuiWidgetKind::Button);
    EXPECT_EQ(widgets[2].rect, Rect(10, 40, 100, 30));
    EXPECT_EQ(widgets[2].styleName, "button");

    // By text: taken by the matching button of the next pass, once.
    ImmediateGui::ScriptClick("Begin download");
    // Scripting a click only queues it; the draw function has not run again yet.
    EXPECT_EQ(clicks, 0);
    Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(ImmediateGui::FindWidget("Begin download")->clicked);
    Step();
    EXPECT_EQ(clicks, 1);
    // The clicked flag belongs to a single pass and is gone in the next.
    EXPECT_FALSE(ImmediateGui::FindWidget("Begin download")->clicked);

    // By position.
    ImmediateGui::ScriptClick(Vector2(150, 55));
    // The point (150, 55) lies inside Exit, which covers x 120 to 220 and y 40 to 70.
    Step();
    EXPECT_EQ(clicks, 101);

    // A click that meets no button is reported and dropped.
    ImmediateGui::ScriptClick(Vector2(700, 500));
    ImmediateGui::ScriptClick("Cancel");
    // Both clicks are pending at once, and this one pass deals with both and logs a warning for
    // each.
    Step();
    EXPECT_EQ(clicks, 101);
    EXPECT_EQ(log.Count(LogLevel::Warning, "scripted click at (700, 500) found no button"), 1) << log.Text();
    EXPECT_EQ(log.Count(LogLevel::Warning, "scripted click on 'Cancel' found no button"), 1) << log.Text();
    Step();
    // Still two warnings after another pass, so the missed clicks were not kept for a retry.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);

    // The pointer: down and up inside is a click; up outside is not.
    ImmediateGui::SetPointer({20, 50}, true);
    // The press at (20, 50) is inside "Begin download", but a press alone does not count as a
    // click.
    Step();
    EXPECT_EQ(clicks, 101);
    ImmediateGui::SetPointer({25, 55}, false);
    Step();
    EXPECT_EQ(clicks, 102);
    ImmediateGui::SetPointer({20, 50}, true);
    Step();
    // Pressed inside and let go far outside the button, so the count stays at 102.
    ImmediateGui::SetPointer({400, 300}, false);
    Step();
    EXPECT_EQ(clicks, 102);
    log.Clear();
}

TEST_F(ImmediateGuiTest, GroupsOffsetAndClipTogglesAndState) {
    bool sound = false;
    probe->draw = [&] {
        ImmediateGui::BeginGroup(Rect(100, 50, 200, 100));
        ImmediateGui::Box(Rect(0, 0, 200, 100), "Options");
        ImmediateGui::BeginGroup(Rect(10, 30, 180, 60));
        // Toggle returns the new state and keeps none itself, so the caller must store the result
        // and pass it in again on the next pass.
        sound = ImmediateGui::Toggle(Rect(0, 0, 120, 20), sound, "Sound");
        ImmediateGui::Button(Rect(150, 30, 100, 20), "Half out");  // crosses the inner group's right edge
        ImmediateGui::EndGroup();
        ImmediateGui::EndGroup();
        ImmediateGui::SetEnabled(false);
        ImmediateGui::Button(Rect(0, 0, 50, 20), "Locked");
        // The enabled flag applies to widgets drawn after it is set, so it is switched back on
        // once the locked button is drawn.
        ImmediateGui::SetEnabled(true);
    };
    Step();
    const GuiWidget* toggle = ImmediateGui::FindWidget("Sound");
    ASSERT_NE(toggle, nullptr);
    // Group origins add up: 100 + 10 and 50 + 30 put the inner group at (110, 80), and the toggle
    // sits at its corner.
    EXPECT_EQ(toggle->rect, Rect(110, 80, 120, 20));
    EXPECT_FALSE(toggle->value);
    const GuiWidget* half = ImmediateGui::FindWidget("Half out");
    EXPECT_EQ(half->rect, Rect(260, 110, 100, 20));
    // The inner group ends at x = 110 + 180 = 290, so only 30 of the button's 100 units from x =
    // 260 are left. The full rect is kept apart from the clip.
    EXPECT_EQ(half->clip, Rect(260, 110, 30, 20));  // the part inside both groups

    ImmediateGui::ScriptClick("Sound");
    Step();
    EXPECT_TRUE(sound);
    EXPECT_TRUE(ImmediateGui::FindWidget("Sound")->value);
    // A point inside the toggle, which covers x 110 to 230 and y 80 to 100, flips it back.
    ImmediateGui::ScriptClick(Vector2(125, 90));
    Step();
    EXPECT_FALSE(sound);

    // Outside the clip, or disabled: no click.
    ImmediateGui::ScriptClick(Vector2(320, 115));
    ImmediateGui::ScriptClick("Locked");
    Step();
    // The point (320, 115) is within the button's rect, which runs to x = 360, but beyond its
    // clip, which ends at 290. Hits are tested against the clip.
    EXPECT_FALSE(ImmediateGui::FindWidget("Half out")->clicked);
    EXPECT_FALSE(ImmediateGui::FindWidget("Locked")->clicked);
    EXPECT_EQ(log.Count(LogLevel::Warning, "found no button"), 2) << log.Text();

    // An EndGroup too many is reported; a group left open is closed and reported at the pass end.
    probe->draw = [] {
        ImmediateGui::EndGroup();
        ImmediateGui::BeginGroup(Rect(0, 0, 10, 10));
    };
    Step();
    EXPECT_EQ(log.Count(LogLevel::Error, "an EndGroup without its BeginGroup"), 1) << log.Text();
    EXPECT_EQ(log.Count(LogLevel::Error, "1 group(s) begun in this GUI pass were not ended"), 1) << log.Text();
    log.Clear();
}

TEST_F(ImmediateGuiTest, KeyEventsOnePerPass) {
    std::vector<GuiEvent> seen;
    probe->draw = [&] {
        // The event is copied before UseEvent() is called, so the record keeps the type and key as
        // they arrived.
        seen.push_back(ImmediateGui::CurrentEvent());
        if (ImmediateGui::CurrentEvent().IsKey()) ImmediateGui::UseEvent();
    };
    ImmediateGui::ScriptKey(KeyCode::JoystickButton0);
    GuiEvent up;
    up.type = GuiEventType::KeyUp;
    up.keyCode = KeyCode::Escape;
    ImmediateGui::QueueEvent(up);
    // Two events are queued and three passes run: each of the first two takes one event in queue
    // order, and the third finds none left and gets a plain Repaint.
    StepFrames(3);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].type, GuiEventType::KeyDown);
    EXPECT_EQ(seen[0].keyCode, KeyCode::JoystickButton0);
    EXPECT_EQ(seen[1].type, GuiEventType::KeyUp);
    EXPECT_EQ(seen[1].keyCode, KeyCode::Escape);
    EXPECT_EQ(seen[2].type, GuiEventType::Repaint);
    // Outside a pass the current event also reads as Repaint.
    EXPECT_EQ(ImmediateGui::CurrentEvent().type, GuiEventType::Repaint);
}

TEST_F(ImmediateGuiTest, AutomaticLayoutCentresBetweenFlexibleSpaces) {
    // A dialog as the loader draws it: a text, then a button centred below it.
    const Rect dialog(40, 300, 384, 210);
    int begins = 0;
    probe->draw = [&] {
        ImmediateGui::BeginGroup(dialog);
        ImmediateGui::Box(Rect(0, 0, dialog.width, dialog.height), "");
        GuiLayout::Label("The game data must be downloaded before you can play; this needs a network.", {GuiLayout::Width(dialog.width)});
        GuiLayout::BeginHorizontal();
        // The two flexible spaces share the leftover width equally, which is what centres the
        // button between them. With only one of them the button would be pushed to a side.
        GuiLayout::FlexibleSpace();
        if (GuiLayout::Button("Begin download", {GuiLayout::MaxWidth(dialog.width * 0.5f)})) ++begins;
        GuiLayout::FlexibleSpace();
        GuiLayout::EndHorizontal();
        ImmediateGui::EndGroup();
    };
    Step();
    const GuiWidget* label = ImmediateGui::FindWidget("The game data must be downloaded before you can play; this needs a network.");
    const GuiWidget* button = ImmediateGui::FindWidget("Begin download");
    ASSERT_NE(label, nullptr);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(label->rect.Position(), Vector2(40, 300));
    EXPECT_FLOAT_EQ(label->rect.width, 384.f);
    EXPECT_GT(label->rect.height, 20.f);  // wrapped onto more than one line
    // The dialog's centre is at x = 40 + 384 / 2 = 232; the half unit of slack leaves room for
    // rounding.
    EXPECT_NEAR(button->rect.Center().x, dialog.Center().x, 0.5f);
    // MaxWidth was half of the dialog's 384, so 192.
    EXPECT_LE(button->rect.width, 192.f);
    EXPECT_GT(button->rect.y, label->rect.YMax());
    // Drawn after the box drawn directly: the layout's widgets come when the group ends.
    EXPECT_EQ(ImmediateGui::Widgets().front().kind, GuiWidgetKind::Box);

    // By position, at the rectangle of the last pass; by text, always.
    ImmediateGui::ScriptClick(button->rect.Center());
    Step();
    EXPECT_EQ(begins, 1);
    ImmediateGui::ScriptClick("Begin download");
    Step();
    EXPECT_EQ(begins, 2);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(ImmediateGuiTest, VerticalSpacesAndUnbalancedGroups) {
    probe->draw = [] {
        GuiLayout::BeginVertical();
        // Only a height is given, so the width is free to stretch; "Middle" also fixes its width
        // and stays at 100.
        GuiLayout::Button("Top", {GuiLayout::Height(40)});
        GuiLayout::Space(10);
        GuiLayout::Button("Middle", {GuiLayout::Width(100), GuiLayout::Height(40)});
        GuiLayout::EndVertical();
        GuiLayout::FlexibleSpace();
        GuiLayout::Button("Bottom", {GuiLayout::Height(40)});
    };
    Step();
    const GuiWidget* top = ImmediateGui::FindWidget("Top");
    const GuiWidget* middle = ImmediateGui::FindWidget("Middle");
    const GuiWidget* bottom = ImmediateGui::FindWidget("Bottom");
    ASSERT_TRUE(top && middle && bottom);
    EXPECT_EQ(top->rect, Rect(0, 0, 800, 40));  // stretches across the screen
    // Top takes 40 and the space 10, so this one starts at y = 50.
    EXPECT_EQ(middle->rect, Rect(0, 50, 100, 40));
    // The flexible space takes what is left of the screen's height, and the last button starts at
    // 600 - 40 = 560.
    EXPECT_EQ(bottom->rect, Rect(0, 560, 800, 40));  // pushed down by the flexible space

    probe->draw = [] {
        // Closes a group that was never opened, while the BeginHorizontal() after it is left
        // without its end. Both mistakes fall into one pass and are reported separately.
        GuiLayout::EndHorizontal();
        GuiLayout::BeginHorizontal();
        GuiLayout::Label("Left open");
    };
    Step();
    EXPECT_EQ(log.Count(LogLevel::Error, "EndHorizontal() ... no layout group is open"), 1) << log.Text();
    EXPECT_EQ(log.Count(LogLevel::Error, "1 layout group(s) were not ended"), 1) << log.Text();
    // A group left open is still laid out at the end of the pass, so its label is not lost.
    EXPECT_NE(ImmediateGui::FindWidget("Left open"), nullptr);
    log.Clear();
}

TEST_F(ImmediateGuiTest, DearImGuiDrawListsAndTransform) {
    auto logo = Texture2D::Create(4, 4);
    probe->draw = [&] {
        ImmediateGui::DrawTexture(Rect(0, 0, 800, 600), logo.get());
        ImmediateGui::ScaleAroundPivot({2.f, 2.f}, {400.f, 300.f});
        ImmediateGui::Box(Rect(350, 280, 100, 40), "Big!");
    };
    // Draw data exists only once a pass has run, so callers have to accept null before that.
    EXPECT_EQ(gui->DrawData(), nullptr);  // no pass yet
    Step();
    const ImmediateGuiContext::DrawStats stats = gui->Stats();
    EXPECT_GE(stats.lists, 1);
    EXPECT_GT(stats.commands, 0);
    EXPECT_GT(stats.vertices, 0);
    EXPECT_GT(stats.indices, 0);
    ASSERT_NE(gui->FontTexture(), nullptr);
    EXPECT_GT(gui->FontTexture()->Width(), 0);
    EXPECT_TRUE(gui->FontTexture()->HasPixels());

    const GuiWidget* box = ImmediateGui::FindWidget("Big!");
    ASSERT_NE(box, nullptr);
    // Scaling moves the corner away from the pivot: 400 + (350 - 400) * 2 = 300 and 300 + (280 -
    // 300) * 2 = 260, while 100 x 40 becomes 200 x 80. The recorded rect is the transformed one.
    EXPECT_EQ(box->rect, Rect(300, 260, 200, 80));  // twice the size about the centre
    EXPECT_EQ(ImmediateGui::Widgets().front().kind, GuiWidgetKind::Texture);
    // The transform is the pass's own: the next pass starts without it.
    probe->draw = [] { ImmediateGui::Box(Rect(350, 280, 100, 40), "Big!"); };
    Step();
    EXPECT_EQ(ImmediateGui::FindWidget("Big!")->rect, Rect(350, 280, 100, 40));

    // Text sizes come from the font: wider text, wider box.
    const GuiStyle& label = ImmediateGui::Skin().label;
    EXPECT_GT(ImmediateGui::CalcSize("Begin download", label).x, ImmediateGui::CalcSize("Exit", label).x);
}

// A shipped font baked with the Hiragana block: its glyphs are its own, a second request gives the
// same font, and text drawn with it measures by its glyphs rather than the built-in fallback.
TEST_F(ImmediateGuiTest, FontsFromTheDataFolderBakeTheirRanges) {
    // Fonts are looked up by name below the data root, so the root has to be set before LoadFont()
    // is called.
    DataPath::SetRoot(KORVANTH_DATA_DIR);
    const GuiGlyphRange hiragana[] = {{0x3041, 0x309F}};
    const int font = gui->LoadFont("WenQuanYiMicroHei-Subset", 32.f, hiragana);
    // Loaded fonts get handles above 0; 0 stands for the built-in font and is also what a failed
    // load returns.
    ASSERT_GT(font, 0) << log.Text();
    EXPECT_EQ(gui->LoadFont("WenQuanYiMicroHei-Subset", 32.f, hiragana), font);
    EXPECT_NE(gui->LoadFont("WenQuanYiMicroHei-Subset.ttf", 20.f, hiragana), font) << "another size, another font";
    // The letter A lies outside the Hiragana range that was asked for, yet the font has it as
    // well.
    for (char32_t c : {U'\u3041', U'\u3042', U'\u3093', U'\u309D', U'A'}) {
        SCOPED_TRACE(static_cast<int>(c));
        EXPECT_TRUE(gui->FontHasGlyph(font, c));
    }
    EXPECT_FALSE(gui->FontHasGlyph(0, U'\u3042')) << "the built-in font has ASCII only";
    EXPECT_FALSE(gui->FontHasGlyph(font, U'\u4E00')) << "outside the ranges asked for";
    // An unknown handle answers false for any glyph asked of it here, even a plain letter.
    EXPECT_FALSE(gui->FontHasGlyph(99, U'A'));

    GuiStyle plain = ImmediateGui::Skin().label, chosen = plain;
    chosen.font = font;
    const std::string kana = "\u3042\u3044\u3046\u3048\u304A";
    EXPECT_NE(ImmediateGui::CalcSize(kana, chosen).x, ImmediateGui::CalcSize(kana, plain).x);
    probe->draw = [&] { ImmediateGui::Label(Rect(10, 10, 300, 40), kana, chosen); };
    Step();
    // Five kana at four vertices each make 20, so the count must be more than 19.
    EXPECT_GT(gui->Stats().vertices, 4 * 5 - 1) << "a quad per glyph";
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(ImmediateGuiTest, AFontThatDoesNotLoadLeavesTheBuiltInOne) {
    DataPath::SetRoot(KORVANTH_DATA_DIR);
    const GuiGlyphRange hiragana[] = {{0x3041, 0x309F}};
    // A name that does not exist, a file that is not a font, and a path that climbs out of the
    // font folder.
    for (const char* name : {"NoSuchFont", "Fonts.json", "../Scenes/City.json"}) {
        SCOPED_TRACE(name);
        // A new capture for each name, so one name's error cannot satisfy the check for the next.
        LogCapture capture;
        EXPECT_EQ(gui->LoadFont(name, 32.f, hiragana), 0);
        EXPECT_GE(capture.ErrorCount(), 1);
    }
    // The atlas still draws.
    probe->draw = [] { ImmediateGui::Label(Rect(10, 10, 300, 40), "Still here"); };
    Step();
    EXPECT_GT(gui->Stats().vertices, 0);
}

// Asked for inside a pass, the font joins the atlas before the next one.
TEST_F(ImmediateGuiTest, AFontAskedForDuringAPassArrivesForTheNext) {
    DataPath::SetRoot(KORVANTH_DATA_DIR);
    const GuiGlyphRange hiragana[] = {{0x3041, 0x309F}};
    // -1 marks that the font was not requested yet. 0 would not do, since that is a valid answer
    // from LoadFont().
    int font = -1;
    probe->draw = [&] {
        // Requested once, in the first pass. The label below already uses the handle in that same
        // pass, before its glyphs are baked.
        if (font < 0) font = gui->LoadFont("WenQuanYiMicroHei-Subset", 24.f, hiragana);
        GuiStyle style = ImmediateGui::Skin().label;
        style.font = font;
        ImmediateGui::Label(Rect(10, 10, 300, 40), "\u3042", style);
    };
    Step();
    ASSERT_GT(font, 0);
    // The handle is valid at once, but its glyphs are not there until the next pass has begun.
    EXPECT_FALSE(gui->FontHasGlyph(font, U'\u3042'));
    Step();
    EXPECT_TRUE(gui->FontHasGlyph(font, U'\u3042'));
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

// A plain TEST without the fixture, so no GUI context exists. Calls must then return neutral
// results instead of failing.
TEST(ImmediateGuiWithoutContext, WidgetsDoNothing) {
    EXPECT_FALSE(ImmediateGui::Button(Rect(0, 0, 10, 10), "A"));
    // Toggle hands back the value it was given, so the caller's state survives when there is no
    // GUI.
    EXPECT_TRUE(ImmediateGui::Toggle(Rect(0, 0, 10, 10), true, "B"));
    EXPECT_FALSE(GuiLayout::Button("C"));
    ImmediateGui::ScriptClick("A");
    EXPECT_TRUE(ImmediateGui::Widgets().empty());
    EXPECT_FALSE(ImmediateGui::InPass());
}

}  // namespace
