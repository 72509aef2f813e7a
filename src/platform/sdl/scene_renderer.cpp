#include "platform/sdl/scene_renderer.h"

#include <fmt/format.h>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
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

// Where an image's picture goes: its picture box (or the whole drawn rect `r`), then, when the
// picture keeps its proportions, the largest centred rect of the texture's shape inside it.
Rect PictureRect(const UiImage& image, SDL_Texture* texture, const Rect& r) {
  Rect box = r;
  const Rect& pb = image.pictureBox;
  if (pb.w > 0 && pb.h > 0) box = Rect{r.x + pb.x, r.y + pb.y, pb.w, pb.h};
  if (!image.keepAspect) return box;
  int tw = 0;
  int th = 0;
  if (SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) != 0 || tw <= 0 || th <= 0) return box;
  const float fit = std::min(box.w / static_cast<float>(tw), box.h / static_cast<float>(th));
  const float w = static_cast<float>(tw) * fit;
  const float h = static_cast<float>(th) * fit;
  return Rect{box.x + (box.w - w) / 2, box.y + (box.h - h) / 2, w, h};
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, FontSet& fonts)
    : renderer_(renderer), fonts_(fonts), generator_(fonts) {}

SceneRenderer::~SceneRenderer() {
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
  const SDL_FRect f = ToPixels(clip);
  const SDL_Rect r{static_cast<int>(std::floor(f.x)), static_cast<int>(std::floor(f.y)), static_cast<int>(std::ceil(f.w)),
                   static_cast<int>(std::ceil(f.h))};
  SDL_RenderSetClipRect(renderer_, &r);
}

SDL_Texture* SceneRenderer::Texture(const Sprite& sprite) {
  // Keyed by what the picture is, never by the object's address: a rebuilt app's sprite library
  // can hand out a new object at an old address.
  std::string key = sprite.Path();
  key += '\0';
  key += sprite.ArtFile().string();
  auto it = sprites_.find(key);
  if (it != sprites_.end()) {
    it->second.used = frame_;
    return it->second.texture;
  }
  SDL_Surface* surface = nullptr;
  if (!sprite.ArtFile().empty()) surface = IMG_Load(sprite.ArtFile().string().c_str());
  if (surface == nullptr) surface = generator_.Generate(sprite.Path());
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

void SceneRenderer::DrawText(const UiText& text, const Rect& r) {
  if (text.Text().empty() || text.color.a == 0 || !std::isfinite(text.fontSize) || text.fontSize <= 0) return;
  const int boxW = std::max(1, static_cast<int>(r.w * scale_));
  const int boxH = std::max(1, static_cast<int>(r.h * scale_));
  // The laid-out size, shrunk step by step until the lines fit the box: a long value is drawn
  // smaller, never cut off and never over its neighbours.
  int px = std::clamp(static_cast<int>(std::lround(text.fontSize * scale_)), 4, 400);
  constexpr int minPx = 4;
  std::vector<std::string> lines;
  int lineH = 0;
  for (;;) {
    TTF_Font* font = fonts_.Get(px, text.bold);
    if (font == nullptr) return;
    lines = WrapLines(font, text.Text(), boxW);
    lineH = TTF_FontLineSkip(font);
    int widest = 0;
    for (const auto& l : lines) {
      int w = 0;
      TTF_SizeUTF8(font, l.c_str(), &w, nullptr);
      widest = std::max(widest, w);
    }
    if ((lineH * static_cast<int>(lines.size()) <= boxH && widest <= boxW) || px <= minPx) break;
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
}

void SceneRenderer::DrawPlainText(const std::string& s, const Rect& r, int sizeUnits, bool bold, Color c) {
  UiText t("overlay", nullptr);
  t.SetText(s);
  t.fontSize = static_cast<float>(sizeUnits);
  t.bold = bold;
  t.color = c;
  DrawText(t, r);
}

void SceneRenderer::Draw(const Scene* scene, const AdView& ads, std::string_view notice) {
  ++frame_;
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, 8, 10, 18, 255);
  SDL_RenderClear(renderer_);
  const SDL_FRect canvas = ToPixels(Rect{0, 0, kCanvasWidth, kCanvasHeight});
  SDL_SetRenderDrawColor(renderer_, 24, 30, 52, 255);
  SDL_RenderFillRectF(renderer_, &canvas);

  if (scene != nullptr) {
    for (const PlacedElement& placed : DrawOrder(*scene)) {
      const Rect clip = Intersect(placed.clip, placed.rect);
      if (clip.w <= 0 || clip.h <= 0) continue;
      SetClip(placed.clip);
      const UiElement& e = *placed.element;
      if (e.modal) {
        // A pop-up dims everything drawn before it.
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 150);
        SDL_RenderFillRectF(renderer_, &canvas);
        SetClip(placed.clip);
      }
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
            SDL_Texture* t = Texture(*image.GetSprite());
            if (t != nullptr) {
              const SDL_FRect box = ToPixels(PictureRect(image, t, r));
              SDL_RenderCopyF(renderer_, t, nullptr, &box);
            }
          } else if (e.color.a > 0) {
            SDL_SetRenderDrawColor(renderer_, e.color.r, e.color.g, e.color.b, e.color.a);
            SDL_RenderFillRectF(renderer_, &f);
          }
          break;
        }
        case ElementKind::Text: DrawText(static_cast<const UiText&>(e), placed.rect); break;
      }
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  DrawAds(ads);
  if (!notice.empty()) {
    const SDL_FRect all = ToPixels(Rect{0, 0, kCanvasWidth, kCanvasHeight});
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 200);
    SDL_RenderFillRectF(renderer_, &all);
    const SDL_FRect card = ToPixels(Rect{30, 260, 480, 440});
    SDL_SetRenderDrawColor(renderer_, 48, 40, 36, 255);
    SDL_RenderFillRectF(renderer_, &card);
    SDL_SetRenderDrawColor(renderer_, 232, 186, 60, 255);
    SDL_RenderDrawRectF(renderer_, &card);
    DrawPlainText("Your saved progress", Rect{50, 280, 440, 50}, 28, true, Color{255, 214, 90, 255});
    DrawPlainText(std::string(notice), Rect{50, 340, 440, 290}, 18, false, Color{235, 235, 240, 255});
    DrawPlainText("Click to go on", Rect{50, 640, 440, 40}, 18, true, Color{190, 198, 220, 255});
  }
  TrimTextCache();
  TrimPictureCache();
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
