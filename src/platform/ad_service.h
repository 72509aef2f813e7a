// AdService: the advertising service (banner, interstitial, rewarded video).
//
// Events are reported by name ("OnAdLoaded", "OnAdClosed", "OnUserEarnedReward", ...) to the
// listener, on the main thread between frames, never from inside the call that caused them.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace chestsim {

enum class BannerPosition { Top, Bottom };

class AdService {
 public:
  using Listener = std::function<void(std::string_view event)>;
  virtual ~AdService() = default;

  virtual void Initialize(std::string_view bannerId, std::string_view interstitialId) = 0;
  virtual void ShowBanner(BannerPosition position) = 0;

  virtual void LoadInterstitial() = 0;
  [[nodiscard]] virtual bool InterstitialReady() const = 0;
  virtual void ShowInterstitial() = 0;

  virtual void LoadRewarded(std::string_view unitId) = 0;
  [[nodiscard]] virtual bool RewardedReady() const = 0;
  virtual void ShowRewarded() = 0;

  // Receives the service's events; one listener at a time.
  virtual void SetListener(Listener listener) = 0;
};

}  // namespace chestsim
