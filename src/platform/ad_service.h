// AdService: the advertising service (banner, interstitial, rewarded video).
//
// Events are reported by name to the listener, on the main thread between frames (from Tick,
// which the scene host calls once per frame), never from inside the call that caused them.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace chestsim {

enum class BannerPosition { Top, Bottom };

// Event names. The rewarded video reports kRewardedLoaded, kRewardedFailedToLoad,
// kRewardedOpened, kRewardEarned (the viewer has earned the reward) and kRewardedClosed; the
// interstitial reports kInterstitialLoaded, kInterstitialOpened and kInterstitialClosed.
inline constexpr std::string_view kRewardedLoaded = "OnAdLoaded";
inline constexpr std::string_view kRewardedFailedToLoad = "OnAdFailedToLoad";
inline constexpr std::string_view kRewardedOpened = "OnAdOpening";
inline constexpr std::string_view kRewardEarned = "OnUserEarnedReward";
inline constexpr std::string_view kRewardedClosed = "OnAdClosed";
inline constexpr std::string_view kInterstitialLoaded = "OnInterstitialLoaded";
inline constexpr std::string_view kInterstitialOpened = "OnInterstitialOpened";
inline constexpr std::string_view kInterstitialClosed = "OnInterstitialClosed";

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

  // Receives the service's events; one listener at a time (an empty one clears it).
  virtual void SetListener(Listener listener) = 0;

  // Runs one event's delivery to the listener; the scene host makes each one a dispatch.
  using Deliver = std::function<void(const std::function<void()>& handle)>;

  // Called by the scene host once per frame, between frames: completes due loads and delivers
  // the events raised since the last tick, each through `deliver`.
  virtual void Tick(const Deliver& deliver) { (void)deliver; }
  // The same, delivering each event by a plain call.
  void Tick() {
    Tick([](const std::function<void()>& handle) { handle(); });
  }
};

}  // namespace chestsim
