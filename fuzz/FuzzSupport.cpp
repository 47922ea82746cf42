/*
 * Keeps the table of harnesses by name and prepares the engine once for whichever harness runs
 * first.
 */
#include "fuzz/FuzzSupport.h"

#include <map>
#include <memory>
#include <string>

#include "engine/core/PlatformLog.h"
#include "engine/core/Runtime.h"
#include "engine/data/DataPath.h"
#include "engine/data/ProjectSettings.h"

namespace fuzz {

namespace {
// A function-local static, because Register runs from static initialisers in other units and the
// map must exist by then.
std::map<std::string, Harness, std::less<>>& Harnesses() {
    static std::map<std::string, Harness, std::less<>> harnesses;
    return harnesses;
}
}  // namespace

bool Register(const char* name, Harness harness) {
    // A second harness under the same name replaces the first.
    Harnesses()[name] = harness;
    return true;
}

Harness Find(std::string_view name) {
    const auto it = Harnesses().find(name);
    return it == Harnesses().end() ? nullptr : it->second;
}

void FuzzSetUp() {
    static const bool done = [] {
        engine::PlatformLog::SetStderrEnabled(false);
        engine::DataPath::SetRoot(KORVANTH_DATA_DIR);
        engine::ProjectSettings::Load();
        // Lives to the end of the process; components made by harnesses belong to its scenes.
        static auto* runtime = new engine::Runtime();
        (void)runtime;
        return true;
    }();
    (void)done;
}

}  // namespace fuzz
