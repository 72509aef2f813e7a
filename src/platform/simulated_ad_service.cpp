/*
 * Simulates adverts as a state machine that Tick moves on. A load counts down in its slot, a show
 * uses up the ready slot and queues events, and Tick hands those to the listener. Outside Tick
 * nothing calls the listener, so a caller gets no callback inside its own call. A rewarded video
 * may first wait in showWaiting_, then sets playing_ until it ends, while videosShowing_ stays
 * raised until its close event is delivered.
 */
#include "platform/simulated_ad_service.h"

#include <fmt/format.h>

#include <utility>

namespace chestsim {

namespace {
const char* Flag(bool b) { return b ? "true" : "false"; }

std::string_view SizeName(BannerSize size) {
  switch (size) {
    case BannerSize::Smart: return "smart";
  }
  return "unknown";
}

std::string_view PositionName(BannerPosition position) {
  switch (position) {
    case BannerPosition::TopCenter: return "top-center";
    case BannerPosition::BottomCenter: return "bottom-center";
  }
  return "unknown";
}
}  // namespace

// With a margin of 10, a top banner starts at y = 10 and a bottom one at 960 - 10 - 50 = 900.
Rect SimulatedAdService::BannerRect(const BannerRequest& request) noexcept {
  constexpr float kCanvasWidth = 540;
  constexpr float kCanvasHeight = 960;
  const float margin = static_cast<float>(request.verticalMargin);
  const float y = request.position == BannerPosition::TopCenter ? margin : kCanvasHeight - margin - kSmartBannerHeight;
  return Rect{0, y, kCanvasWidth, kSmartBannerHeight};
}

void SimulatedAdService::Queue(std::string_view event, std::string_view message) {
  events_.emplace_back(std::string(event), std::string(message));
}

void SimulatedAdService::Load(Slot& slot) {
  // A ready advert stays ready and a pending load keeps its time; under Never nothing starts.
  if (slot.ready || slot.loadTicksLeft > 0 || slot.mode == Mode::Never) return;
  slot.loadTicksLeft = loadTicks_;
}

bool SimulatedAdService::Advance(Slot& slot, std::string_view loadedEvent, std::string_view unit) {
  // Only the step from 1 to 0 lands a load: from 2, the first call leaves 1 and returns false, the
  // second lands it. An idle slot stops at the first test, so its count never goes below zero.
  if (slot.loadTicksLeft <= 0 || --slot.loadTicksLeft > 0) return false;
  slot.ready = true;
  Queue(loadedEvent, unit);
  return true;
}

void SimulatedAdService::PlayWaitingShow() {
  // The exchange clears the wait whatever the other tests say, so one waiting request starts at
  // most one video.
  if (std::exchange(showWaiting_, false) && rewarded_.ready && !playing_) PlayRewarded();
}

void SimulatedAdService::Initialize(std::string_view bannerId, std::string_view interstitialId) {
  Write("Initialize banner=" + std::string(bannerId) + " interstitial=" + std::string(interstitialId));
  interstitialId_ = interstitialId;
}

void SimulatedAdService::ShowBanner(BannerSize size, BannerPosition position, std::int32_t verticalMargin,
                                    std::string_view instanceName) {
  Write(fmt::format("ShowBanner size={} position={} margin={} name={}", SizeName(size), PositionName(position),
                             verticalMargin, instanceName));
  banner_ = BannerRequest{size, position, verticalMargin, std::string(instanceName)};
}

void SimulatedAdService::LoadInterstitial() {
  Write("LoadInterstitial");
  Load(interstitial_);
}

bool SimulatedAdService::InterstitialReady() const {
  Write(std::string("InterstitialReady ") + Flag(interstitial_.ready));
  return interstitial_.ready;
}

void SimulatedAdService::ShowInterstitial() {
  if (!interstitial_.ready) {
    Write("ShowInterstitial not-ready");
    return;
  }
  Write("ShowInterstitial shown");
  ++shown_;
  interstitial_.ready = false;
  // An interstitial has no playing state here: both events are queued at once and the next Tick
  // delivers them in this order.
  Queue(kInterstitialOpened, interstitialId_);
  Queue(kInterstitialClosed, interstitialId_);
}

void SimulatedAdService::LoadRewarded(std::string_view unitId) {
  Write("LoadRewarded " + std::string(unitId));
  // The identifier changes even when Load starts nothing. Events already queued keep their own
  // copy of the earlier one.
  rewardedId_ = unitId;
  Load(rewarded_);
}

bool SimulatedAdService::RewardedReady() const {
  Write(std::string("RewardedReady ") + Flag(rewarded_.ready));
  return rewarded_.ready;
}

void SimulatedAdService::ShowRewarded() {
  if (playing_ || (!rewarded_.ready && rewarded_.loadTicksLeft <= 0)) {
    Write("ShowRewarded not-ready");
    return;
  }
  if (!rewarded_.ready) {
    // The load is in flight: the video plays as soon as it lands.
    Write("ShowRewarded pending");
    showWaiting_ = true;
    return;
  }
  PlayRewarded();
}

void SimulatedAdService::PlayRewarded() {
  Write("ShowRewarded shown");
  ++shown_;
  rewarded_.ready = false;
  Queue(kRewardedOpened, rewardedId_);
  // A count, not a flag: a video that is not held ends at once, and SetRewardedMode can ready
  // another before the next Tick, so two close events may be outstanding.
  ++videosShowing_;
  // Must be set before EndRewarded, which returns without queuing anything when no video is
  // playing.
  playing_ = true;
  if (!rewardedHeld_) EndRewarded(true);
}

void SimulatedAdService::EndRewarded(bool watchedToEnd) {
  if (!playing_) return;
  playing_ = false;
  // The reward is queued ahead of the close, so a listener knows it was earned by the time it
  // hears of the close. The mode is read here, at the end, not when the show began.
  if (watchedToEnd && rewarded_.mode != Mode::EarlyClose) Queue(kRewardEarned, rewardedId_);
  Queue(kRewardedClosed, rewardedId_);
}

std::uint64_t SimulatedAdService::SetListener(Listener listener) {
  listener_ = std::move(listener);
  return ++listenerToken_;
}

void SimulatedAdService::RemoveListener(std::uint64_t token) noexcept {
  // Only the newest token removes the listener. If a second SetListener returned 2, a late
  // RemoveListener(1) leaves the second listener in place.
  if (token == listenerToken_) listener_ = nullptr;
}

void SimulatedAdService::Tick(const Deliver& deliver) {
  // Loads advance before the events are counted, so with the default of one tick a load lands and
  // its loaded event goes out in the same Tick.
  Advance(interstitial_, kInterstitialLoaded, interstitialId_);
  if (Advance(rewarded_, kRewardedLoaded, rewardedId_)) PlayWaitingShow();
  // Only events raised before this tick; those the listener raises wait for the next one.
  for (std::size_t due = events_.size(); due > 0 && !events_.empty(); --due) {
    const Event event = std::move(events_.front());
    // Popped before delivery, so an exception leaving deliver cannot bring this event back; those
    // behind it stay queued for the next Tick.
    events_.pop_front();
    Write("event " + event.first);
    if (event.first == kRewardedClosed && videosShowing_ > 0) --videosShowing_;
    if (listener_) {
      const Listener listener = listener_;  // the listener may replace itself
      // The lambda refers to locals of this loop pass, so deliver must run it before returning and
      // must not keep it.
      deliver([&listener, &event] { listener(event.first, event.second); });
    }
  }
}

void SimulatedAdService::SetInterstitialMode(Mode mode) {
  // The interstitial has no early close; it behaves as Ready.
  interstitial_.mode = mode == Mode::Never ? Mode::Never : Mode::Ready;
  if (interstitial_.mode == Mode::Never) {
    interstitial_.ready = false;
    interstitial_.loadTicksLeft = 0;
  } else if (!interstitial_.ready) {
    interstitial_.ready = true;
    // Cancels a pending load's countdown, which would otherwise land later and queue a second
    // loaded event.
    interstitial_.loadTicksLeft = 0;
    Queue(kInterstitialLoaded, interstitialId_);
  }
}

void SimulatedAdService::SetRewardedMode(Mode mode) {
  rewarded_.mode = mode;
  if (mode == Mode::Never) {
    // A show waiting for the dropped load goes with it.
    rewarded_.ready = false;
    rewarded_.loadTicksLeft = 0;
    showWaiting_ = false;
  } else if (!rewarded_.ready) {
    rewarded_.ready = true;
    rewarded_.loadTicksLeft = 0;
    Queue(kRewardedLoaded, rewardedId_);
    // Runs after the loaded event is queued, so the listener hears of the load before the opening
    // of the video that waited for it.
    PlayWaitingShow();
  }
}

void SimulatedAdService::Write(std::string line) const {
  if (log_.size() == kLogCapacity) log_.pop_front();
  log_.push_back(std::move(line));
}

std::vector<std::string> SimulatedAdService::TakeLog() {
  // Moving the strings out leaves their emptied shells in the deque, hence the clear that follows.
  std::vector<std::string> lines(std::make_move_iterator(log_.begin()), std::make_move_iterator(log_.end()));
  log_.clear();
  return lines;
}

}  // namespace chestsim
