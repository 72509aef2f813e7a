#include "platform/sdl/window_shell.h"

#include <SDL.h>
#include <SDL_image.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/sdl/font_set.h"
#include "platform/sdl/picture_generator.h"
#include "platform/simulated_ad_service.h"
#include "platform/ui_image.h"
#include "platform/ui_panel.h"
#include "platform/ui_text.h"

namespace chestsim {
namespace {

std::uint64_t Mix(std::uint64_t h, std::uint64_t v) noexcept { return (h ^ v) * 1099511628211ull; }

std::uint64_t FloatBits(float f) noexcept {
  std::uint32_t u = 0;
  static_assert(sizeof u == sizeof f);
  std::memcpy(&u, &f, sizeof u);
  return u;
}

// A digest of everything drawing depends on, to redraw only when the picture would change.
std::uint64_t Fingerprint(const Scene* scene, const AdView& ads) {
  std::uint64_t h = 1469598103934665603ull;
  h = Mix(h, reinterpret_cast<std::uintptr_t>(scene));
  h = Mix(h, (ads.banner ? 1u : 0u) | (static_cast<unsigned>(ads.overlay) << 1));
  h = Mix(h, static_cast<std::uint64_t>(ads.rewardSecondsLeft));
  if (ads.banner) h = Mix(h, FloatBits(ads.banner->y));
  if (scene == nullptr) return h;
  for (const auto& e : scene->Elements()) {
    h = Mix(h, e->IsActive() ? 1 : 0);
    h = Mix(h, FloatBits(e->rect.x) ^ (FloatBits(e->rect.y) << 32));
    h = Mix(h, FloatBits(e->rect.w) ^ (FloatBits(e->rect.h) << 32));
    h = Mix(h, (std::uint64_t{e->color.r} << 24) | (std::uint64_t{e->color.g} << 16) | (std::uint64_t{e->color.b} << 8) | e->color.a);
    h = Mix(h, static_cast<std::uint64_t>(static_cast<std::uint32_t>(e->z)));
    if (const auto* image = dynamic_cast<const UiImage*>(e.get())) {
      h = Mix(h, reinterpret_cast<std::uintptr_t>(image->GetSprite()));
      h = Mix(h, FloatBits(image->ScaleX()));
    } else if (const auto* text = dynamic_cast<const UiText*>(e.get())) {
      h = Mix(h, std::hash<std::string>{}(text->Text()));
    } else if (const auto* panel = dynamic_cast<const UiPanel*>(e.get())) {
      h = Mix(h, FloatBits(panel->scrollY));
    }
  }
  return h;
}

// How long the refusal's window sleeps between two looks at its events, when none comes.
constexpr int kRefusalWaitMs = 250;

// Whether the environment names a display server (or asks SDL for a driver explicitly).
bool DisplayNamed() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return true;
  }
  return false;
}

// What the window says when a move could not be saved: in plain words first, then the reason.
std::string SaveFailureNotice(std::string why) {
  if (!why.empty() && why[0] >= 'a' && why[0] <= 'z') why[0] = static_cast<char>(why[0] - 'a' + 'A');
  return "Your progress could not be saved, so your last move was undone: the game is as it was when it was last "
         "saved.\n" + why;
}

}  // namespace

std::unique_ptr<WindowShell> WindowShell::Open(std::string& why) {
  std::unique_ptr<WindowShell> shell = OpenWindow(why);
  if (shell == nullptr) SDL_Quit();
  return shell;
}

std::unique_ptr<WindowShell> WindowShell::OpenWindow(std::string& why) {
  if (!DisplayNamed()) {
    why = "no display: neither DISPLAY nor WAYLAND_DISPLAY is set";
    return nullptr;
  }
  SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0 || SDL_GetNumVideoDisplays() < 1) {
    why = SDL_GetError();
    return nullptr;
  }
  // SDL falls back to drivers that show nothing; those count as no display unless asked for.
  const std::string_view driver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  if ((driver == "offscreen" || driver == "dummy" || driver == "evdev") && (asked == nullptr || driver != asked)) {
    why = "no display";
    return nullptr;
  }
  IMG_Init(IMG_INIT_PNG);
