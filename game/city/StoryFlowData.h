#pragma once
// The city's table of story chapters, a component of the template "City/CityGameplayData"
// (CityGameplayData). The controller reads the player's chapter from it for the objective line,
// the chapter dialogs and the chapter's progress rules.

#include <string>
#include <vector>

#include "game/foundation/Engine.h"

namespace game {

class StoryFlowData : public Component {
public:
    // One chapter, fields in stored order.
    struct Story {
        int id = 0;                      // the chapter's story id
        int storyCaption = 0;            // text id; 0 opens the chapter without its dialog
        std::vector<int> storyPages;     // text ids of the chapter dialog's pages
        std::string storyPicture;        // portrait under "BriefingPortraits/"; empty for none
        int storyText = 0;               // kept with the chapter; unused
        std::vector<int> debriefPages;   // text ids shown when the chapter's missions are done
        std::string debriefPicture;      // portrait of the debriefing
        int objectiveText = 0;           // text id; "%f1" the progress, "%f2" missionsRequired
        int missionsRequired = 0;        // chapter missions that complete the chapter; 0 endless
        int rankToProgress = 0;          // rank needed to move on; 0 keeps Dependent templates out
        int m_UID = 0;
    };

    // The first chapter in table order with that id; null when none has it.
    const Story* GetStory(int storyId) const;
    const std::vector<Story>& data() const { return m_Data; }

    // Editor tooling: a chapter with the next uid; and the order by id ("StoryFlowData: Duplicite
    // ID! <id>" for two chapters of one id).
    Story& CreateNewStory();
    void Sort();

    std::vector<Story> m_Data;
    int m_UIDGenerator = 0;
};

}  // namespace game
