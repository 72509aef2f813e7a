// SceneRenderer: draws a scene's effectively shown elements onto the window's canvas (the
// 540 x 960 portrait canvas scaled to fit, letterboxed), plus the advert overlays.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/scene.h"
#include "platform/sdl/font_set.h"
#include "platform/sdl/hit_test.h"
#include "platform/sdl/picture_generator.h"
#include "platform/sprite.h"

struct SDL_FPoint;
struct SDL_FRect;
struct SDL_Rect;
struct SDL_Surface;
struct SDL_Renderer;
struct SDL_Texture;

namespace chestsim {

// What the advert service currently shows on top of the scene.
struct AdView {
  enum class Overlay { None, Interstitial, Rewarded };
  std::optional<Rect> banner;  // where the banner is, while one is shown (canvas units)
  Overlay overlay = Overlay::None;
  int rewardSecondsLeft = 0;   // the rewarded video's countdown; 0 once the reward is earned
};

// The close button of a shown advert, in canvas units.
inline constexpr Rect kAdCloseRect{440, 40, 80, 80};

// A message in a card over everything: its heading, its text (a line feed starts a new line) and
// how it is closed. Nothing is drawn while the text is empty.
struct Notice {
  std::string heading;
  std::string text;
  std::string closing;
};

// A row of a notice's text as last drawn: the row, its font size and its box in output pixels.
struct NoticeRow {
  std::string text;
  int pixels = 0;
  int x = 0, y = 0, w = 0, h = 0;
};

class SceneRenderer {
 public:
  SceneRenderer(SDL_Renderer* renderer, FontSet& fonts);
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // Fits the canvas into an output of this many pixels.
  void SetOutputSize(int width, int height);
  // The canvas point under an output pixel.
  [[nodiscard]] SDL_FPoint ToCanvas(float px, float py) const noexcept;
  // The output pixels the canvas covers.
  [[nodiscard]] SDL_Rect CanvasPixels() const noexcept;

  // The scene (none: a plain background), then the adverts, then the notice (when it has a text).
  void Draw(const Scene* scene, const AdView& ads, const Notice& notice = {});
  // The rows of the notice's text that the last Draw drew, empty when it drew none.
  [[nodiscard]] const std::vector<NoticeRow>& NoticeRows() const noexcept { return noticeRows_; }
  // The next Draw redraws every pixel.
  void Invalidate() noexcept { whole_ = true; }

  // The texture for a picture: its art file when the library found one, else a generated
  // picture. Made once per picture (resource path and art file) and kept while it is shown; the
  // least recently shown are dropped when the pictures outgrow their memory budget.
  SDL_Texture* Texture(const Sprite& sprite);
  // The memory the kept picture textures take, and the budget beyond which idle ones go: room
  // for every card's pictures, so that a card shown again during a reveal is not drawn anew.
  [[nodiscard]] std::size_t PictureBytes() const noexcept { return spriteBytes_; }
  static constexpr std::size_t kPictureBudget = 16u << 20;

 private:
  struct PictureEntry {
    SDL_Texture* texture = nullptr;
    std::size_t bytes = 0;
    std::uint64_t used = 0;
  };
  struct OwnSize {
    int w = 0;
    int h = 0;
  };
  struct TextEntry {
    SDL_Texture* texture = nullptr;
    int w = 0;
    int h = 0;
    std::uint64_t used = 0;
  };

  // What an element looked like when last drawn, and the canvas area it may have covered.
  struct Shown {
    std::uint64_t digest = 0;
    Rect area;
  };

  [[nodiscard]] SDL_FRect ToPixels(const Rect& r) const noexcept;
  bool EnsureTarget();
  // A picture's pixels at their own size (caller frees), and that size, remembered. Given a
  // size of the picture's own shape, a generated picture is drawn at that size.
  SDL_Surface* Load(const Sprite& sprite, int w = 0, int h = 0);
  OwnSize SizeOf(const Sprite& sprite);
  // The texture of a picture at w x h pixels (0 x 0: its own size).
  SDL_Texture* Picture(const Sprite& sprite, int w, int h);
  // The canvas areas that changed since the last frame, none overlapping another (the whole
  // canvas when `whole_`). Separate changes stay separate, so a frame redraws only them.
  std::vector<Rect> Changed(const Scene* scene, const std::vector<PlacedElement>& order);
  // Draws the background and every element overlapping `dirty`, clipped to it. False when a
  // text outgrew the area its element was assumed to cover.
  bool DrawScene(const std::vector<PlacedElement>& order, const Rect& dirty);
  void SetClip(const Rect& clip);
  // False when the text does not fit its box even at the smallest size.
  bool DrawText(const UiText& text, const Rect& r);
  TextEntry* Line(const std::string& line, int px, bool bold, Color color);
  void DrawAds(const AdView& ads);
  void DrawNotice(const Notice& notice);
  void DrawPlainText(const std::string& s, const Rect& r, int sizeUnits, bool bold, Color c);
  void TrimTextCache();
  void TrimPictureCache();

  SDL_Renderer* renderer_;
  FontSet& fonts_;
  PictureGenerator generator_;
  std::unordered_map<std::string, PictureEntry> sprites_;
  std::size_t spriteBytes_ = 0;
  std::unordered_map<std::string, OwnSize> ownSizes_;
  std::unordered_map<std::string, TextEntry> texts_;
  std::uint64_t frame_ = 0;
  // The scene as last drawn, kept in a texture the size of the output: a frame redraws only the
  // area that changed, then copies the whole to the screen.
  SDL_Texture* target_ = nullptr;
  int targetW_ = 0;
  int targetH_ = 0;
  bool whole_ = true;
  const Scene* shownScene_ = nullptr;
  std::unordered_map<const UiElement*, Shown> shown_;
  std::unordered_map<const UiElement*, bool> overflowing_;  // texts drawn past their box
  std::vector<NoticeRow> noticeRows_;
  float scale_ = 1;
  float offsetX_ = 0;
  float offsetY_ = 0;
  int outW_ = 540;
  int outH_ = 960;
};

}  // namespace chestsim
