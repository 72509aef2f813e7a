// Driver: the scripted driver's command processor (protocol in docs/driver.md).
//
// Implements: one command per line, answered by one JSON object on one line; runs the app's
// scenes in an AppRuntime with the headless backend. Cannot: draw, play audio or open links;
// taps go straight to the element's handler. The window backend derives from it to turn a
// tap into a pointer event, to draw each frame and to add commands of its own to the table.
#pragma once

#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "app/app_runtime.h"

namespace chestsim {

// Opens the script file `path` for reading. False, with one line on stderr, when it cannot be
// read: missing, unreadable, or a directory.
bool OpenScript(const std::string& path, std::ifstream& file);

class Driver {
 public:
  using Json = nlohmann::ordered_json;

  // One command being run: its arguments and the answer its handler fills in after "ok":true.
  struct Call {
    std::string_view usage;              // the command's usage, for Usage()
    std::vector<std::string_view> args;  // the words after the verb
    std::string_view rest;               // the line after the verb, blanks kept
    Json& answer;

    // Throws the usage error "usage: TEXT", the command's own usage when `text` is empty.
    [[noreturn]] void Usage(std::string_view text = {}) const;
    // A usage error unless the command got no arguments.
    void NoArgs() const;
  };
  // A row of the command table. A handler fails by throwing; the exception's text is the error.
  struct Command {
    std::string_view verb;
    std::string_view usage;  // what a usage error says after "usage: "
    std::function<void(Call&)> handler;
  };

  // The store's notices are said on stderr while it opens; the driver then tells the store so,
  // at its start and at each restart.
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

  // A float as the shortest decimal that reads back as the same float (not its double
  // widening); null when it is not finite.
  static Json FloatJson(float f);

 protected:
  // Who tells the store that its notices were said: the driver, once they are out on stderr
  // (the store writes them there as it opens), or a backend that shows them itself and tells the
  // runtime once it has (StoreNoticesSaid).
  enum class Notices { OnStderr, ByBackend };
  Driver(AppOptions options, Notices notices);

  // Taps an element; the default refuses a tap on a button that a showing rewarded video
  // covers, and otherwise calls TapHost. Returns false with `error` set when the tap is refused;
  // sets `failed` when the handler ended by a failure.
  virtual bool DoTap(std::string_view name, std::string& error, bool& failed);
  // The scene host's Tap, with the same results as DoTap.
  bool TapHost(std::string_view name, std::string& error, bool& failed);
  // Runs one frame; the default runs the runtime's frame.
  virtual void DoFrame();
  // Adds a row to the command table (a backend's own commands).
  void AddCommand(Command command);

 private:
  // The store's notices were written to stderr while it opened: once they are out, the store
  // may forget them.
  void NoticesSaid();
  void Restart();
  void Get(Call& call);
  void Dump(Call& call);
  void Store(Call& call);
  void Ads(Call& call);
  void Pref(Call& call);

  AppOptions options_;
  std::unique_ptr<AppRuntime> runtime_;
  std::vector<Command> commands_;
  int starts_ = 1;
  bool quit_ = false;
  Notices notices_ = Notices::OnStderr;
};

}  // namespace chestsim
