/*
 * Draws antialiased shapes, other canvases and text into a 32-bit ARGB pixel buffer in memory,
 * then copies that buffer into an SDL surface. Each shape method works out how much of a pixel it
 * covers, from a signed distance or from scanline spans, and passes colour and coverage to Blend,
 * which clips and composites. Later calls paint over earlier ones, so the order of calls is the
 * stacking order. Text also records each drawn string and its box in texts_, beside the pixels.
 * Grey rewrites the pixels already there, so it does not affect what is drawn after it.
 */
#include "platform/sdl/pixel_canvas.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace chestsim {
namespace {

// Clamping comes before the rounding half is added: 255 becomes 255.5 and truncates to 255, where
// an unclamped value could overflow the byte.
std::uint8_t ToByte(float v) noexcept { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f); }

// Signed distance from a point to a rounded rectangle (negative inside).
float RoundRectDistance(float px, float py, float x, float y, float w, float h, float r) noexcept {
  const float cx = x + w / 2;
  const float cy = y + h / 2;
  // qx and qy measure how far the point lies beyond the core rectangle left after shrinking each
  // side by r. For a 10 x 10 box at the origin with r = 2, the point (10, 5) gives qx = 2 and qy =
  // -3, so the result is 2 + 0 - 2 = 0, exactly on the edge. The corner (10, 10) gives about 0.83,
  // outside the rounding.
  const float qx = std::abs(px - cx) - (w / 2 - r);
  const float qy = std::abs(py - cy) - (h / 2 - r);
  const float ox = std::max(qx, 0.0f);
  const float oy = std::max(qy, 0.0f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

// Turns a distance from the pixel centre into a ramp one pixel wide: -0.5 or less is full, 0 is
// half, 0.5 or more is nothing.
float Coverage(float distance) noexcept { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

}  // namespace

Rgba Mix(Rgba a, Rgba b, float t) noexcept {
  // Callers may pass t outside 0 to 1: Shade and VerticalGradient both rely on this clamp.
  t = std::clamp(t, 0.0f, 1.0f);
  auto m = [t](std::uint8_t u, std::uint8_t v) { return ToByte(static_cast<float>(u) + (static_cast<float>(v) - static_cast<float>(u)) * t); };
  return Rgba{m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

Rgba Hsv(float h, float s, float v) noexcept {
  // The second fmod brings negative hues into range: -30 becomes 330.
  h = std::fmod(std::fmod(h, 360.0f) + 360.0f, 360.0f);
  // c is the spread between the strongest and weakest channel, x the middle channel, and m the
  // grey added to all three. Hue 30 with s = v = 1 gives c = 1, x = 0.5, m = 0, hence 255, 128, 0.
  const float c = v * s;
  const float x = c * (1 - std::abs(std::fmod(h / 60.0f, 2.0f) - 1));
  const float m = v - c;
  float r = 0, g = 0, b = 0;
  if (h < 60) { r = c; g = x; }
  else if (h < 120) { r = x; g = c; }
  else if (h < 180) { g = c; b = x; }
  else if (h < 240) { g = x; b = c; }
  else if (h < 300) { r = x; b = c; }
  else { r = c; b = x; }
  return Rgba{ToByte((r + m) * 255), ToByte((g + m) * 255), ToByte((b + m) * 255), 255};
}

Rgba Shade(Rgba c, float factor) noexcept {
  // Above 1 the factor moves towards white: 1.25 goes a quarter of the way, and 2 or more is pure
  // white. White borrows c's alpha so that Mix leaves the alpha unchanged.
  if (factor >= 1) return Mix(c, Rgba{255, 255, 255, c.a}, factor - 1);
  return Rgba{ToByte(c.r * factor), ToByte(c.g * factor), ToByte(c.b * factor), c.a};
}

// Sizes below 1 become 1, so the buffer is never empty, and it starts fully transparent. The size
// of px_ is computed from w_ and h_, which must therefore be declared before it.
PixelCanvas::PixelCanvas(int w, int h) : w_(std::max(1, w)), h_(std::max(1, h)), px_(static_cast<std::size_t>(w_) * static_cast<std::size_t>(h_), 0) {}

void PixelCanvas::Blend(int x, int y, Rgba c, float coverage) noexcept {
  // Draw and BlitText do no clipping of their own and depend on this test.
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
  const float sa = static_cast<float>(c.a) / 255.0f * std::clamp(coverage, 0.0f, 1.0f);
  if (sa <= 0) return;
  std::uint32_t& d = px_[static_cast<std::size_t>(y) * static_cast<std::size_t>(w_) + static_cast<std::size_t>(x)];
  const float da = static_cast<float>((d >> 24) & 0xFF) / 255.0f;
  // Source-over compositing with colours not premultiplied by alpha, hence the division by oa
  // below. On a transparent pixel da is 0, so the source colour is stored unchanged and only alpha
  // carries the coverage; soft edges get no dark fringe.
  const float oa = sa + da * (1 - sa);
  auto ch = [&](int shift, std::uint8_t s) {
    const float dv = static_cast<float>((d >> shift) & 0xFF);
    return oa > 0 ? (static_cast<float>(s) * sa + dv * da * (1 - sa)) / oa : 0.0f;
  };
  const std::uint32_t r = ToByte(ch(16, c.r));
  const std::uint32_t g = ToByte(ch(8, c.g));
  const std::uint32_t b = ToByte(ch(0, c.b));
  const std::uint32_t a = ToByte(oa * 255);
  d = (a << 24) | (r << 16) | (g << 8) | b;
}

void PixelCanvas::FillRect(float x, float y, float w, float h, Rgba c) {
  FillPolygon({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}, c);
}

void PixelCanvas::VerticalGradient(float x, float y, float w, float h, Rgba top, Rgba bottom, float radius) {
  const int iy0 = std::max(0, static_cast<int>(y));
  const int iy1 = std::min(h_, static_cast<int>(std::ceil(y + h)));
  const int ix0 = std::max(0, static_cast<int>(x));
  const int ix1 = std::min(w_, static_cast<int>(std::ceil(x + w)));
  for (int py = iy0; py < iy1; ++py) {
    // A fractional y can put the first row slightly above the shape, making the ratio negative;
    // Mix clamps it. The ratio stays below 1, so with h = 4 at y = 0 the rows use 0, 0.25, 0.5 and
    // 0.75.
    const Rgba c = Mix(top, bottom, h > 0 ? (static_cast<float>(py) - y) / h : 0);
    for (int px = ix0; px < ix1; ++px) {
      const float d = RoundRectDistance(static_cast<float>(px) + 0.5f, static_cast<float>(py) + 0.5f, x, y, w, h, radius);
      Blend(px, py, c, Coverage(d));
    }
  }
}

void PixelCanvas::FillRoundRect(float x, float y, float w, float h, float radius, Rgba c) { VerticalGradient(x, y, w, h, c, c, radius); }

void PixelCanvas::StrokeRoundRect(float x, float y, float w, float h, float radius, float thickness, Rgba c) {
  for (int py = std::max(0, static_cast<int>(y)); py < std::min(h_, static_cast<int>(std::ceil(y + h))); ++py) {
    for (int px = std::max(0, static_cast<int>(x)); px < std::min(w_, static_cast<int>(std::ceil(x + w))); ++px) {
      const float d = RoundRectDistance(static_cast<float>(px) + 0.5f, static_cast<float>(py) + 0.5f, x, y, w, h, radius);
      // The second term cuts out the hole, so the stroke lies inside the outline. With thickness
      // 2, d = -1 is fully painted, while d = -3 gives Coverage(1) = 0.
      const float cov = std::min(Coverage(d), Coverage(-d - thickness));
      Blend(px, py, c, cov);
    }
  }
}

void PixelCanvas::FillCircle(float cx, float cy, float r, Rgba c) {
  // The extra margin takes in the soft edge, which reaches half a pixel beyond r.
  for (int py = std::max(0, static_cast<int>(cy - r - 1)); py < std::min(h_, static_cast<int>(cy + r + 2)); ++py) {
    for (int px = std::max(0, static_cast<int>(cx - r - 1)); px < std::min(w_, static_cast<int>(cx + r + 2)); ++px) {
      const float d = std::hypot(static_cast<float>(px) + 0.5f - cx, static_cast<float>(py) + 0.5f - cy) - r;
      Blend(px, py, c, Coverage(d));
    }
  }
}

void PixelCanvas::StrokeCircle(float cx, float cy, float r, float thickness, Rgba c) {
  for (int py = std::max(0, static_cast<int>(cy - r - 1)); py < std::min(h_, static_cast<int>(cy + r + 2)); ++py) {
    for (int px = std::max(0, static_cast<int>(cx - r - 1)); px < std::min(w_, static_cast<int>(cx + r + 2)); ++px) {
      const float d = std::hypot(static_cast<float>(px) + 0.5f - cx, static_cast<float>(py) + 0.5f - cy) - r;
      Blend(px, py, c, std::min(Coverage(d), Coverage(-d - thickness)));
    }
  }
}

void PixelCanvas::FillPolygon(const std::vector<std::pair<float, float>>& points, Rgba c) {
  if (points.size() < 3) return;
  float y0 = points[0].second, y1 = y0;
  for (const auto& p : points) {
    y0 = std::min(y0, p.second);
    y1 = std::max(y1, p.second);
  }
  // Scanlines, four per pixel row, with exact horizontal coverage of each span (even-odd rule).
  std::vector<float> cover(static_cast<std::size_t>(w_) + 1);
  std::vector<float> xs;
  for (int y = std::max(0, static_cast<int>(std::floor(y0))); y < std::min(h_, static_cast<int>(std::ceil(y1)) + 1); ++y) {
    std::fill(cover.begin(), cover.end(), 0.0f);
    bool any = false;
    for (int sub = 0; sub < 4; ++sub) {
      // Samples at 0.125, 0.375, 0.625 and 0.875 of the row.
      const float sy = static_cast<float>(y) + (static_cast<float>(sub) + 0.5f) / 4;
      xs.clear();
      for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const auto [xi, yi] = points[i];
        const auto [xj, yj] = points[j];
        // The strict comparison on one side skips horizontal edges, which would divide by zero,
        // and counts a vertex shared by two edges consistently, so crossings come in pairs.
        if ((yi > sy) != (yj > sy)) xs.push_back((xj - xi) * (sy - yi) / (yj - yi) + xi);
      }
      std::sort(xs.begin(), xs.end());
      for (std::size_t k = 0; k + 1 < xs.size(); k += 2) {
        const float a = std::clamp(xs[k], 0.0f, static_cast<float>(w_));
        const float b = std::clamp(xs[k + 1], 0.0f, static_cast<float>(w_));
        for (int px = static_cast<int>(a); px < w_ && static_cast<float>(px) < b; ++px) {
          // A span from 1.25 to 2.5 covers 0.75 of pixel 1 and 0.5 of pixel 2.
          const float overlap = std::min(b, static_cast<float>(px + 1)) - std::max(a, static_cast<float>(px));
          if (overlap > 0) {
            cover[static_cast<std::size_t>(px)] += overlap / 4;
            any = true;
          }
        }
      }
    }
    if (!any) continue;
    for (int x = 0; x < w_; ++x) {
      // Coverage is summed first and blended once. Blending four quarter layers separately would
      // reach only about 0.68 opacity instead of 1.
      if (cover[static_cast<std::size_t>(x)] > 0) Blend(x, y, c, cover[static_cast<std::size_t>(x)]);
    }
  }
}

void PixelCanvas::FillStar(float cx, float cy, float outer, float inner, int points, float rotation, Rgba c) {
  std::vector<std::pair<float, float>> pts;
  const int n = std::max(2, points) * 2;
  for (int i = 0; i < n; ++i) {
    // Outer and inner corners alternate, and the final quarter turn puts the first tip at the top,
    // since y grows downwards. Five points give ten corners, 36 degrees apart.
    const float angle = rotation + static_cast<float>(i) * std::numbers::pi_v<float> / static_cast<float>(n / 2) - std::numbers::pi_v<float> / 2;
    const float r = (i % 2 == 0) ? outer : inner;
    pts.emplace_back(cx + r * std::cos(angle), cy + r * std::sin(angle));
  }
  FillPolygon(pts, c);
}

void PixelCanvas::Draw(const PixelCanvas& src, int left, int top, float radius) {
  const float w = static_cast<float>(src.w_), h = static_cast<float>(src.h_);
  for (int y = 0; y < src.h_; ++y) {
    for (int x = 0; x < src.w_; ++x) {
      const std::uint32_t p = src.px_[static_cast<std::size_t>(y) * static_cast<std::size_t>(src.w_) + static_cast<std::size_t>(x)];
      const auto a = static_cast<std::uint8_t>(p >> 24);
      if (a == 0) continue;
      float cover = 1;
      // The distance is taken in the source's own coordinates, so a positive radius rounds the
      // corners of the copied picture wherever it lands.
      if (radius > 0) cover = Coverage(RoundRectDistance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, 0, 0, w, h, radius));
      Blend(left + x, top + y, Rgba{static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8), static_cast<std::uint8_t>(p), a}, cover);
    }
  }
}

// Reads only the alpha in the top byte and takes the colour from c, so one rendering serves both
// shadow and text. The surface must be 32-bit with alpha there; Text converts it beforehand.
void PixelCanvas::BlitText(SDL_Surface* glyphs, int left, int top, Rgba c) {
  SDL_LockSurface(glyphs);
  for (int y = 0; y < glyphs->h; ++y) {
    const auto* row =
        reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(glyphs->pixels) + y * glyphs->pitch);
    for (int x = 0; x < glyphs->w; ++x) {
      const float alpha = static_cast<float>((row[x] >> 24) & 0xFF) / 255.0f;
      if (alpha > 0) Blend(left + x, top + y, c, alpha);
    }
  }
  SDL_UnlockSurface(glyphs);
}

