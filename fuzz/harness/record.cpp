// The saved form of the player's record: read, checked, raised into range, written and read back,
// which must give the same record.
#include <string>

#include "fuzz/FuzzSupport.h"
#include "game/playerdata/PlayerPersistentInfoData.h"

FUZZ_TARGET(record) {
    fuzz::FuzzSetUp();
    if (size > fuzz::kMaxInputBytes) return 0;
    std::string problem;
    auto record = game::PlayerPersistentInfoData::FromJson(fuzz::AsText(data, size), problem);
    if (!record) return 0;
    if (!record->Validate(problem)) return 0;
    record->RaiseNegativeValues();
    const std::string written = record->ToJson();
    const auto again = game::PlayerPersistentInfoData::FromJson(written, problem);
    if (!again || !(*again == *record)) __builtin_trap();
    return 0;
}
