/*
 * Exercises the simulated ad service without a host and pins how it turns calls into events. A
 * call changes the service's state and may queue events, but the listener hears them only from
 * Tick, in the order they were raised, so a test acts, ticks and then compares event names or the
 * lines from TakeLog. A rewarded video has the longest path: load, show, opening, a reward if it
 * was earned, and close. The mode, the load delay and the held setting decide how that path runs.
 */
#include "platform/simulated_ad_service.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace chestsim {
namespace {

using Lines = std::vector<std::string>;

class SimulatedAdServiceTest : public ::testing::Test {
 protected:
  SimulatedAdServiceTest() {
    // The service keeps one listener at a time, so a test that sets its own replaces this one and
    // events_ then stops growing.
    ads_.SetListener([this](std::string_view e, std::string_view) { events_.emplace_back(e); });
  }
  SimulatedAdService ads_;
  Lines events_;
};

TEST_F(SimulatedAdServiceTest, LoadsCompleteAfterTheConfiguredTicks) {
  ads_.SetLoadTicks(3);
  ads_.LoadInterstitial();
  ads_.LoadInterstitial();  // a pending load keeps its time
  for (int i = 0; i < 2; ++i) {
    ads_.Tick();
    EXPECT_FALSE(ads_.InterstitialReady());
  }
  ads_.Tick();
  EXPECT_TRUE(ads_.InterstitialReady());
  // One event for two load calls: the repeat starts no second load. The event arrives in the same
  // tick that makes the advert ready.
  EXPECT_EQ(events_, (Lines{"OnInterstitialLoaded"}));
}

TEST_F(SimulatedAdServiceTest, NeverDropsWhatIsLoadedAndCompletesNothing) {
  ads_.LoadInterstitial();
  ads_.LoadRewarded("unit");
  ads_.Tick();
  ASSERT_TRUE(ads_.InterstitialReady());
  ads_.SetInterstitialMode(SimulatedAdService::Mode::Never);
  ads_.SetRewardedMode(SimulatedAdService::Mode::Never);
  ads_.LoadInterstitial();
  ads_.LoadRewarded("unit");
  // A single tick was enough for the loads above, so five ticks without a result show that these
  // do not land.
  for (int i = 0; i < 5; ++i) ads_.Tick();
  EXPECT_FALSE(ads_.InterstitialReady());
  EXPECT_FALSE(ads_.RewardedReady());
}

TEST_F(SimulatedAdServiceTest, RewardedShowEarnsTheRewardUnlessItClosesEarly) {
  struct Case {
    SimulatedAdService::Mode mode;
    Lines events;
  };
  const std::vector<Case> cases = {
      {SimulatedAdService::Mode::Ready, {"OnAdLoaded", "OnAdOpening", "OnUserEarnedReward", "OnAdClosed"}},
      {SimulatedAdService::Mode::EarlyClose, {"OnAdLoaded", "OnAdOpening", "OnAdClosed"}},
  };
  for (const Case& c : cases) {
    SimulatedAdService ads;
    Lines events;
    ads.SetListener([&](std::string_view e, std::string_view) { events.emplace_back(e); });
    // Choosing Ready or EarlyClose makes a video ready at once, with no LoadRewarded and no tick;
    // only its loaded event waits.
    ads.SetRewardedMode(c.mode);
    ASSERT_TRUE(ads.RewardedReady());
    ads.ShowRewarded();
    EXPECT_TRUE(events.empty()) << "no event from inside the call";
    EXPECT_FALSE(ads.RewardedReady()) << "a shown video is used up";
    EXPECT_TRUE(ads.RewardedShowing()) << "it covers the app until its close is delivered";
    // One tick delivers everything queued so far, the loaded event included.
    ads.Tick();
    EXPECT_EQ(events, c.events);
    EXPECT_FALSE(ads.RewardedShowing());
  }
}

// The button's calls on a fresh service: a show asked for while its load is in flight waits for
// that load, plays as soon as it lands and covers the app from the request to its close.
TEST_F(SimulatedAdServiceTest, AShowAskedForDuringItsLoadPlaysWhenTheLoadLands) {
  struct Case {
    SimulatedAdService::Mode mode;
    int loadTicks;
    Lines events;
  };
  const std::vector<Case> cases = {
      {SimulatedAdService::Mode::Ready, 1, {"OnAdLoaded", "OnAdOpening", "OnUserEarnedReward", "OnAdClosed"}},
      {SimulatedAdService::Mode::Ready, 3, {"OnAdLoaded", "OnAdOpening", "OnUserEarnedReward", "OnAdClosed"}},
      {SimulatedAdService::Mode::EarlyClose, 1, {"OnAdLoaded", "OnAdOpening", "OnAdClosed"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.loadTicks);
    SimulatedAdService ads;
    Lines events;
    ads.SetListener([&](std::string_view e, std::string_view) { events.emplace_back(e); });
    ads.SetLoadTicks(c.loadTicks);
    // Setting a mode also lands a video, which would leave nothing to wait for. A fresh service
    // already behaves as Ready, so only EarlyClose is set, and its video is shown and closed
    // first; shownBefore is then 1 instead of 0.
    if (c.mode != SimulatedAdService::Mode::Ready) {
      ads.SetRewardedMode(c.mode);  // ready at once: use that video up first
      ads.ShowRewarded();
      ads.Tick();
      events.clear();
    }
    const std::uint64_t shownBefore = ads.AdvertsShown();
    (void)ads.TakeLog();
    // The query is logged too, which is why the expected log below begins with "RewardedReady
    // false".
    ASSERT_FALSE(ads.RewardedReady());
    ads.LoadRewarded("unit");
    ads.ShowRewarded();
    ads.ShowRewarded();  // asked again while it waits: still one video
    EXPECT_EQ(ads.TakeLog(),
              (Lines{"RewardedReady false", "LoadRewarded unit", "ShowRewarded pending", "ShowRewarded pending"}));
    // With loadTicks 1 this loop does not run. With 3 it runs twice, and the Tick after it is the
    // third, on which the load lands.
    for (int tick = 1; tick < c.loadTicks; ++tick) {
      ads.Tick();
      EXPECT_TRUE(ads.RewardedShowing()) << "the asked-for video covers the app while it loads";
    }
    EXPECT_TRUE(ads.RewardedShowing());
    EXPECT_EQ(ads.AdvertsShown(), shownBefore);
    EXPECT_TRUE(events.empty());
    ads.Tick();  // the load lands, the video plays and its events follow the load's
    EXPECT_EQ(events, c.events);
    // Asking only logged "pending"; "shown" is written when the landed video starts, ahead of that
    // tick's event lines.
    EXPECT_EQ(ads.TakeLog().front(), "ShowRewarded shown");
    EXPECT_EQ(ads.AdvertsShown(), shownBefore + 1);
    EXPECT_FALSE(ads.RewardedShowing());
    EXPECT_FALSE(ads.RewardedReady()) << "the landed video was used up";
    ads.Tick();
    EXPECT_EQ(events, c.events) << "played once";
  }
}

// The window holds a video until the viewer ends it: one that waited for its load plays on
// until then, and covers the app until its close is delivered.
TEST_F(SimulatedAdServiceTest, AHeldVideoThatWaitedForItsLoadPlaysUntilEnded) {
  ads_.SetRewardedHeld(true);
  ads_.LoadRewarded("unit");
  ads_.ShowRewarded();
  // Waiting for a load is not playing: this stays false until the tick that lands the video,
  // although the request already covers the app.
  EXPECT_FALSE(ads_.RewardedPlaying());
  ads_.Tick();
  EXPECT_TRUE(ads_.RewardedPlaying());
  EXPECT_TRUE(ads_.RewardedShowing());
  EXPECT_EQ(ads_.AdvertsShown(), 1u);
  EXPECT_EQ(events_, (Lines{"OnAdLoaded", "OnAdOpening"}));
  // Ending the video only queues the reward and the close, so it still counts as showing until the
  // next tick.
  ads_.EndRewarded(true);
  EXPECT_TRUE(ads_.RewardedShowing());
  ads_.Tick();
  EXPECT_FALSE(ads_.RewardedShowing());
  EXPECT_EQ(events_, (Lines{"OnAdLoaded", "OnAdOpening", "OnUserEarnedReward", "OnAdClosed"}));
}

// What the driver's `ads rewarded ...` does to a show that waits for its load: `never` drops it
// with the load; `ready` lands the load at once, and the video plays then.
TEST_F(SimulatedAdServiceTest, TheRewardedModeDropsOrLandsAWaitingShow) {
  ads_.LoadRewarded("unit");
  ads_.ShowRewarded();
  ads_.SetRewardedMode(SimulatedAdService::Mode::Never);
  EXPECT_FALSE(ads_.RewardedShowing()) << "nothing covers the app any more";
  for (int i = 0; i < 3; ++i) ads_.Tick();
  ads_.SetRewardedMode(SimulatedAdService::Mode::Ready);
  ads_.Tick();
  EXPECT_EQ(events_, (Lines{"OnAdLoaded"})) << "the dropped show does not come back";
  EXPECT_EQ(ads_.AdvertsShown(), 0u);
  EXPECT_TRUE(ads_.RewardedReady());

  // Uses up the ready video, so that the next LoadRewarded starts a real load and the show after
  // it has to wait.
  ads_.ShowRewarded();
  ads_.Tick();
  events_.clear();
  ads_.LoadRewarded("unit");
  ads_.ShowRewarded();
  (void)ads_.TakeLog();
  // Completes the waiting load inside this call, so "shown" is logged before any tick, while the
  // events still wait for one.
  ads_.SetRewardedMode(SimulatedAdService::Mode::Ready);
  EXPECT_EQ(ads_.TakeLog(), (Lines{"ShowRewarded shown"}));
  EXPECT_TRUE(ads_.RewardedShowing());
  ads_.Tick();
  EXPECT_EQ(events_, (Lines{"OnAdLoaded", "OnAdOpening", "OnUserEarnedReward", "OnAdClosed"}));
  EXPECT_EQ(ads_.AdvertsShown(), 2u);
  EXPECT_FALSE(ads_.RewardedShowing());
}

TEST_F(SimulatedAdServiceTest, EachShownVideoShowsUntilItsOwnCloseIsDelivered) {
  ads_.SetRewardedMode(SimulatedAdService::Mode::Ready);
  ads_.ShowRewarded();
  ads_.SetRewardedMode(SimulatedAdService::Mode::Ready);  // a second video ready before the first closed
  ads_.ShowRewarded();
  std::vector<bool> showingAtClose;
  ads_.SetListener([&](std::string_view e, std::string_view) {
    // One tick delivers both closes. At the first, the second video still shows, giving true; at
    // the second, nothing is left, giving false. The service must therefore update its state
    // before it calls the listener.
    if (e == "OnAdClosed") showingAtClose.push_back(ads_.RewardedShowing());
  });
  ads_.Tick();
  EXPECT_EQ(showingAtClose, (std::vector<bool>{true, false})) << "the second shows on after the first closed";
}

TEST_F(SimulatedAdServiceTest, ShowingNothingReadyDoesNothing) {
  ads_.ShowInterstitial();
  // No load is in flight, so the request is not remembered as it would be after LoadRewarded; it
  // leaves only a log line.
  ads_.ShowRewarded();
  ads_.Tick();
  EXPECT_TRUE(events_.empty());
  EXPECT_EQ(ads_.TakeLog(), (Lines{"ShowInterstitial not-ready", "ShowRewarded not-ready"}));
}

TEST_F(SimulatedAdServiceTest, EveryCallIsLoggedAndTakeLogReturnsOnlyNewLines) {
  ads_.Initialize("b", "i");
  ads_.ShowBanner(BannerSize::Smart, BannerPosition::BottomCenter, 100, "defaultBanner");
  (void)ads_.InterstitialReady();
  ads_.LoadRewarded("r");
  ads_.Tick();
  (void)ads_.RewardedReady();
  ads_.ShowRewarded();
  // An event is logged when it is delivered, not when it is raised. The loaded event therefore
  // stands between the load and the query, and the three events of the show fall into the second
  // batch, after the tick.
  EXPECT_EQ(ads_.TakeLog(), (Lines{"Initialize banner=b interstitial=i", "ShowBanner size=smart position=bottom-center margin=100 name=defaultBanner", "InterstitialReady false",
                                   "LoadRewarded r", "event OnAdLoaded", "RewardedReady true", "ShowRewarded shown"}));
  EXPECT_TRUE(ads_.TakeLog().empty());
  ads_.Tick();
  EXPECT_EQ(ads_.TakeLog(), (Lines{"event OnAdOpening", "event OnUserEarnedReward", "event OnAdClosed"}));
}

// A log nobody takes keeps only its newest lines; the shown count goes on regardless.
TEST_F(SimulatedAdServiceTest, AnUntakenLogKeepsOnlyItsNewestLines) {
  ads_.SetInterstitialMode(SimulatedAdService::Mode::Ready);
  ads_.ShowInterstitial();
  // Each call adds one line, so this many push out whatever was logged before, and the second show
  // then pushes out the oldest of these.
  for (std::size_t i = 0; i < SimulatedAdService::kLogCapacity; ++i) (void)ads_.RewardedReady();
  ads_.SetInterstitialMode(SimulatedAdService::Mode::Ready);
  ads_.ShowInterstitial();
  EXPECT_EQ(ads_.AdvertsShown(), 2u);
  const Lines log = ads_.TakeLog();
  ASSERT_EQ(log.size(), SimulatedAdService::kLogCapacity);
  EXPECT_EQ(log.front(), "RewardedReady false");  // the first show went out of the log
  EXPECT_EQ(log.back(), "ShowInterstitial shown");
  EXPECT_TRUE(ads_.TakeLog().empty());
}

TEST_F(SimulatedAdServiceTest, AThrowingListenerLosesOnlyThatEvent) {
  Lines got;
  ads_.SetListener([&](std::string_view e, std::string_view) {
    got.emplace_back(e);
    if (e == kRewardedOpened) throw std::runtime_error("listener");
  });
  ads_.SetRewardedMode(SimulatedAdService::Mode::Ready);
  ads_.ShowRewarded();
  // The loaded event is delivered, then the listener throws on the opening and the exception
  // leaves Tick. The opening is already off the queue, so the next Tick goes on with the reward
  // and the close and does not repeat it.
  EXPECT_THROW(ads_.Tick(), std::runtime_error);
  ads_.Tick();
  EXPECT_EQ(got, (Lines{"OnAdLoaded", "OnAdOpening", "OnUserEarnedReward", "OnAdClosed"}));
}

TEST_F(SimulatedAdServiceTest, EventsRaisedByTheListenerWaitForTheNextTick) {
  Lines got;
  ads_.SetListener([&](std::string_view e, std::string_view) {
    got.emplace_back(e);
    // Shows from inside a delivery, which queues two more events. Leaving them for the next tick
    // keeps a listener that always raises new events from holding one Tick forever.
    if (e == kInterstitialLoaded) ads_.ShowInterstitial();
  });
  ads_.LoadInterstitial();
  ads_.Tick();
  EXPECT_EQ(got, (Lines{"OnInterstitialLoaded"}));
  ads_.Tick();
  EXPECT_EQ(got, (Lines{"OnInterstitialLoaded", "OnInterstitialOpened", "OnInterstitialClosed"}));
}

TEST_F(SimulatedAdServiceTest, AnEndedSubscriptionLeavesALaterListenerInPlace) {
  Lines first, second;
  auto earlier = std::make_unique<AdSubscription>(ads_, [&](std::string_view e, std::string_view) { first.emplace_back(e); });
  AdSubscription later(ads_, [&](std::string_view e, std::string_view) { second.emplace_back(e); });
  // The later subscription has taken the listener's place, so ending this one must not clear it.
  earlier.reset();
  ads_.LoadInterstitial();
  ads_.Tick();
  EXPECT_TRUE(first.empty());
  EXPECT_EQ(second, (Lines{"OnInterstitialLoaded"}));
  // This subscription is the one in place, so ending it does clear the listener.
  later.Reset();
  EXPECT_FALSE(ads_.HasListener());
}

TEST_F(SimulatedAdServiceTest, AHeldVideoEarnsOnlyWhenWatchedToTheEnd) {
  struct Case {
    bool watchedToEnd;
    Lines events;
  };
  const std::vector<Case> cases = {
      {true, {"OnAdLoaded", "OnAdOpening", "OnUserEarnedReward", "OnAdClosed"}},
      {false, {"OnAdLoaded", "OnAdOpening", "OnAdClosed"}},
  };
  for (const Case& c : cases) {
    SimulatedAdService ads;
    Lines events;
    ads.SetListener([&](std::string_view e, std::string_view) { events.emplace_back(e); });
    ads.SetRewardedHeld(true);
    ads.SetRewardedMode(SimulatedAdService::Mode::Ready);
    ads.ShowRewarded();
    ads.Tick();
    EXPECT_TRUE(ads.RewardedPlaying());
    EXPECT_EQ(events, (Lines{"OnAdLoaded", "OnAdOpening"})) << "nothing more while it plays";
    // When this passes false, the repeated call below passes true, so the second case also proves
    // that an abandoned video cannot earn its reward afterwards.
    ads.EndRewarded(c.watchedToEnd);
    ads.EndRewarded(true);  // already ended: no second reward
    EXPECT_TRUE(ads.RewardedShowing()) << "ended, but its close is not delivered yet";
    ads.Tick();
    EXPECT_FALSE(ads.RewardedPlaying());
    EXPECT_FALSE(ads.RewardedShowing());
    EXPECT_EQ(events, c.events);
  }
}

TEST_F(SimulatedAdServiceTest, TheBannerRequestPlacesTheSimulatedBanner) {
  struct Case {
    BannerPosition position;
    std::int32_t margin;
    float y;
  };
  // The margin is measured from the edge the position names. At the bottom, a margin of 100 lifts
  // the banner from 910 to 810; at the top, the margin itself is y.
  for (const Case& c : {Case{BannerPosition::BottomCenter, 100, 810}, Case{BannerPosition::BottomCenter, 0, 910},
                        Case{BannerPosition::TopCenter, 100, 100}}) {
    const Rect r = SimulatedAdService::BannerRect(BannerRequest{BannerSize::Smart, c.position, c.margin, "b"});
    EXPECT_EQ(r.y, c.y);
    EXPECT_EQ(r.x, 0);
    EXPECT_EQ(r.w, 540);
    EXPECT_EQ(r.h, SimulatedAdService::kSmartBannerHeight);
  }
}

}  // namespace
}  // namespace chestsim
