/*
 * Asks fontconfig once for the regular and bold font files, then opens them through SDL_ttf on
 * demand and keeps each opened size until the set is destroyed.
 */
#include "platform/sdl/font_set.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>

namespace chestsim {

std::string FontSet::FindFontFile(const std::string& pattern) {
  std::string path;
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (config == nullptr) return path;
  FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
  if (pat != nullptr) {
    FcConfigSubstitute(config, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pat, &result);
    if (match != nullptr) {
      FcChar8* file = nullptr;
      // The string belongs to the match pattern, so it is copied before that pattern is destroyed.
      if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file != nullptr) {
        path = reinterpret_cast<const char*>(file);
      }
      FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
  }
  FcConfigDestroy(config);
  return path;
}

FontSet::FontSet() {
  // When SDL_ttf cannot start, both paths stay empty, so Ok() is false and Get returns null.
  if (TTF_WasInit() == 0 && TTF_Init() != 0) return;
  regularPath_ = FindFontFile("DejaVu Sans");
  boldPath_ = FindFontFile("DejaVu Sans:bold");
  if (boldPath_.empty()) boldPath_ = regularPath_;
}

FontSet::~FontSet() {
  for (auto& [key, font] : fonts_) {
    if (font != nullptr) TTF_CloseFont(font);
  }
}

TTF_Font* FontSet::Get(int pixelSize, bool bold) {
  if (!Ok()) return nullptr;
  const int size = std::clamp(pixelSize, 4, 400);
  const auto key = std::make_pair(size, bold);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  TTF_Font* font = TTF_OpenFont((bold ? boldPath_ : regularPath_).c_str(), size);
  // A failed open is stored as null too, so the same size and weight is not tried again.
  fonts_.emplace(key, font);
  return font;
}

}  // namespace chestsim
