#include "platform/sdl/scene_renderer.h"

#include <fmt/format.h>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/sdl/hit_test.h"
#include "platform/ui_image.h"
#include "platform/ui_text.h"

namespace chestsim {
namespace {

// Splits at line feeds, then breaks each line at spaces to fit maxWidth pixels.
std::vector<std::string> WrapLines(TTF_Font* font, const std::string& text, int maxWidth) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string para = text.substr(start, end - start);
    if (!para.empty() && para.back() == '\r') para.pop_back();
    std::string line;
    std::size_t pos = 0;
    while (pos <= para.size()) {
      std::size_t space = para.find(' ', pos);
      if (space == std::string::npos) space = para.size();
      const std::string word = para.substr(pos, space - pos);
      const std::string candidate = line.empty() ? word : line + " " + word;
      int w = 0;
      TTF_SizeUTF8(font, candidate.c_str(), &w, nullptr);
      if (w > maxWidth && !line.empty()) {
        out.push_back(line);
        line = word;
      } else {
        line = candidate;
      }
      pos = space + 1;
    }
    out.push_back(line);
    start = end + 1;
  }
  return out;
}

// The width of a line of text in pixels.
int TextWidth(TTF_Font* font, const std::string& s) {
  int w = 0;
  TTF_SizeUTF8(font, s.c_str(), &w, nullptr);
  return w;
}

// Whether byte i of a UTF-8 text begins a character (or is the text's end): a row is never cut
// inside one.
bool StartsCharacter(std::string_view s, std::size_t i) {
  return i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80;
}

// One line of a notice in rows at most maxWidth pixels wide. Its words are wrapped at its blanks,
// but for a file's path in it (from the first word holding a '/' to the last one): a path goes on
// on the next row after a '/' where its next name does not fit, its blanks being characters of
// its names. Only a word or a name wider than a row is broken inside it, as late as it fits.
std::vector<std::string> NoticeLineRows(TTF_Font* font, std::string_view line, int maxWidth) {
  // Where the path lies in the line, if it holds one.
  std::size_t pathBegin = std::string_view::npos, pathEnd = 0;
  for (std::size_t pos = 0; pos <= line.size();) {
    const std::size_t space = std::min(line.find(' ', pos), line.size());
    if (line.substr(pos, space - pos).find('/') != std::string_view::npos) {
      pathBegin = std::min(pathBegin, pos);
      pathEnd = space;
    }
    pos = space + 1;
  }
  // The line's pieces, each with whether a blank joins it to the piece before it on a row.
  struct Piece {
    std::string_view text;
    bool afterBlank;
  };
  std::vector<Piece> pieces;
  const auto words = [&](std::string_view text) {
    for (std::size_t pos = 0; pos <= text.size();) {
      const std::size_t space = std::min(text.find(' ', pos), text.size());
      pieces.push_back(Piece{text.substr(pos, space - pos), true});
      pos = space + 1;
    }
  };
  if (pathBegin == std::string_view::npos) {
    words(line);
  } else {
    if (pathBegin > 0) words(line.substr(0, pathBegin - 1));
    const std::string_view path = line.substr(pathBegin, pathEnd - pathBegin);
    for (std::size_t from = 0; from < path.size();) {
      const std::size_t end = std::min(path.find('/', from), path.size() - 1) + 1;
      pieces.push_back(Piece{path.substr(from, end - from), from == 0});
      from = end;
    }
    if (pathEnd < line.size()) words(line.substr(pathEnd + 1));
  }

  std::vector<std::string> rows;
  std::string row;
  bool begun = false;  // whether the row holds a piece, if only an empty one
  for (const Piece& piece : pieces) {
    std::string candidate =
        begun ? row + (piece.afterBlank ? " " : "") + std::string(piece.text) : std::string(piece.text);
    if (TextWidth(font, candidate) <= maxWidth) {
      row = std::move(candidate);
      begun = true;
      continue;
    }
    if (begun) rows.push_back(std::move(row));
    std::string rest(piece.text);
    while (TextWidth(font, rest) > maxWidth) {
      // The longest start of it that fits, at least one character.
      std::size_t cut = 1;
      while (!StartsCharacter(rest, cut)) ++cut;
      for (std::size_t i = cut + 1; i < rest.size(); ++i) {
        if (!StartsCharacter(rest, i)) continue;
        if (TextWidth(font, rest.substr(0, i)) > maxWidth) break;
        cut = i;
      }
      rows.push_back(rest.substr(0, cut));
      rest.erase(0, cut);
    }
    row = std::move(rest);
    begun = true;
  }
  rows.push_back(std::move(row));
  return rows;
}