#if defined(__GLIBC__)
  // Pixel buffers of pictures and text lines come and go all the time; a fixed threshold keeps
  // each large one in its own mapping, so freeing it gives the memory back instead of leaving
  // the heap fragmented (the allocator's sliding threshold would move them onto the heap).
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
  std::unique_ptr<WindowShell> shell(new WindowShell());
  // A default size that fits common screens: at most 90% of the usable height.
  int height = 960;
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0) height = std::min(960, usable.h * 9 / 10);
  height = std::max(height, 480);
  const int width = height * 540 / 960;
  shell->window_ = SDL_CreateWindow("chestsim", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (shell->window_ == nullptr) {
    why = SDL_GetError();
    return nullptr;
  }
  SDL_SetWindowMinimumSize(shell->window_, 270, 480);
  // The scene is drawn in memory (see UpdateOutputSize); the window only shows the result, which
  // needs no graphics driver: a graphics context would cost tens of megabytes for one copy.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  shell->renderer_ = SDL_CreateRenderer(shell->window_, -1, SDL_RENDERER_SOFTWARE);
  if (shell->renderer_ == nullptr) {
    why = SDL_GetError();
    return nullptr;
  }
  shell->fonts_ = std::make_unique<FontSet>();
  shell->UpdateOutputSize();
  if (shell->painter_ == nullptr) {
    why = SDL_GetError();
    return nullptr;
  }
  // The icon: the generated picture of a chest.
  PictureGenerator icons(*shell->fonts_);
  if (SDL_Surface* icon = icons.Generate("Sprites/chests/thrummenchest")) {
    SDL_SetWindowIcon(shell->window_, icon);
    SDL_FreeSurface(icon);
  }
  return shell;
}

WindowShell::~WindowShell() {
  DropCanvas();
  fonts_.reset();
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  IMG_Quit();
  SDL_Quit();
}

void WindowShell::DropCanvas() {
  painter_.reset();
  if (canvasRenderer_ != nullptr) SDL_DestroyRenderer(canvasRenderer_);
  if (canvas_ != nullptr) SDL_FreeSurface(canvas_);
  if (screen_ != nullptr) SDL_DestroyTexture(screen_);
  canvasRenderer_ = nullptr;
  canvas_ = nullptr;
  screen_ = nullptr;
}

