/*
 * Keeps the id of the one voice it has started and passes changes on to the mixer; the volume
 * outlasts the voice, so one set in silence holds for the next Play.
 */
#include "engine/audio/sound_loop.h"

#include "engine/audio/sound_mixer.h"

namespace lorvane::inline engine {

void SoundLoop::Play(const SoundPtr& sound) {
  Stop();
  if (sound) voice_ = mixer_.Start(*sound, {group_, volume_}, true);
}

void SoundLoop::Stop() {
  if (voice_) mixer_.Stop(*voice_);
  voice_.reset();
}

void SoundLoop::SetVolume(float volume) {
  volume_ = volume;
  if (voice_) mixer_.SetVolume(*voice_, volume);
}

}  // namespace lorvane::inline engine
