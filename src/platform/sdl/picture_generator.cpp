/*
 * Draws the app's pictures in code instead of loading them. ClassifyPicture turns a path into a
 * family, a key and a natural size; PictureGenerator::Draw makes a canvas and hands it to that
 * family's drawing function, and Generate turns the result into an SDL surface. The key is the
 * contract between the two steps: Draw looks it up again without checking, so a family may be set
 * only with a key that its table or parser accepts. The drawing functions mostly measure in units
 * of the canvas width and paint back to front, so the order of calls decides what covers what.
 */
#include "platform/sdl/picture_generator.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <utility>

#include "platform/sdl/card_art.h"
#include "platform/sdl/card_facts.h"
#include "platform/sdl/pixel_canvas.h"

namespace chestsim {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Card pictures are made at the size the window draws them: a tile of the card list (100 x 124
// on the canvas) and the large picture of the loot reveal and the detail page (up to 160 x 200).
constexpr int kTileWidth = 100;
// 100 x 125 has the same 4:5 shape as 160 x 200, so the one 160 x 200 unit layout in DrawCard
// serves both sizes.
constexpr int kTileHeight = 125;
constexpr int kDetailWidth = 160;
constexpr int kDetailHeight = 200;
// Likewise a chest in the loot reveal (120 x 120), a chest button's picture (104 x 104) and a
// currency in the loot reveal (200 x 200; smaller in the shop and the status texts).
constexpr int kChestSize = 120;
constexpr int kChestIconSize = 104;
constexpr int kCurrencySize = 200;

// 32-bit FNV-1a, wrapping on overflow. The cast keeps bytes above 127 from being sign-extended.
// Equal keys hash alike in every run, so DrawOther gives a key the same colour each time.
std::uint32_t Hash(std::string_view s) noexcept {
  std::uint32_t h = 2166136261u;
  for (const char c : s) h = (h ^ static_cast<std::uint8_t>(c)) * 16777619u;
  return h;
}

// A row's name is matched against the last part of a picture path. The tier must stay within 0 to
// 12: DrawChest divides it by 12 to get the scale and uses it to index its shape table.
struct ChestColours {
  std::string_view name;
  Rgba body;
  Rgba trim;
  int tier;  // 0 (the humblest) to 12: the chest's size and shape grow with it
};

// Each chest kind in its own colours, tiered as the chest grid orders them.
constexpr std::array<ChestColours, 13> kChests{{
    {"thrummenchest", {196, 48, 48, 255}, {255, 214, 90, 255}, 0},
    {"brennitchest", {139, 90, 43, 255}, {190, 190, 200, 255}, 1},
    {"dorvinchest", {170, 170, 185, 255}, {90, 100, 130, 255}, 2},
    {"sabrantchest", {230, 180, 40, 255}, {120, 60, 20, 255}, 3},
    {"hobrennchest", {60, 110, 200, 255}, {220, 230, 255, 255}, 4},
    {"wistradchest", {240, 120, 30, 255}, {90, 40, 10, 255}, 5},
    {"zofranchest", {30, 30, 40, 255}, {250, 90, 160, 255}, 6},
    {"narvoltchest", {150, 60, 200, 255}, {240, 200, 255, 255}, 7},
    {"ulmeridchest", {40, 170, 150, 255}, {255, 230, 120, 255}, 8},
    {"cravathchest", {90, 170, 60, 255}, {250, 240, 160, 255}, 9},
    {"pellorychest", {210, 80, 140, 255}, {255, 240, 250, 255}, 10},
    {"ostravchest", {70, 70, 160, 255}, {120, 230, 255, 255}, 11},
    {"ulmeridostravchest", {20, 120, 110, 255}, {250, 120, 60, 255}, 12},
}};

// Exact match; null tells ClassifyPicture that the path names no chest. The pointer leads into the
// constant table.
const ChestColours* FindChest(std::string_view name) {
  for (const auto& c : kChests) {
    if (c.name == name) return &c;
  }
  return nullptr;
}

// Rarity frame colours: silver-blue, orange, purple, rainbow-teal.
Rgba RarityColour(Rarity r) noexcept {
  switch (r) {
    case Rarity::Rare: return Rgba{243, 146, 32, 255};
    case Rarity::Epic: return Rgba{178, 70, 220, 255};
    case Rarity::Legendary: return Rgba{40, 210, 200, 255};
    // Common shares the return below the switch, which also serves a value outside the
    // enumeration.
    case Rarity::Common: break;
  }
  return Rgba{120, 160, 210, 255};
}

// Names must be unique: DrawIcon runs for each row whose name matches, so a second row would be
// painted over the first.
struct IconGlyph {
  std::string_view name;
  std::string_view glyph;
  float hue;
};

// The characteristic and stat icons: a symbol on a tinted disc (symbols that DejaVu Sans draws).
constexpr std::array<IconGlyph, 25> kIcons{{
    {"hitspeed", "\u25F7", 200}, {"deploy", "\u21A7", 40},   {"range", "\u27B6", 120},  {"target", "\u2295", 0},
    {"count", "\u2237", 260},    {"speed", "\u00BB", 170},   {"transport", "\u2708", 210}, {"dashrange", "\u21E2", 90},
    {"spawn", "\u271A", 140},    {"frozen", "\u2744", 190},  {"boost", "\u21EA", 30},  {"radius", "\u25CE", 280},
    {"hp", "\u2665", 350},       {"chp", "\u25C8", 220},     {"dmg", "\u2694", 10},    {"dmgdps", "\u2621", 20},
    {"areadmg", "\u2739", 25},   {"dd", "\u2620", 300},      {"crown", "\u265B", 50},  {"level", "\u2605", 55},
    {"mcom", "C", 210},          {"mrare", "R", 30},         {"mepic", "E", 285},      {"mleg", "L", 175},
    {"hps", "\u2695", 130},
}};

// A white gloss over the upper half of the box, fading to nothing at mid-height. Call it after
// what it should lie on.
void Shine(PixelCanvas& c, float x, float y, float w, float h, float radius) {
  c.VerticalGradient(x, y, w, h / 2, Rgba{255, 255, 255, 70}, Rgba{255, 255, 255, 0}, radius);
}

// The height of a line of bold text at a font size, in pixels.
float LineHeight(FontSet& fonts, int pixels) {
  // Callers subtract half of this from a centre line to get the y at which their text starts.
  // Without a face it is 0.
  TTF_Font* font = fonts.Get(pixels, true);
  return font != nullptr ? static_cast<float>(TTF_FontHeight(font)) : 0;
}

// The drop with the cost in it; left out with its number when that is too small to read.
void ElixirDrop(PixelCanvas& c, FontSet& fonts, int pixels, float cx, float cy, float r, int cost) {
  const std::string digits = std::to_string(cost);
  // The digits may take 1.6 radii of width. The check comes before the first shape, so a number
  // that does not fit leaves no empty drop behind.
  if (PixelCanvas::FitText(fonts, digits, pixels, r * 1.6f) == 0) return;
  c.FillPolygon({{cx - r * 0.7f, cy - r * 0.45f}, {cx, cy - r * 1.35f}, {cx + r * 0.7f, cy - r * 0.45f}}, Rgba{120, 20, 120, 255});
  c.FillCircle(cx, cy, r, Rgba{120, 20, 120, 255});
  // The same centre at 85% of the radius leaves the darker disc showing as a rim.
  c.FillCircle(cx, cy, r * 0.85f, Rgba{226, 60, 220, 255});
  c.FillCircle(cx - r * 0.3f, cy - r * 0.3f, r * 0.25f, Rgba{255, 190, 255, 200});
  c.Text(fonts, digits, pixels, cx, cy - LineHeight(fonts, pixels) / 2, r * 1.6f, Rgba{255, 255, 255, 255});
}

// Lays a card out on a grid 160 units wide: u is 1 for the detail picture and 0.625 for a 100
// pixel tile, where the 17-unit name becomes 10 pixels. The order is frame, art, gloss, name band,
// ribbon and elixir drop, each lying over the ones before it.
void DrawCard(PixelCanvas& c, FontSet& fonts, const CardFacts& f, bool detail) {
  const float W = static_cast<float>(c.Width());
  const float H = static_cast<float>(c.Height());
  const float u = W / 160.0f;
  const Rgba frame = RarityColour(f.rarity);
  c.FillRoundRect(0, 0, W, H, 14 * u, Shade(frame, 0.55f));
  c.VerticalGradient(4 * u, 4 * u, W - 8 * u, H - 8 * u, Shade(frame, 1.25f), frame, 11 * u);
  if (f.rarity == Rarity::Legendary) {
    // Two translucent tints over the teal frame, pink at the top and yellow at the bottom, give
    // the legendary card its rainbow look.
    c.VerticalGradient(4 * u, 4 * u, W - 8 * u, H - 8 * u, Rgba{255, 120, 200, 90}, Rgba{255, 230, 90, 90}, 11 * u);
  }
  // Art window, over the name band; a picture too small for the name to be read whole has no
  // band, and its art fills the card.
  const int namePx = static_cast<int>(17 * u);
  // FitText returning 0 means the name cannot be shown whole; this one answer decides both the
  // art's height and whether the band is drawn.
  const bool named = PixelCanvas::FitText(fonts, f.name, namePx, W - 26 * u) > 0;
  // On a card 200 units high with a name, the art is 140 high and ends at 151, just above the band
  // at 154. Without one it is 178 high, leaving the same 11-unit margin below as above.
  const float ax = 11 * u, ay = 11 * u, aw = W - 22 * u, ah = H - (named ? 60 : 22) * u;
  // The art gets a canvas of its own, so its coordinates start at 0, 0 and nothing it draws beyond
  // its edge can reach the frame.
  PixelCanvas art(static_cast<int>(std::lround(aw)), static_cast<int>(std::lround(ah)));
  DrawCardArt(art, f, ArtBox{0, 0, static_cast<float>(art.Width()), static_cast<float>(art.Height())});
  c.Draw(art, static_cast<int>(std::lround(ax)), static_cast<int>(std::lround(ay)), 8 * u);
  Shine(c, ax, ay, aw, ah, 8 * u);
  if (named) {
    const float by = H - 46 * u;
    c.FillRoundRect(8 * u, by, W - 16 * u, 36 * u, 8 * u, Rgba{20, 24, 40, 230});
    c.Text(fonts, f.name, namePx, W / 2, by + 6 * u, W - 26 * u, Rgba{255, 255, 255, 255});
  }
  if (detail) {
    // The rarity and type on a ribbon along the art's lower edge, as wide as its text needs;
    // left out of a picture too small for the text to be read whole.
    const std::string line = std::string(ToString(f.rarity)) + " " + std::string(ToString(f.type));
    int width = 0;
    // FitText also reports the text's width at the size it settled on, and the ribbon is built
    // from that.
    const int px = PixelCanvas::FitText(fonts, line, static_cast<int>(13 * u), aw - 8 * u, &width);
    if (px > 0) {
      const float rh = LineHeight(fonts, px) + 3 * u;
      const float rw = static_cast<float>(width) + 6 * u;
      // The ribbon ends 3 units above the art's lower edge, whether or not there is a name band
      // below it.
      const float ry = ay + ah - rh - 3 * u;
      c.FillRoundRect(W / 2 - rw / 2, ry, rw, rh, rh / 2, Rgba{0, 0, 0, 150});
      c.Text(fonts, line, px, W / 2, ry + 1.5f * u, aw - 8 * u, frame);
    }
  }
  // Drawn last because the drop overlaps the corner of the art: it spans 11 to 41 units across,
  // starting at the art's left edge.
  ElixirDrop(c, fonts, static_cast<int>(16 * u), 26 * u, 30 * u, 15 * u, f.cost);
}

// A cut gem in three layers: a dark outline, a lighter front face and a bright upper-left facet.
// It reaches s to the left, right and below the centre but 0.8 s above it, so it hangs a little
// low.
void Diamond(PixelCanvas& c, float cx, float cy, float s, Rgba col) {
  c.FillPolygon({{cx - s, cy - s * 0.35f}, {cx - s * 0.55f, cy - s * 0.8f}, {cx + s * 0.55f, cy - s * 0.8f}, {cx + s, cy - s * 0.35f}, {cx, cy + s}}, Shade(col, 0.7f));
  c.FillPolygon({{cx - s * 0.55f, cy - s * 0.35f}, {cx, cy - s * 0.8f}, {cx + s * 0.55f, cy - s * 0.35f}, {cx, cy + s * 0.85f}}, col);
  c.FillPolygon({{cx - s * 0.55f, cy - s * 0.8f}, {cx, cy - s * 0.8f}, {cx - s * 0.55f, cy - s * 0.35f}}, Shade(col, 1.5f));
}

// A chest: the higher its tier, the bigger it is and the grander its shape: a plain crate, a
// chest with a rounded lid and bands, a domed chest with studs and a jewel, then a flared
// treasure chest with spikes and a crown, the top tiers on a pedestal in a halo of rays.
void DrawChest(PixelCanvas& c, const ChestColours& cc, bool small) {
  // Only the width is read, with 256 units across it, so the canvas is expected to be square.
  const float W = static_cast<float>(c.Width());
  const float u = W / 256.0f;
  const int t = cc.tier;
  // Size by tier; a chest button's picture keeps the humblest chests easy to see.
  const float k = small ? 0.75f + 0.25f * static_cast<float>(t) / 12.0f : 0.62f + 0.38f * static_cast<float>(t) / 12.0f;
  const float cx = 128 * u;
  // Body width, body height and lid height by tier: neighbouring tiers alternate between a wide,
  // low chest and a narrower, taller one.
  constexpr std::array<std::array<float, 3>, 13> kShape{{{150, 70, 30}, {184, 60, 34}, {132, 92, 58}, {186, 70, 46},
                                                         {140, 96, 62}, {184, 76, 74}, {146, 96, 80}, {164, 84, 72},
                                                         {212, 80, 74}, {172, 100, 80}, {204, 84, 74}, {176, 96, 80},
                                                         {206, 90, 70}}};
  // The clamp keeps the index inside the table's 13 rows.
  const auto& shape = kShape[static_cast<std::size_t>(std::clamp(t, 0, 12))];
  // For tier 0, k is 0.62, so the 150-unit body becomes 93 units, about 44 pixels on a 120 pixel
  // picture. In the small version k is 0.75, giving 112.5 units, about 46 pixels of 104. At tier
  // 12 both versions reach a k of 1.
  const float bw = shape[0] * k * u;
  const float bh = shape[1] * k * u;
  const float lh = shape[2] * k * u;
  // The two top tiers stand 18 units higher to make room for the pedestal, which runs from 214 to
  // 240.
  const float floor = (t >= 11 ? 214 : 232) * u;
  const float by = floor - bh;
  // The lid reaches 6 scaled units down into the body, so no gap shows between them.
  const float ly = by - lh + 6 * u * k;
  if (t >= 10) {
    // Twelve rays, 30 degrees apart and 0.2 radians wide, start at the top of the body. They are
    // painted first, so the chest covers the point where they meet.
    for (int i = 0; i < 12; ++i) {
      const float a = static_cast<float>(i) * kPi / 6;
      c.FillPolygon({{cx, by}, {cx + 140 * u * std::cos(a), by + 140 * u * std::sin(a)}, {cx + 140 * u * std::cos(a + 0.2f), by + 140 * u * std::sin(a + 0.2f)}},
                    Rgba{cc.trim.r, cc.trim.g, cc.trim.b, 60});
    }
  }
  if (!small) c.FillCircle(cx, by, W * 0.3f * k + 20 * u, Rgba{cc.trim.r, cc.trim.g, cc.trim.b, 50});
  // The ground shadow, 4 units wider than the body on either side; it comes before the body, which
  // then covers its upper part.
  c.FillRoundRect(cx - bw / 2 - 4 * u, floor - 6 * u, bw + 8 * u, 14 * u, 7 * u, Rgba{0, 0, 0, 70});
  if (t >= 11) {
    // A pedestal.
    c.VerticalGradient(cx - bw * 0.45f, floor, bw * 0.9f, 26 * u, Shade(cc.trim, 0.9f), Shade(cc.trim, 0.5f), 4 * u);
  }
  // Side handles, feet and wings set tiers of a like size apart by their outline.
  if (t == 1 || t == 4) {
    for (const float side : {-1.0f, 1.0f}) {
      // A handle's inner edge lies 3 scaled units inside the body's side. The body is painted
      // later and hides that strip, so the handle looks attached.
      c.FillRoundRect(cx + side * (bw / 2 + 6 * u * k) - 9 * u * k, by + bh * 0.2f, 18 * u * k, 26 * u * k, 6 * u * k, Shade(cc.trim, 0.7f));
    }
  }
  if (t == 3 || t == 7) {
    // fx is a foot's left edge as a share of the body width: with a width of 0.12 the feet cover
    // -0.42 to -0.30 and 0.30 to 0.42, evenly about the middle.
    for (const float fx : {-0.42f, 0.3f}) c.FillRoundRect(cx + fx * bw, floor - 4 * u, bw * 0.12f, 16 * u * k, 4 * u, Shade(cc.trim, 0.6f));
  }
  if (t == 7) {
    for (const float side : {-1.0f, 1.0f}) {
      // The wings begin at 0.45 of the body width, inside its half-width of 0.5, so the body
      // painted next hides their roots.
      c.FillPolygon({{cx + side * bw * 0.45f, by}, {cx + side * bw * 0.85f, ly - 20 * u * k}, {cx + side * bw * 0.75f, by + 10 * u * k}, {cx + side * bw * 0.62f, by + bh * 0.6f}},
                    Shade(cc.trim, 1.1f));
    }
  }
  // Body: straight for the lower tiers, flared (wider at the top) from tier 8.
  if (t >= 8) {
    // The darker outline runs from the full width at the top to 84% at the floor. The gradient
    // fills the middle 84%, which leaves a shaded wedge on either side.
    c.FillPolygon({{cx - bw / 2, by}, {cx + bw / 2, by}, {cx + bw * 0.42f, floor}, {cx - bw * 0.42f, floor}}, Shade(cc.body, 0.75f));
    c.VerticalGradient(cx - bw * 0.42f, by, bw * 0.84f, bh, cc.body, Shade(cc.body, 0.6f), 6 * u);
  } else {
    c.VerticalGradient(cx - bw / 2, by, bw, bh, cc.body, Shade(cc.body, 0.55f), (t <= 1 ? 3 : 12) * u * k);
  }
  // Lid: flat, rounded, then domed.
  const float lidR = t <= 1 ? 4 * u : (t <= 4 ? lh * 0.5f : lh * 0.95f);
  c.VerticalGradient(cx - bw / 2, ly, bw, lh, Shade(cc.body, 1.3f), Shade(cc.body, 0.85f), lidR);
  // A trim strip across the seam between lid and body; it must follow both to cover the join.
  c.FillRect(cx - bw / 2, by - 4 * u, bw, 8 * u * k + 2 * u, Shade(cc.trim, 0.8f));
  if (t <= 1) {
    // Planks.
    for (int i = 1; i < 3; ++i) c.FillRect(cx - bw / 2, by + bh * static_cast<float>(i) / 3, bw, 2 * u, Shade(cc.body, 0.5f));
  }
  // Bands, more of them on the higher tiers.
  const int bands = t == 0 ? 0 : (t <= 4 ? 2 : 3);
  // Bands are centred in equal shares of the width: two sit at 1/4 and 3/4. Three would sit at
  // 1/6, 1/2 and 5/6, but the middle one is skipped, so the higher tiers show two bands set
  // further apart.
  for (int i = 0; i < bands; ++i) {
    const float x = cx - bw / 2 + bw * (static_cast<float>(i) + 0.5f) / static_cast<float>(bands) - 7 * u * k;
    if (bands == 3 && i == 1) continue;  // the lock sits in the middle
    c.VerticalGradient(x, ly, 14 * u * k, floor - ly - (t >= 8 ? 0 : 0), cc.trim, Shade(cc.trim, 0.6f), 3 * u);
  }
  // Studs on the corners.
  if (t >= 3) {
    for (const float sx : {-1.0f, 1.0f}) {
      for (const float sy : {by + 8 * u * k, floor - 10 * u * k}) c.FillCircle(cx + sx * (bw / 2 - 10 * u * k), sy, 5 * u * k, Shade(cc.trim, 1.2f));
    }
  }
  // Spikes along the lid.
  if (t >= 6) {
    // Five spikes from -0.36 to 0.36 of the body width in steps of 0.18. Their bases lie 10 scaled
    // units below the lid's top edge and their tips 14 above it.
    for (int i = 0; i < 5; ++i) {
      const float x = cx - bw * 0.36f + bw * 0.18f * static_cast<float>(i);
      c.FillPolygon({{x - 7 * u * k, ly + 10 * u * k}, {x, ly - 14 * u * k}, {x + 7 * u * k, ly + 10 * u * k}}, Shade(cc.trim, 0.9f));
    }
  }
  // The lock, with a jewel from tier 5.
  const float lw = 36 * u * k, lhh = 44 * u * k;
  // The lock plate starts 40% of its height above the seam and hangs 60% below it, so it appears
  // to hold lid and body together. The slightly larger plate behind it becomes its border.
  c.FillRoundRect(cx - lw / 2 - 3 * u, by - lhh * 0.4f - 3 * u, lw + 6 * u, lhh + 6 * u, 8 * u * k, Shade(cc.trim, 0.7f));
  c.FillRoundRect(cx - lw / 2, by - lhh * 0.4f, lw, lhh, 6 * u * k, cc.trim);
  if (t >= 5) {
    Diamond(c, cx, by + lhh * 0.1f, 12 * u * k, Rgba{60, 230, 200, 255});
  } else {
    // The keyhole, a disc with a slot below it, takes the place of the jewel on the lower tiers.
    c.FillCircle(cx, by + lhh * 0.05f, 5 * u * k, Shade(cc.body, 0.4f));
    c.FillRect(cx - 2.5f * u * k, by + lhh * 0.05f, 5 * u * k, 13 * u * k, Shade(cc.body, 0.4f));
  }
  // A crown on the highest tiers.
  if (t >= 9) {
    // The crown's middle point rises 38 scaled units above the lid, its outer points 30, with dips
    // of 14 between them. It follows the spikes and so covers the middle one.
    const float cw = 60 * u * k, top = ly - 30 * u * k;
    c.FillPolygon({{cx - cw / 2, ly + 4 * u}, {cx - cw / 2, top}, {cx - cw / 4, top + 14 * u * k}, {cx, top - 8 * u * k}, {cx + cw / 4, top + 14 * u * k}, {cx + cw / 2, top}, {cx + cw / 2, ly + 4 * u}},
                  Rgba{250, 205, 50, 255});
    c.FillCircle(cx, top + 6 * u * k, 5 * u * k, Rgba{220, 40, 60, 255});
  }
  // Uses the lid's own box and corner radius, so the gloss keeps to the lid's shape.
  Shine(c, cx - bw / 2, ly, bw, lh, lidR);
  c.FillStar(cx + bw * 0.36f, ly + 6 * u, 14 * u * k, 4 * u * k, 4, 0, Rgba{255, 255, 255, 200});
}

// A pile of seven coins on a square canvas 256 units wide. Coins later in the list lie over
// earlier ones, so the order of the list sets the look of the heap. A brown disc 6 units lower
// gives a coin its thickness; the lowest one reaches 200 + 6 + 40 = 246, still inside the canvas.
void DrawGold(PixelCanvas& c) {
  const float u = static_cast<float>(c.Width()) / 256.0f;
  const std::array<std::pair<float, float>, 7> coins{{{80, 180}, {128, 190}, {176, 180}, {104, 150}, {152, 150}, {128, 112}, {92, 200}}};
  for (const auto& [x, y] : coins) {
    c.FillCircle(x * u, y * u + 6 * u, 40 * u, Rgba{150, 95, 10, 255});
    c.FillCircle(x * u, y * u, 40 * u, Rgba{250, 196, 40, 255});
    c.FillCircle(x * u, y * u, 30 * u, Rgba{255, 222, 90, 255});
    c.FillStar(x * u, y * u, 16 * u, 7 * u, 5, 0, Rgba{225, 160, 20, 255});
  }
  c.FillStar(190 * u, 90 * u, 18 * u, 4 * u, 4, 0, Rgba{255, 255, 255, 230});
}

void DrawGems(PixelCanvas& c) {
  const float u = static_cast<float>(c.Width()) / 256.0f;
  Diamond(c, 84 * u, 160 * u, 50 * u, Rgba{40, 200, 90, 255});
  Diamond(c, 172 * u, 160 * u, 50 * u, Rgba{40, 200, 90, 255});
  // The largest gem comes last, so it lies in front of the two at its sides.
  Diamond(c, 128 * u, 112 * u, 64 * u, Rgba{60, 230, 110, 255});
  c.FillStar(186 * u, 70 * u, 18 * u, 4 * u, 4, 0, Rgba{255, 255, 255, 230});
}

// A drop of elixir: the currency's own picture.
void DrawElixir(PixelCanvas& c) {
  const float u = static_cast<float>(c.Width()) / 256.0f;
  // The drop is a triangle joined to a circle, painted twice: dark at full size, then bright and
  // smaller. The circles' radii of 78 and 66 leave a 12-unit rim.
  c.FillPolygon({{72 * u, 128 * u}, {128 * u, 16 * u}, {184 * u, 128 * u}}, Rgba{120, 20, 120, 255});
  c.FillCircle(128 * u, 156 * u, 78 * u, Rgba{120, 20, 120, 255});
  c.FillPolygon({{84 * u, 128 * u}, {128 * u, 36 * u}, {172 * u, 128 * u}}, Rgba{226, 60, 220, 255});
  c.FillCircle(128 * u, 156 * u, 66 * u, Rgba{226, 60, 220, 255});
  c.FillCircle(102 * u, 132 * u, 18 * u, Rgba{255, 190, 255, 220});
  c.FillStar(176 * u, 80 * u, 16 * u, 4 * u, 4, 0, Rgba{255, 255, 255, 230});
}

// A dark disc with a lighter, smaller one on it, glossed before the symbol goes on so that the
// symbol stays pure white. Half the line height is taken off the centre line to set the symbol in
// the middle.
void DrawIcon(PixelCanvas& c, FontSet& fonts, std::string_view glyph, float hue) {
  const float W = static_cast<float>(c.Width());
  c.FillCircle(W / 2, W / 2, W * 0.48f, Hsv(hue, 0.7f, 0.35f));
  c.FillCircle(W / 2, W / 2, W * 0.42f, Hsv(hue, 0.6f, 0.75f));
  Shine(c, W * 0.1f, W * 0.08f, W * 0.8f, W * 0.8f, W * 0.4f);
  const int px = static_cast<int>(W * 0.5f);
  c.Text(fonts, glyph, px, W / 2, W / 2 - LineHeight(fonts, px) / 2, W * 0.7f, Rgba{255, 255, 255, 255});
}

void DrawMarker(PixelCanvas& c) {
  const float W = static_cast<float>(c.Width());
  const float H = static_cast<float>(c.Height());
  const float u = W / 160.0f;
  c.FillRoundRect(0, 0, W, H, 14 * u, Rgba{255, 200, 40, 255});
  c.VerticalGradient(6 * u, 6 * u, W - 12 * u, H - 12 * u, Rgba{255, 240, 150, 255}, Rgba{250, 160, 20, 255}, 10 * u);
  // The two stars share a centre, so the smaller, brighter one leaves the dark red as an outline.
  c.FillStar(W / 2, H / 2, W * 0.36f, W * 0.15f, 5, 0, Rgba{200, 40, 30, 255});
  c.FillStar(W / 2, H / 2, W * 0.26f, W * 0.11f, 5, 0, Rgba{255, 90, 60, 255});
}

void DrawArenaBackground(PixelCanvas& c, FontSet& fonts, int n) {
  const float W = static_cast<float>(c.Width());
  const float H = static_cast<float>(c.Height());
  // ParseArena admits 0 to 23, so steps of 15 degrees run from 0 to 345 and no two arenas share a
  // hue. The offsets added below take some hues past 360, up to 685 for the roofs, so Hsv has to
  // accept more than a full turn.
  const float hue = static_cast<float>(n) * 15.0f;
  c.VerticalGradient(0, 0, W, H, Hsv(hue + 200, 0.5f, 0.9f), Hsv(hue + 180, 0.3f, 0.55f));
  c.FillCircle(W * 0.8f, H * 0.25f, H * 0.12f, Rgba{255, 245, 200, 220});
  // Far and near hills, then the arena's stand.
  std::vector<std::pair<float, float>> far{{0, H}};
  std::vector<std::pair<float, float>> near{{0, H}};
  // Thirteen points across the width form each ridge, between the two bottom corners that close
  // the polygon. The arena number shifts the waves, so the skyline differs from arena to arena.
  // The far ridge comes down to 0.63 H at the lowest and the near one goes up to 0.66 H at the
  // highest, so a strip of the far hills shows everywhere.
  for (int i = 0; i <= 12; ++i) {
    const float x = W * static_cast<float>(i) / 12.0f;
    far.emplace_back(x, H * 0.55f + std::sin(static_cast<float>(i) * 1.3f + static_cast<float>(n)) * H * 0.08f);
    near.emplace_back(x, H * 0.72f + std::cos(static_cast<float>(i) * 0.9f + static_cast<float>(n) * 0.7f) * H * 0.06f);
  }
  far.emplace_back(W, H);
  near.emplace_back(W, H);
  c.FillPolygon(far, Hsv(hue + 100, 0.45f, 0.55f));
  c.FillPolygon(near, Hsv(hue + 90, 0.55f, 0.38f));
  c.FillRoundRect(W * 0.25f, H * 0.6f, W * 0.5f, H * 0.32f, H * 0.05f, Hsv(hue, 0.35f, 0.7f));
  c.FillRoundRect(W * 0.3f, H * 0.66f, W * 0.4f, H * 0.2f, H * 0.04f, Hsv(hue + 100, 0.5f, 0.6f));
  for (int i = 0; i < 5; ++i) {
    // The pillars stand from 0.52 H to 0.62 H, sunk a little into the stand that starts at 0.6 H.
    // Their roofs overhang by 0.01 W on both sides.
    const float x = W * (0.27f + 0.115f * static_cast<float>(i));
    c.FillRect(x, H * 0.52f, W * 0.04f, H * 0.1f, Hsv(hue, 0.35f, 0.6f));
    c.FillPolygon({{x - W * 0.01f, H * 0.52f}, {x + W * 0.02f, H * 0.45f}, {x + W * 0.05f, H * 0.52f}}, Hsv(hue + 340, 0.7f, 0.75f));
  }
  c.Text(fonts, "Arena " + std::to_string(n), static_cast<int>(H * 0.14f), W / 2, H * 0.06f, W * 0.8f,
         Rgba{255, 255, 255, 235});
}

void DrawArenaButton(PixelCanvas& c, FontSet& fonts, int n) {
  const float W = static_cast<float>(c.Width());
  // The same hue step as in DrawArenaBackground, so an arena's button and its background belong
  // together in colour.
  const float hue = static_cast<float>(n) * 15.0f;
  const float u = W / 256.0f;
  std::vector<std::pair<float, float>> shield{{128 * u, 12 * u}, {236 * u, 48 * u}, {222 * u, 160 * u}, {128 * u, 246 * u}, {34 * u, 160 * u}, {20 * u, 48 * u}};
  c.FillPolygon(shield, Hsv(hue, 0.7f, 0.35f));
  std::vector<std::pair<float, float>> inner{{128 * u, 30 * u}, {218 * u, 60 * u}, {206 * u, 154 * u}, {128 * u, 226 * u}, {50 * u, 154 * u}, {38 * u, 60 * u}};
  // The smaller shield inside the dark one leaves a border around the edge.
  c.FillPolygon(inner, Hsv(hue, 0.6f, 0.8f));
  c.FillStar(128 * u, 94 * u, 34 * u, 14 * u, 5, 0, Rgba{255, 230, 120, 255});
  c.Text(fonts, std::to_string(n), static_cast<int>(64 * u), 128 * u, 128 * u, 140 * u, Rgba{255, 255, 255, 255});
  Shine(c, 30 * u, 20 * u, 196 * u, 200 * u, 60 * u);
}

void DrawCardList(PixelCanvas& c) {
  const float W = static_cast<float>(c.Width());
  const float H = static_cast<float>(c.Height());
  const float u = W / 160.0f;
  c.FillRoundRect(0, 0, W, H, 14 * u, Rgba{34, 44, 78, 255});
  c.VerticalGradient(4 * u, 4 * u, W - 8 * u, H - 8 * u, Rgba{58, 74, 120, 255}, Rgba{40, 52, 92, 255}, 11 * u);
  c.StrokeRoundRect(14 * u, 14 * u, W - 28 * u, H - 28 * u, 9 * u, 3 * u, Rgba{110, 130, 190, 200});
  // This bar and the next cross at the centre of the card to make a plus sign.
  c.FillRect(W / 2 - 3 * u, H / 2 - 20 * u, 6 * u, 40 * u, Rgba{110, 130, 190, 200});
  c.FillRect(W / 2 - 20 * u, H / 2 - 3 * u, 40 * u, 6 * u, Rgba{110, 130, 190, 200});
}

void DrawBar(PixelCanvas& c, bool green) {
  const float W = static_cast<float>(c.Width());
  const float H = static_cast<float>(c.Height());
  const Rgba base = green ? Rgba{60, 200, 70, 255} : Rgba{50, 130, 230, 255};
  c.FillRoundRect(0, 0, W, H, H / 2, Shade(base, 0.5f));
  // The rim is a fixed 2 pixels and does not grow with the canvas, so width and height must both
  // exceed 4 for the inside to have a size. Radii of half the height round the ends fully.
  c.VerticalGradient(2, 2, W - 4, H - 4, Shade(base, 1.3f), base, H / 2 - 2);
  Shine(c, 2, 2, W - 4, H - 4, H / 2 - 2);
}

// The fallback for a path that no family claims: a tile with the key written on it. It uses the
// width for both directions, which fills the natural 128 x 128 size.
void DrawOther(PixelCanvas& c, FontSet& fonts, std::string_view key) {
  const float W = static_cast<float>(c.Width());
  const float hue = static_cast<float>(Hash(key) % 360);
  c.VerticalGradient(0, 0, W, W, Hsv(hue, 0.5f, 0.8f), Hsv(hue + 20, 0.6f, 0.45f), W * 0.15f);
  Shine(c, 0, 0, W, W, W * 0.15f);
  c.Text(fonts, key, static_cast<int>(W * 0.16f), W / 2, W * 0.4f, W * 0.9f, Rgba{255, 255, 255, 255});
}

// Accepts "arena" followed by one or two digits with a value up to 23: "arena7" gives 7, while
// "arena24" and "arena123" are refused. The two-digit limit also rules out overflow. n may be
// changed even when the result is false ("arena24" leaves 24 in it), so use it only after true.
bool ParseArena(std::string_view rest, int& n) {
  if (!rest.starts_with("arena")) return false;
  rest.remove_prefix(5);
  if (rest.empty() || rest.size() > 2) return false;
  n = 0;
  for (const char ch : rest) {
    if (ch < '0' || ch > '9') return false;
    n = n * 10 + (ch - '0');
  }
  return n <= 23;
}

}  // namespace

PictureInfo ClassifyPicture(std::string_view path) {
  const auto slash = path.rfind('/');
  const std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
  // The starting answer is Other with the path's last part as its key; a path that matches nothing
  // below keeps it.
  PictureInfo info{PictureFamily::Other, std::string(last), 128, 128};
  // The key given here must be one that Draw can look up again, such as a card word without its
  // suffix or an arena number as plain digits.
  auto set = [&](PictureFamily f, std::string_view key, int w, int h) {
    info = PictureInfo{f, std::string(key), w, h};
  };
  if (path.starts_with("Cards/")) {
    const std::string_view word = path.substr(6);
    // The whole word is tried before a suffix is cut off, so a card kind whose own word ended in 1
    // or 2 would still get its tile. Otherwise a final 1 means the locked picture and a final 2
    // the detail picture.
    if (FindCardFacts(word) != nullptr) {
      set(PictureFamily::CardTile, word, kTileWidth, kTileHeight);
    } else if (!word.empty() && (word.back() == '1' || word.back() == '2') &&
               FindCardFacts(word.substr(0, word.size() - 1)) != nullptr) {
      const bool detail = word.back() == '2';
      set(detail ? PictureFamily::CardDetail : PictureFamily::CardLocked, word.substr(0, word.size() - 1), detail ? kDetailWidth : kTileWidth,
          detail ? kDetailHeight : kTileHeight);
    }
  } else if (path == "Sprites/chests/gold") {
    set(PictureFamily::Gold, "gold", kCurrencySize, kCurrencySize);
  } else if (path == "Sprites/chests/elixir") {
    set(PictureFamily::Elixir, "elixir", kCurrencySize, kCurrencySize);
  } else if (path == "Sprites/chests/gems") {
    set(PictureFamily::Gems, "gems", kCurrencySize, kCurrencySize);
  } else if (path.starts_with("Sprites/chests/") && FindChest(last) != nullptr) {
    set(PictureFamily::Chest, last, kChestSize, kChestSize);
  } else if (path == "Sprites/icons/hand2") {
    set(PictureFamily::Marker, last, 160, 200);
  } else if (path.starts_with("Sprites/icons/") && FindChest(last) != nullptr) {
    set(PictureFamily::ChestIcon, last, kChestIconSize, kChestIconSize);
  } else if (path.starts_with("Sprites/icons/")) {
    // Chest names and the marker were picked out by the branches above. A name missing from the
    // table sets nothing, and the picture stays Other. The n declared in the next condition
    // remains in scope for the rest of the chain, which lets the button branch use it too.
    for (const auto& icon : kIcons) {
      if (icon.name == last) set(PictureFamily::Icon, last, 96, 96);
    }
  } else if (int n = 0; path.starts_with("Sprites/arenas/") && ParseArena(last, n)) {
    set(PictureFamily::ArenaBackground, std::to_string(n), 540, 320);
  } else if (path.starts_with("Sprites/buttons/") && ParseArena(last, n)) {
    set(PictureFamily::ArenaButton, std::to_string(n), 256, 256);
  } else if (path == "Sprites/CardList") {
    set(PictureFamily::CardList, last, 160, 200);
  } else if (path == "Sprites/green" || path == "Sprites/blue") {
    set(PictureFamily::Bar, last, 256, 40);
  }
  return info;
}

SDL_Surface* PictureGenerator::Generate(std::string_view path, int width, int height) {
  return Draw(path, width, height).ToSurface();
}

PixelCanvas PictureGenerator::Draw(std::string_view path, int width, int height) {
  const PictureInfo info = ClassifyPicture(path);
  // Every drawing scales with the canvas, so any size of the picture's own shape will do.
  const bool sized = width > 0 && height > 0;
  // The caller's size counts only when both numbers are positive: 0 x 300 for a detail picture
  // still gives 160 x 200.
  PixelCanvas c(sized ? width : info.width, sized ? height : info.height);
  switch (info.family) {
    case PictureFamily::CardTile:
    case PictureFamily::CardLocked:
    case PictureFamily::CardDetail: {
      const CardFacts* f = FindCardFacts(info.key);
      // The lookup cannot be null here, because ClassifyPicture sets a card family only after
      // finding the same key. The chest lookups and the std::stoi calls below rest on the same
      // promise.
      DrawCard(c, fonts_, *f, info.family == PictureFamily::CardDetail);
      if (info.family == PictureFamily::CardLocked) {
        // The finished card is greyed first and the padlock drawn afterwards, so the lock keeps
        // its own colours.
        c.Grey(0.55f);
        const float W = static_cast<float>(c.Width());
        const float H = static_cast<float>(c.Height());
        c.FillCircle(W / 2, H * 0.42f, W * 0.16f, Rgba{20, 20, 20, 190});
        c.FillRoundRect(W / 2 - W * 0.08f, H * 0.4f, W * 0.16f, W * 0.13f, 3, Rgba{200, 200, 200, 255});
        // The shackle is a ring centred on the top edge of the lock's body; its lower half merges
        // with the body, which has the same colour.
        c.StrokeCircle(W / 2, H * 0.4f, W * 0.06f, W * 0.025f, Rgba{200, 200, 200, 255});
      }
      break;
    }
    case PictureFamily::Chest: DrawChest(c, *FindChest(info.key), false); break;
    case PictureFamily::ChestIcon: DrawChest(c, *FindChest(info.key), true); break;
    case PictureFamily::Gold: DrawGold(c); break;
    case PictureFamily::Gems: DrawGems(c); break;
    case PictureFamily::Elixir: DrawElixir(c); break;
    case PictureFamily::Icon: {
      for (const auto& icon : kIcons) {
        if (icon.name == info.key) DrawIcon(c, fonts_, icon.glyph, icon.hue);
      }
      break;
    }
    case PictureFamily::Marker: DrawMarker(c); break;
    case PictureFamily::ArenaBackground: DrawArenaBackground(c, fonts_, std::stoi(info.key)); break;
    case PictureFamily::ArenaButton: DrawArenaButton(c, fonts_, std::stoi(info.key)); break;
    case PictureFamily::CardList: DrawCardList(c); break;
    // ClassifyPicture gives a bar the key "green" or "blue", so a key other than green means blue.
    case PictureFamily::Bar: DrawBar(c, info.key == "green"); break;
    case PictureFamily::Other: DrawOther(c, fonts_, info.key); break;
  }
  return c;
}

}  // namespace chestsim
