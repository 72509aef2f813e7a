// MainSceneFixture: the main scene "ZeraDurir" running in a scene host over an in-memory store,
// with the recording sound player and link opener and the simulated ad service; a persistent
// advert manager is there first, as the splash scene leaves it in the app.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ads/ad_manager.h"
#include "controller/chest_opener.h"
#include "model/inventory/inventory.h"
#include "platform/memory_preference_store.h"
#include "platform/scene_host.h"
#include "platform/simulated_ad_service.h"
#include "scenes/zera_durir_scene.h"
#include "support/recording_doubles.h"

namespace chestsim {

class MainSceneFixture : public ::testing::Test {
 protected:
  // Builds the host; the scene itself starts with Launch (after a test has seeded the store).
  MainSceneFixture() {
    services.store = &store;
    services.sprites = &sprites;
    services.sound = &sound;
    services.urls = &urls;
    services.ads = &ads;
    services.seeds = &seeds;
    services.random = &random;
    services.settings = DefaultSettings();
  }
  ~MainSceneFixture() override { AdManager::ResetRun(); }

  void Launch(bool withAdManager = true) {
    AdManager::ResetRun();
    host = std::make_unique<SceneHost>(services);
    if (withAdManager) host->AddPersistent(std::make_unique<AdManager>(*host, "banner", "interstitial"));
    host->RegisterScene(std::string(kMainSceneName), [](Scene& scene, SceneHost& h) { BuildZeraDurirScene(scene, h); });
    host->LoadScene(std::string(kMainSceneName));
    host->ApplyPending();
    host->Frame(1.0f / 60.0f);
    sound.Take();
  }

  ChestOpener& Opener() {
    for (const auto& c : host->Current()->Components()) {
      if (auto* o = dynamic_cast<ChestOpener*>(c.get())) return *o;
    }
    throw std::logic_error("no controller");
  }
  std::string Text(std::string_view name) { return host->Current()->Get<UiText>(name).Text(); }
  void SetText(std::string_view name, std::string_view text) {
    host->Current()->Get<UiText>(name).SetText(std::string(text));
  }
  bool Shown(std::string_view name) { return host->Current()->Find(name)->EffectivelyShown(); }
  std::string Picture(std::string_view name) {
    const Sprite* s = host->Current()->Get<UiImage>(name).GetSprite();
    return s == nullptr ? std::string() : s->Path();
  }
  bool Tap(std::string_view name) { return host->Tap(name) == TapResult::Handled; }
  // A fresh inventory from the store: what a restart would load.
  Inventory Stored() { return Inventory(store); }

  MemoryPreferenceStore store;
  SpriteLibrary sprites;
  testing::RecordingSound sound;
  testing::RecordingUrls urls;
  SimulatedAdService ads;
  SeedSource seeds{1234};
  SeededRandom random{99};
  Services services;
  std::unique_ptr<SceneHost> host;
};

}  // namespace chestsim
