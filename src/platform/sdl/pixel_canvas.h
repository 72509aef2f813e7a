// PixelCanvas: a small software painter for the generated pictures (anti-aliased shapes,
// gradients and text), working on a straight-alpha ARGB buffer.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/sdl/font_set.h"

struct SDL_Surface;

namespace chestsim {

// The smallest font size, in pixels, of a text in a picture: from there on the bold face reads
// whole. A text that would fit its box only smaller is left out of the picture instead.
inline constexpr int kMinTextPixels = 9;

// A text as drawn on a canvas: its font size and the box its line takes.
struct CanvasText {
  std::string text;
  int pixels = 0;
  float x = 0, y = 0, w = 0, h = 0;
};

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

// Linear mix of two colours, t in 0..1.
Rgba Mix(Rgba a, Rgba b, float t) noexcept;
// A colour from hue (0..360), saturation and value (0..1).
Rgba Hsv(float h, float s, float v) noexcept;
// Same colour, another lightness (factor > 1 lightens).
Rgba Shade(Rgba c, float factor) noexcept;

class PixelCanvas {
 public:
  PixelCanvas(int w, int h);

  [[nodiscard]] int Width() const noexcept { return w_; }
  [[nodiscard]] int Height() const noexcept { return h_; }
  [[nodiscard]] const std::vector<std::uint32_t>& Pixels() const noexcept { return px_; }

  // Paints colour c over pixel (x, y) with coverage 0..1.
  void Blend(int x, int y, Rgba c, float coverage) noexcept;

  void FillRect(float x, float y, float w, float h, Rgba c);
  void VerticalGradient(float x, float y, float w, float h, Rgba top, Rgba bottom, float radius = 0);
  void FillRoundRect(float x, float y, float w, float h, float radius, Rgba c);
  // An outline of the given thickness along the inside of a rounded rectangle.
  void StrokeRoundRect(float x, float y, float w, float h, float radius, float thickness, Rgba c);
  void FillCircle(float cx, float cy, float r, Rgba c);
  void StrokeCircle(float cx, float cy, float r, float thickness, Rgba c);
  void FillPolygon(const std::vector<std::pair<float, float>>& points, Rgba c);
  // A star with n points around (cx, cy).
  void FillStar(float cx, float cy, float outer, float inner, int points, float rotation, Rgba c);

  // Paints another canvas over this one with its top left at (left, top), its corners rounded.
  void Draw(const PixelCanvas& src, int left, int top, float radius);

  // The largest font size from `pixels` down to kMinTextPixels at which the bold text is at most
  // maxWidth wide, and its width there; 0 when it fits at none of them (or there is no font).
  static int FitText(FontSet& fonts, std::string_view text, int pixels, float maxWidth, int* width = nullptr);
  // Draws the bold text at FitText's size, centred on cx, its line centred on that of a line of
  // `pixels` with its top at y. Returns the size drawn, 0 when the text is left out.
  int Text(FontSet& fonts, std::string_view text, int pixels, float cx, float y, float maxWidth, Rgba c,
           bool shadow = true);
  // Every text drawn on the canvas, in order.
  [[nodiscard]] const std::vector<CanvasText>& Texts() const noexcept { return texts_; }

  // Desaturates and darkens the whole picture (a card the player does not own).
  void Grey(float darken);

  // The picture as an SDL surface (caller frees it).
  [[nodiscard]] SDL_Surface* ToSurface() const;

 private:
  // Paints the coverage of ARGB glyphs in colour c.
  void BlitText(SDL_Surface* glyphs, int left, int top, Rgba c);

  int w_;
  int h_;
  std::vector<std::uint32_t> px_;  // 0xAARRGGBB
  std::vector<CanvasText> texts_;
};

}  // namespace chestsim
