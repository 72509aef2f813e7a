/*
 * Runs the app in an SDL window, either for a player or from a script of driver commands.
 * WindowShell owns the window, renderer, fonts and painter, turns pointer events into taps on the
 * attached runtime's current scene, and repaints when a digest of the visible state changes.
 * RunInteractive loops over events, frames and drawing, while WindowDriver carries out script
 * commands by pushing real clicks through the same event queue. The shell merely borrows its
 * runtime, so it must be attached to the new one after a restart, and it must outlive the runtime
 * because it shuts SDL down.
 */
#include "platform/sdl/window_app.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/driver.h"
#include "platform/sdl/font_set.h"
#include "platform/sdl/hit_test.h"
#include "platform/sdl/picture_generator.h"
#include "platform/sdl/scene_renderer.h"
#include "platform/sdl/sdl_url_opener.h"
#include "platform/sdl/sound_synth.h"
#include "platform/ui_image.h"
#include "platform/ui_text.h"

namespace chestsim {
namespace {

constexpr double kActiveSeconds = 1.0;  // full frame rate this long after any input
constexpr Uint32 kIdleFrameMs = 100;    // frames while idle: routines and ads still advance

// Xor then multiply, as in FNV-1a but with 64 bits at a time; the result depends on the order of
// the values, so two elements trading places also change it.
std::uint64_t Mix(std::uint64_t h, std::uint64_t v) noexcept { return (h ^ v) * 1099511628211ull; }

// Copies the bits, since a cast would drop fractions and a move by half a unit would go unnoticed.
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
  h = Mix(h, (ads.banner ? 1u : 0u) | (ads.interstitial ? 2u : 0u));
  if (scene == nullptr) return h;
  for (const auto& e : scene->Elements()) {
    h = Mix(h, e->IsActive() ? 1 : 0);
    // x fills the low half and y the high half, so neither disturbs the other.
    h = Mix(h, FloatBits(e->rect.x) ^ (FloatBits(e->rect.y) << 32));
    h = Mix(h, FloatBits(e->rect.w) ^ (FloatBits(e->rect.h) << 32));
    h = Mix(h, (std::uint64_t{e->color.r} << 24) | (std::uint64_t{e->color.g} << 16) | (std::uint64_t{e->color.b} << 8) | e->color.a);
    // Going through 32 bits keeps a negative z from spreading its sign into the high half.
    h = Mix(h, static_cast<std::uint64_t>(static_cast<std::uint32_t>(e->z)));
    if (const auto* image = dynamic_cast<const UiImage*>(e.get())) {
      // Sprites count by address, not by content: another sprite object means a redraw.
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

std::string JsonString(std::string_view s) {
  std::string out = "\"";
  for (const char c : s) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      // Needs 7 bytes: backslash, u, four digits and the terminator. The inner cast matters where
      // char is signed, as a byte above 0x7f would otherwise turn into a huge number.
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
      out += buf;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

// The window, its renderer and the input state; draws one AppRuntime at a time.
class WindowShell {
 public:
  // Null, with the reason in `why`, when no window can be opened.
  static std::unique_ptr<WindowShell> Open(std::string& why);
  ~WindowShell();
  WindowShell(const WindowShell&) = delete;
  WindowShell& operator=(const WindowShell&) = delete;

  void Attach(AppRuntime* runtime);
  void Handle(const SDL_Event& event);
  void DrainEvents();
  // Redraws when anything visible changed (or always, when forced).
  void Draw(bool force = false);
  [[nodiscard]] bool QuitRequested() const noexcept { return quit_; }
  [[nodiscard]] double LastInput() const noexcept { return lastInput_; }

  // A left click at a canvas point, sent through the window's event queue.
  void ClickCanvas(float x, float y);
  // The window-relative point (in window coordinates) of a canvas point.
  [[nodiscard]] SDL_Point WindowPoint(float x, float y) const;
  bool Screenshot(const std::string& file, std::string& error);

  // The last tap a pointer made on a button, by element name; cleared by TakeTap.
  struct TapRecord {
    std::string name;
    TapResult result = TapResult::Refused;
  };
  std::optional<TapRecord> TakeTap() {
    auto t = std::move(lastTap_);
    // A moved-from optional still holds a value, so without the reset the same tap would be
    // reported twice.
    lastTap_.reset();
    return t;
  }
  [[nodiscard]] bool AdOverlayUp() const noexcept { return adOverlay_; }
  void CloseAdOverlay() noexcept { adOverlay_ = false; }
  // Follows the ad service's log: a shown interstitial or video raises the overlay.
  void WatchAds();

 private:
  // Private so that a shell comes from Open, which fills in the window, renderer, fonts and
  // painter the other methods use unchecked.
  WindowShell() = default;
  SDL_FPoint CanvasPoint(int windowX, int windowY) const;
  void UpdateOutputSize();
  [[nodiscard]] AdView Ads() const;

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<FontSet> fonts_;
  std::unique_ptr<SceneRenderer> painter_;
  // Borrowed, and null until Attach.
  AppRuntime* runtime_ = nullptr;
  // How many lines of the ad log WatchAds has already looked at.
  std::size_t logSeen_ = 0;
  PointerGesture gesture_;
  // The scene the gesture started on, kept for comparison and not dereferenced, since it may be
  // gone.
  const Scene* gestureScene_ = nullptr;
  std::optional<TapRecord> lastTap_;
  bool adOverlay_ = false;
  bool quit_ = false;
  // Asks for a repaint the fingerprint cannot call for, such as after a resize; true at first so
  // that the first Draw paints.
  bool forceDraw_ = true;
  std::uint64_t drawn_ = 0;
  // Seconds on SDL's clock of the last pointer input; starting at 0 makes the first second of a
  // run count as active.
  double lastInput_ = 0;
};

// Whether the environment names a display server (or asks SDL for a driver explicitly).
bool DisplayNamed() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return true;
  }
  return false;
}

std::unique_ptr<WindowShell> WindowShell::Open(std::string& why) {
  if (!DisplayNamed()) {
    why = "no display: neither DISPLAY nor WAYLAND_DISPLAY is set";
    return nullptr;
  }
  // Has to be set before the video subsystem starts to take effect.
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
  // From here on an early return destroys the shell, whose destructor copes with a missing window
  // or renderer and shuts SDL down. The returns above leave that to the caller.
  std::unique_ptr<WindowShell> shell(new WindowShell());
  // A default size that fits common screens: at most 90% of the usable height.
  int height = 960;
  SDL_Rect usable{};
  // On 800 usable units the height is 720 and the width 405; from 1067 upwards it stays at 960 by
  // 540.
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
  shell->renderer_ = SDL_CreateRenderer(shell->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  // Without an accelerated renderer the app still runs, drawn in software.
  if (shell->renderer_ == nullptr) shell->renderer_ = SDL_CreateRenderer(shell->window_, -1, SDL_RENDERER_SOFTWARE);
  if (shell->renderer_ == nullptr) {
    why = SDL_GetError();
    return nullptr;
  }
  shell->fonts_ = std::make_unique<FontSet>();
  // The painter keeps a reference to the fonts and the raw renderer pointer, so both must exist
  // first and go after it.
  shell->painter_ = std::make_unique<SceneRenderer>(shell->renderer_, *shell->fonts_);
  shell->UpdateOutputSize();
  // The icon: the generated picture of a chest.
  PictureGenerator icons(*shell->fonts_);
  if (SDL_Surface* icon = icons.Generate("Sprites/chests/thrummenchest")) {
    SDL_SetWindowIcon(shell->window_, icon);
    // SDL copies the icon's pixels, so the surface can be freed at once.
    SDL_FreeSurface(icon);
  }
  return shell;
}

WindowShell::~WindowShell() {
  // Reverse order of creation: the painter goes while its fonts and renderer still exist, and the
  // renderer before its window.
  painter_.reset();
  fonts_.reset();
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  IMG_Quit();
  SDL_Quit();
}

void WindowShell::Attach(AppRuntime* runtime) {
  runtime_ = runtime;
  // Adverts already in the log belong to the past; starting at its end keeps them from raising the
  // overlay now.
  logSeen_ = runtime != nullptr ? runtime->Ads().Log().size() : 0;
  adOverlay_ = false;
  gesture_.Cancel();
  forceDraw_ = true;
}

void WindowShell::UpdateOutputSize() {
  int w = 0, h = 0;
  // Output pixels can outnumber window units on a high-density display, and the painter works in
  // pixels.
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  painter_->SetOutputSize(w, h);
  forceDraw_ = true;
}

// Events come in window units, the painter wants output pixels: with a 540 wide window on a 1080
// pixel output, x 100 becomes 200 before ToCanvas removes the letterbox offset and scale. The
// floor of 1 avoids dividing by zero.
SDL_FPoint WindowShell::CanvasPoint(int windowX, int windowY) const {
  int ww = 1, wh = 1, ow = 1, oh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  const float px = static_cast<float>(windowX) * static_cast<float>(ow) / static_cast<float>(std::max(1, ww));
  const float py = static_cast<float>(windowY) * static_cast<float>(oh) / static_cast<float>(std::max(1, wh));
  return painter_->ToCanvas(px, py);
}

// The reverse of CanvasPoint. The casts cut off fractions, so a round trip can land slightly up
// and left of the starting point.
SDL_Point WindowShell::WindowPoint(float x, float y) const {
  int ww = 1, wh = 1, ow = 1, oh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  const SDL_Rect c = painter_->CanvasPixels();
  const float px = static_cast<float>(c.x) + x * static_cast<float>(c.w) / kCanvasWidth;
  const float py = static_cast<float>(c.y) + y * static_cast<float>(c.h) / kCanvasHeight;
  return SDL_Point{static_cast<int>(px * static_cast<float>(ww) / static_cast<float>(std::max(1, ow))),
                   static_cast<int>(py * static_cast<float>(wh) / static_cast<float>(std::max(1, oh)))};
}

AdView WindowShell::Ads() const {
  AdView view;
  if (runtime_ != nullptr) view.banner = runtime_->Ads().BannerShown();
  view.interstitial = adOverlay_;
  return view;
}

// Reads just the log lines added since the last call, so a closed overlay is not raised again by
// its old line. The lines are compared whole; if the service words them differently, no overlay
// appears.
void WindowShell::WatchAds() {
  if (runtime_ == nullptr) return;
  const auto& log = runtime_->Ads().Log();
  for (; logSeen_ < log.size(); ++logSeen_) {
    const std::string& line = log[logSeen_];
    if (line == "ShowInterstitial shown" || line == "ShowRewarded shown") adOverlay_ = true;
  }
}

void WindowShell::Handle(const SDL_Event& event) {
  Scene* scene = runtime_ != nullptr ? runtime_->Host().Current() : nullptr;
  // A press that began on another scene must not end as a tap on this one, whose elements are
  // different objects.
  if (scene != gestureScene_) {
    gesture_.Cancel();
    gestureScene_ = scene;
  }
  switch (event.type) {
    case SDL_QUIT: quit_ = true; break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.window.event == SDL_WINDOWEVENT_RESIZED) UpdateOutputSize();
      // The window system may have lost the picture although nothing in the scene changed.
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED) forceDraw_ = true;
      break;
    case SDL_KEYDOWN:
      if (event.key.keysym.sym != SDLK_ESCAPE) break;
      // The advert lies on top, so the first Escape closes it and a pop-up beneath needs a second
      // one.
      if (adOverlay_) {
        adOverlay_ = false;
      } else if (scene != nullptr) {
        // Escape closes the topmost pop-up as its close button would.
        const UiPanel* popup = TopModal(DrawOrder(*scene));
        if (popup != nullptr && !popup->closeButton.empty()) {
          const std::string name = popup->closeButton;  // the tap may replace the scene
          lastTap_ = TapRecord{name, runtime_->Host().Tap(name)};
          WatchAds();
          forceDraw_ = true;
        }
      }
      break;
    case SDL_MOUSEBUTTONDOWN: {
      if (event.button.button != SDL_BUTTON_LEFT) break;
      // Keeps the interactive loop at full frame rate for the next second.
      lastInput_ = static_cast<double>(SDL_GetTicks64()) / 1000.0;
      const SDL_FPoint p = CanvasPoint(event.button.x, event.button.y);
      if (adOverlay_) {
        // Only the overlay's close button answers while an advert is up.
        if (Contains(kInterstitialCloseRect, p.x, p.y)) adOverlay_ = false;
        break;
      }
      // The banner swallows presses, so the buttons beneath it do not react.
      if (Ads().banner && Contains(kBannerRect, p.x, p.y)) break;
      // A press taps nothing yet; the release decides whether the gesture was a tap.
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
      // Empty when the gesture did not end as a tap on a button.
      if (target.has_value()) {
        const std::string name = (*target)->Name();  // the tap may replace the scene
        const TapResult result = runtime_->Host().Tap(name);
        lastTap_ = TapRecord{name, result};
        // Done at once, so that a second click waiting in the queue already meets the overlay and
        // not the scene beneath it.
        WatchAds();
      }
      break;
    }
    case SDL_MOUSEWHEEL: {
      if (scene == nullptr || adOverlay_) break;
      lastInput_ = static_cast<double>(SDL_GetTicks64()) / 1000.0;
      int mx = 0, my = 0;
      // The position is asked for separately, because the wheel coordinates tell how far it
      // turned, not where the pointer is.
      SDL_GetMouseState(&mx, &my);
      const SDL_FPoint p = CanvasPoint(mx, my);
      if (UiPanel* panel = ScrollableAt(DrawOrder(*scene), p.x, p.y)) {
        // Turning the wheel away from the user is positive and must scroll back, hence the minus;
        // a flipped (natural) direction undoes it. One notch moves 60 canvas units, half a notch
        // 30.
        const float dy = event.wheel.preciseY * (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? 1.0f : -1.0f);
        ScrollBy(*panel, dy * 60.0f);
      }
      break;
    }
    default: break;
  }
}

void WindowShell::DrainEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) Handle(event);
}

