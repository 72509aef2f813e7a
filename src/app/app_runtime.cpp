#include "app/app_runtime.h"

#include <utility>

#include "ads/ad_manager.h"
#include "platform/headless/headless_sound_player.h"
#include "platform/headless/headless_url_opener.h"
#include "platform/sqlite_preference_store.h"
#include "scenes/app_scenes.h"

namespace chestsim {

namespace {
SeedSource MakeSeeds(const std::optional<std::uint64_t>& seed) { return seed ? SeedSource(*seed) : SeedSource(); }
}  // namespace

std::unique_ptr<PreferenceStore> OpenPreferenceStore(const std::filesystem::path& dir) {
  return SqlitePreferenceStore::Open(dir);
}

AppRuntime::AppRuntime(AppOptions options)
    : options_(std::move(options)),
      store_(OpenPreferenceStore(options_.dataDir)),
      sprites_(options_.artDir),
      sound_(options_.makeSound ? options_.makeSound() : std::make_unique<HeadlessSoundPlayer>()),
      urls_(options_.makeUrls ? options_.makeUrls() : std::make_unique<HeadlessUrlOpener>()),
      seeds_(MakeSeeds(options_.seed)),
      random_(seeds_.NextSeed()) {
  if (const auto* sqlite = dynamic_cast<const SqlitePreferenceStore*>(store_.get())) storeNotices_ = sqlite->Notices();
  AdManager::ResetRun();
  Services services;
  services.store = store_.get();
  services.sprites = &sprites_;
  services.sound = sound_.get();
  services.urls = urls_.get();
  services.ads = &ads_;
  services.seeds = &seeds_;
  services.random = &random_;
  services.settings = options_.settings;
  host_ = std::make_unique<SceneHost>(std::move(services));

  if (options_.registerScenes) {
    options_.registerScenes(*host_);
  } else {
    RegisterAppScenes(*host_);
  }
  // The splash scene brings the advert manager and then loads the main scene.
  host_->LoadScene(options_.firstScene.empty() ? std::string(kSplashScene) : options_.firstScene);
  host_->ApplyPending();
}

void AppRuntime::StoreNoticesSaid() {
  if (auto* sqlite = dynamic_cast<SqlitePreferenceStore*>(store_.get())) sqlite->ForgetNotices();
}

AppRuntime::~AppRuntime() {
  // Scenes go first (their listeners end with them), then what is left is committed.
  host_.reset();
  AdManager::ResetRun();
  try {
    if (store_->Dirty()) store_->Commit();
  } catch (const std::exception&) {
    // Nothing is reported; the last dispatch's commit already made its writes durable.
  }
}

}  // namespace chestsim
