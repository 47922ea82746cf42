#pragma once
// The level's music player: a default event and a list of named music events, switched with a
// fade-out of what plays and a fade-in of the new clip, at the volume of the event times the
// options' music volume, with a pitch that follows slow motion. One per level, on an object with
// the AudioSource it plays on; reached through Instance(). Level scripts call "PlayMusic".

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/Engine.h"

namespace game {

class MusicManager : public Component {
public:
    // One named track of the level's music.
    struct MusicEvent {
        static constexpr std::string_view m_DefaultName = "[noname]";

        std::string m_Name{m_DefaultName};
        std::shared_ptr<AudioClip> m_Clip;  // null: silence
        float m_FadeOutTime = 1.f;          // seconds of scaled game time for what plays before
        float m_FadeInTime = 1.f;           // seconds of scaled game time for this clip
        float m_Volume = 1.f;               // 0..1, before the options' volume
    };

    MusicManager();

    // The manager created last; null when it is gone or after ClearInstance.
    static MusicManager* Instance();
    // Drops the static reference (the scene change does this before the level goes).
    static void ClearInstance();

    // Becomes the instance, takes the object's AudioSource and listens for loaded options.
    void Awake() override;
    // Plays the default event.
    void Start() override;
    // The source's pitch: 1, or max(engine scale, 0.5) while the engine scale is below 1; left alone
    // while scaled time stands still.
    void Update() override;
    // Stops the source.
    void OnDestroy() override;

    // "default" plays the default event, any other name the first event of that name; an empty or
    // unknown name logs an error and changes nothing.
    void PlayMusic(const std::string& inMusicName);
    void PlayDefaultMusic();
    // Fades what plays out over `fadeOutTime` seconds and plays nothing after it.
    void FadeOutMusic(float fadeOutTime);
    // Remembers the event's volume and starts the switch to its clip at that volume x the options'
    // volume, with the event's fade times.
    void SetNewMusic(const MusicEvent& musicEvent);
    void SetNewMusic(std::shared_ptr<AudioClip> clip, float volume, float fadeOutTime, float fadeIntime);
    // The switch, run as a routine on this component, its steps after the end of each frame, the
    // fades counted in scaled game time (they stand still while time is paused):
    // 1. The target volume becomes `inMusicVolume`. When the source already plays `clip` (or
    //    `clip` is null and the source holds none), nothing more happens.
    // 2. If the source plays: with a fade-out time of 0 it falls silent and stops at once;
    //    otherwise its volume falls linearly to 0 over `fadeOutTime` and it stops and lets go of its
    //    clip. One frame passes.
    // 3. A non-null `clip` is set and played; with a fade-in time of 0 at the target volume at once,
    //    otherwise rising linearly from 0 to the target volume (as it is at each frame) over
    //    `fadeIntime`.
    // Switches started while another runs run alongside it.
    Routine SwitchMusic(std::shared_ptr<AudioClip> clip, float inMusicVolume, float fadeOutTime,
                        float fadeIntime);
    // Takes the options' music volume (0 while music is off) and applies it at once to the source
    // and to the running switch's target. GuiOptions::Load calls it through its hook.
    void ApplyOptionsChange();
    // "default", then the name of every event that has a name, in list order.
    std::vector<std::string> GetAvailibleMusicEvents() const;

    AudioSource* Audio() const { return m_Audio.Get(); }
    float OptionsVolume() const { return m_OptionsVolume; }
    float UnmodifiedVolume() const { return m_UnmodifiedVolume; }
    float FadeMusicVolume() const { return m_FadeMusicVolume; }

    // ----- Set on the component -----
    MusicEvent defaultEvent;              // named "default", no fade-out, fade-in 1 s; its clip is data
    std::vector<MusicEvent> musicEvents;  // the level's named music

private:
    Ref<AudioSource> m_Audio;
    float m_OptionsVolume = 1.f;     // 0..1; 0 when the music is off
    float m_UnmodifiedVolume = 1.f;  // the volume of the event being played
    float m_FadeMusicVolume = 1.f;   // the volume the running switch fades to
    EventToken m_OptionsToken;
};

}  // namespace game
