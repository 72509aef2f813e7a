// The real window under an X display (Xvfb in CI): a real X pointer click on a chest button
// opens the loot reveal. Skips only when there is no display or no xdotool.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace chestsim {
namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;

// The app, driven through its stdin and stdout by `chestsim --script /dev/stdin`.
class AppProcess {
 public:
  // `env`: variables set for the app alone.
  AppProcess(const std::vector<std::string>& args, bool withDisplay,
             const std::vector<std::pair<std::string, std::string>>& env = {}) {
    int in[2], out[2], err[2];
    if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(in[0], 0);
      dup2(out[1], 1);
      dup2(err[1], 2);
      for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) close(fd);
      if (!withDisplay) {
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        unsetenv("SDL_VIDEODRIVER");
      }
      setenv("SDL_AUDIODRIVER", "dummy", 1);
      for (const auto& [name, value] : env) setenv(name.c_str(), value.c_str(), 1);
      // The display libraries SDL loads and unloads at run time leave allocations that the leak
      // checker cannot attribute; leaks of the app's own code are checked in-process elsewhere.
      if (const char* asan = std::getenv("ASAN_OPTIONS")) {
        setenv("ASAN_OPTIONS", (std::string(asan) + ":detect_leaks=0").c_str(), 1);
      }
      std::vector<char*> argv;
      argv.push_back(const_cast<char*>(CHESTSIM_BINARY));
      for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      execv(CHESTSIM_BINARY, argv.data());
      _exit(127);
    }
    close(in[0]);
    close(out[1]);
    close(err[1]);
    toApp_ = fdopen(in[1], "w");
    fromApp_ = fdopen(out[0], "r");
    errors_ = fdopen(err[0], "r");
  }
  ~AppProcess() {
    if (toApp_ != nullptr) fclose(toApp_);
    if (fromApp_ != nullptr) fclose(fromApp_);
    if (errors_ != nullptr) fclose(errors_);
    if (pid_ > 0 && status_ < 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }

  // Sends one command and reads its one-line answer.
  Json Ask(const std::string& command) {
    std::fprintf(toApp_, "%s\n", command.c_str());
    std::fflush(toApp_);
    std::array<char, 1 << 20> line{};
    if (std::fgets(line.data(), static_cast<int>(line.size()), fromApp_) == nullptr) return Json{{"ok", false}, {"error", "no answer"}};
    return Json::parse(line.data(), nullptr, false);
  }
  int Finish() {
    if (toApp_ != nullptr) {
      fclose(toApp_);
      toApp_ = nullptr;
    }
    if (status_ >= 0) return status_;
    int status = 0;
    waitpid(pid_, &status, 0);
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128;
    return status_;
  }
  // Whether the app still runs, without waiting for it.
  bool Running() {
    int status = 0;
    if (status_ >= 0 || waitpid(pid_, &status, WNOHANG) != pid_) return status_ < 0;
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128;
    return false;
  }
  // The exit status once the app has ended by itself within `seconds`, else -1 (it still runs).
  int ExitWithin(double seconds) {
    for (int waited = 0; Running() && waited < static_cast<int>(seconds * 20); ++waited) usleep(50'000);
    return status_;
  }
  [[nodiscard]] pid_t Pid() const noexcept { return pid_; }
  std::string Errors() {
    std::string text;
    std::array<char, 4096> buf{};
    while (std::fgets(buf.data(), static_cast<int>(buf.size()), errors_) != nullptr) text += buf.data();
    return text;
  }
  [[nodiscard]] bool Started() const noexcept { return pid_ > 0 && toApp_ != nullptr; }

 private:
  pid_t pid_ = -1;
  int status_ = -1;
  FILE* toApp_ = nullptr;
  FILE* fromApp_ = nullptr;
  FILE* errors_ = nullptr;
};

fs::path FreshDataDir(const char* name) {
  const fs::path dir = fs::path(CHESTSIM_BUILD_DIR) / "test-data" / name;
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

bool HaveXdotool() { return std::system("command -v xdotool >/dev/null 2>&1") == 0; }

// A shell command run beside the app, such as X input that reaches the window while the app waits
// for it; Wait gives its exit status. Left running, it is ended with its children.
class Background {
 public:
  explicit Background(const std::string& command) {
    pid_ = fork();
    if (pid_ == 0) {
      setpgid(0, 0);
      execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    if (pid_ > 0) setpgid(pid_, pid_);
  }
  ~Background() {
    if (pid_ > 0 && !waited_) {
      kill(-pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  Background(const Background&) = delete;
  Background& operator=(const Background&) = delete;
  int Wait() {
    int status = 0;
    if (pid_ <= 0 || waitpid(pid_, &status, 0) != pid_) return -1;
    waited_ = true;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
  }

 private:
  pid_t pid_ = -1;
  bool waited_ = false;
};

// xdotool commands on the app's window (found by its title, once it shows): a left click and
// wheel turns downwards at a window point, and a key press.
const std::string kOnTheWindow = "timeout 20 xdotool search --sync --onlyvisible --name '^chestsim$' ";
std::string Click(int x, int y) {
  return kOnTheWindow + "mousemove --window %1 " + std::to_string(x) + " " + std::to_string(y) +
         " sleep 0.2 click 1 >/dev/null 2>&1";
}
std::string WheelDown(int x, int y, int turns) {
  return kOnTheWindow + "mousemove --window %1 " + std::to_string(x) + " " + std::to_string(y) +
         " sleep 0.2 click --repeat " + std::to_string(turns) + " --delay 10 5 >/dev/null 2>&1";
}
std::string Key(const char* key) { return kOnTheWindow + "windowfocus --sync %1 key " + key + " >/dev/null 2>&1"; }

// Fraction of pixels that differ between two PNG files of the same size.
double Difference(const fs::path& a, const fs::path& b) {
  SDL_Surface* sa = IMG_Load(a.string().c_str());
  SDL_Surface* sb = IMG_Load(b.string().c_str());
  double diff = -1;
  if (sa != nullptr && sb != nullptr && sa->w == sb->w && sa->h == sb->h) {
    SDL_Surface* ca = SDL_ConvertSurfaceFormat(sa, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_Surface* cb = SDL_ConvertSurfaceFormat(sb, SDL_PIXELFORMAT_ARGB8888, 0);
    long differing = 0;
    for (int y = 0; y < ca->h; ++y) {
      const auto* ra = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(ca->pixels) + y * ca->pitch);
      const auto* rb = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(cb->pixels) + y * cb->pitch);
      for (int x = 0; x < ca->w; ++x) differing += ra[x] != rb[x] ? 1 : 0;
    }
    diff = static_cast<double>(differing) / static_cast<double>(ca->w * ca->h);
    SDL_FreeSurface(ca);
    SDL_FreeSurface(cb);
  }
  if (sa != nullptr) SDL_FreeSurface(sa);
  if (sb != nullptr) SDL_FreeSurface(sb);
  return diff;
}

TEST(WindowTest, WithoutDisplayTheAppNamesHeadlessAndExitsWithTwo) {
  AppProcess app({"--data-dir", FreshDataDir("nodisplay").string()}, false);
  ASSERT_TRUE(app.Started());
  EXPECT_EQ(app.Finish(), 2);
  const std::string errors = app.Errors();
  EXPECT_NE(errors.find("--headless"), std::string::npos) << errors;
  EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
}

TEST(WindowTest, RealClickOnChestButtonOpensTheLootReveal) {
  if (std::getenv("DISPLAY") == nullptr || *std::getenv("DISPLAY") == '\0') GTEST_SKIP() << "no X display";
  if (!HaveXdotool()) GTEST_SKIP() << "xdotool is not installed";
  AppProcess app({"--script", "/dev/stdin", "--seed", "7", "--data-dir", FreshDataDir("xvfb").string()}, true);
  ASSERT_TRUE(app.Started());

  Json answer = app.Ask("wait 5");
  ASSERT_EQ(answer.value("ok", false), true) << answer.dump() << app.Errors();
  answer = app.Ask("scene");
  ASSERT_EQ(answer.value("scene", Json()), "ZeraDurir") << answer.dump();

  // The main screen's Thrummen chest button, shown.
  const std::string chest = "ThrummenChestClicked";
  answer = app.Ask("get " + chest);
  ASSERT_TRUE(answer.value("ok", false)) << answer.dump();
  ASSERT_TRUE(answer["elements"][0]["button"].get<bool>()) << answer.dump();
  ASSERT_TRUE(answer["elements"][0]["visible"].get<bool>()) << answer.dump();
  answer = app.Ask("get StatsCanvas");
  ASSERT_TRUE(answer.value("ok", false)) << answer.dump();
  EXPECT_FALSE(answer["elements"][0]["visible"].get<bool>());

  const fs::path mainShot = fs::path(CHESTSIM_BUILD_DIR) / "screenshot-main.png";
  const fs::path lootShot = fs::path(CHESTSIM_BUILD_DIR) / "screenshot-loot.png";
  ASSERT_TRUE(app.Ask("screenshot " + mainShot.string()).value("ok", false));
  const Json where = app.Ask("locate " + chest);
  ASSERT_TRUE(where.value("ok", false)) << where.dump();

  // The click comes from the X server, while the app waits for a tap in real time.
  Background click("sleep 0.5; " + Click(where["x"].get<int>(), where["y"].get<int>()));
  answer = app.Ask("waittap 15");
  EXPECT_EQ(click.Wait(), 0) << "xdotool failed";
  ASSERT_TRUE(answer.value("ok", false)) << answer.dump();
  EXPECT_EQ(answer["tapped"], chest);

  answer = app.Ask("get StatsCanvas");
  EXPECT_TRUE(answer["elements"][0]["visible"].get<bool>()) << "the loot overlay is up";

  // The chest button's interstitial request shows the advert loaded at start: close it by its
  // button, with a real click as well.
  const Json close = app.Ask("locate @close");
  ASSERT_TRUE(close.value("ok", false)) << "the chest's tap shows no advert: " << close.dump();
  ASSERT_TRUE(
      app.Ask("screenshot " + (fs::path(CHESTSIM_BUILD_DIR) / "screenshot-advert.png").string()).value("ok", false));
  Background closeClick(Click(close["x"].get<int>(), close["y"].get<int>()));
  answer = app.Ask("pause 1.5");
  EXPECT_EQ(closeClick.Wait(), 0) << "xdotool failed";
  EXPECT_FALSE(answer.value("advert", true)) << "the close button ends the advert";
  ASSERT_TRUE(app.Ask("frame 10").value("ok", false));
  ASSERT_TRUE(app.Ask("screenshot " + lootShot.string()).value("ok", false));
  EXPECT_GT(Difference(mainShot, lootShot), 0.05) << "the loot reveal changes the screen";

  // A scripted tap is a pointer click too: the next tap on the overlay shows the next item.
  const auto shownItem = [&] { return app.Ask("get LootUnitName")["elements"][0]["text"].get<std::string>(); };
  const std::string first = shownItem();
  EXPECT_EQ(app.Ask("tap LootBoxClicked"), (Json{{"ok", true}}));
  EXPECT_NE(shownItem(), first) << "the tap shows the next item";
  app.Ask("quit");
  EXPECT_EQ(app.Finish(), 0) << app.Errors();
}

// A scripted restart rebuilds the app in the same window: the main screen then shows exactly the
// pictures of a fresh start, even where a new picture object takes an old one's address.
TEST(WindowTest, RestartDrawsTheSamePicturesAsAFreshStart) {
  if (std::getenv("DISPLAY") == nullptr || *std::getenv("DISPLAY") == '\0') GTEST_SKIP() << "no X display";
  AppProcess app({"--script", "/dev/stdin", "--seed", "7", "--data-dir", FreshDataDir("restart").string()}, true);
  ASSERT_TRUE(app.Started());
  ASSERT_TRUE(app.Ask("wait 5").value("ok", false)) << app.Errors();
  const fs::path fresh = fs::path(CHESTSIM_BUILD_DIR) / "screenshot-fresh.png";
  ASSERT_TRUE(app.Ask("screenshot " + fresh.string()).value("ok", false));
  for (int round = 0; round < 4; ++round) {
    ASSERT_TRUE(app.Ask("restart").value("ok", false));
    ASSERT_TRUE(app.Ask("wait 5").value("ok", false));
    const fs::path again = fs::path(CHESTSIM_BUILD_DIR) / ("screenshot-restart-" + std::to_string(round) + ".png");
    ASSERT_TRUE(app.Ask("screenshot " + again.string()).value("ok", false));
    EXPECT_EQ(Difference(fresh, again), 0.0) << "restart " << round << " draws other pictures";
  }
  app.Ask("quit");
  EXPECT_EQ(app.Finish(), 0) << app.Errors();
}

// Pixel columns of a screenshot band, as colours, for comparing two screenshots there.
std::vector<std::uint32_t> Column(const fs::path& png, int x, int y0, int y1) {
  std::vector<std::uint32_t> out;
  SDL_Surface* loaded = IMG_Load(png.string().c_str());
  if (loaded == nullptr) return out;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  for (int y = y0; y < y1 && y < s->h; ++y) {
    out.push_back(reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch)[x]);
  }
  SDL_FreeSurface(s);
  return out;
}

// The largest values a store can hold stay inside their status-bar cells: at every border
// between two cells the screen looks as it does with small values.
TEST(WindowTest, LargestStoredValuesFitTheirStatusBarCells) {
  if (std::getenv("DISPLAY") == nullptr || *std::getenv("DISPLAY") == '\0') GTEST_SKIP() << "no X display";
  AppProcess app({"--script", "/dev/stdin", "--seed", "7", "--data-dir", FreshDataDir("largest").string()}, true);
  ASSERT_TRUE(app.Started());
  ASSERT_TRUE(app.Ask("wait 2").value("ok", false)) << app.Errors();
  const fs::path small = fs::path(CHESTSIM_BUILD_DIR) / "screenshot-status-small.png";
  const fs::path large = fs::path(CHESTSIM_BUILD_DIR) / "screenshot-status-largest.png";
  ASSERT_TRUE(app.Ask("screenshot " + small.string()).value("ok", false));
  for (const char* key : {"exp", "gold", "gem", "elixir", "trophy"}) {
    ASSERT_TRUE(app.Ask(std::string("pref ") + key + " int 2147483647").value("ok", false)) << key;
  }
  ASSERT_TRUE(app.Ask("restart").value("ok", false));
  ASSERT_TRUE(app.Ask("wait 2").value("ok", false));
  ASSERT_TRUE(app.Ask("screenshot " + large.string()).value("ok", false));
  const Json gold = app.Ask("get BarGold");
  ASSERT_EQ(gold["elements"][0]["text"], "2147483647") << gold.dump();

  SDL_Surface* shot = IMG_Load(large.string().c_str());
  ASSERT_NE(shot, nullptr);
  const double scale = shot->w / 540.0;
  SDL_FreeSurface(shot);
  // The status bar's value row spans canvas y 130..170; its six cells are 90 units wide.
  const int y0 = static_cast<int>(132 * scale), y1 = static_cast<int>(168 * scale);
  for (int border = 1; border < 6; ++border) {
    const int x = static_cast<int>(border * 90 * scale);
    EXPECT_EQ(Column(large, x, y0, y1), Column(small, x, y0, y1)) << "a value runs over the border at cell " << border;
  }
  app.Ask("quit");
  EXPECT_EQ(app.Finish(), 0) << app.Errors();
}

// The currency a pixel shows: the gold coins, the green gems or the pink elixir drop.
enum class Currency { None, Gold, Gem, Elixir };
Currency CurrencyOf(std::uint32_t p) {
  const int r = static_cast<int>((p >> 16) & 0xFF), g = static_cast<int>((p >> 8) & 0xFF), b = static_cast<int>(p & 0xFF);
  if (r > 200 && g > 140 && b < 110 && r > g) return Currency::Gold;
  if (g > 150 && g > r + 40 && b < 170) return Currency::Gem;
  if (r > 170 && b > 170 && g < 120) return Currency::Elixir;
  return Currency::None;
}

class Shot {
 public:
  explicit Shot(const fs::path& png) {
    if (SDL_Surface* loaded = IMG_Load(png.string().c_str())) {
      s_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
      SDL_FreeSurface(loaded);
    }
  }
  ~Shot() {
    if (s_ != nullptr) SDL_FreeSurface(s_);
  }
  Shot(const Shot&) = delete;
  Shot& operator=(const Shot&) = delete;
  [[nodiscard]] bool Ok() const noexcept { return s_ != nullptr; }
  [[nodiscard]] double Scale() const noexcept { return s_->w / 540.0; }
  [[nodiscard]] std::uint32_t At(int x, int y) const {
    x = std::clamp(x, 0, s_->w - 1);
    y = std::clamp(y, 0, s_->h - 1);
    return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s_->pixels) + y * s_->pitch)[x];
  }
  // Whether the notice's card (a message over the scene) shows, at canvas (40, 500).
  [[nodiscard]] bool NoticeCard() const {
    return (At(static_cast<int>(40 * Scale()), static_cast<int>(500 * Scale())) & 0xFFFFFFu) == 0x302824u;
  }
  // Pixels of light ink (a text on the notice's card) in a box of canvas units.
  [[nodiscard]] int Inked(SDL_Rect r) const {
    const double k = Scale();
    int n = 0;
    for (int y = static_cast<int>(r.y * k); y < static_cast<int>((r.y + r.h) * k); ++y) {
      for (int x = static_cast<int>(r.x * k); x < static_cast<int>((r.x + r.w) * k); ++x) {
        const std::uint32_t p = At(x, y);
        n += ((p >> 16) & 0xFF) > 150 && ((p >> 8) & 0xFF) > 150 ? 1 : 0;
      }
    }
    return n;
  }
  // Pixels of a currency in a box of canvas units around a window point.
  [[nodiscard]] int Count(Currency c, int cx, int cy, double half) const {
    const int h = static_cast<int>(half * Scale());
    int n = 0;
    for (int y = cy - h; y <= cy + h; ++y) {
      for (int x = cx - h; x <= cx + h; ++x) n += CurrencyOf(At(x, y)) == c ? 1 : 0;
    }
    return n;
  }

 private:
  SDL_Surface* s_ = nullptr;
};

// The point `locate` answers for an element, in screenshot pixels.
std::pair<int, int> Centre(AppProcess& app, const std::string& name) {
  const Json where = app.Ask("locate " + name);
  EXPECT_TRUE(where.value("ok", false)) << name << ": " << where.dump();
  return {where.value("x", 0), where.value("y", 0)};
}

// Every shop tile shows what it gives and what it costs, each beside the picture of its
// currency, each text on one line inside the tile; every bonus price has the gem beside it.
TEST(WindowTest, ShopTilesAndBonusPricesShowTheirCurrencies) {
  if (std::getenv("DISPLAY") == nullptr || *std::getenv("DISPLAY") == '\0') GTEST_SKIP() << "no X display";
  AppProcess app({"--script", "/dev/stdin", "--seed", "7", "--data-dir", FreshDataDir("shop").string()}, true);
  ASSERT_TRUE(app.Started());
  ASSERT_TRUE(app.Ask("wait 2").value("ok", false)) << app.Errors();
  ASSERT_TRUE(app.Ask("tap ShopClicked").value("ok", false));
  ASSERT_TRUE(app.Ask("wait 1").value("ok", false));
  const fs::path shopPng = fs::path(CHESTSIM_BUILD_DIR) / "screenshot-shop.png";
  ASSERT_TRUE(app.Ask("screenshot " + shopPng.string()).value("ok", false));
  const Shot shop(shopPng);
  ASSERT_TRUE(shop.Ok());
  const double k = shop.Scale();
  // The pack's name says both currencies: ...<Gets><Pays>Buy.
  const std::array<std::pair<std::string_view, Currency>, 3> words{{{"Gold", Currency::Gold}, {"Gem", Currency::Gem}, {"Elixir", Currency::Elixir}}};
  for (const char* pack : {"PouchofGoldGemBuy", "BucketofGoldGemBuy", "WagonofGoldGemBuy", "PouchofGoldElixirBuy",
                           "BucketofGoldElixirBuy", "WagonofGoldElixirBuy", "GlassOfElixirGemBuy", "BottleOfElixirGemBuy",
                           "FlaskOfElixirGemBuy", "GlassOfElixirGoldBuy", "BottleOfElixirGoldBuy", "FlaskOfElixirGoldBuy",
                           "FistfulOfGemGoldBuy", "PouchOfGemGoldBuy", "BucketOfGemGoldBuy", "FistfulOfGemElixirBuy",
                           "PouchOfGemElixirBuy", "BucketOfGemElixirBuy"}) {
    SCOPED_TRACE(pack);
    std::string_view rest(pack);
    rest.remove_suffix(3);
    Currency pays = Currency::None, gets = Currency::None;
    for (const auto& [word, currency] : words) {
      if (rest.ends_with(word)) pays = currency;
    }
    for (const auto& [word, currency] : words) {
      for (const auto& [word2, currency2] : words) {
        if (currency2 == pays && rest.ends_with(std::string(word) + std::string(word2))) gets = currency;
      }
    }
    ASSERT_NE(gets, Currency::None);
    const auto [gx, gy] = Centre(app, std::string(pack) + "GetsIcon");
    const auto [px, py] = Centre(app, std::string(pack) + "PaysIcon");
    EXPECT_GT(shop.Count(gets, gx, gy, 10), 20) << "no icon of what the pack gives";
    EXPECT_GT(shop.Count(pays, px, py, 8), 12) << "no icon of what the pack costs";
    // Each text stays on one line: its ink is no taller than one line of its size, and never
    // reaches the tile's right edge.
    const auto [tx, ty] = Centre(app, pack);
    for (const auto& [text, size, bright] : {std::tuple{"Gets", 16.0, 200}, std::tuple{"Pays", 14.0, 170}}) {
      const auto [cx, cy] = Centre(app, std::string(pack) + text);
      int top = 1 << 20, bottom = -1, right = -1;
      for (int y = cy - static_cast<int>(20 * k); y <= cy + static_cast<int>(20 * k); ++y) {
        for (int x = cx - static_cast<int>(58 * k); x <= tx + static_cast<int>(78 * k); ++x) {
          const std::uint32_t p = shop.At(x, y);
          if (((p >> 16) & 0xFF) > static_cast<unsigned>(bright) && ((p >> 8) & 0xFF) > static_cast<unsigned>(bright) &&
              (p & 0xFF) > static_cast<unsigned>(bright)) {
            top = std::min(top, y);
            bottom = std::max(bottom, y);
            right = std::max(right, x);
          }
        }
      }
      ASSERT_GE(bottom, 0) << text << " shows nothing";
      EXPECT_LE(bottom - top, static_cast<int>(size * 1.25 * k)) << text << " runs onto a second line";
      EXPECT_LT(right, tx + static_cast<int>(76 * k)) << text << " reaches the tile's edge";
    }
  }
  ASSERT_TRUE(app.Ask("tap ShopClicked_No").value("ok", false));
  ASSERT_TRUE(app.Ask("tap UpgradesClicked").value("ok", false));
  ASSERT_TRUE(app.Ask("wait 1").value("ok", false));
  const fs::path bonusPng = fs::path(CHESTSIM_BUILD_DIR) / "screenshot-bonuses.png";
  ASSERT_TRUE(app.Ask("screenshot " + bonusPng.string()).value("ok", false));
  const Shot bonuses(bonusPng);
  ASSERT_TRUE(bonuses.Ok());
  for (const char* bonus : {"elixir", "gem", "trophy", "gold", "exp"}) {
    const auto [x, y] = Centre(app, std::string(bonus) + "UpgradeCostGem");
    EXPECT_GT(bonuses.Count(Currency::Gem, x, y, 10), 20) << bonus << " price has no gem beside it";
  }
  app.Ask("quit");
  EXPECT_EQ(app.Finish(), 0) << app.Errors();
}

// An open pop-up takes every tap outside it: a chest under the restart dialog does not open.
// Escape, pressed on the keyboard, closes the pop-up as its close button would: the restart
// dialog and the card detail page alike.
TEST(WindowTest, PopupBlocksTapsUnderItAndEscapeClosesIt) {
  if (std::getenv("DISPLAY") == nullptr || *std::getenv("DISPLAY") == '\0') GTEST_SKIP() << "no X display";
  if (!HaveXdotool()) GTEST_SKIP() << "xdotool is not installed";
  AppProcess app({"--script", "/dev/stdin", "--seed", "7", "--data-dir", FreshDataDir("popup").string()}, true);
  ASSERT_TRUE(app.Started());
  ASSERT_TRUE(app.Ask("wait 2").value("ok", false)) << app.Errors();
  ASSERT_TRUE(app.Ask("tap RestartCanvasClicked").value("ok", false));
  ASSERT_TRUE(app.Ask("get RestartCanvas")["elements"][0]["visible"].get<bool>());

  for (const char* chest : {"ThrummenChestClicked", "OstravChestClicked", "ShopClicked"}) {
    const Json refused = app.Ask(std::string("tap ") + chest);
    EXPECT_FALSE(refused.value("ok", true)) << chest << " " << refused.dump();
  }
  EXPECT_FALSE(app.Ask("get StatsCanvas")["elements"][0]["visible"].get<bool>()) << "no loot under the dialog";
  const fs::path shot = fs::path(CHESTSIM_BUILD_DIR) / "screenshot-restart-dialog.png";
  ASSERT_TRUE(app.Ask("screenshot " + shot.string()).value("ok", false));

  // Escape on the keyboard: waits, with the window live, until the element is hidden.
  const auto escapeHides = [&](const std::string& element) {
    Background escape(Key("Escape"));
    bool shown = true;
    for (int i = 0; i < 20 && shown; ++i) {
      app.Ask("pause 0.25");
      shown = app.Ask("get " + element)["elements"][0]["visible"].get<bool>();
    }
    EXPECT_EQ(escape.Wait(), 0) << "xdotool failed";
    return !shown;
  };
  EXPECT_TRUE(escapeHides("RestartCanvas")) << "Escape closes the dialog";

  // The card detail page is closed by Escape too, and the card list is back.
  for (const char* step : {"tap CardsButton", "tap Vaskolm"}) ASSERT_EQ(app.Ask(step), (Json{{"ok", true}})) << step;
  ASSERT_TRUE(app.Ask("get StatPage")["elements"][0]["visible"].get<bool>());
  EXPECT_TRUE(escapeHides("StatPage")) << "Escape closes the card detail page";
  EXPECT_TRUE(app.Ask("get Vaskolm")["elements"][0]["visible"].get<bool>()) << "the card list shows again";

  ASSERT_EQ(app.Ask("tap ChestOpenClicked"), (Json{{"ok", true}}));
  EXPECT_TRUE(app.Ask("tap ThrummenChestClicked").value("ok", false)) << "the chest answers again";
  app.Ask("quit");
  EXPECT_EQ(app.Finish(), 0) << app.Errors();
}

// Escape on the keyboard closes the tracker's help overlay first, then the tracker screen.
TEST(WindowTest, EscapeClosesTheTrackerHelpThenTheTracker) {
  if (std::getenv("DISPLAY") == nullptr || *std::getenv("DISPLAY") == '\0') GTEST_SKIP() << "no X display";
  if (!HaveXdotool()) GTEST_SKIP() << "xdotool is not installed";
  AppProcess app({"--script", "/dev/stdin", "--seed", "7", "--data-dir", FreshDataDir("tracker-escape").string()},
                 true);
  ASSERT_TRUE(app.Started());
  ASSERT_TRUE(app.Ask("wait 2").value("ok", false)) << app.Errors();
  for (const char* step : {"tap ChestTrackerCanvasClicked", "tap InfoChestTrackerCanvasClicked"}) {
    ASSERT_EQ(app.Ask(step), (Json{{"ok", true}})) << step;
  }
  const auto visible = [&](const char* element) {
    return app.Ask(std::string("get ") + element)["elements"][0]["visible"].get<bool>();
  };
  const auto shot = [&](const char* file) {
    return app.Ask("screenshot " + (fs::path(CHESTSIM_BUILD_DIR) / file).string()).value("ok", false);
  };
  ASSERT_TRUE(visible("ChestTrackerCanvasInfo"));
  ASSERT_TRUE(shot("screenshot-tracker-help.png"));

  // One Escape at a time, with the window live until the element is hidden.
  const auto escapeHides = [&](const char* element) {
    Background escape(Key("Escape"));
    bool shown = true;
    for (int i = 0; i < 20 && shown; ++i) {
      app.Ask("pause 0.25");
      shown = visible(element);
    }
    EXPECT_EQ(escape.Wait(), 0) << "xdotool failed";
    return !shown;
  };
  EXPECT_TRUE(escapeHides("ChestTrackerCanvasInfo")) << "the first Escape closes the help";
  EXPECT_TRUE(visible("ChestTrackerCanvas")) << "the tracker stays open under it";
  ASSERT_TRUE(shot("screenshot-tracker.png"));
  EXPECT_TRUE(escapeHides("ChestTrackerCanvas")) << "the second Escape closes the tracker";
  ASSERT_TRUE(shot("screenshot-tracker-closed.png"));
  EXPECT_TRUE(app.Ask("tap ThrummenChestClicked").value("ok", false)) << "the main screen answers again";
  app.Ask("quit");
  EXPECT_EQ(app.Finish(), 0) << app.Errors();
}

// Closes a shown rewarded video by a real click on its close button, keeping the window live
// until the app takes the video down (at most 3 s).
void CloseVideoByItsButton(AppProcess& app) {
  const Json close = app.Ask("locate @close");
  ASSERT_TRUE(close.value("ok", false)) << close.dump();
  Background click(Click(close["x"].get<int>(), close["y"].get<int>()));
  Json paused;
  for (int i = 0; i < 12 && (paused = app.Ask("pause 0.25")).value("advert", true); ++i) {
  }
  EXPECT_EQ(click.Wait(), 0) << "xdotool failed";
  EXPECT_FALSE(paused.value("advert", true)) << "the close button ends the video";
}

// A rewarded video covers the window with its countdown. Closed before the end it pays nothing;
// watched to the end it pays, and the overlay stays until its close button is clicked.
TEST(WindowTest, RewardedVideoPaysOnlyWhenWatchedToTheEnd) {
  if (std::getenv("DISPLAY") == nullptr || *std::getenv("DISPLAY") == '\0') GTEST_SKIP() << "no X display";
  if (!HaveXdotool()) GTEST_SKIP() << "xdotool is not installed";
  AppProcess app({"--script", "/dev/stdin", "--seed", "7", "--data-dir", FreshDataDir("rewarded").string()}, true);
  ASSERT_TRUE(app.Started());
  ASSERT_TRUE(app.Ask("wait 2").value("ok", false)) << app.Errors();
  auto gems = [&] { return app.Ask("get BarGems")["elements"][0]["text"].get<std::string>(); };

  ASSERT_TRUE(app.Ask("ads rewarded ready").value("ok", false));
  ASSERT_TRUE(app.Ask("tap ShowRewardedAdVideo").value("ok", false));
  ASSERT_TRUE(app.Ask("wait 1").value("ok", false));
  EXPECT_TRUE(app.Ask("pause 0.1").value("advert", false)) << "the video covers the window";
  const fs::path countdown = fs::path(CHESTSIM_BUILD_DIR) / "screenshot-rewarded-countdown.png";
  ASSERT_TRUE(app.Ask("screenshot " + countdown.string()).value("ok", false));
  // A scripted tap closes a shown advert first, as a player would: here, before the video's end.
  ASSERT_TRUE(app.Ask("tap ShopClicked").value("ok", false));
  ASSERT_TRUE(app.Ask("wait 6").value("ok", false));
  EXPECT_EQ(gems(), "0") << "an early close earns nothing";

  ASSERT_TRUE(app.Ask("tap ShopClicked_No").value("ok", false));
  ASSERT_TRUE(app.Ask("ads rewarded ready").value("ok", false));
  ASSERT_TRUE(app.Ask("tap ShowRewardedAdVideo").value("ok", false));
  ASSERT_TRUE(app.Ask("wait 6").value("ok", false));
  EXPECT_EQ(gems(), "2500") << "watched to the end, it pays";
  EXPECT_TRUE(app.Ask("pause 0.1").value("advert", false)) << "the overlay waits for its close button";
  const fs::path earned = fs::path(CHESTSIM_BUILD_DIR) / "screenshot-rewarded-earned.png";
  ASSERT_TRUE(app.Ask("screenshot " + earned.string()).value("ok", false));
  EXPECT_GT(Difference(countdown, earned), 0.001) << "the end of the video shows otherwise";

  ASSERT_NO_FATAL_FAILURE(CloseVideoByItsButton(app));
  EXPECT_EQ(gems(), "2500") << "one reward";

  // A chest tapped the moment a video ends closes it first; the video's close and its reward's
  // reload of the scene reach the app before the chest opens, so its reveal is not thrown away.
  ASSERT_TRUE(app.Ask("ads rewarded ready").value("ok", false));
  ASSERT_TRUE(app.Ask("tap ShowRewardedAdVideo").value("ok", false));
  ASSERT_TRUE(app.Ask("wait 5").value("ok", false));
  ASSERT_TRUE(app.Ask("tap ThrummenChestClicked").value("ok", false)) << app.Errors();
  ASSERT_TRUE(app.Ask("wait 0.5").value("ok", false));
  EXPECT_EQ(gems(), "5000") << "the second watched video pays too";
  EXPECT_EQ(app.Ask("tap LootBoxClicked"), (Json{{"ok", true}})) << "the chest's reveal is still up";
  app.Ask("quit");
  EXPECT_EQ(app.Finish(), 0) << app.Errors();
}

// With no video loaded, a real click on "Free reward" loads one and the video plays as soon as
// it lands: the first click plays it, and so does the next one, after a video.
TEST(WindowTest, EveryRealClickOnFreeRewardPlaysTheVideo) {
  if (std::getenv("DISPLAY") == nullptr || *std::getenv("DISPLAY") == '\0') GTEST_SKIP() << "no X display";
  if (!HaveXdotool()) GTEST_SKIP() << "xdotool is not installed";
  AppProcess app({"--script", "/dev/stdin", "--seed", "7", "--data-dir", FreshDataDir("free-reward").string()}, true);
  ASSERT_TRUE(app.Started());
  ASSERT_TRUE(app.Ask("wait 2").value("ok", false)) << app.Errors();
  const Json button = app.Ask("locate ShowRewardedAdVideo");
  ASSERT_TRUE(button.value("ok", false)) << button.dump();
  for (int click = 1; click <= 2; ++click) {
    SCOPED_TRACE(click);
    Background press("sleep 0.5; " + Click(button["x"].get<int>(), button["y"].get<int>()));
    const Json tapped = app.Ask("waittap 15");
    EXPECT_EQ(press.Wait(), 0) << "xdotool failed";
    ASSERT_EQ(tapped.value("tapped", ""), "ShowRewardedAdVideo") << tapped.dump();
    EXPECT_TRUE(app.Ask("pause 0.3").value("advert", false)) << "the click plays the video";
    if (click == 1) {
      const fs::path shot = fs::path(CHESTSIM_BUILD_DIR) / "screenshot-rewarded-first-click.png";
      ASSERT_TRUE(app.Ask("screenshot " + shot.string()).value("ok", false));
    }
    ASSERT_NO_FATAL_FAILURE(CloseVideoByItsButton(app));
  }
  // A scripted tap right after a press, before its video has landed, lets it land and closes
  // it first, as a player would.
  ASSERT_EQ(app.Ask("tap ShowRewardedAdVideo"), (Json{{"ok", true}}));
  EXPECT_EQ(app.Ask("tap ShopClicked"), (Json{{"ok", true}}));
  EXPECT_TRUE(app.Ask("get Shop")["elements"][0]["visible"].get<bool>());
  const std::string log = app.Ask("ads log").dump();
  std::size_t shown = 0;
  for (std::size_t at = log.find("ShowRewarded shown"); at != std::string::npos;
       at = log.find("ShowRewarded shown", at + 1)) {
    ++shown;
  }
  EXPECT_EQ(shown, 3u) << log;
  app.Ask("quit");
  EXPECT_EQ(app.Finish(), 0) << app.Errors();
}

// The tracker's tiles in the window: a scripted tap is a click at the tile as drawn, so a tile
// below the fold is first scrolled into view, and one above it after scrolling back.
TEST(WindowTest, TrackerTilesAreClickedThroughTheScrollingGrid) {
  if (std::getenv("DISPLAY") == nullptr || *std::getenv("DISPLAY") == '\0') GTEST_SKIP() << "no X display";
  AppProcess app({"--script", "/dev/stdin", "--seed", "7", "--data-dir", FreshDataDir("tracker").string()}, true);
  ASSERT_TRUE(app.Started());
  ASSERT_TRUE(app.Ask("wait 2").value("ok", false)) << app.Errors();
  ASSERT_TRUE(app.Ask("tap ChestTrackerCanvasClicked").value("ok", false)) << app.Errors();
  for (const char* n : {"200", "1", "240"}) {
    SCOPED_TRACE(n);
    ASSERT_EQ(app.Ask(std::string("tap Chest") + n), (Json{{"ok", true}}));
    const Json got = app.Ask(std::string("get ChestNumber Chest") + n);
    ASSERT_TRUE(got.value("ok", false)) << got.dump();
    EXPECT_EQ(got["elements"][0]["text"], n);
    EXPECT_EQ(got["elements"][1]["picture"], "Sprites/icons/hand2");
  }
  app.Ask("quit");
  EXPECT_EQ(app.Finish(), 0) << app.Errors();
}

// The collection in the window: a tile far down the list is clicked through the scrolling list,
// a deck slot opens the card it holds, and the detail page covers the list completely: the same
// page drawn over the list scrolled to its top and to its end looks the same to the pixel.
TEST(WindowTest, CollectionTilesAndSlotsOpenAnOpaqueDetailPage) {
  if (std::getenv("DISPLAY") == nullptr || *std::getenv("DISPLAY") == '\0') GTEST_SKIP() << "no X display";
  AppProcess app({"--script", "/dev/stdin", "--seed", "7", "--data-dir", FreshDataDir("collection").string()}, true);
  ASSERT_TRUE(app.Started());
  ASSERT_TRUE(app.Ask("pref cards string Vaskolm!1!1!0;").value("ok", false)) << app.Errors();
  ASSERT_TRUE(app.Ask("restart").value("ok", false));
  ASSERT_TRUE(app.Ask("wait 2").value("ok", false));
  for (const char* step : {"tap CardsButton", "tap Vaskolm", "tap UseDeckBtn", "tap BattleDeckSlot1"}) {
    ASSERT_EQ(app.Ask(step), (Json{{"ok", true}})) << step;
  }
  const fs::path top = fs::path(CHESTSIM_BUILD_DIR) / "screenshot-detail-list-top.png";
  ASSERT_TRUE(app.Ask("screenshot " + top.string()).value("ok", false));
  for (const char* step : {"tap CancelBtn", "tap Amvelk"}) ASSERT_EQ(app.Ask(step), (Json{{"ok", true}})) << step;
  EXPECT_EQ(app.Ask("get StatName")["elements"][0]["text"], "Level 1 Amvelk");
  for (const char* step : {"tap CancelBtn", "tap BattleDeckSlot1"}) ASSERT_EQ(app.Ask(step), (Json{{"ok", true}})) << step;
  EXPECT_EQ(app.Ask("get StatName")["elements"][0]["text"], "Level 1 Vaskolm");
  const fs::path end = fs::path(CHESTSIM_BUILD_DIR) / "screenshot-detail-list-end.png";
  ASSERT_TRUE(app.Ask("screenshot " + end.string()).value("ok", false));
  EXPECT_EQ(Difference(top, end), 0.0) << "the list shows through the detail page";
  app.Ask("quit");
  EXPECT_EQ(app.Finish(), 0) << app.Errors();
}

// The Upgrade plate is one button, as it looks: a real click on its price upgrades the card.
TEST(WindowTest, AClickOnTheUpgradePriceUpgrades) {
  if (std::getenv("DISPLAY") == nullptr || *std::getenv("DISPLAY") == '\0') GTEST_SKIP() << "no X display";
  if (!HaveXdotool()) GTEST_SKIP() << "xdotool is not installed";
  AppProcess app({"--script", "/dev/stdin", "--seed", "7", "--data-dir", FreshDataDir("upgrade").string()}, true);
  ASSERT_TRUE(app.Started());
  ASSERT_TRUE(app.Ask("pref cards string Frundel!1!1!2;").value("ok", false)) << app.Errors();
  ASSERT_TRUE(app.Ask("pref gold int 100").value("ok", false));
  ASSERT_TRUE(app.Ask("restart").value("ok", false));
  ASSERT_TRUE(app.Ask("wait 2").value("ok", false));
  for (const char* step : {"tap CardsButton", "tap Frundel"}) ASSERT_EQ(app.Ask(step), (Json{{"ok", true}})) << step;
  const auto name = [&] { return app.Ask("get StatName")["elements"][0]["text"].get<std::string>(); };
  ASSERT_EQ(name(), "Level 1 Frundel");
  const auto [x, y] = Centre(app, "StatUpgradeText");
  Background click(Click(x, y));
  const Json answer = app.Ask("waittap 15");
  EXPECT_EQ(click.Wait(), 0) << "xdotool failed";
  ASSERT_TRUE(answer.value("ok", false)) << "the click on the price reached no button: " << answer.dump();
  EXPECT_EQ(answer["tapped"], "UpgradeBtn");
  EXPECT_EQ(name(), "Level 2 Frundel");
  app.Ask("quit");
  EXPECT_EQ(app.Finish(), 0) << app.Errors();
}

// The goals list and the arena list scroll above the banner. The wheel turned in the strip
// between the banner and the tab bar moves nothing, and nothing of the list shows there; turned
// over the list, it brings the last row fully into view above the banner.
TEST(WindowTest, ListsScrollAboveTheBannerToTheirLastRow) {
  if (std::getenv("DISPLAY") == nullptr || *std::getenv("DISPLAY") == '\0') GTEST_SKIP() << "no X display";
  if (!HaveXdotool()) GTEST_SKIP() << "xdotool is not installed";
  AppProcess app({"--script", "/dev/stdin", "--seed", "7", "--data-dir", FreshDataDir("lists").string()}, true);
  ASSERT_TRUE(app.Started());
  ASSERT_TRUE(app.Ask("wait 2").value("ok", false)) << app.Errors();
  // Window points from canvas units, by two elements whose middles are known: the header's
  // (270, 50) and the tab bar's (270, 920).
  const auto [headerX, headerY] = Centre(app, "Header");
  const auto [tabsX, tabsY] = Centre(app, "TabBar");
  const double perUnit = (tabsY - headerY) / 870.0;
  const auto windowY = [&](double canvasY) { return static_cast<int>(headerY + (canvasY - 50) * perUnit); };
  const int middleX = headerX;

  struct List {
    std::vector<const char*> open;
    const char* close;
    const char* lastText;    // the text of the last row
    const char* lastBottom;  // the element at the bottom of the last row
    double belowMiddle;      // canvas units from that element's middle to its bottom
    int turns;               // wheel turns from the top to the end
  };
  for (const List& list : {List{{"tap AchievementsClicked"},
                                "tap AchievementsClicked_No",
                                "ReachAmvelkText",
                                "currentAmvelkBarBack",
                                7,
                                130},
                           List{{"tap ArenasButton", "tap ArenaListClick"},
                                "tap CloseBtnClicked",
                                "ArenaListRow23",
                                "ArenaListRow23",
                                18,
                                12}}) {
    SCOPED_TRACE(list.lastText);
    for (const char* step : list.open) ASSERT_EQ(app.Ask(step), (Json{{"ok", true}})) << step;
    ASSERT_TRUE(app.Ask("pause 0.3").value("ok", false));
    const fs::path top = fs::path(CHESTSIM_BUILD_DIR) / (std::string("screenshot-list-top-") + list.lastText + ".png");
    const fs::path still =
        fs::path(CHESTSIM_BUILD_DIR) / (std::string("screenshot-list-still-") + list.lastText + ".png");
    const fs::path end = fs::path(CHESTSIM_BUILD_DIR) / (std::string("screenshot-list-end-") + list.lastText + ".png");
    ASSERT_TRUE(app.Ask("screenshot " + top.string()).value("ok", false));

    Background below(WheelDown(middleX, windowY(870), 5));
    ASSERT_TRUE(app.Ask("pause 1.5").value("ok", false));
    EXPECT_EQ(below.Wait(), 0) << "xdotool failed";
    ASSERT_TRUE(app.Ask("screenshot " + still.string()).value("ok", false));
    EXPECT_EQ(Difference(top, still), 0.0) << "the wheel below the banner moved the list";

    Background over(WheelDown(middleX, windowY(500), list.turns));
    ASSERT_TRUE(app.Ask("pause 3").value("ok", false));
    EXPECT_EQ(over.Wait(), 0) << "xdotool failed";
    ASSERT_TRUE(app.Ask("screenshot " + end.string()).value("ok", false));
    EXPECT_GT(Difference(top, end), 0.01) << "the wheel over the list does not scroll it";

    // The last row lies whole above the banner's top edge (canvas 810), and its text is drawn.
    const int bottom = Centre(app, list.lastBottom).second + static_cast<int>(list.belowMiddle * perUnit);
    EXPECT_LE(bottom, windowY(810)) << "the last row runs under the banner";
    const int textY = Centre(app, list.lastText).second;
    const Shot shot(end);
    ASSERT_TRUE(shot.Ok());
    const double k = shot.Scale();
    int ink = 0;
    for (int x = static_cast<int>(20 * k); x < static_cast<int>(340 * k); ++x) {
      const std::uint32_t p = shot.At(x, textY);
      ink += ((p >> 16) & 0xFF) > 200 && ((p >> 8) & 0xFF) > 200 && (p & 0xFF) > 200 ? 1 : 0;
    }
    EXPECT_GT(ink, 10) << "the last row's text is not drawn";
    // The strip below the banner is the pop-up's own plain colour, at the top and at the end.
    for (const fs::path& png : {top, end}) {
      const Shot s(png);
      std::set<std::uint32_t> strip;
      for (int y = static_cast<int>(862 * k); y < static_cast<int>(878 * k); ++y) {
        for (int x = static_cast<int>(20 * k); x < static_cast<int>(520 * k); ++x) strip.insert(s.At(x, y) & 0xFFFFFFu);
      }
      EXPECT_EQ(strip, (std::set<std::uint32_t>{0x282E48u})) << png.filename() << ": rows show below the banner";
    }
    ASSERT_EQ(app.Ask(list.close), (Json{{"ok", true}}));
  }
  app.Ask("quit");
  EXPECT_EQ(app.Finish(), 0) << app.Errors();
}

// The deck row in the window: a put from the detail page draws the card and its level under
// slot 1 at once, and taking it out again draws the empty slot exactly as before.
TEST(WindowTest, DeckRowShowsAPutAndARemovalAtOnce) {
  if (std::getenv("DISPLAY") == nullptr || *std::getenv("DISPLAY") == '\0') GTEST_SKIP() << "no X display";
  AppProcess app({"--script", "/dev/stdin", "--seed", "7", "--data-dir", FreshDataDir("deck").string()}, true);
  ASSERT_TRUE(app.Started());
  ASSERT_TRUE(app.Ask("pref cards string Vaskolm!1!3!0;").value("ok", false)) << app.Errors();
  ASSERT_TRUE(app.Ask("restart").value("ok", false));
  ASSERT_TRUE(app.Ask("wait 2").value("ok", false));
  const auto shoot = [&](const char* name) {
    const fs::path file = fs::path(CHESTSIM_BUILD_DIR) / name;
    EXPECT_TRUE(app.Ask("screenshot " + file.string()).value("ok", false)) << name;
    return file;
  };
  ASSERT_EQ(app.Ask("tap CardsButton"), (Json{{"ok", true}}));
  const fs::path empty = shoot("screenshot-deck-empty.png");
  for (const char* step : {"tap Vaskolm", "tap UseDeckBtn"}) ASSERT_EQ(app.Ask(step), (Json{{"ok", true}})) << step;
  const fs::path put = shoot("screenshot-deck-put.png");
  for (const char* step : {"tap BattleDeckSlot1", "tap RemoveDeckBtn"}) {
    ASSERT_EQ(app.Ask(step), (Json{{"ok", true}})) << step;
  }
  const fs::path removed = shoot("screenshot-deck-removed.png");

  SDL_Surface* shot = IMG_Load(put.string().c_str());
  ASSERT_NE(shot, nullptr);
  const double scale = shot->w / 540.0;
  SDL_FreeSurface(shot);
  // Slot 1 spans canvas x 6..68; its picture y 186..262 and its level label y 264..284.
  const auto band = [&](const fs::path& png, int y0, int y1) {
    std::vector<std::uint32_t> pixels;
    for (int x = 8; x < 68; x += 2) {
      const auto column =
          Column(png, static_cast<int>(x * scale), static_cast<int>(y0 * scale), static_cast<int>(y1 * scale));
      pixels.insert(pixels.end(), column.begin(), column.end());
    }
    return pixels;
  };
  EXPECT_NE(band(put, 190, 258), band(empty, 190, 258)) << "the card is not drawn";
  EXPECT_NE(band(put, 264, 284), band(empty, 264, 284)) << "the level label is not drawn";
  EXPECT_EQ(band(removed, 186, 284), band(empty, 186, 284)) << "the slot is not empty again";
  app.Ask("quit");
  EXPECT_EQ(app.Finish(), 0) << app.Errors();
}

// The output of a shell command, its trailing line feed dropped.
std::string Output(const std::string& command) {
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    std::array<char, 256> buf{};
    while (std::fgets(buf.data(), static_cast<int>(buf.size()), pipe) != nullptr) out += buf.data();
    pclose(pipe);
  }
  while (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

// Takes a screenshot of an X window from the X server (xwd) and saves it as a PNG file: what the
// window shows on the screen, not what the app says it drew. False when it cannot.
bool XWindowShot(const std::string& window, const fs::path& png) {
  const fs::path xwd = fs::path(png).replace_extension(".xwd");
  if (std::system(("xwd -silent -id " + window + " -out '" + xwd.string() + "'").c_str()) != 0) return false;
  std::ifstream in(xwd, std::ios::binary);
  const std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The header: 25 big-endian 32-bit fields, then the window's name, then the colour map.
  const auto field = [&](std::size_t i) {
    std::uint32_t v = 0;
    for (std::size_t k = 0; k < 4; ++k) v = (v << 8) | static_cast<std::uint8_t>(data[i * 4 + k]);
    return v;
  };
  if (data.size() < 100 || field(2) != 2 || field(11) != 32) return false;  // a 32-bit ZPixmap only
  const std::uint32_t w = field(4), h = field(5), lsbFirst = field(7) == 0, perLine = field(12);
  const std::uint32_t masks[3] = {field(14), field(15), field(16)};
  const std::size_t pixels = field(0) + std::size_t{field(19)} * 12;
  if (w == 0 || h == 0 || data.size() < pixels + std::size_t{perLine} * h) return false;
  SDL_Surface* shot =
      SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(w), static_cast<int>(h), 32, SDL_PIXELFORMAT_ARGB8888);
  if (shot == nullptr) return false;
  for (std::uint32_t y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(shot->pixels) + y * shot->pitch);
    for (std::uint32_t x = 0; x < w; ++x) {
      const char* p = data.data() + pixels + std::size_t{y} * perLine + std::size_t{x} * 4;
      std::uint32_t v = 0;
      for (int k = 0; k < 4; ++k) v = (v << 8) | static_cast<std::uint8_t>(p[lsbFirst ? 3 - k : k]);
      std::uint32_t argb = 0xFF000000u;
      for (int c = 0; c < 3; ++c) {
        const std::uint32_t mask = masks[c];
        const std::uint32_t value = mask != 0 ? (v & mask) >> std::countr_zero(mask) : 0;
        argb |= (value & 0xFFu) << (16 - 8 * c);
      }
      row[x] = argb;
    }
  }
  const bool saved = IMG_SavePNG(shot, png.string().c_str()) == 0;
  SDL_FreeSurface(shot);
  fs::remove(xwd);
  return saved;
}

// A second copy started on a data directory another copy holds is refused: with one line on
// stderr and status 1 in every mode. A script run ends at once. The window started without a
// script says why in the window itself, drawn with the app's own font over a plain background,
// and stays until the user has clicked in it or pressed a key.
TEST(WindowTest, ARefusedStartIsSaidInTheWindowUntilTheUserClicksOrPressesAKey) {
  if (std::getenv("DISPLAY") == nullptr || *std::getenv("DISPLAY") == '\0') GTEST_SKIP() << "no X display";
  if (!HaveXdotool()) GTEST_SKIP() << "xdotool is not installed";
  if (std::system("command -v xwd >/dev/null 2>&1") != 0) GTEST_SKIP() << "xwd is not installed";
  const fs::path dir = FreshDataDir("refused");
  AppProcess holder({"--headless", "--data-dir", dir.string()}, false);
  ASSERT_TRUE(holder.Started());
  ASSERT_TRUE(holder.Ask("scene").value("ok", false)) << "the first copy holds the store: " << holder.Errors();

  // A fontconfig setup that knows no font: the window has nothing to draw the message with.
  const fs::path noFonts = fs::path(CHESTSIM_BUILD_DIR) / "test-data" / "no-fonts.conf";
  std::ofstream(noFonts) << "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n";
  struct Case {
    const char* what;
    std::vector<std::string> args;
    const char* input;  // what the user does on the window; none: it ends by itself, at once
    std::vector<std::pair<std::string, std::string>> env;
  };
  const Case cases[] = {
      {"a script", {"--script", "/dev/stdin"}, nullptr, {}},
      {"a window without a font", {}, nullptr, {{"FONTCONFIG_FILE", noFonts.string()}}},
      {"a click", {}, "mousemove --window %1 60 120 click 1", {}},
      // The key goes through the X server to the focused window, as a user's would: sent to the
      // window, its release would find the window gone.
      {"a key", {}, "windowfocus --sync %1 && xdotool key space", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--data-dir", dir.string()});
    AppProcess second(args, true, c.env);
    ASSERT_TRUE(second.Started());
    int status = -1;
    if (c.input == nullptr) {
      status = second.ExitWithin(10);
      EXPECT_EQ(status, 1) << "it waits on a message nobody can read";
    } else {
      const std::string search = "timeout 20 xdotool search --sync --onlyvisible --all --pid " +
                                 std::to_string(second.Pid()) + " --name '^chestsim$' ";
      const std::string window = Output(search + "| head -n 1");
      ASSERT_FALSE(window.empty()) << "no window shows: " << (second.Running() ? "" : second.Errors());
      // The window, as the X server shows it, once the message is drawn.
      const fs::path png = fs::path(CHESTSIM_BUILD_DIR) / (std::string("screenshot-refused-") + c.what + ".png");
      const auto cardShown = [&] {
        const Shot shot(png);
        return shot.Ok() && shot.NoticeCard();
      };
      bool shown = false;
      for (int i = 0; i < 40 && !shown; ++i) {
        ASSERT_TRUE(XWindowShot(window, png)) << "xwd failed";
        shown = cardShown();
        if (!shown) usleep(100'000);
      }
      ASSERT_TRUE(shown) << "the message's card does not show";
      const Shot shot(png);
      const double k = shot.Scale();
      // Its heading, its text and how it is closed are drawn: pixels of ink on the card's colour.
      EXPECT_GT(shot.Inked(SDL_Rect{50, 280, 440, 50}), 300) << "no heading";
      EXPECT_GT(shot.Inked(SDL_Rect{50, 340, 440, 290}), 300) << "no text";
      EXPECT_GT(shot.Inked(SDL_Rect{50, 640, 440, 40}), 150) << "no closing line";
      std::set<std::uint32_t> above;  // over the card: a plain background, no scene
      for (int y = static_cast<int>(10 * k); y < static_cast<int>(250 * k); y += 3) {
        for (int x = static_cast<int>(10 * k); x < static_cast<int>(530 * k); x += 3)
          above.insert(shot.At(x, y) & 0xFFFFFFu);
      }
      EXPECT_EQ(above.size(), 1u) << "something other than a plain background shows";

      usleep(500'000);
      ASSERT_TRUE(second.Running()) << "the window went before the user did anything: " << second.Errors();
      Background input("(" + search + c.input + ") >/dev/null 2>&1");
      EXPECT_EQ(input.Wait(), 0) << "xdotool failed";
      status = second.ExitWithin(10);
      EXPECT_EQ(status, 1) << "the window does not end with " << c.what;
    }
    if (status < 0) continue;  // still running: its stderr is not over
    const std::string errors = second.Errors();
    EXPECT_NE(errors.find("chestsim: preference store " + dir.string() + " is already in use"), std::string::npos)
        << errors;
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
  }
  holder.Ask("quit");
  EXPECT_EQ(holder.Finish(), 0);
}

// A damaged store is told in the window of a script run too, over the main screen, until a
// scripted tap closes the notice as a player would before tapping on: the tap reaches its button.
TEST(WindowTest, ADamagedStoreIsToldInTheWindowAndATapGoesOn) {
  if (std::getenv("DISPLAY") == nullptr || *std::getenv("DISPLAY") == '\0') GTEST_SKIP() << "no X display";
  const fs::path dir = FreshDataDir("damaged");
  std::ofstream(dir / "prefs.db") << "this is not a database, just some text";
  AppProcess app({"--script", "/dev/stdin", "--seed", "7", "--data-dir", dir.string()}, true);
  ASSERT_TRUE(app.Started());
  ASSERT_TRUE(app.Ask("wait 1").value("ok", false)) << app.Errors();
  // Whether a fresh screenshot shows the notice's card at canvas (40, 500); none when the
  // screenshot cannot be taken or read.
  const auto card = [&](const char* name) -> std::optional<bool> {
    const fs::path png = fs::path(CHESTSIM_BUILD_DIR) / name;
    fs::remove(png);
    if (!app.Ask("screenshot " + png.string()).value("ok", false)) return std::nullopt;
    const Shot shot(png);
    if (!shot.Ok()) return std::nullopt;
    return shot.NoticeCard();
  };
  EXPECT_EQ(card("screenshot-damaged-store.png"), std::optional(true)) << "the notice is shown";
  ASSERT_EQ(app.Ask("tap ThrummenChestClicked"), (Json{{"ok", true}}));
  EXPECT_TRUE(app.Ask("get StatsCanvas")["elements"][0]["visible"].get<bool>()) << "the tap opened the chest";
  EXPECT_EQ(card("screenshot-damaged-store-closed.png"), std::optional(false)) << "the notice is closed";
  app.Ask("quit");
  EXPECT_EQ(app.Finish(), 0);
  EXPECT_NE(app.Errors().find("chestsim: Your saved progress could not be read"), std::string::npos);
}

// A move whose save fails (here every write fails, as on a full disk) is undone, and the window
// says so over the scene with the reason; once the disk has room, the next tap goes on from the
// last save.
TEST(WindowTest, AMoveWhoseSaveFailsIsUndoneAndToldInTheWindow) {
  if (std::getenv("DISPLAY") == nullptr || *std::getenv("DISPLAY") == '\0') GTEST_SKIP() << "no X display";
  const fs::path dir = FreshDataDir("save-fails");
  // A write past the size limit fails with an error instead of ending the app: the app inherits
  // the ignored signal.
  void (*const old)(int) = ::signal(SIGXFSZ, SIG_IGN);
  AppProcess app({"--script", "/dev/stdin", "--seed", "7", "--data-dir", dir.string()}, true);
  ::signal(SIGXFSZ, old);
  ASSERT_TRUE(app.Started());
  ASSERT_TRUE(app.Ask("wait 1").value("ok", false)) << app.Errors();
  ASSERT_EQ(app.Ask("tap ThrummenChestClicked"), (Json{{"ok", true}}));
  const std::string before = app.Ask("store").dump();
  rlimit limit{};
  ASSERT_EQ(::prlimit(app.Pid(), RLIMIT_FSIZE, nullptr, &limit), 0);
  rlimit full = limit;
  full.rlim_cur = 1;
  ASSERT_EQ(::prlimit(app.Pid(), RLIMIT_FSIZE, &full, nullptr), 0);
  EXPECT_EQ(app.Ask("tap LootBoxClicked"), (Json{{"ok", true}, {"failed", true}}));
  ASSERT_EQ(::prlimit(app.Pid(), RLIMIT_FSIZE, &limit, nullptr), 0);
  EXPECT_EQ(app.Ask("store").dump(), before);
  EXPECT_FALSE(app.Ask("get LootBoxClicked")["elements"][0]["visible"].get<bool>()) << "the undone tap's reveal still shows";

  const fs::path png = fs::path(CHESTSIM_BUILD_DIR) / "screenshot-save-fails.png";
  fs::remove(png);
  ASSERT_TRUE(app.Ask("screenshot " + png.string()).value("ok", false));
  {
    const Shot shot(png);
    ASSERT_TRUE(shot.Ok());
    EXPECT_TRUE(shot.NoticeCard()) << "the window does not say it";
    EXPECT_GT(shot.Inked(SDL_Rect{50, 340, 440, 290}), 300) << "no text";
  }
  // A scripted tap closes the message first, as a player would, and the chest opens.
  ASSERT_EQ(app.Ask("tap ThrummenChestClicked"), (Json{{"ok", true}}));
  EXPECT_TRUE(app.Ask("get LootBoxClicked")["elements"][0]["visible"].get<bool>());
  app.Ask("quit");
  EXPECT_EQ(app.Finish(), 0) << app.Errors();
}

}  // namespace
}  // namespace chestsim
