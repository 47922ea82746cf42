/*
 * Draws one random hint and fades it in, driven by the per-frame calls. Start measures the
 * unbroken run of text ids and has to run before the draw, which takes its upper bound from there.
 * LateUpdate counts down, calls PrepareHint once and from then on only raises the alpha of the
 * widget stored by it. When PrepareHint stops early that reference stays empty, so the later
 * passes do nothing.
 */
#include "game/hud/GuiLoading.h"

#include <algorithm>

#include "engine/device/DeviceProfile.h"
#include "engine/ui/Text.h"
#include "game/gui/GUIBase_Label.h"
#include "game/gui/GUIBase_Layout.h"
#include "game/gui/GUIBase_Platform.h"
#include "game/gui/GUIBase_Widget.h"
#include "game/gui/GuiBaseUtils.h"
#include "game/gui/QVGuiManager.h"
#include "game/gui/TextDatabase.h"

namespace game {
namespace {

const auto s_type = ComponentType<GuiLoading>("GuiLoading")
                        .Field("FirstHintTextIndex", &GuiLoading::FirstHintTextIndex)
                        .Field("Info", &GuiLoading::Info);

}  // namespace

void GuiLoading::Start() {
    guiManager = QVGuiManager::Instance();
    const TextDatabase* texts = TextDatabase::GetInstance();
    // Stops at the first gap: with ids 3070001 to 3070005 present, id ends at 3070006 and the last
    // hint is 3070005.
    int id = FirstHintTextIndex;
    while (texts != nullptr && texts->Exists(id)) ++id;
    lastHintTextIndex = id - 1;  // FirstHintTextIndex - 1: no hint at all
}

void GuiLoading::LateUpdate() {
    if (!isInitialized) {
        // The counter goes 3, 2, 1, 0 over three waiting passes; the fourth makes it -1 and falls
        // through.
        if (--HACK_FrameCount >= 0) return;
        PrepareHint();
        return;
    }
    GUIBase_Widget* shown = widget.Get();
    if (shown == nullptr || alpha >= 1.f) return;
    // Eleven steps give 0.99 and the twelfth is cut to 1, which ends the fade at the test above.
    alpha = std::min(alpha + kFadeStep, 1.f);
    shown->m_FadeAlpha = alpha;
}

void GuiLoading::PrepareHint() {
    // Set before the early returns, so a draw that finds no hint or layout is not tried again.
    isInitialized = true;
    // An empty range of hints (none in the texts) shows none.
    if (lastHintTextIndex < FirstHintTextIndex) return;
    const int id = Random::Range(FirstHintTextIndex, lastHintTextIndex + 1);  // both ends included
    m_HintShown = id;
    QVGuiManager* gui = guiManager.Get();
    GUIBase_Layout* layout = gui != nullptr ? gui->GetLayout(kLayoutName) : nullptr;
    if (layout == nullptr) return;
    GUIBase_Label* label = GuiBaseUtils::PrepareLabel(layout, kLabelName);
    if (engine::DeviceProfile::Current().operatingSystem.find("iPhone") != std::string::npos) {
        const Transform* parent = layout->GetTransform().Parent();
        const GUIBase_Platform* platform =
            parent != nullptr ? parent->Owner().GetComponent<GUIBase_Platform>() : nullptr;
        if (platform != nullptr && platform->m_Width > 0) {
            const float height = static_cast<float>(Screen::Height()),
                        width = static_cast<float>(Screen::Width());
            Vector3 at = layout->GetTransform().Position();
            // Half the screen height less half the platform height scaled to the screen width: a
            // 1024x768 platform on 1136x640 gives 320 - 852 / 2 = -106.
            at.y = height * 0.5f -
                   (width / static_cast<float>(platform->m_Width) * static_cast<float>(platform->m_Height)) *
                       0.5f;
            layout->GetTransform().SetPosition(at);
        }
    }
    if (label != nullptr) label->SetNewText(id);
    if (Text* info = Info.Get())
        if (const TextDatabase* texts = TextDatabase::GetInstance()) info->SetText(texts->Item(id));
    layout->ShowImmediate(true, false);
    widget = layout->GetWidget(kLabelName, true);
    if (GUIBase_Widget* shown = widget.Get()) shown->m_FadeAlpha = 0.f;
}

}  // namespace game
