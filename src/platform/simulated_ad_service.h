// SimulatedAdService: an in-process AdService for builds without an ad network (both backends).
//
// Loads complete after a configurable number of ticks (one per frame, default 1), or never.
// Showing a ready advert consumes it. A rewarded video asked for while its load is in flight
// waits for that load and plays as soon as it lands; with nothing loading, a show does nothing.
// The rewarded video can be set to close early, before the reward is earned, or to play until
// the viewer ends it (the window's overlay: the viewer watches to the end, then closes, or
// closes early and earns nothing). Events are queued by the causing call and delivered by the
// next Tick, one at a time, each with the unit identifier it concerns as its message; a listener
// that throws loses that event only. Every call is logged as one line; the log keeps the lines
// not taken yet, at most kLogCapacity of them (the oldest go first), so a run that never reads
// it keeps flat memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ad_service.h"
#include "platform/ui_element.h"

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
  void ShowBanner(BannerSize size, BannerPosition position, std::int32_t verticalMargin,
                  std::string_view instanceName) override;

  void LoadInterstitial() override;
  [[nodiscard]] bool InterstitialReady() const override;
  void ShowInterstitial() override;

  void LoadRewarded(std::string_view unitId) override;
  [[nodiscard]] bool RewardedReady() const override;
  void ShowRewarded() override;

  std::uint64_t SetListener(Listener listener) override;
  void RemoveListener(std::uint64_t token) noexcept override;
  [[nodiscard]] bool HasListener() const noexcept { return static_cast<bool>(listener_); }
  using AdService::Tick;
  void Tick(const Deliver& deliver) override;

  // Ticks a load needs to complete (at least 1).
  void SetLoadTicks(int ticks) noexcept { loadTicks_ = ticks < 1 ? 1 : ticks; }
  // Ready: loads complete from now on and an interstitial is ready at once.
  // Never: pending loads are dropped, a ready interstitial is discarded, no load completes.
  void SetInterstitialMode(Mode mode);
  // Ready / EarlyClose: loads complete and a video is ready at once (a shown one closes before
  // its reward under EarlyClose); a show waiting for its load plays then. Never: as for the
  // interstitial, and a waiting show is dropped with its load.
  void SetRewardedMode(Mode mode);

  // Held: a shown rewarded video plays until EndRewarded; otherwise it runs to its end at once.
  void SetRewardedHeld(bool held) noexcept { rewardedHeld_ = held; }
  // Whether a shown video is playing (held, not ended yet).
  [[nodiscard]] bool RewardedPlaying() const noexcept { return playing_; }
  // Whether a shown video still covers the app: from its show until Tick delivers its close
  // event (played to its end, held or not, it still shows until then). A show waiting for its
  // load covers the app from its request: the video comes with the load.
  [[nodiscard]] bool RewardedShowing() const noexcept { return videosShowing_ > 0 || showWaiting_; }
  // Ends the playing video: watched to the end, it earns its reward (unless it closes early by
  // its mode), then closes; ended before, it only closes. No-op when none is playing.
  void EndRewarded(bool watchedToEnd);

  // Log lines kept for a reader that has not taken them yet.
  static constexpr std::size_t kLogCapacity = 1000;
  // The lines written since the last call, at most the last kLogCapacity (the call is not logged).
  std::vector<std::string> TakeLog();
  // The lines not taken yet.
  [[nodiscard]] const std::deque<std::string>& Log() const noexcept { return log_; }
  // Adverts shown so far (interstitials and rewarded videos), whether or not the log was taken.
  [[nodiscard]] std::uint64_t AdvertsShown() const noexcept { return shown_; }

  [[nodiscard]] bool BannerShown() const noexcept { return banner_.has_value(); }
  // The banner request in force (the last one), if any.
  [[nodiscard]] const std::optional<BannerRequest>& Banner() const noexcept { return banner_; }
  // Where the simulated banner of a request sits on the 540 x 960 canvas, in canvas units: a
  // smart banner spans the width and is kSmartBannerHeight high; the margin is measured from
  // the edge it sits at.
  static constexpr float kSmartBannerHeight = 50;
  [[nodiscard]] static Rect BannerRect(const BannerRequest& request) noexcept;

 private:
  struct Slot {
    Mode mode = Mode::Ready;
    bool ready = false;
    int loadTicksLeft = 0;  // > 0 while a load is pending
  };
  using Event = std::pair<std::string, std::string>;  // name, message
  void Queue(std::string_view event, std::string_view message);
  void Write(std::string line) const;
  void Load(Slot& slot);
  // Counts a pending load down; true when it lands.
  bool Advance(Slot& slot, std::string_view loadedEvent, std::string_view unit);
  void PlayRewarded();
  void PlayWaitingShow();

  Slot interstitial_;
  Slot rewarded_;
  int loadTicks_ = 1;
  bool rewardedHeld_ = false;
  bool playing_ = false;
  bool showWaiting_ = false;  // a rewarded show asked for while its load was in flight
  int videosShowing_ = 0;  // shown videos whose close event is not delivered yet
  std::optional<BannerRequest> banner_;
  std::string interstitialId_;
  std::string rewardedId_;
  Listener listener_;
  std::uint64_t listenerToken_ = 0;
  std::deque<Event> events_;
  // Logging is part of the queries' contract; they stay const for callers.
  mutable std::deque<std::string> log_;
  std::uint64_t shown_ = 0;
};

}  // namespace chestsim
