// Synthesized sounds: every clip of the app is a short sound of its own, made from tones and
// noise at start-up of its first play; SdlSoundPlayer mixes any number of them at once.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sound_player.h"

namespace chestsim {

// The clip's samples, mono, -1..1, at the given rate; never empty.
std::vector<float> SynthesizeClip(std::string_view clipName, int sampleRate);

class SdlSoundPlayer final : public SoundPlayer {
 public:
  // Opens the default audio device; without one the player stays silent.
  SdlSoundPlayer();
  ~SdlSoundPlayer() override;
  SdlSoundPlayer(const SdlSoundPlayer&) = delete;
  SdlSoundPlayer& operator=(const SdlSoundPlayer&) = delete;

  void PlayOneShot(const SoundClip& clip) override;
  [[nodiscard]] bool HasDevice() const noexcept { return device_ != 0; }
  // Clips started so far (also counted without a device).
  [[nodiscard]] int Played() const noexcept { return played_; }

 private:
  struct Voice {
    const std::vector<float>* samples;
    std::size_t pos;
  };
  static void Callback(void* self, std::uint8_t* stream, int len);
  void Mix(float* out, int frames);

  std::uint32_t device_ = 0;  // the SDL audio device, 0 for none
  int rate_ = 44100;
  bool ownsAudio_ = false;
  std::map<std::string, std::vector<float>, std::less<>> clips_;
  std::vector<Voice> voices_;  // guarded by the device lock
  int played_ = 0;
};

}  // namespace chestsim