int PixelCanvas::FitText(FontSet& fonts, std::string_view text, int pixels, float maxWidth, int* width) {
  if (text.empty()) return 0;
  const std::string s(text);
  // Returns the size that fits, or 0 when none does; *width is written only on success. If size 40
  // measures 200 wide and 150 is allowed, the next try is 30, which is measured again. Stepping
  // down by at least 1 guarantees the loop ends.
  for (int px = pixels; px >= kMinTextPixels;) {
    TTF_Font* font = fonts.Get(px, true);
    int w = 0;
    if (font == nullptr || TTF_SizeUTF8(font, s.c_str(), &w, nullptr) != 0) return 0;
    if (static_cast<float>(w) <= maxWidth) {
      if (width != nullptr) *width = w;
      return px;
    }
    // The width grows about in step with the size: go straight to the size that would fit.
    px = std::min(px - 1, static_cast<int>(static_cast<float>(px) * maxWidth / static_cast<float>(w)));
  }
  return 0;
}

int PixelCanvas::Text(FontSet& fonts, std::string_view text, int pixels, float cx, float y, float maxWidth, Rgba c,
                      bool shadow) {
  const int px = FitText(fonts, text, pixels, maxWidth);
  if (px == 0) return 0;
  TTF_Font* font = fonts.Get(px, true);
  const std::string s(text);
  SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, s.c_str(), SDL_Color{255, 255, 255, 255});
  // The old surface is freed before the converted one takes its place; the null check below covers
  // both a failed rendering and a failed conversion.
  if (glyphs != nullptr && glyphs->format->format != SDL_PIXELFORMAT_ARGB8888) {
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(glyphs);
    glyphs = argb;
  }
  if (glyphs == nullptr) return 0;
  const int left = static_cast<int>(cx - static_cast<float>(glyphs->w) / 2);
  TTF_Font* laidOut = px == pixels ? font : fonts.Get(pixels, true);
  // Centres shrunken text in the line height of the requested size: heights 48 and 36 move it down
  // by 6.
  const int shift = laidOut != nullptr ? (TTF_FontHeight(laidOut) - TTF_FontHeight(font)) / 2 : 0;
  const int top = static_cast<int>(y) + shift;
  const int offset = std::max(1, TTF_FontHeight(font) / 14);
  // The shadow goes first so that the text covers it. The box recorded below leaves the shadow
  // out.
  if (shadow) BlitText(glyphs, left + offset, top + offset, Rgba{0, 0, 0, 170});
  BlitText(glyphs, left, top, c);
  texts_.push_back(CanvasText{s, px, static_cast<float>(left), static_cast<float>(top), static_cast<float>(glyphs->w),
                              static_cast<float>(glyphs->h)});
  SDL_FreeSurface(glyphs);
  return px;
}

void PixelCanvas::Grey(float darken) {
  for (auto& p : px_) {
    const float r = static_cast<float>((p >> 16) & 0xFF);
    const float g = static_cast<float>((p >> 8) & 0xFF);
    const float b = static_cast<float>(p & 0xFF);
    // The weights add up to 1, so darken alone sets the brightness of white. Alpha is kept, which
    // preserves soft edges.
    const std::uint32_t l = ToByte((0.3f * r + 0.59f * g + 0.11f * b) * darken);
    p = (p & 0xFF000000u) | (l << 16) | (l << 8) | l;
  }
}

// The caller owns the returned surface and must free it; null means SDL could not create it.
SDL_Surface* PixelCanvas::ToSurface() const {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w_, h_, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface == nullptr) return nullptr;
  SDL_LockSurface(surface);
  for (int y = 0; y < h_; ++y) {
    // Pixels already have the ARGB8888 layout, so rows are copied as they are, but one by one
    // because the surface's pitch may include padding.
    std::copy_n(px_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w_), w_,
                reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch));
  }
  SDL_UnlockSurface(surface);
  return surface;
}

}  // namespace chestsim
