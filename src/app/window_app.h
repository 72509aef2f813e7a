// The app in its window: runs the app in the desktop window (platform/sdl/window_shell.h), or runs
// driver commands against it (`chestsim --script FILE`).
#pragma once

#include <optional>
#include <string>

#include "app/app_runtime.h"

namespace chestsim {

struct WindowOptions {
  AppOptions app;                     // data directory, seed, art directory
  std::optional<std::string> script;  // driver commands to run against the window, then quit
};

// Runs the window until it is closed (or the script ends). Returns the exit status: 0, 1 when
// the app cannot start, 2 when no display is available (the message names --headless).
int RunWindow(WindowOptions options);

}  // namespace chestsim
