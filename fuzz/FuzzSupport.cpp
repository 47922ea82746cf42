#include "fuzz/FuzzSupport.h"

#include <memory>

#include "engine/core/PlatformLog.h"
#include "engine/core/Runtime.h"
#include "engine/data/DataPath.h"
#include "engine/data/ProjectSettings.h"

namespace fuzz {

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
