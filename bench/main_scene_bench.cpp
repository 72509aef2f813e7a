// The main scene from tap to committed store, beside a bare durable SQLite commit of five keys
// (the floor a tap's commit cannot go below), and the app's start to its first frame as a whole
// process. Wall-clock times; each figure is repeated for its mean and median.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "first_and_later.h"
#include "main_scene_host.h"
#include "ads/ad_manager.h"
#include "model/inventory/inventory.h"
#include "platform/scene.h"
#include "platform/scene_host.h"
#include "platform/simulated_ad_service.h"
#include "platform/sqlite_preference_store.h"
#include "scenes/zera_durir_scene.h"

extern char** environ;

namespace chestsim {
namespace {

namespace fs = std::filesystem;

using chestsim::bench::kRepetitions;
// Taps or commits measured right after each start, before the store is opened again.
constexpr std::int64_t kTapsAfterStart = 20;
// Taps or commits run before the later ones are measured: the log has grown and been reused.
constexpr std::int64_t kWarmUpTaps = 1500;

fs::path FreshDir(const std::string& name) {
  const auto dir = fs::temp_directory_path() / ("chestsim-bench-" + name + "-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  return dir;
}

// The main scene started on the SQLite store in `dir`, as the app runs it after its splash.
class MainScene {
 public:
  MainScene(const fs::path& dir, std::int32_t trophies) : store_(SqlitePreferenceStore::Open(dir)) {
    if (!store_->HasKey("trophy")) {
      store_->SetInt("trophy", trophies);
      store_->Commit();
    }
    app_ = std::make_unique<bench::MainSceneHost>(*store_);
  }
  ~MainScene() { app_.reset(); }
  MainScene(const MainScene&) = delete;
  MainScene& operator=(const MainScene&) = delete;

  SceneHost& Host() { return app_->Host(); }

  // The next tap of a player opening chests: the loot while it is shown, else the next chest.
  bool TapNext() {
    static constexpr std::array<const char*, 6> kChests{"WistradChestClicked", "SabrantChestClicked",
                                                        "PelloryChestClicked", "CravathChestClicked",
                                                        "HobrennChestClicked", "ZofranChestClicked"};
    SceneHost& host = Host();
    if (host.Current()->Find("StatsCanvas")->EffectivelyShown()) {
      return host.Tap("LootBoxClicked") == TapResult::Handled;
    }
    const char* chest = kChests[nextChest_++ % kChests.size()];
    return host.Tap(chest) == TapResult::Handled;
  }

 private:
  std::unique_ptr<SqlitePreferenceStore> store_;
  std::unique_ptr<bench::MainSceneHost> app_;
  std::size_t nextChest_ = 0;
};

// One press of the Thrummen chest button: open, first item, bonuses, goal evaluation, the
// stores and the host's commit to SQLite.
void BM_ChestButton(benchmark::State& state) {
  const auto dir = FreshDir("press");
  {
    MainScene scene(dir, state.range(0) == 0 ? 0 : 40000);  // arena 0 or 23
    for (auto _ : state) {
      if (scene.Host().Tap("ThrummenChestClicked") != TapResult::Handled) state.SkipWithError("press failed");
    }
  }
  fs::remove_all(dir);
}
BENCHMARK(BM_ChestButton)->Arg(0)->Arg(23)->ArgName("arena")->Unit(benchmark::kMicrosecond)->UseRealTime();

// Taps of a player at 9000 trophies opening chests and revealing their loot, each to its
// committed store. later:0 measures the first taps after each start (the store opened again,
// its log starting anew); later:1 the taps after a long session.
void BM_Tap(benchmark::State& state) {
  const bool later = state.range(0) != 0;
  const auto dir = FreshDir("taps");
  {
    auto scene = std::make_unique<MainScene>(dir, 9000);
    if (later) {
      for (std::int64_t i = 0; i < kWarmUpTaps; ++i) scene->TapNext();
    }
    std::int64_t taps = 0;
    for (auto _ : state) {
      if (!later && taps > 0 && taps % kTapsAfterStart == 0) {
        state.PauseTiming();
        scene.reset();
        scene = std::make_unique<MainScene>(dir, 9000);
        state.ResumeTiming();
      }
      if (!scene->TapNext()) state.SkipWithError("tap failed");
      ++taps;
    }
  }
  fs::remove_all(dir);
}
BENCHMARK(BM_Tap)->Apply(chestsim::bench::FirstAndLater);

// What no tap can undercut: one durable transaction of five changed keys on a bare SQLite
// database in the store's modes (WAL, synchronous=FULL), first after each open and later.
void BM_BareCommitFiveKeys(benchmark::State& state) {
  const bool later = state.range(0) != 0;
  const auto dir = FreshDir("bare");
  fs::create_directories(dir);
  const std::string path = (dir / "bare.db").string();
  sqlite3* db = nullptr;
  sqlite3_stmt* upsert = nullptr;
  const auto open = [&] {
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID",
                 nullptr, nullptr, nullptr);
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)", -1, &upsert, nullptr);
  };
  const auto close = [&] {
    sqlite3_finalize(upsert);
    sqlite3_close(db);
  };
  std::int64_t round = 0;
  const auto commit = [&] {
    ++round;
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (const char* key : {"gold", "exp", "trophy", "Vaskolm", "cards"}) {
      sqlite3_bind_text(upsert, 1, key, -1, SQLITE_STATIC);
      sqlite3_bind_int64(upsert, 2, round);
      sqlite3_step(upsert);
      sqlite3_reset(upsert);
    }
    return sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
  };
  open();
  if (later) {
    for (std::int64_t i = 0; i < kWarmUpTaps; ++i) commit();
  }
  std::int64_t commits = 0;
  for (auto _ : state) {
    if (!later && commits > 0 && commits % kTapsAfterStart == 0) {
      state.PauseTiming();
      close();
      open();
      state.ResumeTiming();
    }
    if (!commit()) state.SkipWithError("commit failed");
    ++commits;
  }
  close();
  fs::remove_all(dir);
}
BENCHMARK(BM_BareCommitFiveKeys)->Apply(chestsim::bench::FirstAndLater);

// A store holding every key, every card owned at its rarity's maximum level.
void FillFullStore(const fs::path& dir) {
  auto store = SqlitePreferenceStore::Open(dir);
  Inventory inv(*store);
  for (const auto& [name, card] : inv.cards) {
    card->has = true;
    while (card->upgrade < MaxLevel(card->rarity)) card->Upgrade();
    card->dups = 12345;
  }
  inv.gold = 1000000;
  inv.exp = 50000;
  inv.trophy = 40000;
  inv.Write();
  store->Commit();
}

// Runs the app as a process (no shell in between) and waits for it; true when it exited with 0.
bool RunApp(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  argv.reserve(args.size() + 1);
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return false;
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A whole process: start, open the store, build the first scene, run its first frame, quit.
// full:0 starts on a fresh data directory, full:1 on a store holding every key.
void BM_StartToFirstFrame(benchmark::State& state) {
  const bool full = state.range(0) != 0;
  const auto dir = FreshDir(full ? "start-full" : "start-fresh");
  fs::create_directories(dir);
  const auto script = dir / "script.txt";
  std::ofstream(script) << "frame\nquit\n";
  const fs::path data = dir / "data";
  const std::vector<std::string> args{CHESTSIM_BINARY, "--headless",        "--script", script.string(),
                                      "--data-dir",    data.string(),       "--seed",   "1"};
  if (full) FillFullStore(data);
  for (auto _ : state) {
    if (!full) {
      state.PauseTiming();
      fs::remove_all(data);
      state.ResumeTiming();
    }
    if (!RunApp(args)) state.SkipWithError("chestsim failed");
  }
  fs::remove_all(dir);
}
BENCHMARK(BM_StartToFirstFrame)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("full")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10)
    ->Repetitions(3);

}  // namespace
}  // namespace chestsim
