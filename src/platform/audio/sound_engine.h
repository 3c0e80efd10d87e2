#pragma once

#include "platform/audio/sound_clip.h"

namespace dravik {

class SceneObject;

/// Sound by name: banks define events, and events are posted on scene objects. Names ignore case.
namespace SoundEngine {

// The events and parameters that need no bank. The parameters run from 0 to 100.
inline constexpr std::string_view kStopMusic = "Stop_Music";
inline constexpr std::string_view kStopAll = "Stop_All";
inline constexpr std::string_view kMusicVolume = "Bus_Volume_Music";
inline constexpr std::string_view kEffectsVolume = "Bus_Volume_Sound";

void Initialize();
bool IsInitialized();
/// Stops every event and forgets the banks.
void Terminate();

/// Each clip becomes the event of its name. A bank file is a bundle of `SoundClip` assets.
void LoadBank(const Array<Ref<SoundClip>>& clips);
/// False, and silent, for an event that no bank defines. A looping event ends with its object. An event first stops
/// the events that it names to stop and that play on the same object. `on_end` runs at the end of the frame in which
/// the event ends or is stopped.
bool PostEvent(std::string_view name, const Weak<SceneObject>& object, Action<> on_end = nullptr);
void SetParameter(std::string_view name, float value);
/// The names of the events that are playing, oldest first.
Array<std::string> PlayingEvents();

}  // namespace SoundEngine
}  // namespace dravik
