/*
 * Holds the player's gadgets as a list of id and owned Item, with at most one entry per id.
 * Activate fills it from the equip list, AddGadget and RemoveGadget change it during play, and
 * both pairs keep the HUD's list in step. A throw takes two stages: HandleAction remembers the
 * use-item action, and LateUpdate uses the desired gadget once that action's Throw flag is up.
 * LateUpdate also updates the held items, and Deactivate or OnDestroy destroys them.
 */
#include "game/characters/ComponentGadgets.h"

#include <algorithm>
#include <string>

#include "game/ai/SpawnPoint.h"
#include "game/characters/AgentHuman.h"
#include "game/combat/Item.h"
#include "game/core/Game.h"
#include "game/gui/TextDatabase.h"
#include "game/hud/GuiHUD.h"
#include "game/playerdata/EnumText.h"
#include "game/playerdata/ItemSettings.h"
#include "game/playerdata/ItemSettingsManager.h"
#include "game/playerdata/PlayerPersistantInfo.h"

namespace game {
namespace {

const auto s_type = ComponentType<ComponentGadgets>("ComponentGadgets")
                        .Field("HandR", &ComponentGadgets::HandR)
                        .Method("Activate", &ComponentGadgets::Activate)
                        .Method("Deactivate", &ComponentGadgets::Deactivate);

constexpr int kTextPowerupAdded = 3000500;
constexpr int kTextPowerupRemoved = 3000505;
constexpr int kTextPowerupRemovedEnd = 3000510;
constexpr float kConsoleMessageTime = 7.f;  // seconds

std::string DatabaseText(int id) {
    const TextDatabase* texts = TextDatabase::GetInstance();
    return texts != nullptr ? texts->Item(id) : std::string();
}

std::string ItemName(E_ItemID id) {
    const ItemSettings* settings = ItemSettingsManager::Instance().Get(id);
    return settings != nullptr ? DatabaseText(settings->Name) : std::string();
}

}  // namespace

// Defined here because the list owns Item through unique_ptr, and the header only declares Item;
// destroying it needs the full type.
ComponentGadgets::ComponentGadgets() = default;
ComponentGadgets::~ComponentGadgets() = default;

void ComponentGadgets::Awake() {
    m_Owner = GetComponent<AgentHuman>();
    if (AgentHuman* owner = m_Owner.Get())
        m_Handler =
            owner->BlackBoard.AddActionReceiver([this](AgentAction* action) { HandleAction(action); });
}

void ComponentGadgets::OnDestroy() {
    // The receiver captures this component, so it has to be removed before the component goes.
    if (AgentHuman* owner = m_Owner.Get()) owner->BlackBoard.RemoveActionReceiver(m_Handler);
    for (auto& [id, item] : m_Gadgets) item->Destroy();
    m_Gadgets.clear();
}

std::vector<E_ItemID> ComponentGadgets::HeldIds() const {
    std::vector<E_ItemID> ids;
    for (const auto& [id, item] : m_Gadgets) ids.push_back(id);
    return ids;
}

bool ComponentGadgets::Hold(E_ItemID id, int count) {
    if (GetGadget(id) != nullptr) {
        PlatformLog::Error(" Gadgets is already in the inventory " + EnumText::Name(id));
        return false;
    }
    const ItemSettings* settings = ItemSettingsManager::Instance().Get(id);
    // The mission maximum caps the count: 5 asked with a maximum of 3 gives 3. Without settings
    // the count is taken as it is.
    const int allowed = settings != nullptr ? std::min(count, settings->MaxCountInMisson) : count;
    m_Gadgets.emplace_back(id, std::make_unique<Item>(m_Owner.Get(), id, allowed));
    return true;
}

void ComponentGadgets::Activate(SpawnPoint* /*spawn*/) {
    Game* game = Game::Instance();
    if (game == nullptr) return;
    std::vector<E_ItemID> added;
    for (const PPIItemData& entry : game->PlayerPersistentInfo().EquipList.Items) {
        // Empty slots and used-up entries are passed over, and an id listed twice is held once
        // because Hold refuses the second.
        if (entry.ID == E_ItemID::None || entry.Count <= 0) continue;
        if (Hold(entry.ID, entry.Count)) added.push_back(entry.ID);
    }
    if (GuiHUD* hud = GuiHUD::Instance()) hud->SetGadgets(added);
}

void ComponentGadgets::Deactivate() {
    for (auto& [id, item] : m_Gadgets) item->Destroy();
    m_Gadgets.clear();
    m_AgentActionUseItem.Reset();
}

void ComponentGadgets::AddGadget(E_ItemID newItem, int count) {
    // A gadget already held changes nothing: its count stays, and the HUD shows no message.
    if (!Hold(newItem, count)) return;
    GuiHUD* hud = GuiHUD::Instance();
    if (hud == nullptr) return;
    hud->SetGadgets(HeldIds());
    hud->ShowMessage(GuiHUD::E_MessageType::Console,
                     DatabaseText(kTextPowerupAdded) + "  " + ItemName(newItem), false, kConsoleMessageTime);
}

void ComponentGadgets::RemoveGadget(E_ItemID oldItem) {
    const auto found = std::find_if(m_Gadgets.begin(), m_Gadgets.end(),
                                    [&](const auto& held) { return held.first == oldItem; });
    if (found != m_Gadgets.end()) {
        // Destroy runs before erase, which frees the Item and makes the iterator invalid.
        found->second->Destroy();
        m_Gadgets.erase(found);
    }
    // The HUD list and message follow even when the gadget was not held.
    GuiHUD* hud = GuiHUD::Instance();
    if (hud == nullptr) return;
    hud->SetGadgets(HeldIds());
    hud->ShowMessage(GuiHUD::E_MessageType::Console,
                     DatabaseText(kTextPowerupRemoved) + " " + ItemName(oldItem) + " " +
                         DatabaseText(kTextPowerupRemovedEnd),
                     false, kConsoleMessageTime);
}

Item* ComponentGadgets::GetGadget(E_ItemID id) const {
    for (const auto& [held, item] : m_Gadgets)
        if (held == id) return item.get();
    return nullptr;
}

// The first match in the order the gadgets were added wins; an item without settings is skipped.
Item* ComponentGadgets::GetGadgetAvailableWithBehaviour(E_ItemBehaviour behaviour) const {
    for (const auto& [id, item] : m_Gadgets) {
        const ItemSettings* settings = item->Settings();
        if (settings != nullptr && settings->ItemBehaviour == behaviour && item->IsAvailableForUse())
            return item.get();
    }
    return nullptr;
}

bool ComponentGadgets::IsGadgetAvailableForUse(E_ItemID id) const {
    const Item* item = GetGadget(id);
    return item != nullptr && item->IsAvailableForUse();
}

bool ComponentGadgets::IsGadgetAvailableWithBehaviour(E_ItemBehaviour behaviour) const {
    return GetGadgetAvailableWithBehaviour(behaviour) != nullptr;
}

void ComponentGadgets::HandleAction(AgentAction* action) {
    if (action == nullptr || action->IsFailed()) return;
    // The action is just stored here. The item leaves the hand later, when LateUpdate sees the
    // Throw flag.
    if (action->Type == E_AgentActionType::UseItem)
        m_AgentActionUseItem = static_cast<AgentActionUseItem*>(action);
}

void ComponentGadgets::LateUpdate() {
    AgentHuman* owner = m_Owner.Get();
    if (owner == nullptr) return;
    if (AgentActionUseItem* use = m_AgentActionUseItem.Get(); use != nullptr && use->Throw) {
        Item* gadget = GetGadget(owner->BlackBoard.Desires.Gadget);
        if (gadget == nullptr) {
            // The gadget may have been removed between the order and the throw, so the action is
            // failed rather than left waiting.
            use->SetFailed();
            m_AgentActionUseItem.Reset();
            return;
        }
        const Transform* hand = HandR.Get();
        gadget->Use(hand != nullptr ? hand->Position() : owner->ChestPosition(), owner->BlackBoard.FireDir);
        // Forgetting the action keeps the same Throw flag from using the gadget again next frame.
        m_AgentActionUseItem.Reset();
    }
    for (auto& [id, item] : m_Gadgets) item->Update();
}

}  // namespace game
