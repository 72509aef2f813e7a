// SoundPlayer: plays a clip once, mixed over whatever is playing (never cuts a clip).
#pragma once

#include "platform/sound_clip.h"

namespace chestsim {

class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  virtual void PlayOneShot(const SoundClip& clip) = 0;
};

}  // namespace chestsim
