// SpriteLibrary: the picture for a resource path such as "Sprites/CardList".
//
// The same path always yields the same Sprite object and distinct paths distinct objects,
// whether or not an art file exists for the path; the program compares pictures by identity.
// Backends draw a Sprite by its path (the window backend loads or generates its pixels).
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/sprite.h"

namespace chestsim {

class SpriteLibrary {
 public:
  SpriteLibrary() = default;
  // Art files are looked up as <artRoot>/<path>.png; an empty root means no art at all.
  explicit SpriteLibrary(std::filesystem::path artRoot) : artRoot_(std::move(artRoot)) {}

  // Never null; the object lives as long as the library.
  const Sprite* Load(std::string_view path);
  [[nodiscard]] std::size_t Size() const noexcept { return sprites_.size(); }

 private:
  std::filesystem::path artRoot_;
  std::map<std::string, std::unique_ptr<Sprite>, std::less<>> sprites_;
};

}  // namespace chestsim
