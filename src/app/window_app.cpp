#include "app/window_app.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/driver.h"
#include "app/refused_start.h"
#include "platform/scene.h"
#include "platform/sdl/hit_test.h"
#include "platform/sdl/scene_renderer.h"
#include "platform/sdl/sdl_url_opener.h"
#include "platform/sdl/sound_synth.h"
#include "platform/sdl/window_shell.h"
#include "platform/ui_panel.h"

namespace chestsim {
namespace {

constexpr double kActiveSeconds = 1.0;       // full frame rate this long after any input
constexpr std::uint64_t kIdleFrameMs = 100;  // frames while idle: routines and ads still advance

AppOptions WithWindowServices(AppOptions options) {
  if (options.artDir.empty()) options.artDir = CHESTSIM_ASSETS_DIR;
  options.makeSound = [] { return std::make_unique<SdlSoundPlayer>(); };
  options.makeUrls = [] { return std::make_unique<SdlUrlOpener>(); };
  return options;
}

// What the store had to do with a damaged file is said in the window too, before play starts;
// once it shows, the store may forget it.
void ShowStoreNotices(WindowShell& shell, AppRuntime& runtime) {
  if (runtime.StoreNotices().empty()) return;
  for (const std::string& notice : runtime.StoreNotices()) shell.ShowNotice(notice);
  shell.Draw(true);
  runtime.StoreNoticesSaid();
}

// The driver's commands against the window: a tap is a pointer click at the element's centre;
// `screenshot FILE.png` saves the canvas; `locate NAME` answers where a click on the element
// (or, for "@close", on a shown advert's close button) lands in the window; `waittap SECONDS`
// waits, in real time, for a pointer tap on a button; `pause SECONDS` keeps the window live.
class WindowDriver final : public Driver {
 public:
  WindowDriver(AppOptions options, WindowShell& shell)
      : Driver(WithWindowServices(std::move(options)), Notices::ByBackend), shell_(shell) {
    Follow();
    AddWindowCommands();
  }

 protected:
  bool DoTap(std::string_view name, std::string& error, bool& failed) override {
    Follow();
    if (Runtime().Host().Tappable(name) == nullptr)
      return TapHost(name, error, failed);  // the host names the reason of the refusal
    // A player closes a shown advert, and the store's notice, before tapping on; the frame that
    // brings a video's close (and its reward's reload of the scene) to the app passes before the
    // tap can land. A video asked for while its load was in flight lands in such a frame, and is
    // closed in turn.
    shell_.CloseAdOverlay();
    shell_.CloseNotice();
    while (shell_.VideoClosing()) {
      DoFrame();
      shell_.CloseAdOverlay();
    }
    UiElement* element = Runtime().Host().Tappable(name);
    if (element == nullptr) return TapHost(name, error, failed);
    Scene* scene = Runtime().Host().Current();
    BringIntoView(*element);
    const auto order = DrawOrder(*scene);
    float cx = 0, cy = 0;
    for (const auto& placed : order) {
      if (placed.element != element) continue;
      const Rect seen = Intersect(placed.rect, placed.clip);
      cx = seen.x + seen.w / 2;
      cy = seen.y + seen.h / 2;
    }
    if (UiElement* hit = HitTest(order, cx, cy); hit != element) {
      error = "element " + std::string(name) + " is covered" + (hit != nullptr ? " by " + hit->Name() : std::string());
      return false;
    }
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
    shell_.DrainEvents();
    Driver::DoFrame();
    shell_.Draw();
  }

  // The window's own commands, added to the driver's table.
  void AddWindowCommands() {
    AddCommand({"screenshot", "screenshot FILE.png", [this](Call& c) {
                  Follow();
                  if (c.args.size() != 1) c.Usage();
                  std::string error;
                  if (!shell_.Screenshot(std::string(c.args[0]), error)) throw std::runtime_error(error);
                  c.answer["file"] = c.args[0];
                }});
    AddCommand({"locate", "locate NAME|@close", [this](Call& c) {
                  Follow();
                  if (c.args.size() != 1) c.Usage();
                  Rect r{};
                  if (c.args[0] == "@close") {
                    // The close button of a shown advert.
                    if (!shell_.AdOverlayUp()) throw std::runtime_error("no advert is shown");
                    r = kAdCloseRect;
                  } else {
                    Scene* scene = Runtime().Host().Current();
                    const UiElement* element = scene != nullptr ? scene->Find(c.args[0]) : nullptr;
                    if (element == nullptr) throw std::runtime_error("no element " + std::string(c.args[0]));
                    r = Scene::AbsoluteRect(*element);
                  }
                  const WindowPoint p = shell_.ToWindow(r.x + r.w / 2, r.y + r.h / 2);
                  c.answer["x"] = p.x;
                  c.answer["y"] = p.y;
                }});
    AddCommand({"pause", "pause SECONDS, up to 600", [this](Call& c) {
                  Follow();
                  // Real time with the window live: pointer events are handled, frames run, nothing else.
                  const double seconds = c.args.size() == 1 ? std::strtod(std::string(c.args[0]).c_str(), nullptr) : 0;
                  if (!(seconds > 0 && seconds <= 600)) c.Usage();
                  const std::uint64_t end = WindowShell::Ticks() + static_cast<std::uint64_t>(seconds * 1000);
                  while (!shell_.QuitRequested() && WindowShell::Ticks() < end) {
                    shell_.Pump(16);
                    Driver::DoFrame();
                    shell_.Draw();
                  }
                  c.answer["advert"] = shell_.AdOverlayUp();
                }});
    AddCommand({"waittap", "waittap SECONDS, up to 600", [this](Call& c) {
                  Follow();
                  double seconds = 0;
                  if (c.args.size() != 1 || (seconds = std::strtod(std::string(c.args[0]).c_str(), nullptr)) <= 0 ||
                      seconds > 600) {
                    c.Usage();
                  }
                  shell_.TakeTap();
                  const std::uint64_t end = WindowShell::Ticks() + static_cast<std::uint64_t>(seconds * 1000);
                  std::optional<WindowShell::TapRecord> tap;
                  while (!tap.has_value() && !shell_.QuitRequested() && WindowShell::Ticks() < end) {
                    shell_.Pump(16);
                    tap = shell_.TakeTap();
                    Driver::DoFrame();
                    shell_.Draw();
                  }
                  if (!tap.has_value())
                    throw std::runtime_error("no tap within " + std::string(c.args[0]) + " seconds");
                  c.answer["tapped"] = tap->name;
                  if (tap->result == TapResult::Failed) c.answer["failed"] = true;
                }});
  }

