#include "platform/sdl/sound_synth.h"

#include <gtest/gtest.h>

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
    EXPECT_GT(samples.size(), 44100u / 50) << name;
    EXPECT_LT(samples.size(), 44100u * 3 / 2) << name << " is too long for a one-shot";
    float peak = 0;
    for (float s : samples) {
      ASSERT_LE(std::abs(s), 1.0f) << name;
      peak = std::max(peak, std::abs(s));
    }
    EXPECT_GT(peak, 0.05f) << name << " is silent";
    distinct.insert(samples);
  }
  EXPECT_EQ(distinct.size(), std::size(kClips));
}

TEST(SoundSynthTest, WithoutAudioDeviceThePlayerIsSilentAndWorks) {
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