void WindowShell::Draw(bool force) {
  // Comes before the ad view is built, so an advert shown during the last frame is part of this
  // picture.
  WatchAds();
  const Scene* scene = runtime_ != nullptr ? runtime_->Host().Current() : nullptr;
  const AdView ads = Ads();
  const std::uint64_t print = Fingerprint(scene, ads);
  // Leaving here also skips the present, so an unchanged picture costs neither drawing nor a wait
  // for vertical sync.
  if (!force && !forceDraw_ && print == drawn_) return;
  painter_->Draw(scene, ads);
  SDL_RenderPresent(renderer_);
  drawn_ = print;
  forceDraw_ = false;
}

void WindowShell::ClickCanvas(float x, float y) {
  const SDL_Point w = WindowPoint(x, y);
  // Moves the real pointer too, so that later code asking SDL for the mouse position finds it at
  // the click.
  SDL_WarpMouseInWindow(window_, w.x, w.y);
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.windowID = SDL_GetWindowID(window_);
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = SDL_PRESSED;
  e.button.clicks = 1;
  e.button.x = w.x;
  e.button.y = w.y;
  // SDL copies the event into its queue, so the same struct can be reused for the release.
  SDL_PushEvent(&e);
  e.type = SDL_MOUSEBUTTONUP;
  e.button.state = SDL_RELEASED;
  SDL_PushEvent(&e);
  // Handles the click before returning, after any events that were already waiting, so the caller
  // can read the tap straight away.
  DrainEvents();
}

