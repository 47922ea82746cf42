/*
 * Registers the chapter table and its record type under their data names, and looks up, adds and
 * orders chapters in m_Data. Lookup is a linear scan by id, so it works on an unsorted table. New
 * chapters take their uid from m_UIDGenerator, which is registered beside the table.
 */
#include "game/city/StoryFlowData.h"

#include <algorithm>

#include "game/foundation/Log.h"

namespace game {
namespace {

using Story = StoryFlowData::Story;

const auto s_story = RecordType<Story>("StoryFlowData.Story")
                         .Field("id", &Story::id)
                         .Field("storyCaption", &Story::storyCaption)
                         .Field("storyPages", &Story::storyPages)
                         .Field("storyPicture", &Story::storyPicture)
                         .Field("storyText", &Story::storyText)
                         .Field("debriefPages", &Story::debriefPages)
                         .Field("debriefPicture", &Story::debriefPicture)
                         .Field("objectiveText", &Story::objectiveText)
                         .Field("missionsRequired", &Story::missionsRequired)
                         .Field("rankToProgress", &Story::rankToProgress)
                         .Field("m_UID", &Story::m_UID);

const auto s_type = ComponentType<StoryFlowData>("StoryFlowData")
                        .Field("m_Data", &StoryFlowData::m_Data)
                        .Field("m_UIDGenerator", &StoryFlowData::m_UIDGenerator);

}  // namespace

const Story* StoryFlowData::GetStory(int storyId) const {
    for (const Story& story : m_Data)
        if (story.id == storyId) return &story;
    return nullptr;
}

// The reference points into m_Data, so another added chapter may invalidate it. With the generator
// at 5 the chapter gets uid 5 and the generator moves to 6; id stays 0 until the caller sets it.
Story& StoryFlowData::CreateNewStory() {
    Story& story = m_Data.emplace_back();
    story.m_UID = m_UIDGenerator++;
    Log::Info(E_LogGroup::Quill, "New story UID: " + std::to_string(story.m_UID));
    return story;
}

void StoryFlowData::Sort() {
    // Stable, so chapters sharing an id keep their table order and GetStory still returns the same
    // one.
    std::stable_sort(m_Data.begin(), m_Data.end(), [](const Story& a, const Story& b) {
        // Chapters of one id end up adjacent and are therefore compared at least once; the same
        // pair may be logged repeatedly.
        if (&a != &b && a.id == b.id) Log::Error(E_LogGroup::Quill, "StoryFlowData: Duplicite ID! " + std::to_string(a.id));
        return a.id < b.id;
    });
}

}  // namespace game
