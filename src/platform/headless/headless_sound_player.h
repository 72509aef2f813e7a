// HeadlessSoundPlayer: the SoundPlayer of the headless backend.
//
// Implements: one-shot plays, recorded by clip name in order (a play never cuts another, so
// every play is kept). Cannot: produce any audio. A backend with real audio may derive from it
// to keep the record the driver reads.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/sound_player.h"

namespace chestsim {

class HeadlessSoundPlayer : public SoundPlayer {
 public:
  void PlayOneShot(const SoundClip& clip) override { played_.push_back(clip.Name()); }
  // The clip names played since the last call, in order.
  std::vector<std::string> TakePlayed() { return std::exchange(played_, {}); }

 private:
  std::vector<std::string> played_;
};

}  // namespace chestsim
