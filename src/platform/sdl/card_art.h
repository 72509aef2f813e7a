// CardArt: the picture inside a card's frame, drawn from what the card kind is (its type,
// characteristics, cost and rarity) with its word as the seed of everything else.
#pragma once

#include "platform/sdl/card_facts.h"
#include "platform/sdl/pixel_canvas.h"

namespace chestsim {

struct ArtBox {
  float x = 0, y = 0, w = 0, h = 0;
};

// Paints the art of card kind `f` into the box: its backdrop and its troops, building or spell.
void DrawCardArt(PixelCanvas& c, const CardFacts& f, ArtBox box);

}  // namespace chestsim
