// SpriteLibrary: the picture for a resource path such as "Sprites/CardList".
//
// The same path always yields the same Sprite object and distinct paths distinct objects,
// whether or not an art file exists for the path; the program compares pictures by identity.
// Backends draw a Sprite by its path (the window backend loads or generates its pixels).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/sprite.h"

namespace chestsim {

class SpriteLibrary {
 public:
  // Never null; the object lives as long as the library.
  const Sprite* Load(std::string_view path);
  [[nodiscard]] std::size_t Size() const noexcept { return sprites_.size(); }

 private:
  std::map<std::string, std::unique_ptr<Sprite>, std::less<>> sprites_;
};

}  // namespace chestsim
