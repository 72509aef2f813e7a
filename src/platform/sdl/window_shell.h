// WindowShell: the desktop window, its renderer and the pointer input, drawing one scene host at
// a time. A pointer tap on a button goes to the host's Tap; a shown interstitial or rewarded
// video covers the scene until its close button (or Escape) closes it. A rewarded video plays
// for kRewardedVideoSeconds of frame time, counting down; closed before the end it earns nothing.
// A shown banner is drawn where its request puts it and takes the taps that land on it. A move
// whose save failed (the host undid it) is told over the scene, with the reason.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/scene_host.h"
#include "platform/sdl/hit_test.h"
#include "platform/sdl/scene_renderer.h"

union SDL_Event;
struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_FPoint;

namespace chestsim {

class FontSet;
class SimulatedAdService;

// A point in window coordinates.
struct WindowPoint {
  int x = 0;
  int y = 0;
};

class WindowShell {
 public:
  // Null, with the reason in `why`, when no window can be opened.
  static std::unique_ptr<WindowShell> Open(std::string& why);
  ~WindowShell();
  WindowShell(const WindowShell&) = delete;
  WindowShell& operator=(const WindowShell&) = delete;

  static constexpr double kRewardedVideoSeconds = 5;

  // Draws and feeds this host from now on; an advert the ad service shows raises the overlay,
  // and the service's rewarded videos play until the viewer ends them here.
  void Attach(SceneHost& host, SimulatedAdService& ads);
  // Waits up to `timeoutMs` for an event (not at all for 0), then handles every queued event.
  void Pump(int timeoutMs);
  void DrainEvents() { Pump(0); }
  // Redraws when anything visible changed (or always, when forced).
  void Draw(bool force = false);
  [[nodiscard]] bool QuitRequested() const noexcept { return quit_; }
  // Seconds since start-up of the last pointer input.
  [[nodiscard]] double LastInput() const noexcept { return lastInput_; }
  // Milliseconds since the window system started.
  [[nodiscard]] static std::uint64_t Ticks() noexcept;

  // A left click at a canvas point, sent through the window's event queue.
  void ClickCanvas(float x, float y);
  // The window-relative point (in window coordinates) of a canvas point.
  [[nodiscard]] WindowPoint ToWindow(float x, float y) const;
  // Saves a fresh frame of the canvas as a PNG file; false with `error` set when it cannot.
  bool Screenshot(const std::string& file, std::string& error);

  // The last tap a pointer made on a button, by element name; cleared by TakeTap.
  struct TapRecord {
    std::string name;
    TapResult result = TapResult::Refused;
  };
  std::optional<TapRecord> TakeTap() {
    auto t = std::move(lastTap_);
    lastTap_.reset();
    return t;
  }
  // Shows a message over the scene until the user clicks or presses Escape; a second one
  // follows the first.
  void ShowNotice(const std::string& text);
  // Takes the message away, as the click that closes it does.
  void CloseNotice();
  // Says in the window, over a plain background (the scene is let go), why the app cannot start,
  // and returns once the user has clicked, pressed a key or closed the window. False, at once,
  // when the message cannot be drawn (no font).
  bool ShowRefusal(const std::string& reason);

  [[nodiscard]] bool AdOverlayUp() const noexcept { return overlay_ != AdView::Overlay::None; }
  // Closes a shown advert as its close button does (a rewarded video still playing earns nothing).
  void CloseAdOverlay();
  // Whether a rewarded video's overlay is closed but its close (with its reward's reload of the
  // scene) has not reached the app yet: until the next frame delivers it, the scene takes no
  // input, or a chest opened in between would lose its reveal to that reload.
  [[nodiscard]] bool VideoClosing() const noexcept;

 private:
  WindowShell() = default;
  static std::unique_ptr<WindowShell> OpenWindow(std::string& why);
  void Handle(const SDL_Event& event);
  // Follows the ad service: a newly shown interstitial or video raises the overlay.
  void WatchAds();
  [[nodiscard]] SDL_FPoint CanvasPoint(int windowX, int windowY) const;
  void UpdateOutputSize();
  void DropCanvas();
  // Shows the drawn canvas in the window.
  void Present();
  [[nodiscard]] AdView Ads() const;
  [[nodiscard]] Scene* CurrentScene() const;

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<FontSet> fonts_;
  SDL_Surface* canvas_ = nullptr;          // the drawn scene, at the output's size
  SDL_Renderer* canvasRenderer_ = nullptr;  // SDL's software renderer into it
  SDL_Texture* screen_ = nullptr;          // its copy in the window's renderer
  std::unique_ptr<SceneRenderer> painter_;
  SceneHost* host_ = nullptr;
  SimulatedAdService* ads_ = nullptr;
  std::uint64_t shownSeen_ = 0;  // the ad service's shown count already answered by the overlay
  PointerGesture gesture_;
  const Scene* gestureScene_ = nullptr;
  std::optional<TapRecord> lastTap_;
  AdView::Overlay overlay_ = AdView::Overlay::None;
  double videoBegan_ = 0;  // frame time when the shown rewarded video began
  Notice notice_;          // the message shown over everything; none while its text is empty
  bool refusing_ = false;  // the message says why the app cannot start: any click or key ends the app
  bool quit_ = false;
  bool forceDraw_ = true;
  std::uint64_t drawn_ = 0;
  double lastInput_ = 0;
};

}  // namespace chestsim
