#include "platform/sprite_library.h"

namespace chestsim {

const Sprite* SpriteLibrary::Load(std::string_view path) {
  auto it = sprites_.find(path);
  if (it == sprites_.end()) {
    it = sprites_.emplace(std::string(path), std::make_unique<Sprite>(std::string(path))).first;
  }
  return it->second.get();
}

}  // namespace chestsim
