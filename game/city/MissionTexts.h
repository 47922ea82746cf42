#pragma once
// The five text ids of one mission offer (ids of the text table): caption, objective, description,
// success and fail. A template may carry its own sets; otherwise the generator builds sets from
// the id scheme of the mission type (MissionManager).

#include <string>

namespace game {

class IDataFile;

class MissionTexts {
public:
    // A record with all five ids 0.
    static MissionTexts CreateNew() { return MissionTexts(); }

    int caption() const { return m_Caption; }
    int objective() const { return m_Objective; }
    int description() const { return m_Description; }
    int success() const { return m_Success; }
    int fail() const { return m_Fail; }

    // The five ids under `prefix` + "Caption", "Objective", "Description", "Success", "Fail"; each
    // missing one reads as 0.
    void Save(IDataFile& file, const std::string& prefix) const;
    void Load(const IDataFile& file, const std::string& prefix);

    int m_Caption = 0;
    int m_Objective = 0;
    int m_Description = 0;
    int m_Success = 0;
    int m_Fail = 0;
};

}  // namespace game