 private:
  // A restart makes a new runtime (possibly at the old one's address); the window follows it,
  // and shows what opening the store had to say, as a start without a script does.
  void Follow() {
    if (Starts() != attached_) {
      AppRuntime& runtime = Runtime();
      attached_ = Starts();
      shell_.Attach(runtime.Host(), runtime.Ads());
      ShowStoreNotices(shell_, runtime);
    }
  }

  // Scrolls each scrolled ancestor so that the element's middle shows.
  static void BringIntoView(UiElement& element) {
    for (UiElement* p = element.Parent(); p != nullptr; p = p->Parent()) {
      auto* panel = dynamic_cast<UiPanel*>(p);
      if (panel == nullptr || !panel->scrollable) continue;
      const Rect mine = Scene::AbsoluteRect(element);
      const Rect box = Scene::AbsoluteRect(*panel);
      const float middle = mine.y + mine.h / 2;
      if (middle < box.y + 1 || middle > box.y + box.h - 1) ScrollBy(*panel, middle - (box.y + box.h / 2));
    }
  }

  WindowShell& shell_;
  int attached_ = 0;  // the start the window follows
};

int RunScript(WindowShell& shell, AppOptions options, const std::string& path) {
  std::ifstream file;
  if (!OpenScript(path, file)) return 1;
  WindowDriver driver(std::move(options), shell);
  std::string line;
  while (!driver.Quit() && !shell.QuitRequested() && std::getline(file, line)) {
    const std::string answer = driver.Execute(line);
    if (answer.empty()) continue;
    std::cout << answer << '\n' << std::flush;
  }
  return 0;
}

int RunInteractive(WindowShell& shell, AppOptions options) {
  AppRuntime runtime(WithWindowServices(std::move(options)));
  shell.Attach(runtime.Host(), runtime.Ads());
  ShowStoreNotices(shell, runtime);
  std::uint64_t last = WindowShell::Ticks();
  while (!shell.QuitRequested()) {
    const double now = static_cast<double>(WindowShell::Ticks()) / 1000.0;
    // Full rate while routines run or right after input; a slow tick otherwise.
    const bool active = runtime.Host().RoutineCount() > 0 || now - shell.LastInput() < kActiveSeconds;
    const std::uint64_t period = active ? 16 : kIdleFrameMs;
    const std::uint64_t due = last + period;
    const std::uint64_t tick = WindowShell::Ticks();
    shell.Pump(tick < due ? static_cast<int>(due - tick) : 0);
    const std::uint64_t after = WindowShell::Ticks();
    if (after >= due) {
      const float dt = std::min(0.25f, static_cast<float>(after - last) / 1000.0f);
      runtime.Host().Frame(dt);
      last = after;
    }
    shell.Draw();
  }
  return 0;
}

}  // namespace

int RunWindow(WindowOptions options) {
  std::string why;
  std::unique_ptr<WindowShell> shell = WindowShell::Open(why);
  if (shell == nullptr) {
    std::fprintf(stderr,
                 "chestsim: cannot open a window (%s); run 'chestsim --headless' on a machine without a display\n",
                 why.empty() ? "no display" : why.c_str());
    return 2;
  }
  // A start refused in the interactive window is said in the window as well, which stays until
  // the user has read it: started from a desktop menu, the user has no terminal to read stderr on.
  const RunMode mode = options.script ? RunMode::Driver : RunMode::Window;
  return RunOrRefuse(
      mode,
      [&] {
        return options.script ? RunScript(*shell, std::move(options.app), *options.script)
                              : RunInteractive(*shell, std::move(options.app));
      },
      [&shell](const std::string& message) { shell->ShowRefusal(message); });
}

}  // namespace chestsim
