/*
 * Sets the string, alpha and visibility of HUD texts, writing to the widget only when the new
 * value differs from the current one, so repeated calls with the same values leave it untouched.
 */
#include "game/hud/Message.h"

#include "engine/ui/Text.h"

namespace game {
namespace {

const auto s_type = ComponentType<Message>("Message")
                        .Field("Objective", &Message::Objective)
                        .Field("ObjectiveSmall", &Message::ObjectiveSmall);

}  // namespace

void Message::FadeText(engine::Text* text, float alpha) {
    if (text == nullptr) return;
    Color c = text->GetColor();
    // The exact comparison only skips writing the same alpha again; the smallest step of a fade
    // still goes through.
    if (c.a == alpha) return;
    c.a = alpha;
    text->SetColor(c);
}

void Message::SetText(engine::Text* text, const std::string& message) {
    if (text == nullptr || text->GetText() == message) return;
    text->text.assign(message);
}

void Message::ShowObjective(engine::Text* text, bool show) {
    if (text == nullptr) return;
    SceneObject& object = text->Owner();
    if (object.ActiveSelf() != show) object.SetActive(show);
}

}  // namespace game
