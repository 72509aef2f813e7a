/*
 * Checks the advert manager against a simulated ad service, mostly by comparing the service's log
 * of calls. The fixture loads a splash scene holding one manager and clears the static state
 * before and after each test, since the count and the registered instance are shared by all tests
 * in the process. Requests that find no interstitial ready raise the count, and the 24th of them
 * forces a load and returns the count to 0.
 */
#include "ads/ad_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/memory_preference_store.h"
#include "platform/scene_host.h"
#include "platform/simulated_ad_service.h"

namespace chestsim {
namespace {

using Lines = std::vector<std::string>;
using Mode = SimulatedAdService::Mode;

// An advert manager placed in a splash scene, as the app has it, and a main scene to reload.
class AdManagerTest : public ::testing::Test {
 protected:
  AdManagerTest() : host_(MakeServices()) {
    AdManager::ResetRun();
    host_.RegisterScene("Splash", [](Scene& scene, SceneHost& host) {
      scene.AddComponent(std::make_unique<AdManager>(host, "banner-unit", "video-unit"));
    });
    // Holds no manager, so one found after this scene loads must have survived from the splash
    // scene.
    host_.RegisterScene("Main", [](Scene& scene, SceneHost&) { scene.AddText("Title", nullptr, Rect{}); });
    host_.LoadScene("Splash");
    // LoadScene only asks for the scene; ApplyPending makes it current. No frame has run yet, so
    // the manager's first load is still pending when a test begins.
    host_.ApplyPending();
  }
  ~AdManagerTest() override { AdManager::ResetRun(); }

  Services MakeServices() {
    Services s;
    s.store = &store_;
    s.ads = &ads_;
    return s;
  }

  // Requests with nothing ready (the service's loads never complete meanwhile).
  void RequestsWithNothingReady(int n) {
    // The mode stays Never after the return; a test that wants loads to complete must set Ready
    // again.
    ads_.SetInterstitialMode(Mode::Never);
    for (int i = 0; i < n; ++i) AdManager::Require().ShowVideo();
  }
  static long CountOf(const Lines& log, const std::string& line) {
    return std::count(log.begin(), log.end(), line);
  }

