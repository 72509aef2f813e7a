// FontSet: the app's typeface (found through fontconfig), opened once per pixel size.
#pragma once

#include <map>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace chestsim {

class FontSet {
 public:
  // Looks up the regular and bold faces; Ok() tells whether a face was found.
  FontSet();
  ~FontSet();
  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;

  [[nodiscard]] bool Ok() const noexcept { return !regularPath_.empty(); }
  // The face at a pixel size (clamped to 4 .. 400), or null when no face is available.
  TTF_Font* Get(int pixelSize, bool bold);

  // The file fontconfig picks for a pattern such as "DejaVu Sans:bold", or empty.
  static std::string FindFontFile(const std::string& pattern);

 private:
  std::string regularPath_;
  std::string boldPath_;
  std::map<std::pair<int, bool>, TTF_Font*> fonts_;
};

}  // namespace chestsim