bool WindowShell::Screenshot(const std::string& file, std::string& error) {
  // Read back a fresh frame of just the canvas.
  painter_->Draw(runtime_ != nullptr ? runtime_->Host().Current() : nullptr, Ads());
  // Leaves the letterbox bars out, so the image has the canvas's size in output pixels.
  const SDL_Rect area = painter_->CanvasPixels();
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (shot == nullptr) {
    error = SDL_GetError();
    return false;
  }
  // Must happen before the present, after which the back buffer's content is undefined.
  const bool read = SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
  SDL_RenderPresent(renderer_);
  const bool saved = read && IMG_SavePNG(shot, file.c_str()) == 0;
  if (!saved) error = std::string("cannot save ") + file + ": " + SDL_GetError();
  SDL_FreeSurface(shot);
  return saved;
}

// An art directory given by the caller is kept, but the sound and link factories are replaced in
// any case.
AppOptions WithWindowServices(AppOptions options) {
  if (options.artDir.empty()) options.artDir = CHESTSIM_ASSETS_DIR;
  options.makeSound = [] { return std::make_unique<SdlSoundPlayer>(); };
  options.makeUrls = [] { return std::make_unique<SdlUrlOpener>(); };
  return options;
}

// The driver's commands against the window: a tap is a pointer click at the element's centre;
// `screenshot FILE.png` saves the canvas; `locate NAME` answers where a click on the element
// (or, for "@close", on a shown advert's close button) lands in the window; `waittap SECONDS`
// waits, in real time, for a pointer tap on a button; `pause SECONDS` keeps the window live.
class WindowDriver final : public Driver {
 public:
  WindowDriver(AppOptions options, WindowShell& shell) : Driver(WithWindowServices(std::move(options))), shell_(shell) {
    shell_.Attach(&Runtime());
  }