// Where an image's picture goes: its picture box (or the whole drawn rect `r`), then, when the
// picture keeps its proportions, the largest centred rect of the texture's shape inside it.
Rect PictureRect(const UiImage& image, int tw, int th, const Rect& r) {
  Rect box = r;
  const Rect& pb = image.pictureBox;
  if (pb.w > 0 && pb.h > 0) box = Rect{r.x + pb.x, r.y + pb.y, pb.w, pb.h};
  if (!image.keepAspect || tw <= 0 || th <= 0) return box;
  const float fit = std::min(box.w / static_cast<float>(tw), box.h / static_cast<float>(th));
  const float w = static_cast<float>(tw) * fit;
  const float h = static_cast<float>(th) * fit;
  return Rect{box.x + (box.w - w) / 2, box.y + (box.h - h) / 2, w, h};
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, FontSet& fonts)
    : renderer_(renderer), fonts_(fonts), generator_(fonts) {}

SceneRenderer::~SceneRenderer() {
  if (target_ != nullptr) SDL_DestroyTexture(target_);
  for (auto& [key, entry] : sprites_) {
    if (entry.texture != nullptr) SDL_DestroyTexture(entry.texture);
  }
  for (auto& [key, entry] : texts_) {
    if (entry.texture != nullptr) SDL_DestroyTexture(entry.texture);
  }
}

void SceneRenderer::SetOutputSize(int width, int height) {
  outW_ = std::max(1, width);
  outH_ = std::max(1, height);
  scale_ = std::min(static_cast<float>(outW_) / kCanvasWidth, static_cast<float>(outH_) / kCanvasHeight);
  offsetX_ = (static_cast<float>(outW_) - kCanvasWidth * scale_) / 2;
  offsetY_ = (static_cast<float>(outH_) - kCanvasHeight * scale_) / 2;
}

SDL_FPoint SceneRenderer::ToCanvas(float px, float py) const noexcept {
  return SDL_FPoint{(px - offsetX_) / scale_, (py - offsetY_) / scale_};
}

SDL_Rect SceneRenderer::CanvasPixels() const noexcept {
  return SDL_Rect{static_cast<int>(std::lround(offsetX_)), static_cast<int>(std::lround(offsetY_)),
                  static_cast<int>(std::lround(kCanvasWidth * scale_)), static_cast<int>(std::lround(kCanvasHeight * scale_))};
}

SDL_FRect SceneRenderer::ToPixels(const Rect& r) const noexcept {
  return SDL_FRect{offsetX_ + r.x * scale_, offsetY_ + r.y * scale_, r.w * scale_, r.h * scale_};
}

void SceneRenderer::SetClip(const Rect& clip) {
  // Every pixel the area touches, from either edge: the same edge is always the same pixel, so a
  // list's rows drawn up to its edge are redrawn up to it too.
  const SDL_FRect f = ToPixels(clip);
  const int x0 = static_cast<int>(std::floor(f.x));
  const int y0 = static_cast<int>(std::floor(f.y));
  const SDL_Rect r{x0, y0, static_cast<int>(std::ceil(f.x + f.w)) - x0, static_cast<int>(std::ceil(f.y + f.h)) - y0};
  SDL_RenderSetClipRect(renderer_, &r);
}

SDL_Texture* SceneRenderer::Texture(const Sprite& sprite) { return Picture(sprite, 0, 0); }

namespace {

// Keyed by what the picture is, never by the object's address: a rebuilt app's sprite library
// can hand out a new object at an old address.
std::string PictureKey(const Sprite& sprite) {
  std::string key = sprite.Path();
  key += '\0';
  key += sprite.ArtFile().string();
  return key;
}

}  // namespace

