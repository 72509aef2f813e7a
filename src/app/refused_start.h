// How the app says that it cannot start (its store is held by another copy, its prefs.db is a
// link to a missing file, ...): one line on stderr in every mode, and in the interactive window
// the same message in the window as well, until the user has read it, since a user who started
// the app from a desktop menu has no terminal to read it on. A driver run (headless, or a script
// against the window) never waits on the user: a program may be running it.
#pragma once

#include <functional>
#include <string>

namespace chestsim {

enum class RunMode {
  Driver,  // commands from a terminal or a program: stderr only
  Window,  // the interactive window: stderr and the window
};

// Shows a message to the user and returns once it is read.
using ShowMessage = std::function<void(const std::string& message)>;

// Runs the app by `run` and returns its exit status. When `run` throws, the app could not start
// (or ended by a failure): the message goes to stderr as "chestsim: MESSAGE", in Window mode to
// `show` as well (when set), and the status is 1 in either mode.
int RunOrRefuse(RunMode mode, const std::function<int()>& run, const ShowMessage& show);

}  // namespace chestsim
