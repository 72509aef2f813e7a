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
    ads.SetRewardedMode(c.mode);
    ASSERT_TRUE(ads.RewardedReady());
    ads.ShowRewarded();
    EXPECT_TRUE(events.empty()) << "no event from inside the call";
    EXPECT_FALSE(ads.RewardedReady()) << "a shown video is used up";
    EXPECT_TRUE(ads.RewardedShowing()) << "it covers the app until its close is delivered";
    ads.Tick();
    EXPECT_EQ(events, c.events);
    EXPECT_FALSE(ads.RewardedShowing());
  }
}

TEST_F(SimulatedAdServiceTest, EachShownVideoShowsUntilItsOwnCloseIsDelivered) {
  ads_.SetRewardedMode(SimulatedAdService::Mode::Ready);
  ads_.ShowRewarded();
  ads_.SetRewardedMode(SimulatedAdService::Mode::Ready);  // a second video ready before the first closed
  ads_.ShowRewarded();
  std::vector<bool> showingAtClose;
  ads_.SetListener([&](std::string_view e, std::string_view) {
    if (e == "OnAdClosed") showingAtClose.push_back(ads_.RewardedShowing());
  });
  ads_.Tick();
  EXPECT_EQ(showingAtClose, (std::vector<bool>{true, false})) << "the second shows on after the first closed";
}

TEST_F(SimulatedAdServiceTest, ShowingNothingReadyDoesNothing) {
  ads_.ShowInterstitial();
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
  EXPECT_THROW(ads_.Tick(), std::runtime_error);
  ads_.Tick();
  EXPECT_EQ(got, (Lines{"OnAdLoaded", "OnAdOpening", "OnUserEarnedReward", "OnAdClosed"}));
}

TEST_F(SimulatedAdServiceTest, EventsRaisedByTheListenerWaitForTheNextTick) {
  Lines got;
  ads_.SetListener([&](std::string_view e, std::string_view) {
    got.emplace_back(e);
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
  earlier.reset();
  ads_.LoadInterstitial();
  ads_.Tick();
  EXPECT_TRUE(first.empty());
  EXPECT_EQ(second, (Lines{"OnInterstitialLoaded"}));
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
