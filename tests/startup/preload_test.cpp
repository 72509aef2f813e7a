/*
 * Drives the splash loader through a SceneHost backed by an in-memory store and a simulated ad
 * service, checking when the main scene replaces the splash and when the banner is requested.
 * Launch registers both scenes and makes the splash current; tests then advance time frame by
 * frame and read the outcome from the ad log and the build counter. AdManager keeps state across a
 * run, so it is reset around each test.
 */
#include "startup/preload.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ads/ad_manager.h"
#include "platform/memory_preference_store.h"
#include "platform/scene_host.h"
#include "platform/simulated_ad_service.h"

namespace chestsim {
namespace {

using Lines = std::vector<std::string>;
// The frame counts expected below depend on this step: a wait of 0.5 seconds takes 30 frames, and
// 1 second takes 60.
constexpr float kFrame = 1.0f / 60;
const std::string kBanner = "ShowBanner size=smart position=bottom-center margin=100 name=defaultBanner";

// A splash scene holding the loader (and, unless told otherwise, the advert manager) and a main
// scene that counts its builds.
class PreloadTest : public ::testing::Test {
 protected:
  PreloadTest() : host_(MakeServices()) { AdManager::ResetRun(); }
  ~PreloadTest() override { AdManager::ResetRun(); }

  Services MakeServices() {
    Services s;
    s.store = &store_;
    s.ads = &ads_;
    return s;
  }

  void Launch(float wait, bool withAdManager = true) {
    // Captures wait and withAdManager by value, since the builder is kept by the host and may run
    // after Launch has returned.
    host_.RegisterScene("Splash", [=, this](Scene& scene, SceneHost& host) {
      if (withAdManager) scene.AddComponent(std::make_unique<AdManager>(host, "b", "i"));
      // The scene owns the loader; preload_ only borrows it, so use it only while the splash is
      // current.
      preload_ = static_cast<Preload*>(&scene.AddComponent(std::make_unique<Preload>(host, wait, "ZeraDurir")));
    });
    host_.RegisterScene("ZeraDurir", [this](Scene&, SceneHost&) { ++mainBuilds_; });
    host_.LoadScene("Splash");
    host_.ApplyPending();
  }
  // Frames until the main scene is current; the count of frames it took.
  int FramesUntilMain(int limit = 1000) {
    for (int n = 1; n <= limit; ++n) {
      host_.Frame(kFrame);
      if (host_.Current()->Name() == "ZeraDurir") return n;
    }
    // The main scene did not appear within the limit; -1 cannot be mistaken for a frame count.
    return -1;
  }
  long Banners() {
    const auto& log = ads_.Log();
    return std::count(log.begin(), log.end(), kBanner);
  }

  // store_ and ads_ must stay declared before host_: the host is built from their addresses and
  // must be destroyed before them.
  MemoryPreferenceStore store_;
  SimulatedAdService ads_;
  SceneHost host_;
  Preload* preload_ = nullptr;
  int mainBuilds_ = 0;
};

// The main scene comes after the wait, never within the start, whatever the wait holds: an
// unusable wait counts as none, so the splash cannot hang.
TEST_F(PreloadTest, TheMainSceneFollowsTheWaitInALaterFrame) {
  struct Case {
    float wait;
    int frames;
  };
  const float inf = std::numeric_limits<float>::infinity();
  const std::vector<Case> cases = {
      {0.0f, 1}, {0.5f, 30}, {1.0f, 60}, {-3.0f, 1}, {std::numeric_limits<float>::quiet_NaN(), 1}, {inf, 1}, {-inf, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wait);
    AdManager::ResetRun();
    SimulatedAdService ads;
    MemoryPreferenceStore store;
    Services s;
    s.store = &store;
    s.ads = &ads;
    SceneHost host(s);
    int builds = 0;
    host.RegisterScene("Splash", [&](Scene& scene, SceneHost& h) {
      scene.AddComponent(std::make_unique<AdManager>(h, "b", "i"));
      scene.AddComponent(std::make_unique<Preload>(h, c.wait, "ZeraDurir"));
    });
    host.RegisterScene("ZeraDurir", [&](Scene&, SceneHost&) { ++builds; });
    host.LoadScene("Splash");
    host.ApplyPending();
    EXPECT_EQ(host.Current()->Name(), "Splash") << "not within the start";
    int frames = 0;
    // The cap turns a splash that hangs into a failed frame count instead of an endless loop.
    while (host.Current()->Name() == "Splash" && frames < 1000) {
      host.Frame(kFrame);
      ++frames;
    }
    EXPECT_EQ(frames, c.frames);
    // Two more seconds of frames would reveal a repeated load or banner request.
    for (int i = 0; i < 120; ++i) host.Frame(kFrame);
    EXPECT_EQ(builds, 1) << "one load request per run";
    const auto& log = ads.Log();
    EXPECT_EQ(std::count(log.begin(), log.end(), kBanner), 1) << "one banner request per run";
  }
}

TEST_F(PreloadTest, TheBannerIsRequestedInTheStepThatAsksForTheMainScene) {
  Launch(0.5f);
  // One frame short of the 30 that make up the wait, so nothing may have happened yet.
  for (int i = 0; i < 29; ++i) host_.Frame(kFrame);
  EXPECT_EQ(Banners(), 0);
  EXPECT_EQ(mainBuilds_, 0);
  (void)ads_.TakeLog();
  host_.Frame(kFrame);
  EXPECT_EQ(ads_.TakeLog(), Lines{kBanner});
  EXPECT_EQ(mainBuilds_, 1);
  EXPECT_TRUE(ads_.BannerShown());
}

TEST_F(PreloadTest, TheRoutineRunsItsTwoStepsOnceAndCannotBeRewound) {
  // The long wait keeps the loader's own routine from finishing during the single frame run below,
  // so the one build and one banner come from the routine stepped by hand.
  Launch(10.0f);
  auto routine = preload_->WaitThenLoadFunction();
  auto& steps = static_cast<WaitThenLoadRoutine&>(*routine);
  EXPECT_EQ(steps.Step(), 0);
  EXPECT_EQ(routine->Current(), nullptr);
  EXPECT_TRUE(routine->MoveNext());
  EXPECT_EQ(steps.Step(), 1);
  ASSERT_NE(routine->Current(), nullptr);
  EXPECT_EQ(routine->Current()->seconds, 10.0f);
  EXPECT_FALSE(routine->MoveNext());  // requests the load and the banner
  EXPECT_EQ(steps.Step(), -1);
  EXPECT_FALSE(routine->MoveNext());  // finished: nothing more
  EXPECT_THROW(routine->Reset(), std::logic_error);
  host_.Frame(kFrame);
  EXPECT_EQ(mainBuilds_, 1);
  EXPECT_EQ(Banners(), 1);
}

TEST_F(PreloadTest, WithoutAnAdvertManagerTheLoadStillHappensAndTheBannerFails) {
  Launch(0.0f, false);
  EXPECT_EQ(FramesUntilMain(), 1);
  EXPECT_EQ(Banners(), 0);
  // The failed banner request is recorded once and does not undo the scene load.
  EXPECT_EQ(host_.FailureCount(), 1);
}

}  // namespace
}  // namespace chestsim