 protected:
  // False with `error` set means the tap did not reach the element; true means a button was
  // tapped, with `failed` telling whether its action failed.
  bool DoTap(std::string_view name, std::string& error, bool& failed) override {
    Follow();
    Scene* scene = Runtime().Host().Current();
    UiElement* element = scene != nullptr ? scene->Find(name) : nullptr;
    if (element == nullptr || !element->HasButton() || !element->EffectivelyShown()) {
      return Driver::DoTap(name, error, failed);  // the host names the reason of the refusal
    }
    shell_.CloseAdOverlay();  // a player closes a shown advert before tapping on
    BringIntoView(*element);
    const auto order = DrawOrder(*scene);
    float cx = 0, cy = 0;
    for (const auto& placed : order) {
      if (placed.element != element) continue;
      // Aims at the middle of the visible part: a box from y 900 to 1000 clipped at 960 is clicked
      // at 930, not at 950 near the cut edge.
      const Rect seen = Intersect(placed.rect, placed.clip);
      cx = seen.x + seen.w / 2;
      cy = seen.y + seen.h / 2;
    }
    // Checked before clicking, since the click would otherwise land on whatever lies on top and
    // tap that instead.
    if (UiElement* hit = HitTest(order, cx, cy); hit != element) {
      error = "element " + std::string(name) + " is covered" + (hit != nullptr ? " by " + hit->Name() : std::string());
      return false;
    }
    // Drops any older pointer tap, so the one taken after the click comes from the events handled
    // by it.
    shell_.TakeTap();
    shell_.ClickCanvas(cx, cy);
    const auto tap = shell_.TakeTap();
    if (!tap.has_value() || tap->result == TapResult::Refused) {
      error = "the click on " + std::string(name) + " reached no button";
      return false;
    }
    failed = tap->result == TapResult::Failed;
    shell_.Draw();
    return true;
  }

