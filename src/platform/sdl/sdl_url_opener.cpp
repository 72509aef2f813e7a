#include "platform/sdl/sdl_url_opener.h"

#include <SDL.h>

namespace chestsim {

void SdlUrlOpener::Open(std::string_view url) {
  if (!IsAllowedUrl(url)) return;
  // A link with control characters is never handed to the desktop.
  for (const char c : url) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return;
  }
  const std::string text(url);
  SDL_OpenURL(text.c_str());
}

}  // namespace chestsim
