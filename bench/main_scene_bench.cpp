// The main scene's chest button from tap to committed store, and the app's start to the main
// scene's first frame in the headless driver.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "ads/ad_manager.h"
#include "platform/scene_host.h"
#include "platform/simulated_ad_service.h"
#include "platform/sqlite_preference_store.h"
#include "scenes/zera_durir_scene.h"

namespace chestsim {
namespace {

class SilentSound final : public SoundPlayer {
 public:
  void PlayOneShot(const SoundClip&) override {}
};

class NoUrls final : public UrlOpener {
 public:
  void Open(std::string_view) override {}
};

std::filesystem::path FreshDir(const std::string& name) {
  const auto dir = std::filesystem::temp_directory_path() / ("chestsim-bench-" + name);
  std::filesystem::remove_all(dir);
  return dir;
}

// One press of the Thrummen chest button: open, first item, bonuses, goal evaluation, Write,
// Save and the host's commit to SQLite.
void BM_ChestButton(benchmark::State& state) {
  const auto dir = FreshDir("press");
  auto store = SqlitePreferenceStore::Open(dir);
  store->SetInt("trophy", state.range(0) == 0 ? 0 : 40000);  // arena 0 or 23
  store->Commit();
  SpriteLibrary sprites;
  SilentSound sound;
  NoUrls urls;
  SimulatedAdService ads;
  SeedSource seeds(7);
  SeededRandom random(8);
  Services services;
  services.store = store.get();
  services.sprites = &sprites;
  services.sound = &sound;
  services.urls = &urls;
  services.ads = &ads;
  services.seeds = &seeds;
  services.random = &random;
  services.settings = DefaultSettings();
  AdManager::ResetRun();
  {
    SceneHost host(services);
    host.AddPersistent(std::make_unique<AdManager>(host, "banner", "interstitial"));
    host.RegisterScene(std::string(kMainSceneName), [](Scene& scene, SceneHost& h) { BuildZeraDurirScene(scene, h); });
    host.LoadScene(std::string(kMainSceneName));
    host.ApplyPending();
    host.Frame(1.0f / 60.0f);
    for (auto _ : state) {
      if (host.Tap("ThrummenChestClicked") != TapResult::Handled) state.SkipWithError("press failed");
    }
  }
  AdManager::ResetRun();
  store.reset();
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ChestButton)->Arg(0)->Arg(23)->ArgName("arena")->Unit(benchmark::kMicrosecond);

// A whole process: start, build the main scene, run its first frame, quit.
void BM_StartToFirstFrame(benchmark::State& state) {
  const auto dir = FreshDir("start");
  std::filesystem::create_directories(dir);
  const auto script = dir / "script.txt";
  std::ofstream(script) << "frame\nquit\n";
  const std::string command = std::string("'") + CHESTSIM_BINARY + "' --headless --script '" + script.string() +
                              "' --data-dir '" + (dir / "data").string() + "' --seed 1 > /dev/null";
  for (auto _ : state) {
    if (std::system(command.c_str()) != 0) state.SkipWithError("chestsim failed");
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace chestsim
