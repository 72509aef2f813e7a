/*
 * Builds short clips from oscillator notes and plays them through an SDL audio device.
 * SynthesizeClip picks a recipe by clip name, lets Synth add its notes into one sample buffer,
 * then scales that buffer to a common peak. PlayOneShot makes a clip on its first play, caches it
 * and queues a voice pointing into the cache; SDL's audio thread then calls Mix, which sums the
 * voices and drops finished ones. Both threads share the voice list, so PlayOneShot changes it
 * under the device lock, which SDL holds during the callback. Without a device, plays are merely
 * counted.
 */
#include "platform/sdl/sound_synth.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <numbers>

namespace chestsim {
namespace {

enum class Wave { Sine, Square, Triangle, Noise };

// Notes are summed into `out`, so they may overlap and be added in any time order. The noise state
// carries on from note to note and starts from a fixed value, so a recipe gives the same samples
// on each run.
struct Synth {
  int rate;
  std::vector<float> out;
  std::uint32_t noise = 22222;

  // Adds a note from t seconds on: frequency gliding f0 -> f1, quick attack, exponential decay.
  void Note(float t, float dur, float f0, float f1, Wave wave, float volume, float decay = 6.0f) {
    const auto start = static_cast<std::size_t>(t * static_cast<float>(rate));
    const auto n = static_cast<std::size_t>(dur * static_cast<float>(rate));
    // Grows the buffer only when this note ends past it; the new part is silent, so a gap before a
    // late note stays quiet.
    if (out.size() < start + n) out.resize(start + n, 0.0f);
    float phase = 0;
    for (std::size_t i = 0; i < n; ++i) {
      const float x = static_cast<float>(i) / static_cast<float>(n);
      const float f = f0 + (f1 - f0) * x;
      // Adding up the phase step by step keeps the wave continuous while the frequency glides.
      // Dropping the whole part keeps it in 0..1, where a float stays precise.
      phase += f / static_cast<float>(rate);
      phase -= std::floor(phase);
      float s = 0;
      switch (wave) {
        case Wave::Sine: s = std::sin(2 * std::numbers::pi_v<float> * phase); break;
        case Wave::Square: s = phase < 0.5f ? 0.6f : -0.6f; break;
        // Phase 0 gives 1, 0.25 gives 0 and 0.5 gives -1, then it climbs back.
        case Wave::Triangle: s = 4 * std::abs(phase - 0.5f) - 1; break;
        case Wave::Noise:
          noise = noise * 1664525u + 1013904223u;
          // The top 24 bits fit a float exactly and map to -1 up to just below 1.
          s = static_cast<float>(noise >> 8) / static_cast<float>(1u << 24) * 2 - 1;
          break;
      }
      // The 4 ms ramp (about 176 samples at 44100 Hz) avoids a click at the start. Decay runs over
      // the note's fraction, not seconds: at 6 a note of any length ends near exp(-6), 0.25% of
      // its level.
      const float attack = std::min(1.0f, static_cast<float>(i) / (0.004f * static_cast<float>(rate)));
      out[start + i] += s * volume * attack * std::exp(-decay * x);
    }
  }
  void Chord(float t, float dur, std::initializer_list<float> freqs, Wave wave, float volume) {
    // The volume is shared out, so three notes at 0.45 get 0.15 each and cannot add up beyond
    // 0.45.
    for (float f : freqs) Note(t, dur, f, f, wave, volume / static_cast<float>(freqs.size()));
  }
};

// Twelve steps double the frequency; 7 steps above 220 Hz give about 330 Hz.
float Semitones(float base, int steps) { return base * std::pow(2.0f, static_cast<float>(steps) / 12.0f); }

// A chest opening: a creak, a thump and a chord rooted on the kind's own note.
void ChestOpen(Synth& s, float root, bool sparkle) {
  s.Note(0, 0.12f, 300, 520, Wave::Triangle, 0.25f, 3);
  s.Note(0.1f, 0.15f, 120, 60, Wave::Sine, 0.6f, 5);
  s.Note(0.1f, 0.08f, 0, 0, Wave::Noise, 0.2f, 8);
  s.Chord(0.18f, 0.45f, {root, Semitones(root, 4), Semitones(root, 7)}, Wave::Triangle, 0.45f);
  if (sparkle) {
    // Four short notes from two octaves above the root, three semitones apart, starting at 0.3 to
    // 0.48 s, so they end while the chord still sounds.
    for (int i = 0; i < 4; ++i) s.Note(0.3f + 0.06f * static_cast<float>(i), 0.1f, Semitones(root * 4, i * 3), Semitones(root * 4, i * 3), Wave::Sine, 0.15f);
  }
}

// A reveal: a rising run whose length grows with the rarity.
void Reveal(Synth& s, int notes, float base) {
  // `notes` must not exceed 5, the length of the step table; the recipes below pass 2 to 5.
  for (int i = 0; i < notes; ++i) {
    const int steps[] = {0, 4, 7, 12, 16};
    const float f = Semitones(base, steps[i]);
    s.Note(0.07f * static_cast<float>(i), 0.22f, f, f, Wave::Triangle, 0.35f);
  }
  if (notes >= 5) s.Note(0.3f, 0.4f, 2000, 3000, Wave::Sine, 0.08f, 3);
}

// A purchase: a soft coin clink and a rising fifth, in rounded waves so it never buzzes.
void Purchase(Synth& s, float base) {
  s.Note(0, 0.04f, 0, 0, Wave::Noise, 0.08f, 12);
  s.Note(0.02f, 0.12f, base, base, Wave::Triangle, 0.35f);
  s.Note(0.1f, 0.22f, Semitones(base, 7), Semitones(base, 7), Wave::Sine, 0.35f, 5);
}

// Every clip peaks at the same level, so no sound is much louder or quieter than another.
constexpr float kClipPeak = 0.5f;  // -6 dBFS

void Normalize(std::vector<float>& samples) {
  float peak = 0;
  for (const float v : samples) peak = std::max(peak, std::abs(v));
  // A silent clip has no peak to scale by; going on would divide by zero.
  if (peak <= 0) return;
  const float gain = kClipPeak / peak;
  for (float& v : samples) v *= gain;
}

}  // namespace

std::vector<float> SynthesizeClip(std::string_view name, int sampleRate) {
  Synth s{std::max(8000, sampleRate), {}};
  if (name == "brennitChestOpen") ChestOpen(s, 220, false);
  else if (name == "wistradChestOpen") ChestOpen(s, 247, true);
  else if (name == "dorvinChestOpen") ChestOpen(s, 262, false);
  else if (name == "hobrennChestOpen") ChestOpen(s, 294, false);
  else if (name == "cravathChestOpen") ChestOpen(s, 330, false);
  else if (name == "ulmeridOstravChestOpen") ChestOpen(s, 349, true);
  else if (name == "pellorySabrantChestOpen") ChestOpen(s, 392, false);
  else if (name == "thrummenChestOpen") ChestOpen(s, 196, true);
  else if (name == "clickGotCommon") Reveal(s, 2, 523);
  else if (name == "clickGotRare") Reveal(s, 3, 587);
  else if (name == "clickGotEpic") Reveal(s, 4, 659);
  else if (name == "clickGotLegendary") Reveal(s, 5, 698);
  else if (name == "clickGotGold") {
    s.Note(0, 0.08f, 1318, 1318, Wave::Triangle, 0.35f);
    s.Note(0.07f, 0.2f, 1568, 1568, Wave::Sine, 0.35f, 5);
  } else if (name == "clickGotGem") {
    s.Note(0, 0.3f, 1800, 2600, Wave::Sine, 0.3f, 4);
    s.Note(0.08f, 0.25f, 2400, 3200, Wave::Sine, 0.15f, 4);
  } else if (name == "achievementSound") {
    s.Note(0, 0.15f, 523, 523, Wave::Square, 0.16f);
    s.Note(0.12f, 0.15f, 659, 659, Wave::Square, 0.16f);
    s.Note(0.24f, 0.15f, 784, 784, Wave::Square, 0.16f);
    s.Chord(0.36f, 0.5f, {1047, 784, 659}, Wave::Square, 0.3f);
  } else if (name == "clickUpgrade") s.Note(0, 0.35f, 300, 900, Wave::Triangle, 0.4f, 3);
  else if (name == "clickUnit") s.Note(0, 0.06f, 880, 800, Wave::Sine, 0.35f, 8);
  else if (name == "clickBuyTrophy") Purchase(s, 440);
  else if (name == "clickBuyGem") Purchase(s, 880);
  else if (name == "clickBuyGold") Purchase(s, 660);
  else if (name == "clickBuyExp") Purchase(s, 523);
  else if (name == "clickBuyElixir") Purchase(s, 740);
  else if (name == "cancelSound") {
    s.Note(0, 0.12f, 330, 300, Wave::Square, 0.2f, 2);
    s.Note(0.12f, 0.18f, 250, 200, Wave::Square, 0.2f, 3);
  } else if (name == "clickArena") {
    s.Note(0, 0.25f, 0, 0, Wave::Noise, 0.12f, 4);
    s.Note(0.02f, 0.3f, 330, 440, Wave::Sine, 0.35f, 4);
  } else if (name == "clickMenuSound") s.Note(0, 0.12f, 660, 620, Wave::Triangle, 0.4f, 7);
  else if (name == "clickButton") s.Note(0, 0.04f, 1000, 900, Wave::Sine, 0.35f, 9);
  else {
    // A name without a recipe gets a tone from its FNV-1a hash: 300 to 1199 Hz, gliding up by a
    // fifth of that, and the same for the same name.
    std::uint32_t h = 2166136261u;
    for (const char c : name) h = (h ^ static_cast<std::uint8_t>(c)) * 16777619u;
    const float f = 300 + static_cast<float>(h % 900);
    s.Note(0, 0.1f, f, f * 1.2f, Wave::Triangle, 0.3f);
  }
  if (s.out.empty()) s.out.assign(1, 0.0f);
  Normalize(s.out);
  return s.out;
}

namespace {

// Whether a sound server or a sound card is there to open; probing for one that is not there
// makes the audio libraries print errors, and the app should stay quiet and silent instead.
bool AudioAvailable() {
  // A driver named explicitly skips the probing, so the user's choice is left to SDL.
  if (const char* asked = std::getenv("SDL_AUDIODRIVER"); asked != nullptr && *asked != '\0') return true;
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime != nullptr && *runtime != '\0') {
    std::error_code ec;
    for (const char* socket : {"pulse/native", "pipewire-0"}) {
      // The error code overload reports an unreadable path as absent instead of throwing.
      if (std::filesystem::exists(std::filesystem::path(runtime) / socket, ec)) return true;
    }
  }
  std::ifstream cards("/proc/asound/cards");
  std::string first;
  if (!cards || !std::getline(cards, first)) return false;
  return first.find("no soundcards") == std::string::npos;
}

}  // namespace