SDL_Surface* SceneRenderer::Load(const Sprite& sprite, int w, int h) {
  SDL_Surface* surface = nullptr;
  if (!sprite.ArtFile().empty()) surface = IMG_Load(sprite.ArtFile().string().c_str());
  if (surface == nullptr && w > 0 && h > 0) {
    // Drawn at the size shown when that keeps the picture's own shape (within 3 %).
    const PictureInfo own = ClassifyPicture(sprite.Path());
    if (own.width > 0 && own.height > 0) {
      const double shape = (static_cast<double>(w) * own.height) / (static_cast<double>(h) * own.width);
      if (shape > 0.97 && shape < 1.03) {
        ownSizes_[PictureKey(sprite)] = OwnSize{own.width, own.height};
        return generator_.Generate(sprite.Path(), w, h);
      }
    }
  }
  if (surface == nullptr) surface = generator_.Generate(sprite.Path());
  if (surface != nullptr) ownSizes_[PictureKey(sprite)] = OwnSize{surface->w, surface->h};
  return surface;
}

SceneRenderer::OwnSize SceneRenderer::SizeOf(const Sprite& sprite) {
  const auto known = ownSizes_.find(PictureKey(sprite));
  if (known != ownSizes_.end()) return known->second;
  // A generated picture's size is known without drawing it.
  if (sprite.ArtFile().empty()) {
    const PictureInfo info = ClassifyPicture(sprite.Path());
    if (info.width > 0 && info.height > 0) return ownSizes_[PictureKey(sprite)] = OwnSize{info.width, info.height};
  }
  SDL_Surface* surface = Load(sprite);
  if (surface == nullptr) return OwnSize{};
  SDL_FreeSurface(surface);
  return ownSizes_[PictureKey(sprite)];
}

SDL_Texture* SceneRenderer::Picture(const Sprite& sprite, int w, int h) {
  std::string key = PictureKey(sprite);
  key += '\0';
  key += std::to_string(w);
  key += 'x';
  key += std::to_string(h);
  auto it = sprites_.find(key);
  if (it != sprites_.end()) {
    it->second.used = frame_;
    return it->second.texture;
  }
  SDL_Surface* surface = Load(sprite, w, h);
  if (surface != nullptr && w > 0 && h > 0 && (surface->w != w || surface->h != h)) {
    // Scaled once, here, so that drawing copies pixel for pixel: a frame that redraws part of a
    // picture then shows exactly what drawing all of it shows.
    SDL_Surface* own = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    surface = own != nullptr ? SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888) : nullptr;
    if (surface != nullptr && SDL_SoftStretchLinear(own, nullptr, surface, nullptr) != 0) {
      SDL_FreeSurface(surface);
      surface = nullptr;
    }
    if (own != nullptr) SDL_FreeSurface(own);
  }
  PictureEntry entry;
  entry.used = frame_;
  SDL_Texture*& texture = entry.texture;
  if (surface != nullptr) {
    texture = SDL_CreateTextureFromSurface(renderer_, surface);
    entry.bytes = static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h) * 4;
    SDL_FreeSurface(surface);
    if (texture != nullptr) {
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
  }
  if (texture == nullptr) entry.bytes = 0;
  spriteBytes_ += entry.bytes;
  return sprites_.emplace(std::move(key), entry).first->second.texture;
}

SceneRenderer::TextEntry* SceneRenderer::Line(const std::string& line, int px, bool bold, Color color) {
  std::string key = line;
  key += '\x1f';
  key += std::to_string(px);
  key += bold ? 'b' : 'r';
  key += std::to_string((color.r << 16) | (color.g << 8) | color.b);
  auto it = texts_.find(key);
  if (it == texts_.end()) {
    TextEntry entry;
    TTF_Font* font = fonts_.Get(px, bold);
    if (font != nullptr && !line.empty()) {
      SDL_Surface* s = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{color.r, color.g, color.b, 255});
      if (s != nullptr) {
        entry.texture = SDL_CreateTextureFromSurface(renderer_, s);
        entry.w = s->w;
        entry.h = s->h;
        SDL_FreeSurface(s);
      }
    }
    it = texts_.emplace(std::move(key), entry).first;
  }
  it->second.used = frame_;
  return &it->second;
}

