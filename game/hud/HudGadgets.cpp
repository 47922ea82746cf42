/*
 * Feeds the player's gadgets to the on-screen items and sends touches back as use requests. The
 * order of the list stored by SetGadgets ties it together: index i is the gadget id, the view's
 * item and the own button "Gadget" plus i + 1. LateUpdate polls the player's gadgets for count and
 * availability and sets each item's look, ShowItems decides which items are active, and UseGadget
 * turns a touched index into an id for the player's controls. The last two methods exchange button
 * positions with GuiOptions.
 */
#include "game/hud/HudGadgets.h"

#include <algorithm>
#include <string>

#include "engine/ui/Text.h"
#include "game/characters/AgentHuman.h"
#include "game/characters/ComponentGadgets.h"
#include "game/characters/ComponentPlayer.h"
#include "game/characters/Player.h"
#include "game/combat/Item.h"
#include "game/foundation/GuiOptions.h"
#include "game/foundation/Log.h"
#include "game/gui/GUIBase_Button.h"
#include "game/gui/GUIBase_Label.h"
#include "game/gui/GUIBase_Layout.h"
#include "game/gui/GUIBase_Widget.h"
#include "game/hud/EUIGadgets.h"
#include "game/hud/HudWidgets.h"
#include "game/playerdata/ItemSettings.h"
#include "game/playerdata/ItemSettingsManager.h"

namespace game {
namespace {

// Calls through only on a change, so it can be used every frame without repeating the activation.
void SetActive(SceneObject& object, bool on) {
    if (object.ActiveSelf() != on) object.SetActive(on);
}

// A missing widget or child gives null, which Init can store without a test of its own.
template <class T>
T* Below(GUIBase_Widget* widget, std::string_view name) {
    if (widget == nullptr) return nullptr;
    Transform* found = widget->GetTransform().Find(name);
    return found != nullptr ? found->Owner().GetComponent<T>() : nullptr;
}

// Walks from player to agent to component on every call, so a player who is not there yet, or has
// been replaced, needs no extra handling.
const ComponentGadgets* PlayerGadgets() {
    const ComponentPlayer* player = Player::Instance();
    const AgentHuman* agent = player != nullptr ? player->Owner() : nullptr;
    return agent != nullptr ? agent->GetComponent<ComponentGadgets>() : nullptr;
}

}  // namespace

HudGadgets::HudGadgets() {
    s_Instance = this;
}

HudGadgets::~HudGadgets() {
    // Only the current instance clears the pointer. If a newer object has already taken over,
    // destroying the older one must not unset it.
    if (s_Instance == this) s_Instance = nullptr;
}

EUIGadgets* HudGadgets::View() const {
    return EUIGadgets::Instance();
}

void HudGadgets::Init() {
    GUIBase_Layout* layout = FindMainLayout();
    for (int i = 0; i < kButtons; ++i) {
        GadgetInfo& info = m_GadgetInfos[static_cast<size_t>(i)];
        // Differs from a count of 0, so the first LateUpdate writes the number even for a gadget
        // that is used up.
        info.m_Instances = -1;
        info.m_GadgetButton = HudWidgets::Button(layout, "Gadget" + std::to_string(i + 1));
        GUIBase_Button* button = info.m_GadgetButton.Get();
        // The entry keeps its null button, which the position methods below skip.
        if (button == nullptr) continue;
        button->RegisterTouchDelegate([this, i] { UseGadget(i); });
        info.m_GadgetImage = Below<GUIBase_Widget>(button->Widget(), "Gadget_Image");
        info.m_GadgetCount = Below<GUIBase_Label>(button->Widget(), "Gadget_Text");
        const Vector3 p = button->Widget()->GetTransform().Position();
        info.m_OrigPos = Vector2(p.x, p.y);
    }
}

void HudGadgets::SetGadgets(const std::vector<E_ItemID>& gadgets) {
    m_Gadgets = gadgets;
    Log::Info(E_LogGroup::Quill,
              "============================== Gadgets.count=" + std::to_string(m_Gadgets.size()));
    EUIGadgets* view = View();
    for (size_t i = 0; i < m_Gadgets.size(); ++i) {
        const ItemSettings* settings = ItemSettingsManager::Instance().Get(m_Gadgets[i]);
        const std::string picture = settings != nullptr ? settings->ImageName : std::string();
        if (GadgetItem* item = view != nullptr ? view->Item(static_cast<int>(i)) : nullptr)
            item->SetImage(picture);
        Log::Info(E_LogGroup::Quill,
                  "------------------------------ index=" + std::to_string(i) + "       name=" + picture);
    }
    // Must follow the assignment of m_Gadgets, which ShowItems reads. When the list shrinks from
    // three gadgets to two, this call switches item 2 off.
    ShowItems(IsVisible() && IsEnabled());
    if (view != nullptr) view->SetGadgets(m_Gadgets);
    Log::Info(E_LogGroup::Quill, "================================================");
}

void HudGadgets::ShowItems(bool show) {
    EUIGadgets* view = View();
    if (view == nullptr) return;
    // Without gadgets every item goes (the last gadget used up leaves no button behind).
    const int shown = std::min(EUIGadgets::kShownItems, view->ItemCount());
    for (int i = 0; i < shown; ++i) {
        GadgetItem* item = view->Item(i);
        if (item == nullptr) continue;
        // The size test has to come first, as there can be more items than gadgets. With a list of
        // one gadget and one None, only item 0 is on.
        const bool on = show && static_cast<size_t>(i) < m_Gadgets.size() &&
                        m_Gadgets[static_cast<size_t>(i)] != E_ItemID::None;
        SetActive(item->Owner(), on);
    }
}

void HudGadgets::ShowWidgets(bool on) {
    // Everything goes off first because SetActive skips objects that are already on; this way each
    // item to be shown is really activated again.
    ShowItems(false);
    if (on) ShowItems(true);
}

// A healing item also needs a player who is hurt, and without an agent it counts as unavailable.
// An item without settings is judged by its own test alone.
bool HudGadgets::IsAvailable(const Item& item) {
    if (!item.IsAvailableForUse()) return false;
    const ItemSettings* settings = item.Settings();
    if (settings == nullptr || settings->ItemBehaviour != E_ItemBehaviour::Heal) return true;
    const ComponentPlayer* player = Player::Instance();
    const AgentHuman* agent = player != nullptr ? player->Owner() : nullptr;
    return agent != nullptr && !agent->IsFullyHealed();
}

void HudGadgets::LateUpdate(float /*deltaTime*/) {
    const ComponentGadgets* gadgets = PlayerGadgets();
    EUIGadgets* view = View();
    if (gadgets == nullptr || view == nullptr) return;
    // The same index reaches into the gadget list, the view's items and m_GadgetInfos, so the
    // shortest of the three sets the limit.
    const size_t count =
        std::min({m_Gadgets.size(), static_cast<size_t>(view->ItemCount()), static_cast<size_t>(kButtons)});
    for (size_t i = 0; i < count; ++i) {
        const Item* held = gadgets->GetGadget(m_Gadgets[i]);
        GadgetItem* item = view->Item(static_cast<int>(i));
        // A gadget the player does not hold keeps the look and number it had.
        if (held == nullptr || item == nullptr) continue;
        GadgetInfo& info = m_GadgetInfos[i];
        if (held->Count() != info.m_Instances) {
            item->SetCount(held->Count());
            info.m_Instances = held->Count();
        }
        const ItemSettings* settings = held->Settings();
        const bool available = IsAvailable(*held);
        // Without settings the gadget is treated as passive, so it is highlighted or faded but
        // never gets the active button.
        const E_ItemUse use = settings != nullptr ? settings->ItemUse : E_ItemUse::Passive;
        if (available && use == E_ItemUse::Activate) {
            item->ActiveButton();
            continue;
        }
        // Reached by passive gadgets and by Activate gadgets that cannot be used now. The latter
        // stop here; for passive ones the highlight or fade has to come after this call.
        item->DeactiveButton();
        if (use != E_ItemUse::Passive) continue;
        if (available) {
            item->HightLightButton();
            // Among available passive gadgets only ReviveAndKillAll shows its count. The faded
            // branch leaves the text as it was.
            if (engine::Text* text = item->Count.Get())
                SetActive(text->Owner(), settings != nullptr &&
                                             settings->ItemBehaviour == E_ItemBehaviour::ReviveAndKillAll);
        } else {
            item->FadeLightButton();
        }
    }
}

void HudGadgets::UseGadget(int index) {
    Log::Info(E_LogGroup::Quill, "=========================== Click index=" + std::to_string(index));
    // Init binds a touch to every button it finds, whatever the length of the list, so a button
    // without a gadget can arrive here and is dropped.
    if (index < 0 || static_cast<size_t>(index) >= m_Gadgets.size()) return;
    ShowItems(true);
    if (ComponentPlayer* player = Player::Instance())
        player->Controls.UseGadgetDelegate(m_Gadgets[static_cast<size_t>(index)]);
}

// An index out of range gives None, the same answer as an empty place in the list, so callers need
// not check the range first.
E_ItemID HudGadgets::GetGadgetID(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= m_Gadgets.size()) return E_ItemID::None;
    return m_Gadgets[static_cast<size_t>(index)];
}

