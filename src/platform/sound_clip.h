// SoundClip: a sound asset assigned in the scene, known by its name.
#pragma once

#include <string>
#include <utility>

namespace chestsim {

class SoundClip {
 public:
  explicit SoundClip(std::string name) : name_(std::move(name)) {}
  [[nodiscard]] const std::string& Name() const noexcept { return name_; }

 private:
  std::string name_;
};

}  // namespace chestsim