bool SceneRenderer::DrawText(const UiText& text, const Rect& r) {
  if (text.Text().empty() || text.color.a == 0 || !std::isfinite(text.fontSize) || text.fontSize <= 0) return true;
  const int boxW = std::max(1, static_cast<int>(r.w * scale_));
  const int boxH = std::max(1, static_cast<int>(r.h * scale_));
  // The laid-out size, shrunk step by step until the lines fit the box: a long value is drawn
  // smaller, never cut off and never over its neighbours.
  int px = std::clamp(static_cast<int>(std::lround(text.fontSize * scale_)), 4, 400);
  constexpr int minPx = 4;
  // A centred text keeps a small gap at both ends, so two full neighbours never run together.
  const int fitW = text.align == TextAlign::Center ? std::max(1, boxW - 2 * static_cast<int>(std::lround(3 * scale_))) : boxW;
  std::vector<std::string> lines;
  int lineH = 0;
  int widest = 0;
  for (;;) {
    TTF_Font* font = fonts_.Get(px, text.bold);
    if (font == nullptr) return true;
    lines = WrapLines(font, text.Text(), boxW);
    lineH = TTF_FontLineSkip(font);
    widest = 0;
    for (const auto& l : lines) {
      int w = 0;
      TTF_SizeUTF8(font, l.c_str(), &w, nullptr);
      widest = std::max(widest, w);
    }
    if ((lineH * static_cast<int>(lines.size()) <= boxH && widest <= fitW) || px <= minPx) break;
    px = std::max(minPx, px * 9 / 10);
  }
  const SDL_FRect box = ToPixels(r);
  float y = box.y + (box.h - static_cast<float>(lineH * static_cast<int>(lines.size()))) / 2;
  for (const auto& l : lines) {
    TextEntry* e = Line(l, px, text.bold, text.color);
    if (e->texture != nullptr) {
      float x = box.x;
      if (text.align == TextAlign::Center) x = box.x + (box.w - static_cast<float>(e->w)) / 2;
      if (text.align == TextAlign::Right) x = box.x + box.w - static_cast<float>(e->w);
      SDL_SetTextureAlphaMod(e->texture, text.color.a);
      const SDL_FRect dst{std::round(x), std::round(y), static_cast<float>(e->w), static_cast<float>(e->h)};
      SDL_RenderCopyF(renderer_, e->texture, nullptr, &dst);
    }
    y += static_cast<float>(lineH);
  }
  return lineH * static_cast<int>(lines.size()) <= boxH && widest <= boxW;
}

void SceneRenderer::DrawPlainText(const std::string& s, const Rect& r, int sizeUnits, bool bold, Color c) {
  UiText t("overlay", nullptr);
  t.SetText(s);
  t.fontSize = static_cast<float>(sizeUnits);
  t.bold = bold;
  t.color = c;
  DrawText(t, r);
}

