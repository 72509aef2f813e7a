// Sprite: a picture, known by its resource path. The sprite library hands out one object per
// path, so two pictures are the same picture exactly when they are the same object.
#pragma once

#include <filesystem>
#include <string>
#include <utility>

namespace chestsim {

class Sprite {
 public:
  explicit Sprite(std::string path, std::filesystem::path artFile = {})
      : path_(std::move(path)), artFile_(std::move(artFile)) {}
  Sprite(const Sprite&) = delete;
  Sprite& operator=(const Sprite&) = delete;

  [[nodiscard]] const std::string& Path() const noexcept { return path_; }
  // The art file found for the path, or empty when there is none (the window draws a stand-in).
  [[nodiscard]] const std::filesystem::path& ArtFile() const noexcept { return artFile_; }

 private:
  std::string path_;
  std::filesystem::path artFile_;
};

}  // namespace chestsim
