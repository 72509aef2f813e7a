/*
 * Keeps one advert manager registered for the run and forwards advert requests to the host's ad
 * service. Start registers the manager before it first needs the service, so a missing service
 * throws with the instance already set. The instance and the count are shared statics, so ResetRun
 * must clear them between runs.
 */
#include "ads/ad_manager.h"

#include <stdexcept>
#include <utility>

#include "model/saturating.h"
#include "platform/scene_host.h"

namespace chestsim {

namespace {
// Class-wide state of the run; main-thread only.
AdManager* gInstance = nullptr;
std::int32_t gCount = 0;
}  // namespace

AdManager::AdManager(SceneHost& host, std::string bannerId, std::string videoId)
    : host_(host), bannerId_(std::move(bannerId)), videoId_(std::move(videoId)) {}

AdManager::~AdManager() {
  // Never leave the instance dangling.
  if (gInstance == this) gInstance = nullptr;
}

AdManager* AdManager::Instance() noexcept { return gInstance; }
void AdManager::SetInstance(AdManager* manager) noexcept { gInstance = manager; }

AdManager& AdManager::Require() {
  if (gInstance == nullptr) throw std::runtime_error("no advert manager");
  return *gInstance;
}

std::int32_t AdManager::Count() noexcept { return gCount; }

void AdManager::ResetRun() noexcept {
  gInstance = nullptr;
  gCount = 0;
}

void AdManager::Start() {
  SetInstance(this);
  host_.MakePersistent(*this);
  AdService& ads = Ads();
  ads.Initialize(bannerId_, videoId_);
  ads.LoadInterstitial();
}

AdService& AdManager::Ads() const {
  AdService* ads = host_.GetServices().ads;
  if (ads == nullptr) throw std::runtime_error("no ad service");
  return *ads;
}

void AdManager::ShowBanner() {
  Ads().ShowBanner(BannerSize::Smart, BannerPosition::BottomCenter, kBannerMargin, kBannerName);
}

void AdManager::ShowVideo() {
  AdService& ads = Ads();
  if (ads.InterstitialReady()) {
    ads.ShowInterstitial();
    return;
  }
  // Only requests that find nothing ready count. From 22 the count becomes 23 and the call
  // returns; from 23 it reaches 24 and goes on.
  gCount = SatAdd(gCount, 1);
  if (gCount < kRequestsPerForcedShow) return;
  ads.LoadInterstitial();
  ads.ShowInterstitial();
  // Cleared last: if a call above throws, the count stays and the next unready request tries
  // again.
  gCount = 0;
}

}  // namespace chestsim
