// Sprite: a picture, known by its resource path. The sprite library hands out one object per
// path, so two pictures are the same picture exactly when they are the same object.
#pragma once

#include <string>
#include <utility>

namespace chestsim {

class Sprite {
 public:
  explicit Sprite(std::string path) : path_(std::move(path)) {}
  Sprite(const Sprite&) = delete;
  Sprite& operator=(const Sprite&) = delete;

  [[nodiscard]] const std::string& Path() const noexcept { return path_; }

 private:
  std::string path_;
};

}  // namespace chestsim