void WindowShell::Present() {
  SDL_RenderFlush(canvasRenderer_);
  SDL_UpdateTexture(screen_, nullptr, canvas_->pixels, canvas_->pitch);
  SDL_RenderCopy(renderer_, screen_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
}

void WindowShell::Attach(SceneHost& host, SimulatedAdService& ads) {
  host_ = &host;
  ads_ = &ads;
  ads.SetRewardedHeld(true);
  shownSeen_ = ads.AdvertsShown();
  overlay_ = AdView::Overlay::None;
  gesture_.Cancel();
  forceDraw_ = true;
  painter_->Invalidate();
}

void WindowShell::UpdateOutputSize() {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  w = std::max(1, w);
  h = std::max(1, h);
  if (painter_ == nullptr || canvas_->w != w || canvas_->h != h) {
    // The scene is drawn in memory at the output's size and shown through one texture: a frame
    // redraws only what changed there, and the window's renderer copies one picture.
    DropCanvas();
    canvas_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    canvasRenderer_ = canvas_ != nullptr ? SDL_CreateSoftwareRenderer(canvas_) : nullptr;
    screen_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
    if (canvasRenderer_ == nullptr || screen_ == nullptr) {
      DropCanvas();
      return;
    }
    painter_ = std::make_unique<SceneRenderer>(canvasRenderer_, *fonts_);
  }
  painter_->SetOutputSize(w, h);
  forceDraw_ = true;
}

SDL_FPoint WindowShell::CanvasPoint(int windowX, int windowY) const {
  int ww = 1, wh = 1, ow = 1, oh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  const float px = static_cast<float>(windowX) * static_cast<float>(ow) / static_cast<float>(std::max(1, ww));
  const float py = static_cast<float>(windowY) * static_cast<float>(oh) / static_cast<float>(std::max(1, wh));
  return painter_->ToCanvas(px, py);
}

WindowPoint WindowShell::ToWindow(float x, float y) const {
  int ww = 1, wh = 1, ow = 1, oh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  const SDL_Rect c = painter_->CanvasPixels();
  const float px = static_cast<float>(c.x) + x * static_cast<float>(c.w) / kCanvasWidth;
  const float py = static_cast<float>(c.y) + y * static_cast<float>(c.h) / kCanvasHeight;
  return WindowPoint{static_cast<int>(px * static_cast<float>(ww) / static_cast<float>(std::max(1, ow))),
                   static_cast<int>(py * static_cast<float>(wh) / static_cast<float>(std::max(1, oh)))};
}

AdView WindowShell::Ads() const {
  AdView view;
  if (ads_ != nullptr && ads_->Banner()) view.banner = SimulatedAdService::BannerRect(*ads_->Banner());
  view.overlay = overlay_;
  if (overlay_ == AdView::Overlay::Rewarded && ads_ != nullptr && ads_->RewardedPlaying() && host_ != nullptr) {
    const double left = kRewardedVideoSeconds - (host_->Time() - videoBegan_);
    view.rewardSecondsLeft = std::max(1, static_cast<int>(std::ceil(left)));
  }
  return view;
}

void WindowShell::WatchAds() {
  if (ads_ == nullptr) return;
  if (ads_->AdvertsShown() != shownSeen_) {
    shownSeen_ = ads_->AdvertsShown();
    // A shown rewarded video plays until it is ended here; a shown interstitial is over at once.
    if (ads_->RewardedPlaying()) {
      overlay_ = AdView::Overlay::Rewarded;
      videoBegan_ = host_ != nullptr ? host_->Time() : 0;
    } else {
      overlay_ = AdView::Overlay::Interstitial;
    }
  }
  // The video has played to its end: the reward is earned; the overlay stays until closed.
  if (overlay_ == AdView::Overlay::Rewarded && ads_->RewardedPlaying() && host_ != nullptr &&
      host_->Time() - videoBegan_ >= kRewardedVideoSeconds) {
    ads_->EndRewarded(true);
  }
}

void WindowShell::CloseAdOverlay() {
  if (overlay_ == AdView::Overlay::Rewarded && ads_ != nullptr) ads_->EndRewarded(false);
  overlay_ = AdView::Overlay::None;
  forceDraw_ = true;
}

bool WindowShell::VideoClosing() const noexcept { return !AdOverlayUp() && ads_ != nullptr && ads_->RewardedShowing(); }

void WindowShell::ShowNotice(const std::string& text) {
  if (notice_.text.empty()) {
    notice_ = Notice{"Your saved progress", text, "Click to go on"};
  } else {
    notice_.text += "\n\n" + text;
  }
  forceDraw_ = true;
}

void WindowShell::CloseNotice() {
  if (notice_.text.empty() || refusing_) return;
  notice_ = Notice{};
  forceDraw_ = true;
}

bool WindowShell::ShowRefusal(const std::string& reason) {
  // The runtime that the window drew may be gone already.
  host_ = nullptr;
  ads_ = nullptr;
  overlay_ = AdView::Overlay::None;
  gesture_.Cancel();
  gestureScene_ = nullptr;
  lastTap_.reset();
  notice_ = Notice{"chestsim cannot start.", reason, "Click or press a key to close"};
  refusing_ = true;
  painter_->Invalidate();
  Draw(true);
  if (painter_->NoticeRows().empty()) return false;
  while (!quit_) {
    Pump(kRefusalWaitMs);
    Draw();
  }
  return true;
}

Scene* WindowShell::CurrentScene() const { return host_ != nullptr ? host_->Current() : nullptr; }

std::uint64_t WindowShell::Ticks() noexcept { return SDL_GetTicks64(); }

void WindowShell::Handle(const SDL_Event& event) {
  Scene* scene = CurrentScene();
  if (scene != gestureScene_) {
    gesture_.Cancel();
    gestureScene_ = scene;
  }
  if (refusing_) {
    // The refusal is read once the user clicks, presses a key (but a modifier alone: it may begin
    // a switch to another window) or closes the window; only the window's own events go on.
    bool read = event.type == SDL_QUIT || event.type == SDL_MOUSEBUTTONDOWN;
    if (event.type == SDL_KEYDOWN) {
      const SDL_Scancode key = event.key.keysym.scancode;
      read = event.key.repeat == 0 && (key < SDL_SCANCODE_LCTRL || key > SDL_SCANCODE_RGUI);
    }
    if (read) quit_ = true;
    if (event.type != SDL_WINDOWEVENT) return;
  }
  const bool dismiss = (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE) ||
                       (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT);
  if (!notice_.text.empty() && dismiss) {
    // The message takes the click or key that closes it; the scene sees nothing of it.
    CloseNotice();
    return;
  }
  switch (event.type) {
    case SDL_QUIT: quit_ = true; break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.window.event == SDL_WINDOWEVENT_RESIZED) UpdateOutputSize();
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED) forceDraw_ = true;
      break;
    case SDL_KEYDOWN:
      if (event.key.keysym.sym != SDLK_ESCAPE) break;
      if (AdOverlayUp()) {
        CloseAdOverlay();
      } else if (scene != nullptr && !VideoClosing()) {
        // Escape closes the topmost pop-up as its close button would.
        const UiElement* popup = TopPopup(DrawOrder(*scene));
        if (popup != nullptr && !popup->closeButton.empty()) {
          const std::string name = popup->closeButton;  // the tap may replace the scene
          lastTap_ = TapRecord{name, host_->Tap(name)};
          WatchAds();
          forceDraw_ = true;
        }
      }
      break;
    case SDL_MOUSEBUTTONDOWN: {
      if (event.button.button != SDL_BUTTON_LEFT) break;
      lastInput_ = static_cast<double>(SDL_GetTicks64()) / 1000.0;
      const SDL_FPoint p = CanvasPoint(event.button.x, event.button.y);
      if (AdOverlayUp()) {
        // Only the overlay's close button answers while an advert is up.
        if (Contains(kAdCloseRect, p.x, p.y)) CloseAdOverlay();
        break;
      }
      if (VideoClosing()) break;
      if (const AdView ads = Ads(); ads.banner && Contains(*ads.banner, p.x, p.y)) break;
      if (scene != nullptr) gesture_.Press(*scene, p.x, p.y);
      break;
    }
    case SDL_MOUSEMOTION: {
      if (scene == nullptr || !gesture_.Pressed()) break;
      lastInput_ = static_cast<double>(SDL_GetTicks64()) / 1000.0;
      const SDL_FPoint p = CanvasPoint(event.motion.x, event.motion.y);
      gesture_.Move(*scene, p.x, p.y);
      break;
    }
    case SDL_MOUSEBUTTONUP: {
      if (event.button.button != SDL_BUTTON_LEFT || scene == nullptr || !gesture_.Pressed()) break;
      lastInput_ = static_cast<double>(SDL_GetTicks64()) / 1000.0;
      const SDL_FPoint p = CanvasPoint(event.button.x, event.button.y);
      const auto target = gesture_.Release(*scene, p.x, p.y);
      if (target.has_value()) {
        const std::string name = (*target)->Name();  // the tap may replace the scene
        const TapResult result = host_->Tap(name);
        lastTap_ = TapRecord{name, result};
        WatchAds();
      }
      break;
    }
    case SDL_MOUSEWHEEL: {
      if (scene == nullptr || AdOverlayUp()) break;
      lastInput_ = static_cast<double>(SDL_GetTicks64()) / 1000.0;
      int mx = 0, my = 0;
      SDL_GetMouseState(&mx, &my);
      const SDL_FPoint p = CanvasPoint(mx, my);
      if (UiPanel* panel = ScrollableAt(DrawOrder(*scene), p.x, p.y)) {
        const float dy = event.wheel.preciseY * (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? 1.0f : -1.0f);
        ScrollBy(*panel, dy * 60.0f);
      }
      break;
    }
    default: break;
  }
}

