// HeadlessSoundPlayer: the SoundPlayer of the headless backend.
//
// Implements: one-shot plays, recorded by clip name in order (a play never cuts another, so
// every play is kept) until the driver takes them; a record nobody takes keeps only the newest
// kRecordCapacity plays, so a long run keeps flat memory. Cannot: produce any audio. A backend
// with real audio may derive from it to keep the record the driver reads.
#pragma once

#include <cstddef>
#include <deque>
#include <iterator>
#include <string>
#include <vector>

#include "platform/sound_player.h"

namespace chestsim {

class HeadlessSoundPlayer : public SoundPlayer {
 public:
  static constexpr std::size_t kRecordCapacity = 1000;

  void PlayOneShot(const SoundClip& clip) override {
    if (played_.size() == kRecordCapacity) played_.pop_front();
    played_.push_back(clip.Name());
  }
  // The clip names played since the last call, in order (at most the newest kRecordCapacity).
  std::vector<std::string> TakePlayed() {
    std::vector<std::string> names(std::make_move_iterator(played_.begin()), std::make_move_iterator(played_.end()));
    played_.clear();
    return names;
  }

 private:
  std::deque<std::string> played_;
};

}  // namespace chestsim