  void DoFrame() override {
    Follow();
    // Input goes first, so the frame already runs with the effects of waiting clicks.
    shell_.DrainEvents();
    Driver::DoFrame();
    shell_.Draw();
  }

  // Returns false for a verb it does not know and throws on bad arguments or failure. `fields`
  // receives JSON members without the surrounding braces.
  bool DoExtra(std::string_view verb, const std::vector<std::string_view>& args, std::string& fields) override {
    Follow();
    if (verb == "screenshot") {
      if (args.size() != 1) throw std::runtime_error("usage: screenshot FILE.png");
      std::string error;
      if (!shell_.Screenshot(std::string(args[0]), error)) throw std::runtime_error(error);
      fields = "\"file\":" + JsonString(args[0]);
      return true;
    }
    if (verb == "locate") {
      if (args.size() != 1) throw std::runtime_error("usage: locate NAME|@close");
      if (args[0] == "@close") {
        // The close button of a shown advert.
        if (!shell_.AdOverlayUp()) throw std::runtime_error("no advert is shown");
        const Rect r = kInterstitialCloseRect;
        const SDL_Point p = shell_.WindowPoint(r.x + r.w / 2, r.y + r.h / 2);
        fields = "\"x\":" + std::to_string(p.x) + ",\"y\":" + std::to_string(p.y);
        return true;
      }
      Scene* scene = Runtime().Host().Current();
      const UiElement* element = scene != nullptr ? scene->Find(args[0]) : nullptr;
      if (element == nullptr) throw std::runtime_error("no element " + std::string(args[0]));
      const Rect r = Scene::AbsoluteRect(*element);
      const SDL_Point p = shell_.WindowPoint(r.x + r.w / 2, r.y + r.h / 2);
      fields = "\"x\":" + std::to_string(p.x) + ",\"y\":" + std::to_string(p.y);
      return true;
    }
    if (verb == "pause") {
      // Real time with the window live: pointer events are handled, frames run, nothing else.
      const double seconds = args.size() == 1 ? std::strtod(std::string(args[0]).c_str(), nullptr) : 0;
      // Text that is no number parses as 0 and is refused; the negated form also refuses a NaN,
      // which fails both comparisons.
      if (!(seconds > 0 && seconds <= 600)) throw std::runtime_error("usage: pause SECONDS, up to 600");
      const Uint64 end = SDL_GetTicks64() + static_cast<Uint64>(seconds * 1000);
      while (!shell_.QuitRequested() && SDL_GetTicks64() < end) {
        SDL_Event event;
        // Sleeps up to 16 ms, so the loop neither spins nor lags behind input. The event it
        // returns has left the queue and must be handled here, before the rest is drained.
        if (SDL_WaitEventTimeout(&event, 16) != 0) shell_.Handle(event);
        shell_.DrainEvents();
        Driver::DoFrame();
        shell_.Draw();
      }
      fields = std::string("\"advert\":") + (shell_.AdOverlayUp() ? "true" : "false");
      return true;
    }
    if (verb == "waittap") {
      double seconds = 0;
      if (args.size() != 1 || (seconds = std::strtod(std::string(args[0]).c_str(), nullptr)) <= 0 || seconds > 600) {
        throw std::runtime_error("usage: waittap SECONDS, up to 600");
      }
      // A tap made before the command does not count.
      shell_.TakeTap();
      const Uint64 end = SDL_GetTicks64() + static_cast<Uint64>(seconds * 1000);
      std::optional<WindowShell::TapRecord> tap;
      while (!tap.has_value() && !shell_.QuitRequested() && SDL_GetTicks64() < end) {
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, 16) != 0) shell_.Handle(event);
        shell_.DrainEvents();
        // Taken before the frame, yet the loop body still finishes, so the effect of the tap is
        // drawn before the answer goes out.
        tap = shell_.TakeTap();
        Driver::DoFrame();
        shell_.Draw();
      }
      // Also reached when the window was closed while waiting.
      if (!tap.has_value()) throw std::runtime_error("no tap within " + std::string(args[0]) + " seconds");
      fields = "\"tapped\":" + JsonString(tap->name);
      if (tap->result == TapResult::Failed) fields += ",\"failed\":true";
      return true;
    }
    return false;
  }

 private:
  // A restart makes a new runtime; the window follows it.
  void Follow() {
    if (&Runtime() != attached_) {
      attached_ = &Runtime();
      shell_.Attach(attached_);
    }
  }

  // Scrolls each scrolled ancestor so that the element's middle shows.
  static void BringIntoView(UiElement& element) {
    // Works from the innermost panel outwards and reads both boxes anew in each round, because
    // scrolling an inner panel moves the element within the outer ones.
    for (UiElement* p = element.Parent(); p != nullptr; p = p->Parent()) {
      auto* panel = dynamic_cast<UiPanel*>(p);
      if (panel == nullptr || !panel->scrollable) continue;
      const Rect mine = Scene::AbsoluteRect(element);
      const Rect box = Scene::AbsoluteRect(*panel);
      const float middle = mine.y + mine.h / 2;
      // A middle already inside the box stays put. With a box from y 200 to 600 and the middle at
      // 700, it scrolls by 700 - 400 = 300 to bring it to the centre, as far as the panel allows.
      if (middle < box.y + 1 || middle > box.y + box.h - 1) ScrollBy(*panel, middle - (box.y + box.h / 2));
    }
  }

  WindowShell& shell_;
  AppRuntime* attached_ = nullptr;
};

