/*
 * Checks the synthesized clips as raw samples for length, peak, distinctness and even loudness,
 * then that the player still counts clips when no audio device opens.
 */
#include "platform/sdl/sound_synth.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace chestsim {
namespace {

constexpr const char* kClips[] = {
    "brennitChestOpen", "wistradChestOpen", "dorvinChestOpen",  "hobrennChestOpen", "cravathChestOpen",
    "ulmeridOstravChestOpen", "pellorySabrantChestOpen", "clickGotCommon", "clickGotRare", "clickGotEpic",
    "clickGotLegendary", "clickGotGold", "clickGotGem", "thrummenChestOpen", "achievementSound", "clickUpgrade",
    "clickUnit", "clickBuyTrophy", "clickBuyGem", "clickBuyGold", "clickBuyExp", "cancelSound", "clickBuyElixir",
    "clickArena", "clickMenuSound", "clickButton",
};

TEST(SoundSynthTest, EachClipIsShortAudibleAndItsOwn) {
  std::set<std::vector<float>> distinct;
  for (const char* name : kClips) {
    const auto samples = SynthesizeClip(name, 44100);
    // At 44100 samples a second the exclusive bounds are 882 samples (20 ms) and 66150 samples
    // (1.5 s).
    EXPECT_GT(samples.size(), 44100u / 50) << name;
    EXPECT_LT(samples.size(), 44100u * 3 / 2) << name << " is too long for a one-shot";
    float peak = 0;
    for (float s : samples) {
      // Ends the test at the first sample out of range; NaN fails too, as its comparison is false.
      ASSERT_LE(std::abs(s), 1.0f) << name;
      peak = std::max(peak, std::abs(s));
    }
    EXPECT_GT(peak, 0.05f) << name << " is silent";
    distinct.insert(samples);
  }
  // Clips with identical samples collapse into one set entry, so the count would fall short.
  EXPECT_EQ(distinct.size(), std::size(kClips));
}

// Loudness is even across clips: every peak within 1 dB of every other, well below clipping.
TEST(SoundSynthTest, ClipsPeakAtOneLevel) {
  float lowest = 1, highest = 0;
  for (const char* name : kClips) {
    float peak = 0;
    for (float s : SynthesizeClip(name, 44100)) peak = std::max(peak, std::abs(s));
    lowest = std::min(lowest, peak);
    highest = std::max(highest, peak);
  }
  // Peaks of 0.5 and 0.55 differ by 0.83 dB and pass; the next two bounds keep peaks between about
  // 0.355 and 0.708.
  EXPECT_LT(20 * std::log10(highest / lowest), 1.0f);
  EXPECT_LT(20 * std::log10(highest), -3.0f);
  EXPECT_GT(20 * std::log10(lowest), -9.0f);
}

TEST(SoundSynthTest, WithoutAudioDeviceThePlayerIsSilentAndWorks) {
  // Must precede the player, since SDL reads the variable when audio starts.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  {
    SdlSoundPlayer player;
    EXPECT_FALSE(player.HasDevice());
    SoundClip clip("clickButton");
    player.PlayOneShot(clip);
    player.PlayOneShot(clip);
    EXPECT_EQ(player.Played(), 2);
  }
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace chestsim