namespace {

std::uint64_t Mix(std::uint64_t h, std::uint64_t v) noexcept { return (h ^ v) * 1099511628211ull; }

std::uint64_t Bits(float f) noexcept {
  std::uint32_t u = 0;
  std::memcpy(&u, &f, sizeof u);
  return u;
}

std::uint64_t Mix(std::uint64_t h, const Rect& r) noexcept {
  return Mix(Mix(h, Bits(r.x) | (Bits(r.y) << 32)), Bits(r.w) | (Bits(r.h) << 32));
}

// Everything an element's pixels depend on.
std::uint64_t Digest(const PlacedElement& placed) {
  const UiElement& e = *placed.element;
  std::uint64_t h = Mix(Mix(1469598103934665603ull, placed.rect), placed.clip);
  h = Mix(h, (std::uint64_t{e.color.r} << 24) | (std::uint64_t{e.color.g} << 16) | (std::uint64_t{e.color.b} << 8) | e.color.a);
  h = Mix(h, (static_cast<std::uint64_t>(static_cast<std::uint32_t>(e.z)) << 8) | (e.modal ? 1u : 0u) |
                 (static_cast<std::uint64_t>(e.Kind()) << 1));
  switch (e.Kind()) {
    case ElementKind::Panel: break;
    case ElementKind::Image: {
      const auto& image = static_cast<const UiImage&>(e);
      const Sprite* sprite = image.GetSprite();
      h = Mix(h, reinterpret_cast<std::uintptr_t>(sprite));
      if (sprite != nullptr) h = Mix(h, std::hash<std::string>{}(sprite->Path()) ^ std::hash<std::string>{}(sprite->ArtFile().string()));
      h = Mix(Mix(h, Bits(image.ScaleX()) | (image.keepAspect ? 1ull << 32 : 0)), image.pictureBox);
      break;
    }
    case ElementKind::Text: {
      const auto& text = static_cast<const UiText&>(e);
      h = Mix(h, std::hash<std::string>{}(text.Text()));
      h = Mix(h, Bits(text.fontSize) | (static_cast<std::uint64_t>(text.align) << 32) | (text.bold ? 1ull << 40 : 0));
      h = Mix(h, text.textBox);
      break;
    }
  }
  return h;
}

// The smallest rectangle holding both (an empty one holds nothing).
Rect Union(const Rect& a, const Rect& b) noexcept {
  if (a.w <= 0 || a.h <= 0) return b;
  if (b.w <= 0 || b.h <= 0) return a;
  const float x = std::min(a.x, b.x);
  const float y = std::min(a.y, b.y);
  return Rect{x, y, std::max(a.x + a.w, b.x + b.w) - x, std::max(a.y + a.h, b.y + b.h) - y};
}

constexpr Rect kWholeCanvas{-1, -1, kCanvasWidth + 2, kCanvasHeight + 2};

}  // namespace

bool SceneRenderer::EnsureTarget() {
  if (target_ != nullptr && targetW_ == outW_ && targetH_ == outH_) return true;
  if (target_ != nullptr) SDL_DestroyTexture(target_);
  target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, outW_, outH_);
  targetW_ = outW_;
  targetH_ = outH_;
  whole_ = true;
  if (target_ != nullptr) SDL_SetTextureBlendMode(target_, SDL_BLENDMODE_NONE);
  return target_ != nullptr;
}

namespace {

// Joins the overlapping rectangles of a list until none overlaps another. Many changes at once
// (a scrolled list moves every row) become their one union: joining them pairwise would cost
// more than the drawing it saves.
std::vector<Rect> Disjoint(std::vector<Rect> rects) {
  std::erase_if(rects, [](const Rect& r) { return r.w <= 0 || r.h <= 0; });
  constexpr std::size_t kMostSeparate = 64;
  if (rects.size() > kMostSeparate) {
    Rect all = rects.front();
    for (const Rect& r : rects) all = Union(all, r);
    return {all};
  }
  for (bool joined = true; joined;) {
    joined = false;
    for (std::size_t i = 0; i < rects.size() && !joined; ++i) {
      for (std::size_t j = i + 1; j < rects.size(); ++j) {
        const Rect both = Intersect(rects[i], rects[j]);
        if (both.w <= 0 || both.h <= 0) continue;
        rects[i] = Union(rects[i], rects[j]);
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
        joined = true;
        break;
      }
    }
  }
  return rects;
}

}  // namespace

