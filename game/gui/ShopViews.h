#pragma once
// Small steps shared by the engine-UI shop's strip, panels and dialogs: showing and hiding the
// optional pieces set in the scene (an unset piece is skipped), texts by id and pictures by name.

#include <functional>
#include <string>
#include <string_view>

#include "game/foundation/Engine.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game::views {

void Show(const Ref<SceneObject>& object, bool show);
template <class T>
void Show(const Ref<T>& component, bool show) {
    if (T* c = component.Get()) c->Owner().SetActive(show);
}
// Shows or hides the parent object of the text (a rank badge, a price group).
void ShowParent(const Ref<engine::Text>& text, bool show);
// The rank badge: the parent of the rank text.
inline void ShowBadge(const Ref<engine::Text>& rank, bool show) {
    ShowParent(rank, show);
}
// The text's string becomes `value`, in the room it has (nothing is written when it is the same), so
// a panel refilled with texts it showed before allocates nothing.
void SetText(const Ref<engine::Text>& text, std::string_view value);
// The first text among the object's children, inactive ones included.
void SetChildText(const Ref<SceneObject>& object, std::string_view value);
// The text of the id in the loaded language ("" without a text database).
const std::string& GameText(int id);
// The weapon sheet's (or the item sheets') sprite of that name; none when missing.
void SetPicture(const Ref<engine::Image>& image, bool weapon, const std::string& name);
// A panel's equip, close and buy buttons: the shop's OnEquipBtn and Close, and `buy`.
void BindPanelButtons(const Ref<engine::Button>& equip, const Ref<engine::Button>& close,
                      const Ref<engine::Button>& buy, std::function<void()> buy_action);
// Adds `action` to the button's click (nothing when unset).
void OnClick(const Ref<engine::Button>& button, std::function<void()> action);

}  // namespace game::views
