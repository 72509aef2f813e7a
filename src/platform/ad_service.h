// AdService: the advertising service (banner, interstitial, rewarded video).
//
// Events are reported by name, with a message, to the listener, on the main thread between
// frames (from Tick, which the scene host calls once per frame), never from inside the call that
// caused them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace chestsim {

// A smart banner spans the screen's width; the service chooses its height.
enum class BannerSize { Smart };
// Where a banner sits, relative to the screen.
enum class BannerPosition { TopCenter, BottomCenter };

// A banner request: size, relative position, the margin from the screen edge it sits at, and
// the name of the banner instance.
struct BannerRequest {
  BannerSize size = BannerSize::Smart;
  BannerPosition position = BannerPosition::BottomCenter;
  std::int32_t verticalMargin = 0;
  std::string instanceName;
};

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
  using Listener = std::function<void(std::string_view event, std::string_view message)>;
  virtual ~AdService() = default;

  virtual void Initialize(std::string_view bannerId, std::string_view interstitialId) = 0;
  // Shows a banner; it stays until removed.
  virtual void ShowBanner(BannerSize size, BannerPosition position, std::int32_t verticalMargin,
                          std::string_view instanceName) = 0;

  virtual void LoadInterstitial() = 0;
  [[nodiscard]] virtual bool InterstitialReady() const = 0;
  virtual void ShowInterstitial() = 0;

  virtual void LoadRewarded(std::string_view unitId) = 0;
  [[nodiscard]] virtual bool RewardedReady() const = 0;
  virtual void ShowRewarded() = 0;

  // Receives the service's events; one listener at a time. Setting one replaces the earlier one
  // (an empty one clears it) and returns its token; RemoveListener clears the listener only while
  // it is still the one of that token.
  virtual std::uint64_t SetListener(Listener listener) = 0;
  virtual void RemoveListener(std::uint64_t token) noexcept = 0;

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

// A listener registration that ends with this object: once it is gone, its listener is never
// called again, and a listener registered after it is left in place.
class AdSubscription {
 public:
  AdSubscription() = default;
  AdSubscription(AdService& service, AdService::Listener listener)
      : service_(&service), token_(service.SetListener(std::move(listener))) {}
  ~AdSubscription() { Reset(); }
  AdSubscription(AdSubscription&& other) noexcept
      : service_(std::exchange(other.service_, nullptr)), token_(other.token_) {}
  AdSubscription& operator=(AdSubscription&& other) noexcept {
    if (this != &other) {
      Reset();
      service_ = std::exchange(other.service_, nullptr);
      token_ = other.token_;
    }
    return *this;
  }
  AdSubscription(const AdSubscription&) = delete;
  AdSubscription& operator=(const AdSubscription&) = delete;

  void Reset() noexcept {
    if (service_ != nullptr) std::exchange(service_, nullptr)->RemoveListener(token_);
  }

 private:
  AdService* service_ = nullptr;
  std::uint64_t token_ = 0;
};

}  // namespace chestsim