void WindowShell::Pump(int timeoutMs) {
  SDL_Event event;
  if (timeoutMs > 0 && SDL_WaitEventTimeout(&event, timeoutMs) != 0) Handle(event);
  while (SDL_PollEvent(&event) != 0) Handle(event);
}

void WindowShell::Draw(bool force) {
  WatchAds();
  // A move whose save failed was undone (the host reloaded the scene from the store): the player
  // is told, with the reason, before anything else happens.
  if (host_ != nullptr) {
    if (const auto why = host_->TakeSaveFailure()) ShowNotice(SaveFailureNotice(*why));
  }
  const Scene* scene = CurrentScene();
  const AdView ads = Ads();
  const std::uint64_t print = Fingerprint(scene, ads);
  if (!force && !forceDraw_ && print == drawn_) return;
  painter_->Draw(scene, ads, notice_);
  Present();
  drawn_ = print;
  forceDraw_ = false;
}

void WindowShell::ClickCanvas(float x, float y) {
  const WindowPoint w = ToWindow(x, y);
  SDL_WarpMouseInWindow(window_, w.x, w.y);
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.windowID = SDL_GetWindowID(window_);
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = SDL_PRESSED;
  e.button.clicks = 1;
  e.button.x = w.x;
  e.button.y = w.y;
  SDL_PushEvent(&e);
  e.type = SDL_MOUSEBUTTONUP;
  e.button.state = SDL_RELEASED;
  SDL_PushEvent(&e);
  DrainEvents();
}

bool WindowShell::Screenshot(const std::string& file, std::string& error) {
  // Read back a fresh frame of just the canvas.
  painter_->Draw(CurrentScene(), Ads(), notice_);
  const SDL_Rect area = painter_->CanvasPixels();
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (shot == nullptr) {
    error = SDL_GetError();
    return false;
  }
  SDL_RenderFlush(canvasRenderer_);
  const bool read = SDL_RenderReadPixels(canvasRenderer_, &area, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
  Present();
  const bool saved = read && IMG_SavePNG(shot, file.c_str()) == 0;
  if (!saved) error = std::string("cannot save ") + file + ": " + SDL_GetError();
  SDL_FreeSurface(shot);
  return saved;
}

}  // namespace chestsim
