/*
 * Plays one music clip at a time on an AudioSource and moves between clips by fading the old one
 * out before the new one comes in. A name given to PlayMusic is resolved to an event, whose clip,
 * volume and fade times pass through SetNewMusic to the SwitchMusic routine. That routine spans
 * many frames and shares m_FadeMusicVolume with ApplyOptionsChange, so a fade-in follows a volume
 * changed midway. Awake has to come before Start, because a switch without m_Audio ends without
 * playing anything.
 */
#include "game/core/MusicManager.h"

#include <algorithm>
#include <utility>

#include "game/core/NESActionAttribute.h"
#include "game/foundation/GuiOptions.h"
#include "game/foundation/Log.h"

namespace game {
namespace {

Ref<MusicManager> s_instance;

constexpr std::string_view kDefaultEventName = "default";
// Lowest music pitch in slow motion.
constexpr float kMinPitch = 0.5f;

const auto s_musicEvent = RecordType<MusicManager::MusicEvent>("MusicManager.MusicEvent")
                              .Field("m_Name", &MusicManager::MusicEvent::m_Name)
                              .Field("m_Clip", &MusicManager::MusicEvent::m_Clip)
                              .Field("m_FadeOutTime", &MusicManager::MusicEvent::m_FadeOutTime)
                              .Field("m_FadeInTime", &MusicManager::MusicEvent::m_FadeInTime)
                              .Field("m_Volume", &MusicManager::MusicEvent::m_Volume);

const auto s_type = ComponentType<MusicManager>("MusicManager")
                        .Field("defaultEvent", &MusicManager::defaultEvent)
                        .Field("musicEvents", &MusicManager::musicEvents)
                        .Method("PlayMusic", &MusicManager::PlayMusic);

// Level scripts pick the music by event name.
const auto& s_playMusic = NESActionAttribute::Declare<MusicManager>("PlayMusic", "GetAvailibleMusicEvents",
                                                                    &MusicManager::GetAvailibleMusicEvents);

}  // namespace

MusicManager::MusicManager() {
    // PlayMusic compares the requested name with the constant, not with this field, so renaming
    // the event here does not change how it is requested.
    defaultEvent.m_Name = kDefaultEventName;
    defaultEvent.m_FadeOutTime = 0.f;
    defaultEvent.m_FadeInTime = 1.f;
    defaultEvent.m_Volume = 1.f;
}

MusicManager* MusicManager::Instance() {
    return s_instance.Get();
}

// The manager itself keeps running after this, but its options handler stops reacting because
// Instance() no longer matches it.
void MusicManager::ClearInstance() {
    s_instance = nullptr;
}

void MusicManager::Awake() {
    s_instance = this;
    m_Audio = GetComponent<AudioSource>();
    if (!m_Audio) {
        Log::Error(E_LogGroup::Quill, "MusicManager::Awake() ... '" + FullName() +
                                          "' has no AudioSource; add one to its object to hear the music");
    }
    // The handler holds a Ref instead of a raw this, so a call after the manager is gone finds
    // null. The Instance() test also keeps a replaced manager from reacting.
    m_OptionsToken = GuiOptions::MusicOptionsLoaded().Add([ref = Ref<MusicManager>(this)] {
        MusicManager* self = ref.Get();
        if (self != nullptr && Instance() == self) self->ApplyOptionsChange();
    });
}

void MusicManager::Start() {
    PlayDefaultMusic();
}

void MusicManager::Update() {
    AudioSource* audio = m_Audio.Get();
    // While time is paused the last pitch stays, so a scale of 0 does not pull the pitch down to
    // the minimum.
    if (audio == nullptr || Time::DeltaTime() <= 0.f) return;
    const float scale = Time::TimeScale();
    // A scale of 0.7 gives pitch 0.7, 0.3 is held at 0.5, and 2 gives 1, so fast motion does not
    // raise the pitch.
    const float pitch = scale < 1.f ? std::max(scale, kMinPitch) : 1.f;
    if (audio->Pitch() != pitch) audio->SetPitch(pitch);
}

void MusicManager::OnDestroy() {
    GuiOptions::MusicOptionsLoaded().Remove(m_OptionsToken);
    m_OptionsToken = {};
    if (AudioSource* audio = m_Audio.Get()) audio->Stop();
    // Cleared only when it still points here: a newer manager may have taken over in its own
    // Awake.
    if (s_instance.Get() == this) s_instance = nullptr;
}

void MusicManager::PlayMusic(const std::string& inMusicName) {
    if (inMusicName.empty()) {
        Log::Error(E_LogGroup::Quill, "Requested music is null");
        return;
    }
    // Tested before the list, so an entry in musicEvents that is also named "default" is not
    // reached by name.
    if (inMusicName == kDefaultEventName) {
        PlayDefaultMusic();
        return;
    }
    const auto found = std::find_if(musicEvents.begin(), musicEvents.end(),
                                    [&](const MusicEvent& e) { return e.m_Name == inMusicName; });
    if (found == musicEvents.end()) {
        Log::Error(E_LogGroup::Quill, "Unknown music type " + inMusicName);
        return;
    }
    SetNewMusic(*found);
}

void MusicManager::PlayDefaultMusic() {
    SetNewMusic(defaultEvent);
}

void MusicManager::FadeOutMusic(float fadeOutTime) {
    // Target 0: a fade-in still running alongside stops rising.
    StartRoutine(SwitchMusic(nullptr, 0.f, fadeOutTime, 0.f), "SwitchMusic");
}

void MusicManager::SetNewMusic(const MusicEvent& musicEvent) {
    SetNewMusic(musicEvent.m_Clip, musicEvent.m_Volume, musicEvent.m_FadeOutTime, musicEvent.m_FadeInTime);
}

void MusicManager::SetNewMusic(std::shared_ptr<AudioClip> clip, float volume, float fadeOutTime,
                               float fadeIntime) {
    // The event's volume is kept without the options' factor so that ApplyOptionsChange can
    // rebuild the product later. With an event at 0.8 and options at 0.5 the target is 0.4;
    // raising the options to 1 then gives 0.8.
    m_UnmodifiedVolume = volume;
    StartRoutine(SwitchMusic(std::move(clip), volume * m_OptionsVolume, fadeOutTime, fadeIntime),
                 "SwitchMusic");
}

Routine MusicManager::SwitchMusic(std::shared_ptr<AudioClip> clip, float inMusicVolume, float fadeOutTime,
                                  float fadeIntime) {
    // Set ahead of the early returns, so asking again for a clip that is still fading in redirects
    // that fade to the new volume.
    m_FadeMusicVolume = inMusicVolume;
    AudioSource* audio = m_Audio.Get();
    if (audio == nullptr) co_return;
    // A held clip that has stopped (after a fade-out of 0, or a clip that was not looping) is
    // started again rather than left silent.
    if (audio->Clip() == clip && (!clip || audio->IsPlaying())) co_return;

    if (audio->IsPlaying()) {
        if (fadeOutTime <= 0.f) {
            audio->SetVolume(0.f);
            audio->Stop();
        } else {
            // Taken once before the loop so that each step is a share of the starting volume and
            // the fall is linear. From 0.8 with a 2 s fade and frames of 0.5 s, each step takes
            // 0.2 and the loop ends after four.
            const float startVolume = audio->Volume();
            while (audio->Volume() > 0.f) {
                co_await EndOfFrame();
                // The source can be destroyed while the routine waits, so it is fetched again
                // after each co_await.
                if ((audio = m_Audio.Get()) == nullptr) co_return;
                audio->SetVolume(audio->Volume() - Time::DeltaTime() / fadeOutTime * startVolume);
            }
            audio->Stop();
            audio->SetClip(nullptr);
        }
        co_await EndOfFrame();
        if ((audio = m_Audio.Get()) == nullptr) co_return;
    }

    if (!clip) co_return;
    audio->SetClip(clip);
    audio->Play();
    // Handled apart because the loop below divides by the fade time.
    if (fadeIntime <= 0.f) {
        audio->SetVolume(m_FadeMusicVolume);
        co_return;
    }
    audio->SetVolume(0.f);
    // The source holds at most 1: a louder target would never be reached.
    while (audio->Volume() < std::min(m_FadeMusicVolume, 1.f)) {
        co_await EndOfFrame();
        if ((audio = m_Audio.Get()) == nullptr) co_return;
        // The step scales with the current target, so the rise takes about the fade time at any
        // volume: target 0.8 over 2 s with 0.5 s frames adds 0.2 a frame. The min stops a long
        // frame from overshooting.
        audio->SetVolume(std::min(audio->Volume() + Time::DeltaTime() / fadeIntime * m_FadeMusicVolume,
                                  m_FadeMusicVolume));
    }
}

void MusicManager::ApplyOptionsChange() {
    m_OptionsVolume = GuiOptions::musicOn ? GuiOptions::musicVolume : 0.f;
    m_FadeMusicVolume = m_OptionsVolume * m_UnmodifiedVolume;
    // The source jumps straight to the new target, which also ends a running fade-in, since its
    // loop condition no longer holds.
    if (AudioSource* audio = m_Audio.Get()) audio->SetVolume(m_FadeMusicVolume);
}

std::vector<std::string> MusicManager::GetAvailibleMusicEvents() const {
    // The default event is not part of musicEvents, so its name is added by hand. Events "boss",
    // "[noname]" and "calm" give "default", "boss", "calm"; repeated names are kept.
    std::vector<std::string> names{std::string(kDefaultEventName)};
    for (const MusicEvent& e : musicEvents)
        if (e.m_Name != MusicEvent::m_DefaultName) names.push_back(e.m_Name);
    return names;
}

}  // namespace game
