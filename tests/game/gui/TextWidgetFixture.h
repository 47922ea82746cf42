#pragma once
// Labels and text areas on a 960 x 640 platform (scale 1: GUI space is design space) with one
// layout, drawing with a small cell font: every glyph 20 pixels tall on a 256 x 128 atlas, the
// space 6 wide, 'A' 10, 'B' 12, 'W' 60, and a replacement glyph 8 wide. The font manager gives
// that font for every name.

#include <memory>
#include <string>

#include "GuiFixture.h"
#include "engine/data/TextAsset.h"
#include "engine/render/Material.h"
#include "game/gui/GUIBase_FontEx.h"
#include "game/gui/GUIBase_Label.h"
#include "game/gui/GUIBase_TextArea.h"
#include "game/gui/QVFontManager.h"
#include "game/gui/TextDatabase.h"

namespace test {

inline const char* kCellFont =
    "info face=Cells size=20\n"
    "common lineHeight=20 base=16 scaleW=256 scaleH=128 pages=1 packed=0\n"
    "char id=-1 x=100 y=0 width=8 height=20 xoffset=0 yoffset=0 xadvance=8\n"
    "char id=32 x=0 y=0 width=6 height=20 xoffset=0 yoffset=0 xadvance=6\n"
    "char id=65 x=10 y=20 width=10 height=20 xoffset=0 yoffset=0 xadvance=10\n"
    "char id=66 x=30 y=20 width=12 height=20 xoffset=0 yoffset=0 xadvance=12\n"
    "char id=87 x=50 y=20 width=60 height=20 xoffset=0 yoffset=0 xadvance=60\n";

class TextWidgetTest : public GuiTest {
protected:
    TextWidgetTest() {
        manager = &MakeManager();
        platform = &MakePlatform("Platform", 960, 640);
        pivot = &MakePivot("Pivot", platform->Owner());
        layout = &MakeLayout("Layout", pivot->Owner(), 0);
        // Texts come from the shipped files.
        engine::DataPath::SetRoot(KORVANTH_DATA_DIR);
        engine::Resources::Clear();
        game::TextDatabase::DestroyInstance();

        font = &MakeFont("CellFont", kCellFont);
        fonts = &engine::SceneObject::Create("Fonts").AddComponent<game::QVFontManager>();
        fonts->m_DefaultFont = font;
    }
    ~TextWidgetTest() override { game::TextDatabase::DestroyInstance(); }

    game::GUIBase_FontEx& MakeFont(const std::string& name, const std::string& description) {
        engine::SceneObject& object = engine::SceneObject::Create(name);
        object.SetActive(false);
        auto& f = object.AddComponent<game::GUIBase_FontEx>();
        f.m_Material = engine::Material::Create("GUI/Text Shader");
        f.m_Material->SetName(name);
        f.m_Material->SetMainTexture(engine::Texture2D::Create(256, 128));
        f.m_FontDescriptionFile = std::make_shared<engine::TextAsset>(description);
        object.SetActive(true);
        return f;
    }

    // A widget at (x, y) carrying a label; the widget starts with the font's material.
    game::GUIBase_Label& MakeLabel(const std::string& name, engine::Vector2 pos, const std::string& text,
                                   game::GUIBase_Label::E_AnchorPoint anchor = game::GUIBase_Label::MiddleCenter) {
        game::GUIBase_Widget& widget = MakeWidget(name, layout->Owner(), pos, 1.f, 1.f, 0);
        widget.m_Material = font->fontMaterial();
        auto& label = widget.Owner().AddComponent<game::GUIBase_Label>();
        label.m_Text = text;
        label.m_AnchorPoint = anchor;
        return label;
    }
    game::GUIBase_TextArea& MakeTextArea(const std::string& name, engine::Vector2 pos, float width, float height,
                                         const std::string& text) {
        game::GUIBase_Widget& widget = MakeWidget(name, layout->Owner(), pos, width, height, 0);
        widget.m_Material = font->fontMaterial();
        auto& area = widget.Owner().AddComponent<game::GUIBase_TextArea>();
        area.m_Text = text;
        return area;
    }
    // Lets the tree start and initialise, then shows the layout (the widgets rebuild in that frame).
    void ShowLayout() {
        Step();
        manager->ShowLayout(layout, true);
        Step();
    }
    static engine::Vector3 SlotCentre(const game::GUIBase_Widget& widget, int index) {
        return widget.GetSpriteSlot(index)->m_Pos;
    }

    game::QVGuiManager* manager = nullptr;
    game::GUIBase_Platform* platform = nullptr;
    game::GUIBase_Pivot* pivot = nullptr;
    game::GUIBase_Layout* layout = nullptr;
    game::GUIBase_FontEx* font = nullptr;
    game::QVFontManager* fonts = nullptr;
};

}  // namespace test
