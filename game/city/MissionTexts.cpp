/*
 * Saves and restores a mission offer's five text ids as separate integers in a data file, and
 * registers the same fields by name for the engine's type records. Save and Load build each key as
 * prefix plus field word, so both must use the same prefix and spellings.
 */
#include "game/city/MissionTexts.h"

#include "game/core/IDataFile.h"
#include "game/foundation/Engine.h"

namespace game {
namespace {

const auto s_type = RecordType<MissionTexts>("MissionTexts")
                        .Field("m_Caption", &MissionTexts::m_Caption)
                        .Field("m_Objective", &MissionTexts::m_Objective)
                        .Field("m_Description", &MissionTexts::m_Description)
                        .Field("m_Success", &MissionTexts::m_Success)
                        .Field("m_Fail", &MissionTexts::m_Fail);

}  // namespace

void MissionTexts::Save(IDataFile& file, const std::string& prefix) const {
    file.SetInt(prefix + "Caption", m_Caption);
    file.SetInt(prefix + "Objective", m_Objective);
    file.SetInt(prefix + "Description", m_Description);
    file.SetInt(prefix + "Success", m_Success);
    file.SetInt(prefix + "Fail", m_Fail);
}

// Overwrites all five ids: a key the file lacks sets its id to 0, so nothing survives from the
// record's earlier contents.
void MissionTexts::Load(const IDataFile& file, const std::string& prefix) {
    m_Caption = file.GetInt(prefix + "Caption", 0);
    m_Objective = file.GetInt(prefix + "Objective", 0);
    m_Description = file.GetInt(prefix + "Description", 0);
    m_Success = file.GetInt(prefix + "Success", 0);
    m_Fail = file.GetInt(prefix + "Fail", 0);
}

}  // namespace game
