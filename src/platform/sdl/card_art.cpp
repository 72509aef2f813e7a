/*
 * Draws the picture of a card into a box of a pixel canvas, from nothing but the card's facts. One
 * generator, seeded from the card's word, is passed by reference through the palette, the backdrop
 * and the troop, building or spell drawer, so each choice depends on the draws made before it. An
 * added, removed or reordered draw therefore changes later choices on existing cards. Sizes are
 * fractions of the box or of a figure's height, and the box never influences a draw, so one card
 * keeps its design at different sizes. Shapes are painted back to front, and y grows downwards.
 */
#include "platform/sdl/card_art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string_view>
#include <utility>
#include <vector>

namespace chestsim {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
using Points = std::vector<std::pair<float, float>>;

// A small deterministic generator seeded from the card's word: the same kind always gets the
// same design, and two kinds with the same facts still differ.
class Seed {
 public:
  // Hashes the word byte by byte in the FNV-1a manner, then steps once so that the first value
  // used is already mixed. The cast to an unsigned byte keeps characters above 127 from being
  // sign-extended, which would give other designs where char is signed. An empty word leaves the
  // starting constant as the state.
  explicit Seed(std::string_view word) noexcept {
    for (const char ch : word) state_ = (state_ ^ static_cast<std::uint8_t>(ch)) * 16777619u;
    Next();
  }
  // A 32-bit xorshift step with shifts 13, 17 and 5. Its result is also the next state, so each
  // call moves the sequence on. Zero maps to zero, and no other state leads to it.
  std::uint32_t Next() noexcept {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  // Gives 0 to n - 1; n must be positive, since it is the divisor. The remainder is taken on
  // unsigned values, so the result is never negative.
  int Pick(int n) noexcept { return static_cast<int>(Next() % static_cast<std::uint32_t>(n)); }
  // Has 10000 possible values, from 0 to 0.9999, so Between can return its lower bound but stays
  // short of the upper one by a ten-thousandth of the span.
  float Unit() noexcept { return static_cast<float>(Next() % 10000u) / 10000.0f; }
  float Between(float lo, float hi) noexcept { return lo + (hi - lo) * Unit(); }

 private:
  std::uint32_t state_ = 2166136261u;
};

// Consecutive kinds a golden angle apart round the colour wheel; kinds of nearly the same colour
// get different backdrop patterns, so no two backdrops look alike.
float BackdropHue(const CardFacts& f) { return std::fmod(static_cast<float>(f.index) * 137.508f, 360.0f); }

struct Palette {
  Rgba main, dark, light, skin, metal, accent;
};

// Takes three draws, in this order: figure hue, accent hue, skin. An offset of 100 to 260 degrees
// keeps the figure at least 100 degrees from the backdrop hue whichever way round the wheel one
// measures, and 110 to 250 does the same between accent and figure. The sums are not wrapped here,
// so Hsv receives hues well above 360.
Palette MakePalette(const CardFacts& f, Seed& s) {
  // The figure's colours stand out from the backdrop's (see BackdropHue).
  const float hue = BackdropHue(f) + s.Between(100, 260);
  const float accentHue = hue + s.Between(110, 250);
  const std::array<Rgba, 4> skins{{{240, 200, 160, 255}, {200, 150, 110, 255}, {140, 200, 120, 255}, {170, 180, 220, 255}}};
  return Palette{Hsv(hue, 0.7f, 0.9f), Hsv(hue + 15, 0.8f, 0.42f), Hsv(hue - 10, 0.35f, 1.0f),
                 skins[static_cast<std::size_t>(s.Pick(4))], Hsv(accentHue, 0.12f, 0.85f), Hsv(accentHue, 0.85f, 1.0f)};
}

// Approximates the ellipse by 24 corners, 15 degrees apart. The last corner lies at 345 degrees;
// the first is not repeated to close the outline.
void Ellipse(PixelCanvas& c, float cx, float cy, float rx, float ry, Rgba col) {
  Points pts;
  for (int i = 0; i < 24; ++i) {
    const float a = static_cast<float>(i) * 2 * kPi / 24;
    pts.emplace_back(cx + rx * std::cos(a), cy + ry * std::sin(a));
  }
  c.FillPolygon(pts, col);
}

// A thick straight stroke from one point to another.
void Line(PixelCanvas& c, float x0, float y0, float x1, float y1, float width, Rgba col) {
  const float dx = x1 - x0, dy = y1 - y0;
  const float len = std::max(0.001f, std::hypot(dx, dy));
  const float nx = -dy / len * width / 2, ny = dx / len * width / 2;
  c.FillPolygon({{x0 + nx, y0 + ny}, {x1 + nx, y1 + ny}, {x1 - nx, y1 - ny}, {x0 - nx, y0 - ny}}, col);
}

// The backdrop: a gradient in the card's colours with a pattern chosen by its seed, and a ground
// for what stands on it.
void Backdrop(PixelCanvas& c, const CardFacts& f, ArtBox b, Seed& s, const Palette& p, float radius) {
  const float hue = BackdropHue(f);
  // Only flying troops get the sky: its hue is squeezed into 190 to 262 degrees, and it replaces
  // the ground strip with clouds. A flying building still stands on ground.
  const bool sky = f.type == CardType::Troop && f.flying;
  // Brightness cycles through 0.5, 0.65 and 0.8 with the index while the pattern below cycles
  // through four, so the pair repeats only every 12 kinds. Kinds 21 apart, for example, differ by
  // just 7.7 degrees in hue but get neighbouring patterns.
  const float value = 0.5f + 0.15f * static_cast<float>(f.index % 3);
  const Rgba top = sky ? Hsv(hue * 0.2f + 190, 0.45f, 0.95f) : Hsv(hue, 0.6f, value);
  const Rgba bottom = f.type == CardType::Spell ? Hsv(hue + 40, 0.7f, 0.15f) : Hsv(hue + 30, 0.55f, 0.3f);
  c.VerticalGradient(b.x, b.y, b.w, b.h, top, bottom, radius);
  const Rgba mark{255, 255, 255, 34};
  // One hundredth of the box width. The pattern loops advance by multiples of it, so the width
  // must be greater than zero for them to end.
  const float u = b.w / 100;
  // The position is drawn only when the disc appears, so this choice also shifts the draws that
  // follow it.
  if (s.Pick(3) == 0) c.FillCircle(b.x + b.w * s.Between(0.2f, 0.8f), b.y + b.h * 0.25f, b.w * 0.22f, Rgba{255, 250, 220, 70});
  switch (f.index % 4) {
    case 0:  // diagonal stripes
      // Each stripe leans right by the box height on its way up, so the loop starts one height
      // left of the box; starting at the left edge would leave the upper left corner bare.
      for (float x = b.x - b.h; x < b.x + b.w; x += 14 * u) Line(c, x, b.y + b.h, x + b.h, b.y, 4 * u, mark);
      break;
    case 1:  // dots
      for (float y = b.y + 6 * u; y < b.y + b.h; y += 12 * u) {
        for (float x = b.x + 6 * u; x < b.x + b.w; x += 12 * u) c.FillCircle(x, y, 2.2f * u, mark);
      }
      break;
    case 2: {  // rays from the centre
      // Between 8 and 13 rays. Each wedge spans pi / n, half of the 2 pi / n step, so rays and
      // gaps are equally wide: with 8 rays, 22.5 degrees of each.
      const int n = 8 + s.Pick(6);
      const float cx = b.x + b.w / 2, cy = b.y + b.h / 2, r = b.h;
      for (int i = 0; i < n; ++i) {
        const float a = static_cast<float>(i) * 2 * kPi / static_cast<float>(n);
        c.FillPolygon({{cx, cy}, {cx + r * std::cos(a), cy + r * std::sin(a)}, {cx + r * std::cos(a + kPi / static_cast<float>(n)), cy + r * std::sin(a + kPi / static_cast<float>(n))}}, mark);
      }
      break;
    }
    default:  // chequers
      for (float y = b.y; y < b.y + b.h; y += 16 * u) {
        // The fmod term tells odd rows from even ones and shifts every other row by 8 units, half
        // of the 16-unit column step, which staggers the squares.
        for (float x = b.x + std::fmod((y - b.y) / (16 * u), 2.0f) * 8 * u; x < b.x + b.w; x += 16 * u) c.FillRect(x, y, 8 * u, 8 * u, mark);
      }
      break;
  }
  if (f.type != CardType::Spell && !sky) {
    // The strip fills the lowest fifth of the box. Troops and buildings put their ground line at
    // 0.9 of the height, so they stand in the middle of it, not on its edge.
    c.VerticalGradient(b.x, b.y + b.h * 0.8f, b.w, b.h * 0.2f, Shade(p.dark, 0.9f), Shade(p.dark, 0.5f), radius);
  }
  if (sky) {
    for (int i = 0; i < 2; ++i) {
      const float x = b.x + b.w * s.Between(0.15f, 0.85f), y = b.y + b.h * s.Between(0.15f, 0.9f);
      // Three overlapping circles make one cloud, the middle one raised by 3 units.
      for (int k = 0; k < 3; ++k) c.FillCircle(x + static_cast<float>(k - 1) * 7 * u, y - (k == 1 ? 3 * u : 0), 6 * u, Rgba{255, 255, 255, 120});
    }
  }
}

enum class Weapon { Sword, Axe, Spear, Hammer, Bow, Staff, Gun, Bomb, Claws };

// The tests run from the most telling fact to the least, so their order decides cards with
// several: a melee card that targets buildings and deals area damage gets the hammer, not the axe.
// At range 5 area damage gives a staff, and without it a draw picks bow or gun; at range 2 the
// same two cards get a bomb and claws. Only the sword-or-claws and bow-or-gun cases use a draw.
Weapon ChooseWeapon(const CardFacts& f, Seed& s) {
  if (f.melee) {
    if (f.targetsBuildings) return Weapon::Hammer;
    if (f.longReach) return Weapon::Spear;
    if (f.areaDamage) return Weapon::Axe;
    return s.Pick(3) == 0 ? Weapon::Claws : Weapon::Sword;
  }
  if (f.range <= 0) return f.targetsBuildings ? Weapon::Bomb : Weapon::Claws;
  if (f.targetsBuildings) return f.range < 1 ? Weapon::Bomb : Weapon::Gun;
  if (f.areaDamage) return f.range < 4 ? Weapon::Bomb : Weapon::Staff;
  if (f.range < 3) return Weapon::Claws;
  return s.Pick(2) == 0 ? Weapon::Bow : Weapon::Gun;
}

// The choices that shape a figure. One Look serves a whole troop, so its members are alike. The
// beast flag is read by DrawTroop alone, to pick between Beast and Figure; those two do not look
// at it.
struct Look {
  int body = 0;  // 0 tunic, 1 bulky, 2 robe
  int head = 0;  // 0 bare, 1 crested helmet, 2 horns, 3 pointed hat, 4 square helm
  float width = 1;
  Weapon weapon = Weapon::Sword;
  bool beast = false;
};

// Draws around the hand at (hx, hy), in hundredths of the figure's height h, so the weapon grows
// with its bearer. Negative y offsets point up, and most shafts lean to the right, the way the
// figure faces.
void DrawWeapon(PixelCanvas& c, Weapon w, float hx, float hy, float h, const Palette& p) {
  const float u = h / 100;
  switch (w) {
    case Weapon::Sword:
      Line(c, hx, hy, hx + 14 * u, hy - 40 * u, 6 * u, p.metal);
      Line(c, hx - 7 * u, hy - 3 * u, hx + 9 * u, hy + 3 * u, 4 * u, p.accent);
      break;
    case Weapon::Axe:
      Line(c, hx, hy + 10 * u, hx + 6 * u, hy - 40 * u, 4 * u, Rgba{120, 80, 40, 255});
      c.FillPolygon({{hx + 5 * u, hy - 36 * u}, {hx + 24 * u, hy - 48 * u}, {hx + 26 * u, hy - 22 * u}, {hx + 4 * u, hy - 26 * u}}, p.metal);
      break;
    case Weapon::Spear:
      Line(c, hx - 4 * u, hy + 20 * u, hx + 10 * u, hy - 62 * u, 3.5f * u, Rgba{140, 100, 50, 255});
      c.FillPolygon({{hx + 10 * u, hy - 76 * u}, {hx + 15 * u, hy - 60 * u}, {hx + 5 * u, hy - 60 * u}}, p.metal);
      break;
    case Weapon::Hammer:
      Line(c, hx, hy + 8 * u, hx + 4 * u, hy - 34 * u, 4 * u, Rgba{120, 80, 40, 255});
      c.FillRoundRect(hx - 10 * u, hy - 48 * u, 28 * u, 16 * u, 3 * u, p.metal);
      break;
    case Weapon::Bow: {
      // The bow's arc, its string and an arrow on it.
      const float bx = hx - 6 * u, by = hy - 8 * u, r = 26 * u;
      // Eight segments of 18.75 degrees run from -75 to +75 degrees, bulging right. The string
      // joins the two ends, so its x must use the same 75 degrees (pi / 2.4) as the arc.
      for (int i = 0; i < 8; ++i) {
        const float a0 = -kPi / 2.4f + static_cast<float>(i) * kPi / 2.4f / 4, a1 = a0 + kPi / 2.4f / 4;
        Line(c, bx + r * std::cos(a0), by + r * std::sin(a0), bx + r * std::cos(a1), by + r * std::sin(a1), 4 * u, Rgba{150, 100, 50, 255});
      }
      const float tx = bx + r * std::cos(kPi / 2.4f), ty0 = by - r * std::sin(kPi / 2.4f), ty1 = by + r * std::sin(kPi / 2.4f);
      Line(c, tx, ty0, tx, ty1, 1.5f * u, Rgba{240, 240, 240, 255});
      Line(c, tx - 4 * u, by, bx + r + 12 * u, by, 2 * u, p.accent);
      c.FillPolygon({{bx + r + 18 * u, by}, {bx + r + 10 * u, by - 4 * u}, {bx + r + 10 * u, by + 4 * u}}, p.metal);
      break;
    }
    case Weapon::Staff:
      Line(c, hx, hy + 24 * u, hx + 4 * u, hy - 40 * u, 4 * u, Rgba{110, 70, 40, 255});
      c.FillCircle(hx + 4 * u, hy - 46 * u, 10 * u, Shade(p.accent, 0.7f));
      c.FillCircle(hx + 4 * u, hy - 46 * u, 7 * u, p.accent);
      c.FillCircle(hx + 1 * u, hy - 49 * u, 2.5f * u, Rgba{255, 255, 255, 220});
      break;
    case Weapon::Gun:
      c.FillRoundRect(hx - 6 * u, hy - 10 * u, 40 * u, 10 * u, 3 * u, Shade(p.metal, 0.6f));
      c.FillRect(hx - 10 * u, hy - 6 * u, 12 * u, 14 * u, Rgba{110, 70, 40, 255});
      break;
    case Weapon::Bomb:
      c.FillCircle(hx + 6 * u, hy - 6 * u, 13 * u, Rgba{40, 40, 50, 255});
      c.FillCircle(hx + 2 * u, hy - 10 * u, 4 * u, Rgba{160, 160, 180, 255});
      Line(c, hx + 12 * u, hy - 18 * u, hx + 18 * u, hy - 26 * u, 2.5f * u, Rgba{200, 170, 120, 255});
      c.FillStar(hx + 19 * u, hy - 28 * u, 6 * u, 2.5f * u, 5, 0, Rgba{255, 200, 40, 255});
      break;
    case Weapon::Claws:
      for (int i = 0; i < 3; ++i) {
        const float o = static_cast<float>(i) * 6 * u;
        Line(c, hx + o - 4 * u, hy + 2 * u, hx + o + 4 * u, hy - 16 * u, 2.5f * u, Rgba{250, 250, 240, 255});
      }
      break;
  }
}

// A four-legged beast standing on `foot`, `h` tall, centred on x, looking right.
void Beast(PixelCanvas& c, float x, float foot, float h, const Look& look, const Palette& p, const CardFacts& f) {
  const float u = h / 100;
  const float wf = look.width;
  const float lift = f.flying ? 22 * u : 0;
  if (f.flying) Ellipse(c, x, foot, 30 * u * wf, 5 * u, Rgba{0, 0, 0, 70});
  const float base = foot - lift;
  const float bodyY = base - 40 * u;
  if (f.flying) {
    c.FillPolygon({{x - 6 * u, bodyY - 6 * u}, {x - 30 * u, bodyY - 50 * u}, {x + 14 * u, bodyY - 10 * u}}, Rgba{p.light.r, p.light.g, p.light.b, 230});
  } else {
    for (const float lx : {-24.0f, -12.0f, 10.0f, 22.0f}) c.FillRect(x + lx * u * wf, bodyY, 7 * u, base - bodyY, p.dark);
  }
  Line(c, x - 30 * u * wf, bodyY - 4 * u, x - 46 * u * wf, bodyY - 22 * u, 5 * u, p.dark);  // tail
  Ellipse(c, x, bodyY, 34 * u * wf, 18 * u, p.main);
  const float hx = x + 34 * u * wf, hy = bodyY - 24 * u;
  Line(c, x + 22 * u * wf, bodyY - 6 * u, hx, hy, 14 * u, p.main);  // neck
  Ellipse(c, hx + 6 * u, hy, 15 * u, 11 * u, p.main);
  c.FillPolygon({{hx + 4 * u, hy + 2 * u}, {hx + 26 * u, hy + 4 * u}, {hx + 6 * u, hy + 10 * u}}, Rgba{250, 250, 240, 255});  // jaw
  c.FillCircle(hx + 8 * u, hy - 3 * u, 2.5f * u, Rgba{30, 30, 40, 255});
  // Beasts reduce the five kinds of headgear to two: 2 and 4 give a horn, the others an ear.
  switch (look.head) {
    case 2:
    case 4:
      c.FillPolygon({{hx, hy - 8 * u}, {hx - 8 * u, hy - 26 * u}, {hx + 6 * u, hy - 10 * u}}, Rgba{240, 230, 200, 255});
      break;
    default:
      c.FillPolygon({{hx - 2 * u, hy - 8 * u}, {hx + 2 * u, hy - 22 * u}, {hx + 8 * u, hy - 9 * u}}, p.dark);
      break;
  }
  if (f.shield) c.FillRoundRect(x - 14 * u, bodyY - 16 * u, 28 * u, 18 * u, 5 * u, p.metal);  // armour
  // A rider on its back for the mounted kinds.
  if (look.body == 1) {
    // The body value that means bulky on a figure puts a rider on a beast. DrawTroop draws it with
    // a chance of about one in three.
    c.FillRoundRect(x - 8 * u, bodyY - 42 * u, 16 * u, 28 * u, 6 * u, p.accent);
    c.FillCircle(x, bodyY - 48 * u, 9 * u, p.skin);
    Line(c, x + 4 * u, bodyY - 34 * u, x + 40 * u, bodyY - 60 * u, 3 * u, p.metal);
  }
}

// One figure standing on `foot`, `h` tall, centred on x, looking right.
void Figure(PixelCanvas& c, float x, float foot, float h, const Look& look, const Palette& p, const CardFacts& f) {
  const float u = h / 100;
  const float wf = look.width;
  const float lift = f.flying ? 18 * u : 0;
  if (f.flying) Ellipse(c, x, foot, 22 * u * wf, 5 * u, Rgba{0, 0, 0, 70});
  const float base = foot - lift;
  const float headR = 13 * u;
  const float headY = base - h + headR;
  const float neck = headY + headR;
  const float hip = base - 34 * u;
  // Wings behind the body.
  if (f.flying) {
    for (const float side : {-1.0f, 1.0f}) {
      c.FillPolygon({{x + side * 6 * u, neck + 8 * u}, {x + side * 46 * u, neck - 16 * u}, {x + side * 40 * u, neck + 10 * u}, {x + side * 30 * u, neck + 26 * u}},
                    Rgba{p.light.r, p.light.g, p.light.b, 220});
    }
  }
  // Legs.
  if (look.body != 2 && !f.flying) {
    // Robes reach down to base and would hide the legs, and flyers have none. The legs come before
    // the body so that a tunic's hem or a bulky belly overlaps their upper ends.
    c.FillRect(x - 11 * u * wf, hip, 8 * u * wf, base - hip, p.dark);
    c.FillRect(x + 3 * u * wf, hip, 8 * u * wf, base - hip, p.dark);
  }
  // Body.
  switch (look.body) {
    case 1:
      // The ellipse runs from 2 units above the neck to 10 below the hip, which closes the joints
      // with the head and the legs.
      Ellipse(c, x, (neck + hip) / 2 + 4 * u, 22 * u * wf, (hip - neck) / 2 + 6 * u, p.main);
      break;
    case 2:
      c.FillPolygon({{x - 8 * u * wf, neck}, {x + 8 * u * wf, neck}, {x + 24 * u * wf, base}, {x - 24 * u * wf, base}}, p.main);
      break;
    default:
      c.FillPolygon({{x - 14 * u * wf, neck}, {x + 14 * u * wf, neck}, {x + 18 * u * wf, hip + 6 * u}, {x - 18 * u * wf, hip + 6 * u}}, p.main);
      c.FillRect(x - 18 * u * wf, hip - 2 * u, 36 * u * wf, 5 * u, p.dark);
      break;
  }
  // Arms; the right hand holds the weapon.
  const float handX = x + 20 * u * wf, handY = neck + 22 * u;
  Line(c, x + 12 * u * wf, neck + 4 * u, handX, handY, 7 * u, Shade(p.main, 0.8f));
  Line(c, x - 12 * u * wf, neck + 4 * u, x - 20 * u * wf, handY, 7 * u, Shade(p.main, 0.8f));
  // Head and headgear.
  c.FillCircle(x, headY, headR, p.skin);
  // A single eye, set right of centre, makes the round head face right.
  c.FillCircle(x + 5 * u, headY - 1 * u, 2 * u, Rgba{30, 30, 40, 255});
  switch (look.head) {
    case 1:
      c.FillPolygon({{x - headR, headY}, {x - headR * 0.8f, headY - headR}, {x + headR * 0.8f, headY - headR}, {x + headR, headY}}, p.metal);
      c.FillPolygon({{x - 3 * u, headY - headR}, {x - 10 * u, headY - headR - 12 * u}, {x + 8 * u, headY - headR - 6 * u}}, p.accent);
      break;
    case 2:
      for (const float side : {-1.0f, 1.0f}) {
        c.FillPolygon({{x + side * headR * 0.5f, headY - headR * 0.6f}, {x + side * headR * 1.6f, headY - headR * 1.9f}, {x + side * headR * 0.95f, headY - headR * 0.2f}}, Rgba{240, 230, 200, 255});
      }
      break;
    case 3:
      c.FillPolygon({{x - headR * 1.3f, headY - headR * 0.4f}, {x + headR * 1.3f, headY - headR * 0.4f}, {x + 4 * u, headY - headR * 3.0f}}, p.accent);
      break;
    case 4:
      // The helm reaches from the crown to below the eye and covers it, so the dark slit is drawn
      // afterwards to take the eye's place.
      c.FillRoundRect(x - headR, headY - headR, headR * 2, headR * 1.3f, 2 * u, p.metal);
      c.FillRect(x - headR * 0.2f, headY - headR * 0.4f, headR * 1.1f, 2.5f * u, Rgba{20, 20, 30, 255});
      break;
    default: break;
  }
  if (f.shield) {
    c.FillRoundRect(x - 34 * u * wf, neck + 6 * u, 22 * u, 30 * u, 9 * u, Shade(p.metal, 0.7f));
    c.FillRoundRect(x - 31 * u * wf, neck + 9 * u, 16 * u, 24 * u, 7 * u, p.accent);
  }
  if (f.heals) {
    c.FillRect(x - 3 * u, neck + 6 * u, 6 * u, 18 * u, Rgba{80, 230, 110, 255});
    c.FillRect(x - 9 * u, neck + 12 * u, 18 * u, 6 * u, Rgba{80, 230, 110, 255});
  }
  // Comes last so that the weapon lies over the hand, the body and any healing cross.
  DrawWeapon(c, look.weapon, handX, handY, h, p);
}

// Where the figures of a troop stand (x, foot, height), by how many it brings.
std::vector<std::array<float, 3>> Formation(int count, ArtBox b, Seed& s, std::int32_t cost) {
  // This draw is made for every count, though the swarm does not use it. Places are listed from
  // back to front, since DrawTroop paints them in order and nearer figures must cover farther
  // ones. A lone figure grows from 0.625 of the box height at cost 1 to 0.8 at cost 8 and above.
  const float cx = b.x + b.w * s.Between(0.4f, 0.6f);
  const float ground = b.y + b.h * 0.9f;
  std::vector<std::array<float, 3>> out;
  if (count <= 1) {
    // The dearer, the bigger.
    out.push_back({cx, ground, b.h * (0.6f + 0.025f * static_cast<float>(std::min(cost, 8)))});
  } else if (count == 2) {
    out.push_back({cx - b.w * 0.2f, ground - b.h * 0.04f, b.h * 0.58f});
    out.push_back({cx + b.w * 0.2f, ground, b.h * 0.58f});
  } else if (count <= 4) {
    const float h = b.h * (count == 3 ? 0.5f : 0.44f);
    if (count == 4) out.push_back({cx, ground - b.h * 0.22f, h * 0.85f});
    out.push_back({cx - b.w * 0.27f, ground - b.h * 0.08f, h});
    out.push_back({cx + b.w * 0.27f, ground - b.h * 0.08f, h});
    out.push_back({cx, ground, h});
  } else {
    // A swarm: rows of small figures, more rows for a bigger crowd.
    const int rows = count >= 10 ? 3 : 2;
    const float h = b.h * (rows == 3 ? 0.27f : 0.36f);
    for (int r = 0; r < rows; ++r) {
      // Rows alternate between three and four figures, which staggers them. A swarm suggests its
      // count and does not match it: 5 to 9 troops show 7 figures, and 10 or more show 10.
      const int n = 3 + (r % 2);
      for (int i = 0; i < n; ++i) {
        const float x = b.x + b.w * (static_cast<float>(i) + 0.5f) / static_cast<float>(n);
        out.push_back({x, ground - static_cast<float>(rows - 1 - r) * h * 0.55f, h});
      }
    }
  }
  return out;
}

void DrawTroop(PixelCanvas& c, const CardFacts& f, ArtBox b, Seed& s, const Palette& p) {
  Look look;
  look.body = s.Pick(3);
  look.head = s.Pick(5);
  // Slow kinds are wide and the fastest narrow, and cost then widens them further: speed 3 at cost
  // 4 gives 0.8 * 1.06, about 0.85.
  look.width = f.speed == 0 ? 1.3f : (f.speed == 3 ? 0.8f : 1.0f);
  look.width *= 0.9f + 0.04f * static_cast<float>(std::min(f.cost, 9));
  look.weapon = ChooseWeapon(f, s);
  // Beasts: the clawed and biting kinds, and some of the fast chargers (with riders).
  look.beast = look.weapon == Weapon::Claws ? s.Pick(3) != 0 : ((f.dash || f.speed == 3) && f.melee && s.Pick(2) == 0);
  const auto places = Formation(f.count, b, s, f.cost);
  // Very fast troops leave streaks behind them.
  if (f.speed == 3 || f.dash) {
    for (int i = 0; i < 4; ++i) {
      const float y = b.y + b.h * (0.35f + 0.12f * static_cast<float>(i));
      Line(c, b.x + b.w * 0.04f, y, b.x + b.w * (0.25f + 0.05f * static_cast<float>(i % 2)), y, b.h * 0.02f, Rgba{255, 255, 255, 150});
    }
  }
  for (const auto& [x, foot, h] : places) {
    if (look.beast) {
      // At normal width a beast reaches 60 units to the right with its jaw but 46 to the left with
      // its tail. At 0.85 of h, the shift of 0.06 h is about 7 of its units, half the difference,
      // so it sits centred on its place.
      Beast(c, x - h * 0.06f, foot, h * 0.85f, look, p, f);
    } else {
      Figure(c, x, foot, h, look, p, f);
    }
  }
  if (f.deathDamage) {
    c.FillStar(b.x + b.w * 0.82f, b.y + b.h * 0.2f, b.w * 0.1f, b.w * 0.05f, 8, 0.2f, Rgba{255, 140, 40, 230});
  }
  if (f.spawns) {
    // The small ones it brings along.
    Look small = look;
    // The small ones are always drawn by Figure, even beside a beast, and they share the card's
    // facts, so those of a flying troop fly too.
    small.weapon = Weapon::Claws;
    for (int i = 0; i < 2; ++i) Figure(c, b.x + b.w * (0.12f + 0.76f * static_cast<float>(i)), b.y + b.h * 0.94f, b.h * 0.22f, small, p, f);
  }
}

void DrawBuilding(PixelCanvas& c, const CardFacts& f, ArtBox b, Seed& s, const Palette& p) {
  const float cx = b.x + b.w / 2;
  const float ground = b.y + b.h * 0.9f;
  const float w = b.w * (0.4f + 0.05f * static_cast<float>(std::min(f.cost, 7)));
  const Rgba stone = Hsv(s.Between(0, 360), 0.15f, 0.7f);
  // Only the tower has windows, but the number is drawn before the branches, so huts and
  // collectors use up this draw as well.
  const int windows = 1 + s.Pick(3);
  if (f.spawns) {
    // A hut with a door that lets its troops out.
    const float top = ground - b.h * 0.42f;
    c.FillRect(cx - w / 2, top, w, ground - top, stone);
    switch (s.Pick(3)) {
      case 0: c.FillPolygon({{cx - w * 0.65f, top}, {cx, top - b.h * 0.3f}, {cx + w * 0.65f, top}}, p.main); break;
      case 1: Ellipse(c, cx, top, w * 0.6f, b.h * 0.22f, p.main); break;
      default: c.FillPolygon({{cx - w * 0.65f, top}, {cx - w * 0.3f, top - b.h * 0.25f}, {cx + w * 0.3f, top - b.h * 0.25f}, {cx + w * 0.65f, top}}, p.main); break;
    }
    c.FillRoundRect(cx - w * 0.16f, ground - b.h * 0.24f, w * 0.32f, b.h * 0.24f, w * 0.14f, Rgba{30, 20, 20, 255});
    Look look{s.Pick(3), s.Pick(5), 1.0f, Weapon::Claws};
    CardFacts walker = f;
    // Works on a copy because the facts are shared and constant; without a shield the small walker
    // beside the hut stays readable.
    walker.shield = false;
    Figure(c, cx + w * 0.7f, ground + b.h * 0.05f, b.h * 0.3f, look, p, walker);
  } else if (f.produces) {
    // A collector: a tank filled with elixir on legs.
    c.FillRect(cx - w * 0.4f, ground - b.h * 0.2f, w * 0.1f, b.h * 0.2f, p.dark);
    c.FillRect(cx + w * 0.3f, ground - b.h * 0.2f, w * 0.1f, b.h * 0.2f, p.dark);
    c.FillRoundRect(cx - w / 2, ground - b.h * 0.7f, w, b.h * 0.52f, w * 0.3f, Shade(stone, 0.8f));
    c.FillRoundRect(cx - w * 0.38f, ground - b.h * 0.6f, w * 0.76f, b.h * 0.36f, w * 0.2f, Rgba{226, 60, 220, 255});
    c.FillCircle(cx, ground - b.h * 0.8f, b.w * 0.08f, Rgba{226, 60, 220, 255});
  } else {
    // A tower with a weapon on top.
    const float top = ground - b.h * (0.35f + 0.03f * static_cast<float>(std::min(f.cost, 7)));
    c.VerticalGradient(cx - w / 2, top, w, ground - top, stone, Shade(stone, 0.6f));
    // Battlements 0.2 w wide start at 0, 0.4 and 0.8 of the width, so the last one ends flush with
    // the wall.
    for (int i = 0; i < 3; ++i) c.FillRect(cx - w / 2 + static_cast<float>(i) * w * 0.4f, top - b.h * 0.07f, w * 0.2f, b.h * 0.07f, stone);
    for (int i = 0; i < 3; ++i) c.FillRect(cx - w / 2, top + (ground - top) * (0.3f + 0.25f * static_cast<float>(i)), w, b.h * 0.012f, Shade(stone, 0.5f));
    const float ty = top - b.h * 0.1f;
    // Facts are tested in order here too: a tower without range gets spikes even if it deals area
    // damage, and an area weapon becomes a mortar even at range 8 or more.
    if (f.melee || f.range <= 0) {
      // A spiked trap of a thing.
      for (int i = 0; i < 4; ++i) c.FillPolygon({{cx - w / 2 + static_cast<float>(i) * w / 4, top}, {cx - w / 2 + (static_cast<float>(i) + 0.5f) * w / 4, top - b.h * 0.25f}, {cx - w / 2 + static_cast<float>(i + 1) * w / 4, top}}, p.metal);
    } else if (f.areaDamage) {
      // A mortar: a wide bowl aimed up.
      Line(c, cx, ty, cx + w * 0.25f, ty - b.h * 0.2f, b.w * 0.16f, Rgba{50, 50, 60, 255});
      Ellipse(c, cx, ty + b.h * 0.03f, w * 0.4f, b.h * 0.08f, p.main);
    } else if (f.range >= 8) {
      // A long-range bow.
      Line(c, cx - w * 0.6f, ty - b.h * 0.08f, cx + w * 0.6f, ty - b.h * 0.08f, b.h * 0.03f, Rgba{150, 100, 50, 255});
      Line(c, cx, ty + b.h * 0.04f, cx + w * 0.1f, ty - b.h * 0.3f, b.h * 0.025f, p.accent);
      c.FillCircle(cx, ty + b.h * 0.02f, w * 0.2f, p.main);
    } else {
      // A cannon turret, its barrel at the seed's angle.
      const float a = -s.Between(0.2f, 0.9f) * kPi / 2 * (f.targetsAir ? 1.6f : 1.0f);
      Line(c, cx, ty, cx + std::cos(a) * w * 0.7f, ty + std::sin(a) * w * 0.7f, b.w * 0.09f, Rgba{45, 45, 55, 255});
      c.FillCircle(cx, ty, w * 0.28f, p.main);
    }
    // Windows sit at 0.2, 0.45 and 0.7 of the wall's height, each above one of the dark bands at
    // 0.3, 0.55 and 0.8.
    for (int i = 0; i < windows; ++i) {
      const float wy = top + (ground - top) * (0.2f + 0.25f * static_cast<float>(i));
      c.FillRoundRect(cx - w * 0.1f, wy, w * 0.2f, b.h * 0.06f, w * 0.1f, Rgba{255, 220, 120, 230});
    }
  }
  c.FillRect(b.x, ground - 1, b.w, b.h * 0.015f, Rgba{0, 0, 0, 60});
}

void Bolt(PixelCanvas& c, float x, float top, float h, Rgba col) {
  const float u = h / 100;
  // A zigzag in one outline: down the left side to the tip at top + h, then back up the right. The
  // two sides step at about half height, which makes the kink.
  c.FillPolygon({{x + 10 * u, top}, {x - 14 * u, top + 52 * u}, {x + 2 * u, top + 50 * u}, {x - 8 * u, top + h}, {x + 18 * u, top + 40 * u}, {x + 2 * u, top + 42 * u}, {x + 14 * u, top}}, col);
}

void DrawSpell(PixelCanvas& c, const CardFacts& f, ArtBox b, Seed& s, const Palette& p) {
  const float cx = b.x + b.w / 2;
  const float cy = b.y + b.h * 0.62f;
  // Maps the spell's radius to a share of the box width: radius 2.5 gives 0.27, and from radius 6
  // on it stays at 0.48 so that the ring fits the box. Spells without a radius use 0.3.
  const float reach = b.w * (f.radius > 0 ? std::min(0.48f, 0.12f + 0.06f * f.radius) : 0.3f);
  // The area it covers, as a glowing ring on the ground.
  Ellipse(c, cx, cy + b.h * 0.12f, reach, reach * 0.35f, Rgba{p.accent.r, p.accent.g, p.accent.b, 80});
  // A dark, translucent ellipse over the coloured one leaves just its rim bright, which makes the
  // ring.
  Ellipse(c, cx, cy + b.h * 0.12f, reach * 0.8f, reach * 0.26f, Rgba{0, 0, 0, 60});
  // Points and spin are drawn before the branches, so each kind of spell uses up both, whether or
  // not it shows a star.
  const int points = 5 + s.Pick(6);
  const float spin = s.Unit() * kPi;
  // The first matching fact decides the picture, so the order matters: a lasting spell that also
  // deals area damage shows the cloud and not the blast, and a stunning one shows bolts whatever
  // its range or radius.
  if (f.boosts) {
    for (int i = 0; i < 3; ++i) {
      const float x = cx + static_cast<float>(i - 1) * b.w * 0.26f, y = cy - b.h * (i == 1 ? 0.2f : 0.05f), r = b.w * 0.12f;
      c.FillPolygon({{x, y - r * 1.6f}, {x + r, y}, {x + r * 0.4f, y}, {x + r * 0.4f, y + r * 1.2f}, {x - r * 0.4f, y + r * 1.2f}, {x - r * 0.4f, y}, {x - r, y}}, p.main);
    }
  } else if (f.heals) {
    const float r = b.w * 0.16f;
    c.FillCircle(cx, cy - b.h * 0.1f, r * 2.1f, Rgba{120, 255, 150, 80});
    c.FillRect(cx - r * 0.45f, cy - b.h * 0.1f - r * 1.4f, r * 0.9f, r * 2.8f, Rgba{80, 230, 110, 255});
    c.FillRect(cx - r * 1.4f, cy - b.h * 0.1f - r * 0.45f, r * 2.8f, r * 0.9f, Rgba{80, 230, 110, 255});
  } else if (f.stuns) {
    // Lightning: one bolt, or as many as it strikes.
    const int n = std::clamp(f.count, 1, 3);
    for (int i = 0; i < n; ++i) {
      // Centres the row of bolts on cx: two stand at -0.14 and +0.14 of the box width, three at
      // -0.28, 0 and +0.28.
      const float x = cx + (n == 1 ? 0 : (static_cast<float>(i) - static_cast<float>(n - 1) / 2) * b.w * 0.28f);
      Bolt(c, x, b.y + b.h * 0.06f, b.h * (n == 1 ? 0.72f : 0.56f), Rgba{255, 240, 120, 255});
    }
    c.FillStar(cx, cy + b.h * 0.1f, reach * 0.9f, reach * 0.35f, points, spin, Rgba{200, 230, 255, 160});
  } else if (f.type == CardType::Spell && f.count > 1) {
    // It calls up a crowd: small figures in its circle.
    Look look{s.Pick(3), s.Pick(5), 0.9f, f.count > 5 ? Weapon::Sword : Weapon::Bomb};
    CardFacts walker = f;
    // The copy clears the flying flag so that the figures stand on their legs in the circle,
    // without wings or a shadow below them.
    walker.flying = false;
    walker.heals = false;
    const int n = std::min(f.count, 7);
    for (int i = 0; i < n; ++i) {
      const float a = static_cast<float>(i) * 2 * kPi / static_cast<float>(n) + spin;
      // The circle is 0.7 of reach across but only 0.2 in depth, flattened like the ring on the
      // ground so that it seems to lie on it.
      Figure(c, cx + std::cos(a) * reach * 0.7f, cy + b.h * 0.14f + std::sin(a) * reach * 0.2f, b.h * 0.3f, look, p, walker);
    }
  } else if (f.range > 0) {
    // Something rolled or thrown along a line.
    const float y = cy;
    for (int i = 0; i < 3; ++i) Line(c, b.x + b.w * 0.05f, y - b.h * 0.08f + static_cast<float>(i) * b.h * 0.08f, cx - b.w * 0.1f, y - b.h * 0.08f + static_cast<float>(i) * b.h * 0.08f, b.h * 0.02f, Rgba{255, 255, 255, 120});
    c.FillRoundRect(cx - b.w * 0.12f, y - b.h * 0.14f, b.w * 0.5f, b.h * 0.26f, b.h * 0.13f, p.main);
    c.FillCircle(cx + b.w * 0.25f, y - b.h * 0.01f, b.h * 0.11f, p.light);
    c.StrokeCircle(cx + b.w * 0.25f, y - b.h * 0.01f, b.h * 0.07f, b.h * 0.02f, p.dark);
  } else if (f.lasts) {
    // A lingering cloud, dripping on what stands under it.
    for (int i = 0; i < 6; ++i) {
      c.FillCircle(cx + s.Between(-1, 1) * reach * 0.7f, cy - b.h * 0.25f + s.Between(-1, 1) * b.h * 0.08f, reach * s.Between(0.3f, 0.5f), Rgba{p.main.r, p.main.g, p.main.b, 200});
    }
    for (int i = 0; i < 5; ++i) {
      const float x = cx + (static_cast<float>(i) - 2) * reach * 0.35f;
      Line(c, x, cy - b.h * 0.08f, x - b.w * 0.03f, cy + b.h * 0.1f, b.w * 0.025f, p.light);
    }
  } else if (f.areaDamage) {
    // A blast where it lands, and what falls from the sky.
    const float side = s.Pick(2) == 0 ? -1.0f : 1.0f;
    const float sx = cx + side * b.w * 0.4f, sy = b.y + b.h * 0.08f;
    Line(c, sx, sy, cx, cy, b.w * 0.14f, Rgba{255, 200, 80, 120});
    c.FillStar(cx, cy, reach, reach * 0.45f, points, spin, Rgba{255, 120, 30, 255});
    c.FillStar(cx, cy, reach * 0.7f, reach * 0.3f, points, spin + 0.3f, Rgba{255, 220, 60, 255});
    c.FillCircle(cx, cy, reach * 0.22f, Rgba{255, 255, 220, 255});
    // The falling body lies 70 percent of the way from its starting corner to the impact, on the
    // line of its trail.
    c.FillCircle(sx * 0.3f + cx * 0.7f, sy * 0.3f + cy * 0.7f, b.w * 0.09f, p.main);
  } else if (f.targetsAir || f.radius > 0) {
    // A sigil: rings and a star in the card's own colours.
    c.StrokeCircle(cx, cy - b.h * 0.12f, reach, b.w * 0.04f, p.main);
    c.StrokeCircle(cx, cy - b.h * 0.12f, reach * 0.65f, b.w * 0.03f, p.light);
    c.FillStar(cx, cy - b.h * 0.12f, reach * 0.6f, reach * 0.25f, points, spin, p.accent);
  } else {
    // Ice crystals that hold troops still.
    for (int i = 0; i < 3; ++i) {
      // Each stroke runs through the centre to both sides, so three of them 60 degrees apart give
      // a six-armed crystal.
      const float a = static_cast<float>(i) * kPi / 3 + spin;
      Line(c, cx - std::cos(a) * reach, cy - b.h * 0.1f - std::sin(a) * reach, cx + std::cos(a) * reach, cy - b.h * 0.1f + std::sin(a) * reach, b.w * 0.05f, Rgba{210, 240, 255, 255});
    }
    c.FillCircle(cx, cy - b.h * 0.1f, reach * 0.25f, p.accent);
  }
  // A separate test after the chain, so the card is laid over whatever was drawn there: with these
  // facts excluded, that is the bolts, the sigil or the crystal.
  if (f.type == CardType::Spell && !f.boosts && !f.heals && f.count <= 1 && f.radius <= 0 && f.range <= 0 && !f.areaDamage && !f.lasts) {
    // A spell that works on cards (copies, levels): a card shape in the middle.
    c.FillRoundRect(cx - b.w * 0.13f, cy - b.h * 0.36f, b.w * 0.26f, b.h * 0.32f, b.w * 0.04f, p.light);
    c.FillStar(cx, cy - b.h * 0.2f, b.w * 0.08f, b.w * 0.035f, points, spin, p.dark);
  }
}

}  // namespace

// The palette must come first, as the backdrop takes its ground colour from it, and the backdrop
// must precede the subject, which is painted over it. Both orders also fix which draw serves which
// choice.
void DrawCardArt(PixelCanvas& c, const CardFacts& f, ArtBox box) {
  Seed s(f.word);
  const Palette p = MakePalette(f, s);
  Backdrop(c, f, box, s, p, box.w * 0.06f);
  switch (f.type) {
    case CardType::Troop: DrawTroop(c, f, box, s, p); break;
    case CardType::Building: DrawBuilding(c, f, box, s, p); break;
    case CardType::Spell: DrawSpell(c, f, box, s, p); break;
  }
}

}  // namespace chestsim