// Returns 1 when the script cannot be opened and 0 once it ends, whether by its last line, a quit
// command or a closed window.
int RunScript(WindowShell& shell, AppOptions options, const std::string& path) {
  std::ifstream file(path);
  if (!file) {
    std::fprintf(stderr, "chestsim: cannot read script '%s'\n", path.c_str());
    return 1;
  }
  WindowDriver driver(std::move(options), shell);
  std::string line;
  while (!driver.Quit() && !shell.QuitRequested() && std::getline(file, line)) {
    const std::string answer = driver.Execute(line);
    if (answer.empty()) continue;
    // Flushed line by line, so a program reading through a pipe gets an answer before the next
    // command runs.
    std::cout << answer << '\n' << std::flush;
  }
  return 0;
}

int RunInteractive(WindowShell& shell, AppOptions options) {
  AppRuntime runtime(WithWindowServices(std::move(options)));
  shell.Attach(&runtime);
  Uint64 last = SDL_GetTicks64();
  while (!shell.QuitRequested()) {
    const double now = static_cast<double>(SDL_GetTicks64()) / 1000.0;
    // Full rate while routines run or right after input; a slow tick otherwise.
    const bool active = runtime.Host().RoutineCount() > 0 || now - shell.LastInput() < kActiveSeconds;
    // 16 ms is about 60 frames a second, the idle period 10.
    const Uint32 period = active ? 16 : kIdleFrameMs;
    const Uint64 due = last + period;
    const Uint64 tick = SDL_GetTicks64();
    SDL_Event event;
    // Sleeps until the next frame is due, but input wakes it early; the frame then still waits for
    // its time while the drawing below happens right away.
    if (tick < due && SDL_WaitEventTimeout(&event, static_cast<int>(due - tick)) != 0) shell.Handle(event);
    shell.DrainEvents();
    const Uint64 after = SDL_GetTicks64();
    if (after >= due) {
      // After a stall of 3 seconds the app advances by just 0.25, so routines do not leap ahead.
      const float dt = std::min(0.25f, static_cast<float>(after - last) / 1000.0f);
      runtime.Host().Frame(dt);
      // Counts from now and not from `due`, so lost frames are dropped rather than made up in a
      // burst.
      last = after;
    }
    shell.Draw();
  }
  return 0;
}

}  // namespace

// The exit code: 2 when no window opens, 1 for an unreadable script or an exception, otherwise 0.
int RunWindow(WindowOptions options) {
  std::string why;
  std::unique_ptr<WindowShell> shell = WindowShell::Open(why);
  if (shell == nullptr) {
    std::fprintf(stderr, "chestsim: cannot open a window (%s); run 'chestsim --headless' on a machine without a display\n",
                 why.empty() ? "no display" : why.c_str());
    // Open may fail after SDL has partly started but before a shell exists to stop it; a repeated
    // SDL_Quit does no harm.
    SDL_Quit();
    return 2;
  }
  try {
    // The runtime lives inside the called function, so it is gone, sound player included, before
    // the shell shuts SDL down, even when an exception ends the run.
    return options.script ? RunScript(*shell, std::move(options.app), *options.script)
                          : RunInteractive(*shell, std::move(options.app));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "chestsim: %s\n", e.what());
    return 1;
  }
}

}  // namespace chestsim
