/*
 * Records what reaches the probe in two lists: method calls go through Record into `calls`, flag
 * changes into `flags`. The type registration ties text names to the methods, and WireEvent relies
 * on such a name to aim a dispatcher action at TakeString. Methods then turns the recorded calls
 * into short strings in call order, ready to compare.
 */
#include "ScriptProbe.h"

#include <any>
#include <stdexcept>
#include <utility>

#include "game/core/NESController.h"
#include "game/foundation/SceneObjectUtils.h"

namespace test {
namespace {

// WireEvent names its action "TakeString" as text, so renaming a method here means changing such
// strings too.
const auto s_type = engine::ComponentType<ScriptProbe>("ScriptProbe")
                        .Field("m_RaiseOnFlag", &ScriptProbe::m_RaiseOnFlag)
                        .Method("Ping", &ScriptProbe::Ping)
                        .Method("Pong", &ScriptProbe::Pong)
                        .Method("TakeBool", &ScriptProbe::TakeBool)
                        .Method("TakeInt", &ScriptProbe::TakeInt)
                        .Method("TakeFloat", &ScriptProbe::TakeFloat)
                        .Method("TakeDouble", &ScriptProbe::TakeDouble)
                        .Method("TakeString", &ScriptProbe::TakeString)
                        .Method("TakeObject", &ScriptProbe::TakeObject)
                        .Method("TakeComponent", &ScriptProbe::TakeComponent)
                        .Method("Fail", &ScriptProbe::Fail);

}  // namespace

void ScriptProbe::Record(std::string method, std::string argument) {
    calls.push_back({std::move(method), std::move(argument), engine::Time::CurrentTime()});
}

void ScriptProbe::Ping() {
    Record("Ping");
}
void ScriptProbe::Pong() {
    Record("Pong");
}
void ScriptProbe::TakeBool(bool value) {
    Record("TakeBool", value ? "true" : "false");
}
void ScriptProbe::TakeInt(int value) {
    Record("TakeInt", std::to_string(value));
}
// std::to_string writes six decimals, so 0.5 is recorded as "0.500000".
void ScriptProbe::TakeFloat(float value) {
    Record("TakeFloat", std::to_string(value));
}
void ScriptProbe::TakeDouble(double value) {
    Record("TakeDouble", std::to_string(value));
}
void ScriptProbe::TakeString(const std::string& value) {
    Record("TakeString", value);
}
void ScriptProbe::TakeObject(engine::SceneObject* value) {
    Record("TakeObject", value ? value->Name() : "null");
}
void ScriptProbe::TakeComponent(engine::Ref<engine::Component> value) {
    Record("TakeComponent", value ? value->TypeName() : "null");
}
// Records before throwing, so the call stays listed even though it fails.
void ScriptProbe::Fail() {
    Record("Fail");
    throw std::runtime_error("probe failure");
}

// The flag is noted before the event is raised, so anything the event triggers already finds it in
// `flags`. Without a controller at or above the owner nothing is raised.
void ScriptProbe::OnFlag(const std::string& name, game::GameEvents::E_State state) {
    flags.push_back(name + "=" + std::to_string(static_cast<int>(state)));
    if (!m_RaiseOnFlag) return;
    if (auto* controller = game::SceneObjectUtils::GetFirstComponentUpward<game::NESController>(&Owner()))
        controller->SendGameEvent(this, "FlagChanged");
}

// TakeInt(3) reads "TakeInt(3)" and Ping reads "Ping"; TakeString with an empty string also shows
// as the bare name.
std::vector<std::string> ScriptProbe::Methods() const {
    std::vector<std::string> out;
    for (const Call& call : calls)
        out.push_back(call.argument.empty() ? call.method : call.method + "(" + call.argument + ")");
    return out;
}

void WireEvent(game::NESController& dispatcher, engine::Component& source, ScriptProbe& listener,
               const std::string& event) {
    auto& table = dispatcher.m_GameLogicInteractions;
    // Only the front entry is compared, so wiring sources A, B, A makes three entries, while
    // repeated calls for one source share an entry.
    if (table.empty() || table.front().m_InObject.Get() != &source.Owner()) {
        game::NESObjectInfo entry;
        entry.m_InObject = &source.Owner();
        table.insert(table.begin(), std::move(entry));
    }
    game::NESActionInfo action;
    action.m_Target = &listener.Owner();
    action.m_TargetComponent = engine::Ref<engine::Component>(&listener);
    action.m_TargetAction = "TakeString";
    action.m_1stParam.SetValue(std::any(event));
    game::NESEventInfo info;
    info.m_InComponent = engine::Ref<engine::Component>(&source);
    info.m_Event = event;
    info.m_Actions.push_back(std::move(action));
    // Appended without looking for the same event, so wiring it twice leaves two event records.
    table.front().m_Events.push_back(std::move(info));
}

}  // namespace test
