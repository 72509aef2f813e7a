// Driver: the scripted driver's command processor (protocol in docs/driver.md).
//
// Implements: one command per line, answered by one JSON object on one line; runs the app's
// scenes in an AppRuntime with the headless backend. Cannot: draw, play audio or open links;
// taps go straight to the element's handler. The window backend derives from it to turn a
// tap into a pointer event, to draw each frame and to add commands of its own.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/app_runtime.h"

namespace chestsim {

class Driver {
 public:
  explicit Driver(AppOptions options);
  virtual ~Driver();
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  // Runs one line. Returns its JSON answer, or an empty string for a blank or comment line.
  // Never throws: a failing command answers {"ok":false,"error":...}.
  std::string Execute(std::string_view line);
  // Whether `quit` has been run.
  [[nodiscard]] bool Quit() const noexcept { return quit_; }

  // The running app; throws std::runtime_error when a restart failed to start it.
  [[nodiscard]] AppRuntime& Runtime();
  // How many runtimes have been started: one, plus one per restart.
  [[nodiscard]] int Starts() const noexcept { return starts_; }

 protected:
  // Taps an element; the default calls the scene host's Tap. Returns false with `error` set
  // when the tap is refused; sets `failed` when the handler ended by a failure.
  virtual bool DoTap(std::string_view name, std::string& error, bool& failed);
  // Runs one frame; the default runs the runtime's frame.
  virtual void DoFrame();
  // Commands of a derived backend: return true when `verb` was handled, writing its answer
  // fields as JSON text into `fields` (e.g. "\"file\":\"a.png\""), or throwing on failure.
  virtual bool DoExtra(std::string_view verb, const std::vector<std::string_view>& args, std::string& fields);

 private:
  std::string Run(std::string_view verb, const std::vector<std::string_view>& args, std::string_view rest);
  void Restart();

  AppOptions options_;
  std::unique_ptr<AppRuntime> runtime_;
  int starts_ = 1;
  bool quit_ = false;
};

}  // namespace chestsim
