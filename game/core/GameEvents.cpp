/*
 * Keeps the flags in two parallel vectors, where one index joins a name to its state, and the
 * change handlers in a separate map keyed by name. Update stores a state and then runs that flag's
 * handlers, while a checkpoint load writes states alone. Checkpoint keys are built from the index,
 * so any change to the table's order also changes which saved value a flag reads.
 */
#include "game/core/GameEvents.h"

#include <algorithm>

#include "game/core/Checkpoint.h"
#include "game/core/E_GameType.h"
#include "game/core/Game.h"
#include "game/foundation/Log.h"

namespace game {

// Nested in GameEvents so that it can name the private vectors, which a free function in this file
// could not.
struct GameEvents::Registration {
    static bool Register() {
        EnumType<E_State>("GameEvents.E_State", {{"False", E_State::False}, {"True", E_State::True}});
        RecordType<GameEvents>("GameEvents")
            .Field("_Names", &GameEvents::m_Names)
            .Field("_States", &GameEvents::m_States);
        return true;
    }
};

namespace {
const bool s_registered = GameEvents::Registration::Register();

void LogMissingFlag(std::string_view name) {
    std::string message = "GameEvents dont contact event ";
    message += name;
    Log::Error(E_LogGroup::Quill, message);
}
}  // namespace

GameEvents::EventHandler::EventHandler(Function function) {
    // A null function leaves m_call empty, so the handler tests false and AddEventChangeHandler
    // drops it.
    if (function == nullptr) return;
    SetMethod(function);
    m_call = function;
}

bool operator==(const GameEvents::EventHandler& a, const GameEvents::EventHandler& b) {
    // The method types must match before m_sameMethod runs, because it casts both stored pointers
    // to the one type it was made for.
    if (a.m_target != b.m_target || a.m_targetId != b.m_targetId || a.m_methodType != b.m_methodType)
        return false;
    // Default-made handlers have no method and a null m_sameMethod, so they are settled here: two
    // of them are equal, one against a real handler is not.
    if (!a.m_method || !b.m_method) return !a.m_method && !b.m_method;
    return a.m_sameMethod(a.m_method.get(), b.m_method.get());
}

bool GameEvents::Add(const std::string& name, E_State state) {
    if (Exist(name)) return false;
    m_Names.push_back(name);
    m_States.push_back(state);
    return true;
}

void GameEvents::Remove(std::string_view name) {
    const int index = FindIndex(name);
    if (index < 0) return;
    m_Names.erase(m_Names.begin() + index);
    // Later flags move down by one: after index 1 of three goes, the old index 2 is saved and
    // loaded as 1. The test covers a table with fewer states than names.
    if (static_cast<size_t>(index) < m_States.size()) m_States.erase(m_States.begin() + index);
}

void GameEvents::Clear() {
    m_Names.clear();
    m_States.clear();
    Add("RESET", E_State::False);
}

int GameEvents::FindIndex(std::string_view s) const {
    for (size_t i = 0; i < m_Names.size(); ++i)
        if (m_Names[i] == s) return static_cast<int>(i);
    return -1;
}

GameEvents::E_State GameEvents::GetState(std::string_view name) const {
    const int index = FindIndex(name);
    if (index < 0 || static_cast<size_t>(index) >= m_States.size()) return E_State::False;
    return m_States[static_cast<size_t>(index)];
}

void GameEvents::Update(std::string_view name, E_State state) {
    const int index = FindIndex(name);
    if (index < 0) return;
    // With three names, one state and index 2, the states grow to three, index 1 reads False and
    // index 2 is then written.
    if (static_cast<size_t>(index) >= m_States.size()) m_States.resize(m_Names.size(), E_State::False);
    m_States[static_cast<size_t>(index)] = state;
    auto it = m_EventHandlers.find(name);
    if (it == m_EventHandlers.end()) return;
    // A copy: handlers may add or remove handlers (or update flags) while they run.
    const std::vector<EventHandler> handlers = it->second;
    // Handlers get an own copy of the name, because `name` may view a string that one of them
    // changes or frees, such as an entry of Names().
    const std::string flag(name);
    for (const EventHandler& handler : handlers) handler(flag, state);
}

void GameEvents::AddEventChangeHandler(std::string_view name, EventHandler handler) {
    if (!Exist(name)) {
        LogMissingFlag(name);
        return;
    }
    if (!handler) return;
    auto it = m_EventHandlers.find(name);
    if (it == m_EventHandlers.end())
        it = m_EventHandlers.emplace(std::string(name), std::vector<EventHandler>{}).first;
    it->second.push_back(std::move(handler));
}

void GameEvents::RemoveEventChangeHandler(std::string_view name, const EventHandler& handler) {
    if (!Exist(name)) {
        LogMissingFlag(name);
        return;
    }
    auto it = m_EventHandlers.find(name);
    if (it == m_EventHandlers.end()) return;
    std::vector<EventHandler>& handlers = it->second;
    // Searches from the back: removing A from A, B, A leaves A, B. The test comes before the
    // decrement, so the unsigned index ends at 0 without wrapping.
    for (size_t i = handlers.size(); i-- > 0;) {
        if (handlers[i] == handler) {
            handlers.erase(handlers.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    }
    // Must stay last, since erasing the entry destroys the vector that `handlers` refers to.
    if (handlers.empty()) m_EventHandlers.erase(it);
}

std::string GameEvents::CurrentGameTypeName() {
    const Game* game = Game::Instance();
    return std::string(NameOf(game != nullptr ? game->GameType() : E_GameType::ChapterOnly));
}

void GameEvents::Save_Save() const {
    Save_Save(CurrentGameTypeName());
}

void GameEvents::Save_Save(std::string_view gameType) const {
    for (size_t i = 0; i < m_States.size(); ++i)
        Checkpoint::SaveFlag(gameType, static_cast<int>(i), m_States[i] == E_State::True);
}

void GameEvents::Save_Load() {
    Save_Load(CurrentGameTypeName());
}

void GameEvents::Save_Load(std::string_view gameType) {
    // Covers just the flags already in the table; one added after the load keeps the state passed
    // to Add.
    for (size_t i = 0; i < m_States.size(); ++i)
        m_States[i] = Checkpoint::LoadFlag(gameType, static_cast<int>(i)) ? E_State::True : E_State::False;
}

void GameEvents::RepairLevelData(std::string_view owner) {
    if (m_States.size() == m_Names.size()) return;
    Log::Error(E_LogGroup::Quill, std::string(owner) + " ... the level flags hold " +
                                      std::to_string(m_Names.size()) + " names but " +
                                      std::to_string(m_States.size()) +
                                      " states; give every name in '_Names' one state in '_States' (missing "
                                      "states read as False, extra states are dropped)");
    m_States.resize(m_Names.size(), E_State::False);
}

}  // namespace game
