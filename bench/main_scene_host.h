// The main scene in a scene host of its own, started as the app runs it after its splash (the
// advert manager already there), with a sound player and a link opener that keep nothing: a
// benchmark must not grow with every play. The common ground of the benchmarks that tap or draw
// the main scene.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "ads/ad_manager.h"
#include "model/preference_store.h"
#include "model/random_generator.h"
#include "platform/scene_host.h"
#include "platform/services.h"
#include "platform/simulated_ad_service.h"
#include "platform/sound_player.h"
#include "platform/sprite_library.h"
#include "platform/url_opener.h"
#include "scenes/zera_durir_scene.h"

namespace chestsim::bench {

class SilentSound final : public SoundPlayer {
 public:
  void PlayOneShot(const SoundClip&) override {}
};

class NoUrls final : public UrlOpener {
 public:
  void Open(std::string_view) override {}
};

class MainSceneHost {
 public:
  // Starts the main scene on `store`, which outlives this host; every generator is seeded.
  explicit MainSceneHost(PreferenceStore& store) {
    services_.store = &store;
    services_.sprites = &sprites_;
    services_.sound = &sound_;
    services_.urls = &urls_;
    services_.ads = &ads_;
    services_.seeds = &seeds_;
    services_.random = &random_;
    services_.settings = DefaultSettings();
    AdManager::ResetRun();
    host_ = std::make_unique<SceneHost>(services_);
    host_->AddPersistent(std::make_unique<AdManager>(*host_, "banner", "interstitial"));
    host_->RegisterScene(std::string(kMainSceneName), [](Scene& scene, SceneHost& h) { BuildZeraDurirScene(scene, h); });
    host_->LoadScene(std::string(kMainSceneName));
    host_->ApplyPending();
    host_->Frame(1.0f / 60.0f);
  }
  ~MainSceneHost() {
    host_.reset();
    AdManager::ResetRun();
  }
  MainSceneHost(const MainSceneHost&) = delete;
  MainSceneHost& operator=(const MainSceneHost&) = delete;

  SceneHost& Host() { return *host_; }

 private:
  SpriteLibrary sprites_;
  SilentSound sound_;
  NoUrls urls_;
  SimulatedAdService ads_;
  SeedSource seeds_{7};
  SeededRandom random_{8};
  Services services_;
  std::unique_ptr<SceneHost> host_;
};

}  // namespace chestsim::bench
