// chestsim: entry point. Picks the backend and starts the app.
//
//   chestsim [--headless] [--script FILE] [--data-dir DIR] [--seed N]
//            [--review-url URL] [--rewarded-id ID] [--help] [--version]
//
// The settings reviewUrl and rewardedId take their build-time defaults, replaced by the
// environment variables CHESTSIM_REVIEW_URL and CHESTSIM_REWARDED_ID when set, and by the
// command-line options above over both.
// Without --headless the app opens its window; --script then runs driver commands against it.
// With --headless the driver reads one command per line from FILE or stdin and answers each with
// one JSON line on stdout (docs/driver.md).
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "app/driver.h"
#include "app/refused_start.h"
#ifdef CHESTSIM_HAS_WINDOW
#include "app/window_app.h"
#endif

namespace {

struct Args {
  bool help = false;
  bool version = false;
  bool headless = false;
  std::optional<std::string> script;
  std::optional<std::string> dataDir;
  std::optional<std::uint64_t> seed;
  std::optional<std::string> reviewUrl;
  std::optional<std::string> rewardedId;
};

constexpr const char* kUsage =
    "usage: chestsim [--headless] [--script FILE] [--data-dir DIR] [--seed N] [--review-url URL] [--rewarded-id ID]\n";

constexpr const char* kHelp =
    "chestsim: open reward chests, collect and upgrade cards, climb the arenas.\n"
    "\n"
    "usage: chestsim [OPTION]...\n"
    "\n"
    "Without options the app opens its window. Progress is kept in prefs.db in the data directory.\n"
    "\n"
    "  --headless          run without a window: read one command per line (stdin or --script)\n"
    "                      and answer each with one JSON line (the headless driver)\n"
    "  --script FILE       read driver commands from FILE; without --headless, run them\n"
    "                      against the window (adds the command 'screenshot FILE.png')\n"
    "  --data-dir DIR      keep the progress in DIR (created when absent); default\n"
    "                      $XDG_DATA_HOME/chestsim, else ~/.local/share/chestsim\n"
    "  --seed N            make every random draw of the run reproducible (N >= 0)\n"
    "  --review-url URL    the link the rate-the-app button opens (market: or https: only);\n"
    "                      also settable as CHESTSIM_REVIEW_URL\n"
    "  --rewarded-id ID    the rewarded video's unit identifier; also CHESTSIM_REWARDED_ID\n"
    "  --help              show this help and exit\n"
    "  --version           show the version and exit\n"
    "\n"
    "Exit status: 0 on success, 1 when the app cannot start, 2 for a bad command line.\n";

bool ParseArgs(int argc, char** argv, Args& args) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--help" || arg == "-h") {
      args.help = true;
    } else if (arg == "--version") {
      args.version = true;
    } else if (arg == "--headless") {
      args.headless = true;
    } else if (arg == "--script" && hasValue) {
      args.script = argv[++i];
    } else if (arg == "--data-dir" && hasValue) {
      args.dataDir = argv[++i];
      // An empty name is no directory (it would silently mean the default one).
      if (args.dataDir->empty()) {
        std::fputs("chestsim: --data-dir needs a directory, got ''\n", stderr);
        return false;
      }
    } else if (arg == "--review-url" && hasValue) {
      args.reviewUrl = argv[++i];
    } else if (arg == "--rewarded-id" && hasValue) {
      args.rewardedId = argv[++i];
    } else if (arg == "--seed" && hasValue) {
      const std::string_view text = argv[++i];
      std::uint64_t seed = 0;
      const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), seed);
      if (ec != std::errc() || ptr != text.data() + text.size() || text.empty()) {
        std::fprintf(stderr, "chestsim: --seed needs a non-negative integer, got '%s'\n", argv[i]);
        return false;
      }
      args.seed = seed;
    } else {
      std::fprintf(stderr, "chestsim: unknown or incomplete option '%s'\n", argv[i]);
      return false;
    }
  }
  return true;
}

chestsim::AppOptions MakeOptions(const Args& args) {
  chestsim::AppOptions options;
  if (args.dataDir) options.dataDir = *args.dataDir;
  options.seed = args.seed;
  options.settings = chestsim::SettingsFromEnvironment(chestsim::DefaultSettings());
  if (args.reviewUrl) options.settings.reviewUrl = *args.reviewUrl;
  if (args.rewardedId) options.settings.rewardedId = *args.rewardedId;
  return options;
}

int RunDriver(const Args& args) {
  chestsim::AppOptions options = MakeOptions(args);

  std::ifstream file;
  if (args.script && !chestsim::OpenScript(*args.script, file)) return 1;
  std::istream& in = args.script ? static_cast<std::istream&>(file) : std::cin;

  chestsim::Driver driver(std::move(options));
  std::string line;
  while (!driver.Quit() && std::getline(in, line)) {
    const std::string answer = driver.Execute(line);
    if (answer.empty()) continue;
    std::cout << answer << '\n' << std::flush;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Args args;
  if (!ParseArgs(argc, argv, args)) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  if (args.help) {
    std::fputs(kHelp, stdout);
    return 0;
  }
  if (args.version) {
    std::printf("chestsim %s\n", CHESTSIM_VERSION);
    return 0;
  }
#ifdef CHESTSIM_HAS_WINDOW
  if (!args.headless) return chestsim::RunWindow(chestsim::WindowOptions{MakeOptions(args), args.script});
#else
  if (!args.headless) {
    std::fputs("chestsim: this build has no window; running the headless driver (--headless)\n", stderr);
  }
#endif
  // The app may not start (for instance the store is held by another process): said on stderr.
  return chestsim::RunOrRefuse(chestsim::RunMode::Driver, [&args] { return RunDriver(args); }, {});
}
