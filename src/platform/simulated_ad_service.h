// SimulatedAdService: an in-process AdService for builds without an ad network (both backends).
//
// Loads complete after a configurable number of ticks (one per frame, default 1), or never.
// Showing a ready advert consumes it. The rewarded video can be set to close early, before the
// reward is earned. Events are queued by the causing call and delivered by the next Tick, one
// at a time; a listener that throws loses that event only. Every call is logged as one line.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/ad_service.h"

namespace chestsim {

class SimulatedAdService final : public AdService {
 public:
  // How loads (and shows, for the rewarded video) behave.
  enum class Mode {
    Ready,       // loads complete; a shown rewarded video earns its reward
    Never,       // loads never complete
    EarlyClose,  // rewarded only: loads complete, a shown video closes before the reward
  };

  void Initialize(std::string_view bannerId, std::string_view interstitialId) override;
  void ShowBanner(BannerPosition position) override;

  void LoadInterstitial() override;
  [[nodiscard]] bool InterstitialReady() const override;
  void ShowInterstitial() override;

  void LoadRewarded(std::string_view unitId) override;
  [[nodiscard]] bool RewardedReady() const override;
  void ShowRewarded() override;

  void SetListener(Listener listener) override;
  using AdService::Tick;
  void Tick(const Deliver& deliver) override;

  // Ticks a load needs to complete (at least 1).
  void SetLoadTicks(int ticks) noexcept { loadTicks_ = ticks < 1 ? 1 : ticks; }
  // Ready: loads complete from now on and an interstitial is ready at once.
  // Never: pending loads are dropped, a ready interstitial is discarded, no load completes.
  void SetInterstitialMode(Mode mode);
  // Ready / EarlyClose: loads complete and a video is ready at once (a shown one closes before
  // its reward under EarlyClose). Never: as for the interstitial.
  void SetRewardedMode(Mode mode);

  // The log lines written since the last call (the call is not logged).
  std::vector<std::string> TakeLog();
  [[nodiscard]] const std::vector<std::string>& Log() const noexcept { return log_; }

  [[nodiscard]] bool Initialized() const noexcept { return initialized_; }
  [[nodiscard]] bool BannerShown() const noexcept { return bannerShown_; }
  [[nodiscard]] const std::string& BannerId() const noexcept { return bannerId_; }
  [[nodiscard]] const std::string& InterstitialId() const noexcept { return interstitialId_; }

 private:
  struct Slot {
    Mode mode = Mode::Ready;
    bool ready = false;
    int loadTicksLeft = 0;  // > 0 while a load is pending
  };
  void Queue(std::string_view event);
  void Load(Slot& slot);
  static void Advance(Slot& slot, std::string_view loadedEvent, std::deque<std::string>& events);

  Slot interstitial_;
  Slot rewarded_;
  int loadTicks_ = 1;
  bool initialized_ = false;
  bool bannerShown_ = false;
  std::string bannerId_;
  std::string interstitialId_;
  Listener listener_;
  std::deque<std::string> events_;
  // Logging is part of the queries' contract; they stay const for callers.
  mutable std::vector<std::string> log_;
  std::size_t taken_ = 0;
};

}  // namespace chestsim
