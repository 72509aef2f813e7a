// AdManager: the app's one gateway to the banner and the interstitial adverts.
//
// A component of the splash scene that makes itself persistent. Its Start registers it as the
// run's single instance, keeps it through every scene load, initialises the ad service with the
// banner and interstitial unit identifiers and requests the first interstitial. ShowBanner puts
// the banner at the bottom of the screen. ShowVideo is the interstitial request with its pacing:
// a ready interstitial is shown at once; otherwise the request is counted, and the 24th counted
// request loads one and shows it straight away. The count lives for the run.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/component.h"

namespace chestsim {

class AdService;
class SceneHost;

class AdManager final : public Component {
 public:
  // Counted requests that force a load and show.
  static constexpr std::int32_t kRequestsPerForcedShow = 24;
  // The banner: a smart banner at the bottom centre, this far from the bottom edge.
  static constexpr std::int32_t kBannerMargin = 100;
  static constexpr std::string_view kBannerName = "defaultBanner";

  AdManager(SceneHost& host, std::string bannerId, std::string videoId);
  ~AdManager() override;
  AdManager(const AdManager&) = delete;
  AdManager& operator=(const AdManager&) = delete;

  // The registered advert manager, or null while none has started.
  [[nodiscard]] static AdManager* Instance() noexcept;
  static void SetInstance(AdManager* manager) noexcept;
  // The registered advert manager; throws std::runtime_error while none has started (a
  // handler failure: the calling handler ends there).
  [[nodiscard]] static AdManager& Require();

  // Requests that found no interstitial ready since the last forced load-and-show.
  [[nodiscard]] static std::int32_t Count() noexcept;
  // A new run: no instance, count 0 (the app runtime calls it when it starts).
  static void ResetRun() noexcept;

  void Start() override;
  // The banner request. Uses only the ad service.
  void ShowBanner();
  // The interstitial request. Uses only the ad service and the class-wide count.
  void ShowVideo();

 private:
  [[nodiscard]] AdService& Ads() const;

  SceneHost& host_;
  std::string bannerId_;
  std::string videoId_;
};

}  // namespace chestsim