  // Declared before host_, whose services point to both: they are built before it and destroyed
  // after it.
  MemoryPreferenceStore store_;
  SimulatedAdService ads_;
  SceneHost host_;
};

TEST_F(AdManagerTest, StartRegistersInitialisesAndRequestsTheFirstInterstitial) {
  ASSERT_NE(AdManager::Instance(), nullptr);
  EXPECT_TRUE(host_.IsPersistent(*AdManager::Instance()));
  EXPECT_EQ(ads_.TakeLog(), (Lines{"Initialize banner=banner-unit interstitial=video-unit", "LoadInterstitial"}));
}

TEST_F(AdManagerTest, AReadyInterstitialIsShownWithoutCounting) {
  host_.Frame(1.0f / 60);  // the first interstitial has loaded
  (void)ads_.TakeLog();
  AdManager::Require().ShowVideo();
  EXPECT_EQ(ads_.TakeLog(), (Lines{"InterstitialReady true", "ShowInterstitial shown"}));
  EXPECT_EQ(AdManager::Count(), 0);
}

TEST_F(AdManagerTest, TwentyThreeRequestsOnlyAskWhetherOneIsReady) {
  (void)ads_.TakeLog();
  RequestsWithNothingReady(23);
  EXPECT_EQ(AdManager::Count(), 23);
  EXPECT_EQ(ads_.TakeLog(), Lines(23, "InterstitialReady false"));
}

TEST_F(AdManagerTest, TheTwentyFourthRequestLoadsAndShowsAtOnce) {
  RequestsWithNothingReady(23);
  (void)ads_.TakeLog();
  AdManager::Require().ShowVideo();
  // The forced load cannot complete within the same call, so the show right after it finds
  // nothing; the count drops from 23 to 0 all the same.
  EXPECT_EQ(ads_.TakeLog(), (Lines{"InterstitialReady false", "LoadInterstitial", "ShowInterstitial not-ready"}));
  EXPECT_EQ(AdManager::Count(), 0);
  AdManager::Require().ShowVideo();
  EXPECT_EQ(AdManager::Count(), 1);
}

TEST_F(AdManagerTest, AForcedLoadCompletingLaterIsShownByTheNextRequest) {
  RequestsWithNothingReady(23);
  ads_.SetInterstitialMode(Mode::Ready);  // loads complete again, and one is ready now
  AdManager::Require().ShowVideo();       // shown, not counted
  EXPECT_EQ(AdManager::Count(), 23);
  (void)ads_.TakeLog();
  AdManager::Require().ShowVideo();  // the 24th counted request: its load has not completed yet
  EXPECT_EQ(ads_.TakeLog(), (Lines{"InterstitialReady false", "LoadInterstitial", "ShowInterstitial not-ready"}));
  EXPECT_EQ(AdManager::Count(), 0);
  // The forced load completes in this frame, so the next request finds it ready and leaves the
  // count at 0.
  host_.Frame(1.0f / 60);
  (void)ads_.TakeLog();
  AdManager::Require().ShowVideo();
  EXPECT_EQ(ads_.TakeLog(), (Lines{"InterstitialReady true", "ShowInterstitial shown"}));
  EXPECT_EQ(AdManager::Count(), 0);
}

TEST_F(AdManagerTest, AShownInterstitialNeitherRaisesNorResetsTheCount) {
  RequestsWithNothingReady(10);
  ads_.SetInterstitialMode(Mode::Ready);
  AdManager::Require().ShowVideo();  // shown
  EXPECT_EQ(AdManager::Count(), 10);
  // 10 counted before the shown one and 13 after it make 23, so the next request is the 24th
  // although an advert was shown in between.
  RequestsWithNothingReady(13);
  EXPECT_EQ(AdManager::Count(), 23);
  (void)ads_.TakeLog();
  RequestsWithNothingReady(1);  // the 14th after the shown one
  EXPECT_EQ(CountOf(ads_.TakeLog(), "LoadInterstitial"), 1);
  EXPECT_EQ(AdManager::Count(), 0);
}

TEST_F(AdManagerTest, TheCountAndTheInstanceSurviveSceneLoads) {
  AdManager* manager = AdManager::Instance();
  RequestsWithNothingReady(5);
  for (int i = 0; i < 3; ++i) {
    host_.LoadScene("Main");
    host_.ApplyPending();
    host_.Frame(1.0f / 60);
  }
  EXPECT_EQ(AdManager::Instance(), manager);
  EXPECT_EQ(AdManager::Count(), 5);
  // 5 before the scene loads and 19 here make 24, which brings the count to 0; a count restarted
  // by a load would read 19.
  RequestsWithNothingReady(19);
  EXPECT_EQ(AdManager::Count(), 0);
}

TEST_F(AdManagerTest, EveryManagerObjectSharesTheServiceAndTheCount) {
  // Never placed in a scene, so its Start has not run; it works through the service that the first
  // manager initialised.
  AdManager other(host_, "x", "y");
  RequestsWithNothingReady(20);
  for (int i = 0; i < 3; ++i) other.ShowVideo();
  EXPECT_EQ(AdManager::Count(), 23);
  other.ShowVideo();
  EXPECT_EQ(AdManager::Count(), 0);
}

TEST_F(AdManagerTest, TheBannerIsASmartBannerAtTheBottomCentreFromAnyManagerObject) {
  AdManager other(host_, "x", "y");
  for (AdManager* manager : {AdManager::Instance(), &other}) {
    (void)ads_.TakeLog();
    manager->ShowBanner();
    EXPECT_EQ(ads_.TakeLog(), Lines{"ShowBanner size=smart position=bottom-center margin=100 name=defaultBanner"});
  }
  ASSERT_TRUE(ads_.Banner().has_value());
  EXPECT_EQ(ads_.Banner()->position, BannerPosition::BottomCenter);
  EXPECT_EQ(ads_.Banner()->verticalMargin, 100);
  EXPECT_EQ(ads_.Banner()->instanceName, "defaultBanner");
}

TEST_F(AdManagerTest, RequestsWithoutAManagerFailAndTheInstanceNeverDangles) {
  AdManager::ResetRun();
  EXPECT_THROW((void)AdManager::Require(), std::runtime_error);
  {
    AdManager temporary(host_, "x", "y");
    // Registered by hand, so that the destructor at the end of the block has to clear the
    // instance, or it would point to a dead object.
    AdManager::SetInstance(&temporary);
    EXPECT_EQ(&AdManager::Require(), &temporary);
  }
  EXPECT_EQ(AdManager::Instance(), nullptr);
}

}  // namespace
}  // namespace chestsim
