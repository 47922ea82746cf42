#pragma once
// One voiced story line of a level: a voice clip, the timed subtitle lines that go with it, and the
// level flags (with their states) that start it. It plays through the level's GuiSubtitlesRenderer
// when the message "Activate" comes, or, when it lists flags, each time one of them is set while
// every listed flag holds its listed state. It has no per-frame work and switches itself off on
// its first frame.
//
// Level data: {"type": "GuiSubtitles", "fields": {"Voice": {"resource": "..."},
// "SequenceEx": [{"TextID": 3000100, "Time": 2.5}], "ForceWalkOnPlayer": false, "ForceShow": false,
// "GameEvents": [{"Name": "FlagA", "State": "True"}]}}.

#include <memory>
#include <string>
#include <vector>

#include "game/core/GameEvents.h"
#include "game/foundation/Engine.h"

namespace game {

class GuiSubtitles : public Component {
public:
    struct SubtitleLineEx {
        int TextID = 0;    // text id of the line
        float Time = 0.f;  // seconds the line stays
    };
    struct GameEvent {
        std::string Name;  // a level flag
        GameEvents::E_State State = GameEvents::E_State::False;
    };

    // Stops the sequence in progress, whichever it is.
    static void DeactivateAllRuning();
    // Hides (false) or shows again (true) the sequence in progress.
    static void ShowAllRunning(bool show);

    // Adds a change handler for every listed flag, then switches itself off.
    void Start() override;
    void OnDestroy() override;

    // Plays the sequence (the message "Activate").
    void Activate();

    // ----- Set on the component -----
    std::shared_ptr<AudioClip> Voice;     // may be null
    std::vector<SubtitleLineEx> SequenceEx;
    bool ForceWalkOnPlayer = false;       // the player may not fire while it plays
    bool ForceShow = false;               // lines shown even with the subtitles option off
    std::vector<GameEvent> GameEvents;

private:
    void OnGameEvent(const std::string& name, GameEvents::E_State state);
    bool m_HandlersAdded = false;
};

}  // namespace game