std::vector<Rect> SceneRenderer::Changed(const Scene* scene, const std::vector<PlacedElement>& order) {
  std::unordered_map<const UiElement*, Shown> now;
  now.reserve(order.size());
  std::vector<Rect> dirty;
  const bool whole = whole_ || scene != shownScene_;
  for (const PlacedElement& placed : order) {
    const UiElement* e = placed.element;
    // A pop-up's dimming covers the canvas; a text that did not fit may spill over its clip's
    // whole area; anything else stays in its rectangle, give or take a filtered edge.
    Rect area = kWholeCanvas;
    if (!e->modal) {
      const bool spills = e->Kind() == ElementKind::Text && overflowing_.contains(e);
      area = spills ? placed.clip
                    : Intersect(placed.clip, Rect{placed.rect.x - 2, placed.rect.y - 2, placed.rect.w + 4, placed.rect.h + 4});
    }
    const Shown shown{Digest(placed), area};
    if (!whole) {
      const auto before = shown_.find(e);
      if (before == shown_.end()) {
        dirty.push_back(area);
      } else {
        if (before->second.digest != shown.digest) {
          dirty.push_back(area);
          dirty.push_back(before->second.area);
        }
        shown_.erase(before);
      }
    }
    now.emplace(e, shown);
  }
  for (const auto& [e, gone] : shown_) dirty.push_back(gone.area);
  shown_ = std::move(now);
  shownScene_ = scene;
  whole_ = false;
  if (whole) return {kWholeCanvas};
  return Disjoint(std::move(dirty));
}

bool SceneRenderer::DrawScene(const std::vector<PlacedElement>& order, const Rect& dirty) {
  const bool whole = dirty.w >= kWholeCanvas.w && dirty.h >= kWholeCanvas.h;
  if (whole) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 8, 10, 18, 255);
    SDL_RenderClear(renderer_);
  } else {
    SetClip(dirty);
  }
  const SDL_FRect canvas = ToPixels(Rect{0, 0, kCanvasWidth, kCanvasHeight});
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, 24, 30, 52, 255);
  SDL_RenderFillRectF(renderer_, &canvas);
  bool fitted = true;
  for (const PlacedElement& placed : order) {
    const Rect clip = Intersect(placed.clip, placed.rect);
    if (clip.w <= 0 || clip.h <= 0) continue;
    const Rect within = Intersect(placed.clip, dirty);
    const UiElement& e = *placed.element;
    if (!e.modal) {
      const auto shown = shown_.find(&e);
      const Rect touched = Intersect(shown != shown_.end() ? shown->second.area : placed.rect, dirty);
      if (touched.w <= 0 || touched.h <= 0) continue;
    }
    if (e.modal) {
      // A pop-up dims everything drawn before it.
      SetClip(dirty);
      SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 150);
      SDL_RenderFillRectF(renderer_, &canvas);
      if (within.w <= 0 || within.h <= 0) continue;
    }
    SetClip(within);
    switch (e.Kind()) {
      case ElementKind::Panel: {
        if (e.color.a > 0) {
          const SDL_FRect f = ToPixels(placed.rect);
          SDL_SetRenderDrawColor(renderer_, e.color.r, e.color.g, e.color.b, e.color.a);
          SDL_RenderFillRectF(renderer_, &f);
        }
        break;
      }
      case ElementKind::Image: {
        const auto& image = static_cast<const UiImage&>(e);
        const float sx = image.ScaleX();
        // A bar grows or shrinks from its left edge and never beyond its track; a scale that
        // is not a number shows nothing.
        if (!std::isfinite(sx) || sx <= 0) break;
        Rect r = placed.rect;
        r.w *= std::min(sx, 1.0f);
        const SDL_FRect f = ToPixels(r);
        if (image.GetSprite() != nullptr) {
          const OwnSize own = SizeOf(*image.GetSprite());
          const SDL_FRect p = ToPixels(PictureRect(image, own.w, own.h, r));
          const int x0 = static_cast<int>(std::lround(p.x));
          const int y0 = static_cast<int>(std::lround(p.y));
          const SDL_Rect box{x0, y0, static_cast<int>(std::lround(p.x + p.w)) - x0, static_cast<int>(std::lround(p.y + p.h)) - y0};
          if (box.w <= 0 || box.h <= 0) break;
          if (SDL_Texture* t = Picture(*image.GetSprite(), box.w, box.h)) SDL_RenderCopy(renderer_, t, nullptr, &box);
        } else if (e.color.a > 0) {
          SDL_SetRenderDrawColor(renderer_, e.color.r, e.color.g, e.color.b, e.color.a);
          SDL_RenderFillRectF(renderer_, &f);
        }
        break;
      }
      case ElementKind::Text: {
        const auto& text = static_cast<const UiText&>(e);
        const Rect& tb = text.textBox;
        const Rect& r = placed.rect;
        if (DrawText(text, tb.w > 0 && tb.h > 0 ? Rect{r.x + tb.x, r.y + tb.y, tb.w, tb.h} : r)) {
          overflowing_.erase(&e);
        } else if (overflowing_.emplace(&e, true).second) {
          fitted = false;
        }
        break;
      }
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  return fitted;
}

