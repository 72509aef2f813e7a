/*
 * Creates sprites on first request and keeps them by path, so later loads return the same object.
 * A path that fails the check still gets a sprite, only without an art file.
 */
#include "platform/sprite_library.h"

#include <algorithm>
#include <system_error>

namespace chestsim {

namespace {
// A resource path stays inside the art root: relative, no "..", no empty or "." segment.
bool IsSafeResourcePath(std::string_view path) {
  if (path.empty() || path.front() == '/') return false;
  std::size_t start = 0;
  // The bound includes size() so that a trailing slash is caught: for "a/", start reaches 2 and
  // the empty last segment is refused.
  while (start <= path.size()) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    const std::string_view segment = path.substr(start, end - start);
    if (segment.empty() || segment == "." || segment == ".." || segment.find('\\') != std::string_view::npos ||
        segment.find('\0') != std::string_view::npos) {
      return false;
    }
    start = end + 1;
  }
  return true;
}
}  // namespace

const Sprite* SpriteLibrary::Load(std::string_view path) {
  auto it = sprites_.find(path);
  if (it == sprites_.end()) {
    std::filesystem::path file;
    if (!artRoot_.empty() && IsSafeResourcePath(path)) {
      std::filesystem::path candidate = artRoot_ / (std::string(path) + ".png");
      std::error_code ec;
      if (std::filesystem::is_regular_file(candidate, ec)) file = std::move(candidate);
    }
    // A missing file is remembered too: art added later is not noticed by this library.
    it = sprites_.emplace(std::string(path), std::make_unique<Sprite>(std::string(path), std::move(file))).first;
  }
  return it->second.get();
}

}  // namespace chestsim