SdlSoundPlayer::SdlSoundPlayer() {
  if (!AudioAvailable()) return;
  if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    ownsAudio_ = true;
  }
  SDL_AudioSpec want{};
  want.freq = 44100;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = 1024;
  want.callback = &SdlSoundPlayer::Callback;
  want.userdata = this;
  SDL_AudioSpec have{};
  // Only the frequency may differ from the request, so the callback can rely on mono floats. The
  // device opens paused, which leaves time to store the real rate before the callback runs.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device_ == 0) return;
  rate_ = have.freq;
  SDL_PauseAudioDevice(device_, 0);
}

SdlSoundPlayer::~SdlSoundPlayer() {
  // Closing stops the callback first; it reads the voices and clips, which are destroyed after
  // this body.
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (ownsAudio_) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // The last subsystem gone: release what SDL set up besides (its desktop bus connection).
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
  }
}

void SdlSoundPlayer::PlayOneShot(const SoundClip& clip) {
  ++played_;
  if (device_ == 0) return;
  auto it = clips_.find(clip.Name());
  // Synthesis happens outside the lock so it cannot stall the audio thread. Map nodes do not move
  // and no clip is erased, so the voices' pointers into the map stay valid.
  if (it == clips_.end()) it = clips_.emplace(clip.Name(), SynthesizeClip(clip.Name(), rate_)).first;
  SDL_LockAudioDevice(device_);
  // Up to 32 voices; a clip beyond that is skipped rather than cutting one that plays.
  if (voices_.size() < 32) voices_.push_back(Voice{&it->second, 0});
  SDL_UnlockAudioDevice(device_);
}

void SdlSoundPlayer::Callback(void* self, std::uint8_t* stream, int len) {
  static_cast<SdlSoundPlayer*>(self)->Mix(reinterpret_cast<float*>(stream), len / static_cast<int>(sizeof(float)));
}

void SdlSoundPlayer::Mix(float* out, int frames) {
  // SDL does not clear the buffer, and the voices are added onto it.
  std::fill(out, out + frames, 0.0f);
  for (auto& v : voices_) {
    // The last block of a clip is usually partial: 4410 samples fill four blocks of 1024, then 314
    // samples of a fifth.
    const std::size_t n = std::min(static_cast<std::size_t>(frames), v.samples->size() - v.pos);
    for (std::size_t i = 0; i < n; ++i) out[i] += (*v.samples)[v.pos + i] * 0.7f;
    v.pos += n;
  }
  std::erase_if(voices_, [](const Voice& v) { return v.pos >= v.samples->size(); });
  // Bends loud sums smoothly into -1..1 instead of clipping: one clip peaks at 0.35 and hardly
  // changes, three peaks together (1.05) come out near 0.78.
  for (int i = 0; i < frames; ++i) out[i] = std::tanh(out[i]);
}

}  // namespace chestsim
