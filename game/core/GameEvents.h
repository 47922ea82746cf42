#pragma once
// The level's named boolean flags (its story state: a door opened, a cutscene seen, an area
// unlocked), owned by the level's GameBlackboard. Level objects post changes through the mission
// (always with a delay) and react through change handlers; the flags are saved with every
// checkpoint and restored when one is reloaded.
//
// A flag's index in the table is its identity in saved checkpoints ("<game type>GB<index>"), so the
// table's order must be the same when saving and loading. Names are compared exactly
// (case-sensitive); when the level data holds a name twice, lookups take the first.
//
// Level data: {"_Names": ["RESET", "DoorOpen"], "_States": ["False", "True"]}.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "game/foundation/Engine.h"

namespace game {

class GameEvents {
public:
    enum class E_State : int32_t {
        False = 0,
        True = 1,
    };

    // A change handler: called with the flag's name and its new state. Two handlers are equal when
    // they call the same method on the same object (or the same free function), so a handler can
    // be removed by building it again.
    //
    // A component target is held by a Ref: once it is destroyed the handler does nothing. Any other
    // target is held by address and must remove its handlers before it goes away.
    class EventHandler {
    public:
        using Function = void (*)(const std::string& name, E_State state);

        EventHandler() = default;
        EventHandler(Function function);  // implicit, so that a function name can be passed
        // `method` may belong to a base class of T.
        template <class T, class B>
        EventHandler(T& target, void (B::*method)(const std::string& name, E_State state));

        void operator()(const std::string& name, E_State state) const {
            if (m_call) m_call(name, state);
        }
        explicit operator bool() const { return static_cast<bool>(m_call); }
        friend bool operator==(const EventHandler& a, const EventHandler& b);

    private:
        template <class M>
        void SetMethod(M method) {
            m_method = std::make_shared<M>(method);
            m_methodType = typeid(M);
            m_sameMethod = [](const void* a, const void* b) {
                return *static_cast<const M*>(a) == *static_cast<const M*>(b);
            };
        }

        std::function<void(const std::string&, E_State)> m_call;
        const void* m_target = nullptr;  // identity only; null for a free function
        int m_targetId = 0;              // instance id of a component target (addresses are reused)
        std::shared_ptr<const void> m_method;
        std::type_index m_methodType = typeid(void);
        bool (*m_sameMethod)(const void*, const void*) = nullptr;
    };

    GameEvents() = default;

    // False when the name is present (its state stays); otherwise appends it with `state`.
    bool Add(const std::string& name, E_State state);
    // Removes the first flag of that name and its state; nothing when absent. Handlers stay.
    void Remove(std::string_view name);
    // Empties the table and then adds "RESET" as False; handlers stay.
    void Clear();
    bool Exist(std::string_view inEventName) const { return FindIndex(inEventName) >= 0; }
    // Index of the first flag of that name, -1 when absent.
    int FindIndex(std::string_view s) const;
    // False for an absent name.
    E_State GetState(std::string_view name) const;
    // Stores the state and then calls the flag's handlers once each, in the order they were added,
    // whether the state changed or not. An absent name changes nothing and logs nothing. A handler
    // added or removed while the handlers run takes effect from the next update.
    void Update(std::string_view name, E_State state);

    // Appends the handler to the flag's handlers (the same handler may be added again and is then
    // called that many times). An absent name logs "GameEvents dont contact event <name>".
    void AddEventChangeHandler(std::string_view name, EventHandler handler);
    // Removes the flag's last registration equal to `handler`; the flag's entry goes with its last
    // handler. An absent name logs the same error as AddEventChangeHandler.
    void RemoveEventChangeHandler(std::string_view name, const EventHandler& handler);

    int Count() const { return static_cast<int>(m_Names.size()); }
    const std::vector<std::string>& Names() const { return m_Names; }
    const std::vector<std::string>& EventNames() const { return m_Names; }
    const std::vector<E_State>& States() const { return m_States; }
    // The handlers of each flag that has any, in registration order.
    const std::map<std::string, std::vector<EventHandler>, std::less<>>& EventHandlers() const {
        return m_EventHandlers;
    }

    // Writes every flag's state (0 or 1) under the checkpoint key "<game type>GB<index>". The form
    // without a game type takes the current game's type (ChapterOnly, the default of a run, when
    // no Game exists).
    void Save_Save() const;
    void Save_Save(std::string_view gameType) const;
    // Reads every flag's state from the same keys; a missing key reads as False. No handler runs:
    // the mission pulses "RESET" afterwards so that listeners read the table again.
    void Save_Load();
    void Save_Load(std::string_view gameType);

    // Level data may hold fewer or more states than names: logs which and pads the states with
    // False (or drops the extra ones) so that every flag has exactly one state. `owner` names the
    // holder in the message.
    void RepairLevelData(std::string_view owner);

    // The game type name the no-argument save and load use.
    static std::string CurrentGameTypeName();

    // Registers the data fields (defined in the .cpp).
    struct Registration;

private:
    std::vector<std::string> m_Names;
    std::vector<E_State> m_States;
    std::map<std::string, std::vector<EventHandler>, std::less<>> m_EventHandlers;
};

template <class T, class B>
GameEvents::EventHandler::EventHandler(T& target, void (B::*method)(const std::string& name, E_State state)) {
    static_assert(std::is_base_of_v<B, T>,
                  "EventHandler: the method must belong to the target's class or a base");
    SetMethod(method);
    if constexpr (std::is_base_of_v<engine::Object, T>) {
        m_target = static_cast<const engine::Object*>(&target);
        m_targetId = target.InstanceId();
        Ref<T> ref(target);
        m_call = [ref, method](const std::string& name, E_State state) {
            if (T* live = ref.Get()) (live->*method)(name, state);
        };
    } else {
        T* raw = &target;
        m_target = raw;
        m_call = [raw, method](const std::string& name, E_State state) { (raw->*method)(name, state); };
    }
}

}  // namespace game