// Records where the buttons are now, not the position kept by Init. It has to run before
// UpdateControlsPosition moves them, or the moved place is stored as the original.
void HudGadgets::StoreControlsOrigPositions() {
    for (int i = 0; i < kButtons; ++i) {
        const GUIBase_Button* button = m_GadgetInfos[static_cast<size_t>(i)].m_GadgetButton.Get();
        if (button == nullptr) continue;
        const Vector3 p = button->Widget()->GetTransform().Position();
        GuiOptions::GadgetButtons[static_cast<size_t>(i)].OrigPos = Vector2(p.x, p.y);
    }
}

void HudGadgets::UpdateControlsPosition() {
    for (int i = 0; i < kButtons; ++i) {
        const GUIBase_Button* button = m_GadgetInfos[static_cast<size_t>(i)].m_GadgetButton.Get();
        if (button == nullptr) continue;
        GUIBase_Widget* widget = button->Widget();
        const Vector2 at = GuiOptions::GadgetButtons[static_cast<size_t>(i)].Positon();
        const Vector3 now = widget->GetTransform().Position();
        // Buttons already in place are left alone, so only those that move are marked as modified.
        // The depth z is kept, since the options hold just x and y.
        if (now.x == at.x && now.y == at.y) continue;
        widget->GetTransform().SetPosition({at.x, at.y, now.z});
        widget->SetModify();
    }
}

}  // namespace game
