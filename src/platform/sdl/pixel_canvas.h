// PixelCanvas: a small software painter for the generated pictures (anti-aliased shapes,
// gradients and text), working on a straight-alpha ARGB buffer.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace chestsim {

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

  void Fill(Rgba c);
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

  // Text centred on cx with its top at y, shrunk to fit maxWidth; returns its height.
  int Text(TTF_Font* font, std::string_view text, float cx, float y, float maxWidth, Rgba c, bool shadow = true);

  // Desaturates and darkens the whole picture (a card the player does not own).
  void Grey(float darken);

  // The picture as an SDL surface (caller frees it).
  [[nodiscard]] SDL_Surface* ToSurface() const;

 private:
  void BlitText(SDL_Surface* glyphs, int left, int top, Rgba c, float scale);

  int w_;
  int h_;
  std::vector<std::uint32_t> px_;  // 0xAARRGGBB
};

}  // namespace chestsim
