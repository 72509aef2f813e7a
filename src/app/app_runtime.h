// AppRuntime: the app's bootstrap, shared by the headless driver and the window backend.
//
// Owns the services (preference store, sprite library, sound player, URL opener, simulated ad
// service, seed source and the range function's generator, settings) and the scene host;
// registers the app's scenes and loads the first scene (the splash scene, which brings the
// advert manager). Ending the runtime commits the store.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/preference_store.h"
#include "model/random_generator.h"
#include "platform/scene_host.h"
#include "platform/services.h"
#include "platform/simulated_ad_service.h"
#include "platform/sound_player.h"
#include "platform/sprite_library.h"
#include "platform/url_opener.h"

namespace chestsim {

struct AppOptions {
  std::filesystem::path dataDir;       // directory of the preference store (created if absent);
                                       // the store's default directory when empty
  std::optional<std::uint64_t> seed;   // run seed; the clock when empty
  std::filesystem::path artDir;        // sprite art root; empty: no art files
  // Backends inject their own; the headless ones when empty.
  std::function<std::unique_ptr<SoundPlayer>()> makeSound;
  std::function<std::unique_ptr<UrlOpener>()> makeUrls;
  // Scene registration; RegisterAppScenes when empty (tests use scenes of their own).
  std::function<void(SceneHost&)> registerScenes;
  std::string firstScene;              // the splash scene when empty
  // The settings reviewUrl and rewardedId; the build-time defaults unless a caller overrides
  // them (the app: environment, then command line).
  Settings settings = DefaultSettings();
};

// The preference store kept in `dir` (the default directory when empty). Throws StoreError when
// it cannot be opened, for instance while another process holds it.
std::unique_ptr<PreferenceStore> OpenPreferenceStore(const std::filesystem::path& dir);

class AppRuntime {
 public:
  static constexpr float kFrameSeconds = 1.0f / 60.0f;

  explicit AppRuntime(AppOptions options);
  ~AppRuntime();
  AppRuntime(const AppRuntime&) = delete;
  AppRuntime& operator=(const AppRuntime&) = delete;

  // One frame of kFrameSeconds.
  void Frame() { host_->Frame(kFrameSeconds); }

  [[nodiscard]] SceneHost& Host() noexcept { return *host_; }
  [[nodiscard]] PreferenceStore& Store() noexcept { return *store_; }
  [[nodiscard]] SimulatedAdService& Ads() noexcept { return ads_; }
  [[nodiscard]] SoundPlayer& Sound() noexcept { return *sound_; }
  [[nodiscard]] UrlOpener& Urls() noexcept { return *urls_; }
  [[nodiscard]] SpriteLibrary& Sprites() noexcept { return sprites_; }
  // What opening the store had to tell the user about its file (kept aside, what was kept), one
  // notice each; the window shows these too.
  [[nodiscard]] const std::vector<std::string>& StoreNotices() const noexcept { return storeNotices_; }
  // Tells the store that its notices have been said (on stderr and, in the window, shown), so
  // the next start does not say them again. A start stopped before this says them again.
  void StoreNoticesSaid();

 private:
  AppOptions options_;
  std::unique_ptr<PreferenceStore> store_;
  std::vector<std::string> storeNotices_;
  SpriteLibrary sprites_;
  std::unique_ptr<SoundPlayer> sound_;
  std::unique_ptr<UrlOpener> urls_;
  SimulatedAdService ads_;
  SeedSource seeds_;
  SeededRandom random_;
  std::unique_ptr<SceneHost> host_;
};

}  // namespace chestsim