void SceneRenderer::Draw(const Scene* scene, const AdView& ads, const Notice& notice) {
  ++frame_;
  noticeRows_.clear();
  const std::vector<PlacedElement> order = scene != nullptr ? DrawOrder(*scene) : std::vector<PlacedElement>{};
  if (!EnsureTarget()) {
    // No texture to keep the scene in: every frame is drawn whole, straight to the output.
    whole_ = true;
    Changed(scene, order);
    DrawScene(order, kWholeCanvas);
  } else {
    SDL_SetRenderTarget(renderer_, target_);
    for (const Rect& dirty : Changed(scene, order)) {
      if (DrawScene(order, dirty)) continue;
      // A text spilled past where it was thought to lie: redraw everything once.
      whole_ = true;
      Changed(scene, order);
      DrawScene(order, kWholeCanvas);
      break;
    }
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderCopy(renderer_, target_, nullptr, nullptr);
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  DrawAds(ads);
  if (!notice.text.empty()) DrawNotice(notice);
  TrimTextCache();
  TrimPictureCache();
}

void SceneRenderer::DrawNotice(const Notice& notice) {
  const SDL_FRect all = ToPixels(Rect{0, 0, kCanvasWidth, kCanvasHeight});
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 200);
  SDL_RenderFillRectF(renderer_, &all);
  const SDL_FRect card = ToPixels(Rect{30, 260, 480, 440});
  SDL_SetRenderDrawColor(renderer_, 48, 40, 36, 255);
  SDL_RenderFillRectF(renderer_, &card);
  SDL_SetRenderDrawColor(renderer_, 232, 186, 60, 255);
  SDL_RenderDrawRectF(renderer_, &card);
  DrawPlainText(notice.heading, Rect{50, 280, 440, 50}, 28, true, Color{255, 214, 90, 255});
  DrawPlainText(notice.closing, Rect{50, 640, 440, 40}, 18, true, Color{190, 198, 220, 255});

  // Every row of the text at one size, the notice's own while the rows fit the card's body, else
  // the largest at which they do: a path is never drawn smaller than the sentences around it.
  constexpr Rect kBody{50, 340, 440, 290};
  constexpr int kSize = 18;
  constexpr int kSmallest = 4;
  const Color ink{235, 235, 240, 255};
  const SDL_FRect body = ToPixels(kBody);
  const int boxW = std::max(1, static_cast<int>(body.w));
  int px = std::max(kSmallest, static_cast<int>(std::lround(kSize * scale_)));
  TTF_Font* font = nullptr;
  std::vector<std::string> rows;
  for (;;) {
    font = fonts_.Get(px, false);
    if (font == nullptr) return;
    rows.clear();
    for (std::size_t start = 0; start <= notice.text.size();) {
      const std::size_t end = std::min(notice.text.find('\n', start), notice.text.size());
      for (std::string& row : NoticeLineRows(font, std::string_view(notice.text).substr(start, end - start), boxW)) {
        rows.push_back(std::move(row));
      }
      start = end + 1;
    }
    const float height = static_cast<float>(rows.size()) * static_cast<float>(TTF_FontLineSkip(font));
    if (height <= body.h || px <= kSmallest) break;
    px = std::max(kSmallest, px * 9 / 10);
  }
  const int lineH = TTF_FontLineSkip(font);
  float y = std::round(body.y + (body.h - static_cast<float>(lineH) * static_cast<float>(rows.size())) / 2);
  for (const std::string& row : rows) {
    if (const TextEntry* e = row.empty() ? nullptr : Line(row, px, false, ink); e != nullptr && e->texture != nullptr) {
      const SDL_FRect dst{std::round(body.x + (body.w - static_cast<float>(e->w)) / 2), y, static_cast<float>(e->w),
                          static_cast<float>(e->h)};
      SDL_RenderCopyF(renderer_, e->texture, nullptr, &dst);
      noticeRows_.push_back(NoticeRow{row, px, static_cast<int>(dst.x), static_cast<int>(dst.y), e->w, e->h});
    }
    y += static_cast<float>(lineH);
  }
}

