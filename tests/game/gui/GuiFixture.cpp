/*
 * Sets up and tears down the small GUI world in which the tests run, and builds its scene tree.
 * The constructor fixes the screen, device profile, input and render backend, and the destructor
 * puts the process-wide settings back so that one test does not affect the next. The Make methods
 * add the tree from the top down, each returning the new component so that its owner can parent
 * the next level. TestCallback sits beside a widget and records what the widget sends it.
 */
#include "GuiFixture.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/ComponentType.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"

namespace test {

namespace {

// Constructed during static initialisation, before the tests start. Only the three settings are
// listed as fields; the recorded calls are not.
const auto s_testCallback = engine::ComponentType<TestCallback>("TestCallback")
                                .Field("m_Accept", &TestCallback::m_Accept)
                                .Field("m_RegisterFlags", &TestCallback::m_RegisterFlags)
                                .Field("m_AreaScale", &TestCallback::m_AreaScale);

// Callers add their components after this returns, so these are attached to an object that already
// has its parent.
engine::SceneObject& Child(const std::string& name, engine::SceneObject& parent) {
    engine::SceneObject& object = engine::SceneObject::Create(name);
    object.GetTransform().SetParent(&parent.GetTransform(), false);
    return object;
}

// With automatic play off, the component starts no clip by itself. Pivots and layouts receive it
// before their GUI component.
void AddStillAnimation(engine::SceneObject& object) {
    auto& animation = object.AddComponent<engine::Animation>();
    animation.m_PlayAutomatically = false;
}

}  // namespace

// Uses the flags as they stand when Start runs, so tests change m_RegisterFlags before their first
// Step. On an object without a widget it does nothing.
void TestCallback::Start() {
    if (auto* widget = GetComponent<game::GUIBase_Widget>()) widget->RegisterCallback(this, m_RegisterFlags);
}

// The call is recorded before it is answered, so refused touches are counted too. m_Accept affects
// only the answer to a touch begin.
bool TestCallback::Callback(E_CallbackType type) {
    received.push_back(type);
    return type == E_CT_ON_TOUCH_BEGIN ? m_Accept : true;
}

int TestCallback::Count(E_CallbackType type) const {
    return static_cast<int>(std::count(received.begin(), received.end(), type));
}

GuiTest::GuiTest() {
    engine::DataPath::SetRoot(std::string(KORVANTH_TEST_DATA_DIR) + "/gui");
    engine::DeviceProfile::SetCurrent(engine::DeviceProfile{});
    engine::Screen::SetResolution(960, 640);
    input = &engine::ScriptedInput::Install();
    render.emplace(std::make_unique<engine::NullRenderBackend>(false));
    atlasTexture = engine::Texture2D::Create(256, 256);
    atlas = engine::Material::Create("Sprites/Default");
    atlas->SetName("Atlas");
    atlas->SetMainTexture(atlasTexture);
}

// The render and runtime objects go first, while the global settings they were made under are
// still in place. The time scale matters because a test may leave it at 0, which would carry over
// into the next one.
GuiTest::~GuiTest() {
    render.reset();
    runtime.reset();
    engine::Input::SetBackend(nullptr);
    engine::Resources::Clear();
    engine::Screen::Reset();
    engine::Time::SetTimeScale(1.f);
    engine::DeviceProfile::SetCurrent(engine::DeviceProfile{});
}

game::QVGuiManager& GuiTest::MakeManager(bool fadeOnStart) {
    engine::SceneObject& object = engine::SceneObject::Create("GuiManager");
    // The object stays inactive while the fields are filled, so the manager becomes active with
    // its layer mask and fade setting already in place.
    object.SetActive(false);
    auto& manager = object.AddComponent<game::QVGuiManager>();
    manager.UILayer = kGuiLayerMask;
    manager.m_FadeOnStart = fadeOnStart;
    object.SetActive(true);
    return manager;
}

game::GUIBase_Platform& GuiTest::MakePlatform(const std::string& name, int width, int height) {
    engine::SceneObject& object = engine::SceneObject::Create(name);
    auto& platform = object.AddComponent<game::GUIBase_Platform>();
    platform.m_Width = width;
    platform.m_Height = height;
    return platform;
}

game::GUIBase_Pivot& GuiTest::MakePivot(const std::string& name, engine::SceneObject& parent) {
    engine::SceneObject& object = Child(name, parent);
    AddStillAnimation(object);
    return object.AddComponent<game::GUIBase_Pivot>();
}

game::GUIBase_Layout& GuiTest::MakeLayout(const std::string& name, engine::SceneObject& parent,
                                          int layoutLayer) {
    engine::SceneObject& object = Child(name, parent);
    AddStillAnimation(object);
    auto& layout = object.AddComponent<game::GUIBase_Layout>();
    layout.m_LayoutLayer = layoutLayer;
    return layout;
}

// Position and size are in the platform's design units. All widgets share the atlas material
// unless a test replaces it before the first Step.
game::GUIBase_Widget& GuiTest::MakeWidget(const std::string& name, engine::SceneObject& parent,
                                          engine::Vector2 localPos, float width, float height,
                                          int widgetLayer) {
    engine::SceneObject& object = Child(name, parent);
    object.GetTransform().SetLocalPosition(engine::Vector3(localPos.x, localPos.y, 0.f));
    auto& widget = object.AddComponent<game::GUIBase_Widget>();
    widget.m_Material = atlas;
    widget.m_Width = width;
    widget.m_Height = height;
    widget.m_GuiWidgetLayer = widgetLayer;
    return widget;
}

TestCallback& GuiTest::AddCallback(game::GUIBase_Widget& widget, bool accept) {
    auto& callback = widget.Owner().AddComponent<TestCallback>();
    callback.m_Accept = accept;
    return callback;
}

void GuiTest::Touch(int finger, engine::Vector2 guiPos, engine::TouchPhase phase) {
    // Callers give GUI positions with y downward, while the scripted input counts y from the
    // bottom: on the 640 high screen, GUI y 200 is sent as 440.
    input->Touch(finger, engine::Vector2(guiPos.x, static_cast<float>(engine::Screen::Height()) - guiPos.y),
                 phase);
}

std::shared_ptr<engine::AnimationClip> GuiTest::SlideClip(const std::string& name, float length, float fromX,
                                                          float toX, engine::WrapMode wrap) {
    auto clip = engine::AnimationClip::Create(name, length, wrap);
    // The keys sit at time 0 and at length, so length must be above zero to keep them apart. Both
    // hold y and z at 0, leaving x as the only moving axis.
    clip->AddPositionKey("", 0.f, engine::Vector3(fromX, 0.f, 0.f));
    clip->AddPositionKey("", length, engine::Vector3(toX, 0.f, 0.f));
    return clip;
}

}  // namespace test
