#pragma once
// The own-GUI test bed: a runtime with the null renderer (recording, never cleared by itself), a
// 960 x 640 screen, scripted input, the GUI test data folder, and helpers that build GUI trees in
// code. TestCallback is a widget behaviour that records what it is sent.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/DataPath.h"
#include "engine/data/Resources.h"
#include "engine/device/DeviceProfile.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "game/gui/GUIBase_Callback.h"
#include "game/gui/GUIBase_Layout.h"
#include "game/gui/GUIBase_Pivot.h"
#include "game/gui/GUIBase_Platform.h"
#include "game/gui/GUIBase_Widget.h"
#include "game/gui/QVGuiManager.h"
#include "game/gui/QVGuiRenderer.h"
#include "game/gui/QVGuiSprite.h"
#include "support/EngineFixture.h"

namespace test {

// Records every callback; accepts touch begins while m_Accept holds.
class TestCallback : public game::GUIBase_Callback {
public:
    bool m_Accept = true;
    int m_RegisterFlags = E_CT_ON_TOUCH_BEGIN;
    float m_AreaScale = 1.f;

    std::vector<E_CallbackType> received;

    void Start() override;
    bool Callback(E_CallbackType type) override;
    void GetTouchAreaScale(float& scaleWidth, float& scaleHeight) override {
        scaleWidth = m_AreaScale;
        scaleHeight = m_AreaScale;
    }
    int Count(E_CallbackType type) const;
};

class GuiTest : public EngineTest {
protected:
    static constexpr unsigned kGuiLayerMask = 1u << 26;

    GuiTest();
    ~GuiTest() override;

    engine::NullRenderBackend& Backend() { return *render->BackendAs<engine::NullRenderBackend>(); }

    // A manager made with its fields set before it wakes (so the camera and fade use them).
    game::QVGuiManager& MakeManager(bool fadeOnStart = false);
    game::GUIBase_Platform& MakePlatform(const std::string& name, int width, int height);
    game::GUIBase_Pivot& MakePivot(const std::string& name, engine::SceneObject& parent);
    game::GUIBase_Layout& MakeLayout(const std::string& name, engine::SceneObject& parent, int layoutLayer);
    // A widget at a local position (design pixels) under `parent`, drawing the test atlas.
    game::GUIBase_Widget& MakeWidget(const std::string& name, engine::SceneObject& parent,
                                     engine::Vector2 localPos, float width, float height, int widgetLayer);
    TestCallback& AddCallback(game::GUIBase_Widget& widget, bool accept = true);

    // A touch in GUI space (pixels from the top-left corner), sent for the next frame.
    void Touch(int finger, engine::Vector2 guiPos, engine::TouchPhase phase);
    // A clip moving the animated object's local x from `fromX` to 0 (or 0 to `toX`).
    static std::shared_ptr<engine::AnimationClip> SlideClip(const std::string& name, float length,
                                                            float fromX, float toX,
                                                            engine::WrapMode wrap = engine::WrapMode::Once);

    std::shared_ptr<engine::Texture2D> atlasTexture;
    std::shared_ptr<engine::Material> atlas;
    engine::ScriptedInput* input = nullptr;
    std::optional<engine::RenderSystem> render;
};

}  // namespace test