void SceneRenderer::DrawAds(const AdView& ads) {
  if (ads.banner) {
    const SDL_FRect f = ToPixels(*ads.banner);
    SDL_SetRenderDrawColor(renderer_, 245, 245, 235, 240);
    SDL_RenderFillRectF(renderer_, &f);
    SDL_SetRenderDrawColor(renderer_, 200, 160, 40, 255);
    SDL_RenderDrawRectF(renderer_, &f);
    DrawPlainText("Ad  \u2022  simulated banner", *ads.banner, 18, true, Color{60, 60, 70, 255});
  }
  if (ads.overlay == AdView::Overlay::None) return;
  const SDL_FRect all = ToPixels(Rect{0, 0, kCanvasWidth, kCanvasHeight});
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 215);
  SDL_RenderFillRectF(renderer_, &all);
  const Rect card{50, 250, 440, 420};
  const SDL_FRect f = ToPixels(card);
  SDL_SetRenderDrawColor(renderer_, 250, 244, 225, 255);
  SDL_RenderFillRectF(renderer_, &f);
  if (ads.overlay == AdView::Overlay::Interstitial) {
    DrawPlainText("Advertisement", Rect{50, 290, 440, 60}, 36, true, Color{40, 40, 60, 255});
    DrawPlainText("A simulated full-screen advert.\nClose it to go on.", Rect{70, 380, 400, 140}, 24, false,
                  Color{70, 70, 90, 255});
  } else {
    DrawPlainText("Rewarded video", Rect{50, 290, 440, 60}, 36, true, Color{40, 40, 60, 255});
    if (ads.rewardSecondsLeft > 0) {
      DrawPlainText(fmt::format("Reward in {} s", ads.rewardSecondsLeft), Rect{70, 380, 400, 70}, 40, true,
                    Color{30, 110, 50, 255});
      DrawPlainText("Closing the video now earns nothing.", Rect{70, 470, 400, 80}, 22, false, Color{70, 70, 90, 255});
    } else {
      DrawPlainText("Reward earned!", Rect{70, 380, 400, 70}, 40, true, Color{30, 110, 50, 255});
      DrawPlainText("Close the video to go on.", Rect{70, 470, 400, 80}, 22, false, Color{70, 70, 90, 255});
    }
  }
  const SDL_FRect close = ToPixels(kAdCloseRect);
  SDL_SetRenderDrawColor(renderer_, 230, 70, 60, 255);
  SDL_RenderFillRectF(renderer_, &close);
  DrawPlainText("\u2715", kAdCloseRect, 44, true, Color{255, 255, 255, 255});
}

void SceneRenderer::TrimTextCache() {
  if (texts_.size() < 300) return;
  for (auto it = texts_.begin(); it != texts_.end();) {
    if (it->second.used + 2 < frame_) {
      if (it->second.texture != nullptr) SDL_DestroyTexture(it->second.texture);
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
}

void SceneRenderer::TrimPictureCache() {
  // Pictures cost far more memory than text lines: beyond the budget, the least recently shown
  // go first, never one the last frame drew.
  if (spriteBytes_ <= kPictureBudget) return;
  using Entry = decltype(sprites_)::iterator;
  std::vector<Entry> idle;
  for (auto it = sprites_.begin(); it != sprites_.end(); ++it) {
    if (it->second.used < frame_) idle.push_back(it);
  }
  std::sort(idle.begin(), idle.end(), [](const Entry& a, const Entry& b) { return a->second.used < b->second.used; });
  for (const Entry& it : idle) {
    if (spriteBytes_ <= kPictureBudget) break;
    if (it->second.texture != nullptr) SDL_DestroyTexture(it->second.texture);
    spriteBytes_ -= it->second.bytes;
    sprites_.erase(it);
  }
}

}  // namespace chestsim
