// PictureGenerator: original pictures for every family of resource paths, drawn on first use
// (the app ships no art; a PNG under the assets directory replaces a generated picture).
#pragma once

#include <string>
#include <string_view>

#include "platform/sdl/font_set.h"
#include "platform/sdl/pixel_canvas.h"

struct SDL_Surface;

namespace chestsim {

enum class PictureFamily {
  CardTile,         // "Cards/W": an owned card
  CardLocked,       // "Cards/W1": a card the player does not own, greyed
  CardDetail,       // "Cards/W2": the large picture of the detail page
  Chest,            // "Sprites/chests/<chest>"
  Gold,             // "Sprites/chests/gold"
  Gems,             // "Sprites/chests/gems"
  Elixir,           // "Sprites/chests/elixir"
  ChestIcon,        // "Sprites/icons/<chest>": a chest button's small picture
  Icon,             // "Sprites/icons/<name>": characteristic and stat icons
  Marker,           // "Sprites/icons/hand2": the tracker's marked tile
  ArenaBackground,  // "Sprites/arenas/arenaN"
  ArenaButton,      // "Sprites/buttons/arenaN"
  CardList,         // "Sprites/CardList": the neutral slot and tile
  Bar,              // "Sprites/green", "Sprites/blue"
  Other,            // anything else: a labelled plate
};

struct PictureInfo {
  PictureFamily family = PictureFamily::Other;
  std::string key;  // the card word, chest name, icon name, arena number, colour or last path part
  int width = 0;
  int height = 0;
};

// The family, key and pixel size of the picture for a path.
PictureInfo ClassifyPicture(std::string_view path);

class PictureGenerator {
 public:
  explicit PictureGenerator(FontSet& fonts) : fonts_(fonts) {}
  // A new surface of the picture's size (caller frees it); null only when memory runs out.
  SDL_Surface* Generate(std::string_view path) { return Generate(path, 0, 0); }
  // The same picture drawn at width x height pixels (0 x 0: its own size), so that a picture
  // shown larger, on a high-density display, is drawn sharp instead of enlarged.
  SDL_Surface* Generate(std::string_view path, int width, int height);
  // The same picture on a canvas, with the texts drawn on it.
  PixelCanvas Draw(std::string_view path, int width = 0, int height = 0);

 private:
  FontSet& fonts_;
};

}  // namespace chestsim
