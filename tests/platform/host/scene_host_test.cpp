/*
 * Drives a SceneHost with simulated services and small scenes, and checks how it handles taps,
 * frames, loads, routines, ad events and failed saves. A typical case loads a scene, acts through
 * Tap, Frame or Dispatch, then compares a shared log of component events with the expected order.
 * The outermost dispatch ends by committing what was written, whether its handler returned or
 * threw, and several cases look at the store to prove it. One fixture uses a plain memory store;
 * the other uses a store whose commits can be made to fail, which shows how the host rebuilds a
 * scene after a lost save.
 */
#include "platform/scene_host.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/headless/headless_sound_player.h"
#include "platform/memory_preference_store.h"
#include "platform/simulated_ad_service.h"

namespace chestsim {
namespace {

using Log = std::vector<std::string>;

// Records its Start, Update and destruction in a shared log.
class Probe final : public Component {
 public:
  Probe(std::string name, Log& log) : name_(std::move(name)), log_(log) {}
  // Logging the destruction lets a test see that an old scene is torn down before the next one
  // starts.
  ~Probe() override { log_.push_back(name_ + ".gone"); }
  void Start() override {
    // The line is logged before the hook runs, so a hook that throws still leaves its entry; the
    // test of failing starts and updates relies on this.
    log_.push_back(name_ + ".start");
    if (onStart) onStart();
  }
  void Update() override {
    log_.push_back(name_ + ".update");
    if (onUpdate) onUpdate();
  }
  // Leaves no log entry, so the expected logs need not list a call for every dispatch.
  void WritePending() override {
    if (onWritePending) onWritePending();
  }
  // The hooks are empty until a test sets them. Each is checked before the call, because calling
  // an empty std::function throws, and the host would count that as a failure.
  std::function<void()> onStart;
  std::function<void()> onUpdate;
  std::function<void()> onWritePending;

 private:
  std::string name_;
  Log& log_;
};

// The services a host under test runs with: a store, a sound player and an ad service.
Services ServicesOf(PreferenceStore& store, HeadlessSoundPlayer& sound, SimulatedAdService& ads) {
  // Only addresses are stored, so the three objects must outlive any host built from the result.
  // Both fixtures declare them before host_, which is therefore destroyed first.
  Services s;
  s.store = &store;
  s.sound = &sound;
  s.ads = &ads;
  return s;
}

class SceneHostTest : public ::testing::Test {
 protected:
  // The constructor registers builders but loads nothing; a test starts with Load.
  SceneHostTest() : host_(ServicesOf(store_, sound_, ads_)) {
    // Scene "A": a panel holding a counter button, a text, a loader and a failing button.
    host_.RegisterScene("A", [this](Scene& scene, SceneHost& host) {
      UiPanel& root = scene.AddPanel("Root", nullptr, Rect{0, 0, 540, 960});
      UiText& label = scene.AddText("Label", &root, Rect{});
      UiImage& count = scene.AddImage("Count", &root, Rect{});
      BindButton(count, [this, &label] {
        // The count lives in the fixture, so a reload gives a new, empty label but does not reset
        // this number.
        ++taps_;
        label.SetText(std::to_string(taps_));
      });
      BindButton(scene.AddImage("ToB", &root, Rect{}), [this, &scene, &host] {
        host.LoadScene("B");
        // The load is deferred: the handler still runs in scene A.
        sceneSeenInHandler_ = host.Current()->Name();
        // Label is still found here, although it is gone once the tap has returned, because scene
        // B has no element of that name.
        scene.Get<UiText>("Label").SetText("leaving");
      });
      BindButton(scene.AddImage("Fail", &root, Rect{}), [this, &scene, &label] {
        label.SetText("half");
        store_.SetInt("written", 7);
        // Get throws for a name the scene does not hold. The label change and the store write come
        // first on purpose: they are what a test can look for after the failure.
        scene.Get<UiText>("NoSuchText").SetText("never");
      });
      // Has no button of its own: one test needs it refused for that reason, and others bind their
      // own handler to it.
      scene.AddImage("Plain", &root, Rect{});
      scene.AddComponent(std::make_unique<Probe>("a", log_));
    });
    host_.RegisterScene("B", [this](Scene& scene, SceneHost&) {
      scene.AddText("Title", nullptr, Rect{}).SetText("B");
      scene.AddComponent(std::make_unique<Probe>("b", log_));
    });
  }


  // Requests the load and applies it at once, outside a frame. Components start, but no Update
  // runs and the frame count does not move, so the first Frame after it is frame 1.
  void Load(const std::string& name) {
    host_.LoadScene(name);
    host_.ApplyPending();
  }
  // Looks the element up on each call, because a reload replaces it and a reference kept from
  // before would dangle.
  UiText& Label() { return host_.Current()->Get<UiText>("Label"); }

  Log log_;  // outlives the host, whose components write to it when destroyed
  MemoryPreferenceStore store_;
  HeadlessSoundPlayer sound_;
  SimulatedAdService ads_;
  SceneHost host_;
  int taps_ = 0;
  std::string sceneSeenInHandler_;
};

// No Frame or ApplyPending follows the tap: the load has been applied by the time Tap returns,
// with A's component destroyed before B's starts.
TEST_F(SceneHostTest, SceneLoadTakesEffectAfterTheHandlerReturns) {
  Load("A");
  EXPECT_EQ(host_.Tap("ToB"), TapResult::Handled);
  EXPECT_EQ(sceneSeenInHandler_, "A");
  ASSERT_EQ(host_.Current()->Name(), "B");
  EXPECT_EQ(host_.Current()->Find("Label"), nullptr);
  EXPECT_EQ(log_, (Log{"a.start", "a.gone", "b.start"}));
}

TEST_F(SceneHostTest, LoadRequestedInAFrameAppliesAtTheFramesEnd) {
  Load("A");
  // The cast holds because A's builder adds one component, a Probe. Adding a component of another
  // type ahead of it would break this.
  auto& probe = static_cast<Probe&>(*host_.Current()->Components().front());
  probe.onUpdate = [this] { host_.LoadScene("B"); };
  host_.Frame(1.0f / 60);
  EXPECT_EQ(host_.Current()->Name(), "B");
  // The old scene finishes its Update, is destroyed and is replaced within one Frame call; the new
  // component gets its first Update only in the next frame.
  EXPECT_EQ(log_, (Log{"a.start", "a.update", "a.gone", "b.start"}));
  host_.Frame(1.0f / 60);
  EXPECT_EQ(log_.back(), "b.update");
}

TEST_F(SceneHostTest, ReloadingASceneRebuildsItFromScratch) {
  Load("A");
  host_.Tap("Count");
  EXPECT_EQ(Label().Text(), "1");
  // Asking for the scene that is already current is not skipped: the label goes from "1" back to
  // the empty text of a new element.
  Load("A");
  EXPECT_EQ(Label().Text(), "");
}

TEST_F(SceneHostTest, PersistentComponentsSurviveLoadsAndStartOnce) {
  host_.AddPersistent(std::make_unique<Probe>("p", log_));
  // A scene component that makes itself persistent when it starts, as the advert manager does.
  Probe* keeper = nullptr;
  host_.RegisterScene("Splash", [&](Scene& scene, SceneHost& host) {
    auto probe = std::make_unique<Probe>("k", log_);
    // Taken before ownership moves to the scene, so that the hook can name its own component. It
    // stays valid after Splash is replaced because the host then holds the object.
    keeper = probe.get();
    probe->onStart = [&host, &keeper] { host.MakePersistent(*keeper); };
    scene.AddComponent(std::move(probe));
  });
  Load("Splash");
  Load("A");
  Load("B");
  host_.Frame(1.0f / 60);
  // Neither "p.gone" nor "k.gone" appears over three loads. In the frame the persistent components
  // update first, p before k, and the scene's b follows.
  EXPECT_EQ(log_, (Log{"p.start", "k.start", "a.start", "a.gone", "b.start", "p.update", "k.update", "b.update"}));
  ASSERT_NE(keeper, nullptr);
  EXPECT_TRUE(host_.IsPersistent(*keeper));
}

TEST_F(SceneHostTest, MakePersistentRefusesAComponentTheHostDoesNotHold) {
  Load("A");
  Probe stranger("s", log_);
  // The probe belongs to the test and is destroyed by it, so the host throws instead of taking
  // charge of it.
  EXPECT_THROW(host_.MakePersistent(stranger), std::logic_error);
}

TEST_F(SceneHostTest, StartRunsBeforeTheFirstFrameAndUpdateEveryFrame) {
  Load("A");
  EXPECT_EQ(log_, (Log{"a.start"}));
  // A component added during a frame starts before its own first update.
  auto& probe = static_cast<Probe&>(*host_.Current()->Components().front());
  probe.onUpdate = [this, &probe] {
    probe.onUpdate = nullptr;
    host_.Current()->AddComponent(std::make_unique<Probe>("late", log_));
  };
  // "late" starts within this frame, after the update that added it, and is first updated in the
  // second frame, after a.
  host_.Frame(1.0f / 60);
  host_.Frame(1.0f / 60);
  EXPECT_EQ(log_, (Log{"a.start", "a.update", "late.start", "a.update", "late.update"}));
}

TEST_F(SceneHostTest, RoutineWaitsAreMeasuredInFrameTime) {
  Load("A");
  std::vector<std::uint64_t> ranAt;
  // The steps wait one after another, each from the frame in which the step before it ran. The
  // last wait of 1.0 s is 60 frames counted from frame 31, which gives frame 91.
  host_.StartRoutine({{0.5f, [&] { ranAt.push_back(host_.FrameCount()); }},
                      {0.0f, [&] { ranAt.push_back(host_.FrameCount()); }},
                      {1.0f, [&] { ranAt.push_back(host_.FrameCount()); }}});
  // Running on well past frame 91 would expose a step that ran twice as a fourth entry.
  for (int i = 0; i < 200; ++i) host_.Frame(1.0f / 60);
  // 30 frames of 1/60 s make half a second; a zero wait still waits for the next frame.
  EXPECT_EQ(ranAt, (std::vector<std::uint64_t>{30, 31, 91}));
  EXPECT_EQ(host_.RoutineCount(), 0u);
}

TEST_F(SceneHostTest, AWaitBegunInAStartRunByAFrameCountsFromThatFrame) {
  Load("A");
  std::vector<std::uint64_t> ranAt;
  auto late = std::make_unique<Probe>("late", log_);
  // The routine is started from inside a frame, and that frame's own time must not count towards
  // the wait; if it did, the step would run in frame 2.
  late->onStart = [&] { host_.StartRoutine({{2.0f / 60, [&] { ranAt.push_back(host_.FrameCount()); }}}); };
  host_.Current()->AddComponent(std::move(late));
  for (int i = 0; i < 5; ++i) host_.Frame(1.0f / 60);
  // Started in frame 1: two frames of 1/60 s later is frame 3.
  EXPECT_EQ(ranAt, (std::vector<std::uint64_t>{3}));
}

TEST_F(SceneHostTest, LongFramesDoNotRunSeveralStepsAtOnce) {
  Load("A");
  std::vector<std::uint64_t> ranAt;
  host_.StartRoutine({{0.1f, [&] { ranAt.push_back(host_.FrameCount()); }},
                      {0.1f, [&] { ranAt.push_back(host_.FrameCount()); }}});
  // Each frame of 5 s is far longer than both waits together, yet the time left over is not passed
  // on to the next step: one step runs per frame, in frames 1 and 2.
  host_.Frame(5.0f);
  host_.Frame(5.0f);
  EXPECT_EQ(ranAt, (std::vector<std::uint64_t>{1, 2}));
}

TEST_F(SceneHostTest, RoutinesGoWithTheirSceneUnlessTheOwnerIsPersistent) {
  auto& keeper = host_.AddPersistent(std::make_unique<Probe>("p", log_));
  Load("A");
  int sceneRuns = 0;
  int keeperRuns = 0;
  // Without an owner the routine belongs to the current scene and is dropped when B replaces A.
  host_.StartRoutine({{0.1f, [&] { ++sceneRuns; }}});
  host_.StartRoutine({{0.1f, [&] { ++keeperRuns; }}}, &keeper);
  Load("B");
  // The keeper's wait of 0.1 s is about six frames of 1/60 s, so ten frames are enough for its
  // step to run, and for the scene's step to have run had it survived.
  for (int i = 0; i < 10; ++i) host_.Frame(1.0f / 60);
  EXPECT_EQ(sceneRuns, 0);
  EXPECT_EQ(keeperRuns, 1);
}

TEST_F(SceneHostTest, AFailingHandlerKeepsItsChangesAndTheNextTapWorks) {
  Load("A");
  // The exception does not leave Tap. It becomes the Failed result, adds one to the failure count
  // and leaves its text in LastFailure, and nothing the handler did is undone.
  EXPECT_EQ(host_.Tap("Fail"), TapResult::Failed);
  EXPECT_EQ(Label().Text(), "half");
  EXPECT_EQ(host_.FailureCount(), 1);
  EXPECT_EQ(host_.LastFailure(), "no element NoSuchText");
  // What the handler wrote before failing was committed.
  EXPECT_EQ(store_.CommitCount(), 1);
  EXPECT_FALSE(store_.Dirty());
  EXPECT_EQ(store_.GetInt("written"), 7);

  EXPECT_EQ(host_.Tap("Count"), TapResult::Handled);
  EXPECT_EQ(Label().Text(), "1");
  // That tap wrote nothing, so there was nothing to commit.
  EXPECT_EQ(store_.CommitCount(), 1);
}

// At the end of the outermost dispatch, failed or not, every component stores what it put off,
// and the commit that follows holds it.
TEST_F(SceneHostTest, ComponentsStoreWhatTheyPutOffBeforeEachCommit) {
  auto& keeper = static_cast<Probe&>(host_.AddPersistent(std::make_unique<Probe>("p", log_)));
  Load("A");
  int stores = 0;
  // The value differs on each call, so reading it back later shows which call's write was kept.
  keeper.onWritePending = [&] { store_.SetInt("deferred", ++stores); };
  // Counted from here, so that commits made while loading do not matter.
  const int commits = store_.CommitCount();

  EXPECT_TRUE(host_.Dispatch([&] {
    EXPECT_TRUE(host_.Dispatch([] {}));
    EXPECT_EQ(stores, 0) << "a nested dispatch stores nothing yet";
  }));
  EXPECT_EQ(stores, 1);
  EXPECT_EQ(store_.CommitCount(), commits + 1);
  EXPECT_FALSE(store_.Dirty());

  // The handler throws, yet the put-off write still runs: stores goes from 1 to 2 and nothing is
  // left uncommitted.
  EXPECT_EQ(host_.Tap("Fail"), TapResult::Failed);
  EXPECT_EQ(stores, 2);
  EXPECT_EQ(store_.GetInt("deferred"), 2);
  EXPECT_FALSE(store_.Dirty());

  // A component that fails to store fails the dispatch; the others' writes are still committed.
  keeper.onWritePending = [] { throw std::runtime_error("disk full"); };
  // Written outside any dispatch, so it stays uncommitted until the empty dispatch below ends, and
  // is committed there although the hook throws.
  store_.SetInt("other", 1);
  EXPECT_FALSE(host_.Dispatch([] {}));
  EXPECT_EQ(host_.LastFailure(), "disk full");
  EXPECT_FALSE(store_.Dirty());
}

TEST_F(SceneHostTest, FailuresInStartUpdateAndRoutinesEndOnlyThatDispatch) {
  host_.AddPersistent(std::make_unique<Probe>("p", log_));
  auto& bad = static_cast<Probe&>(host_.AddPersistent(std::make_unique<Probe>("bad", log_)));
  // A component whose start threw is not dropped: "bad.update" still appears in both frames.
  bad.onStart = [] { throw std::out_of_range("index"); };
  bad.onUpdate = [] { throw std::runtime_error("key"); };
  Load("A");
  int steps = 0;
  host_.StartRoutine({{0, [&] {
                         ++steps;
                         throw std::runtime_error("step");
                       }},
                      {0, [&] { ++steps; }}});
  host_.Frame(1.0f / 60);
  // With zero waits the second step would be due in this frame, so steps staying at 1 shows that
  // it was not merely late.
  host_.Frame(1.0f / 60);
  EXPECT_EQ(log_, (Log{"p.start", "bad.start", "a.start", "p.update", "bad.update", "a.update", "p.update",
                       "bad.update", "a.update"}));
  EXPECT_EQ(steps, 1);  // the failing step ended its routine
  // One failure from bad's start, one from its update in each of two frames and one from the
  // routine step make four. p and a run as usual, since each start, update and step is a dispatch
  // of its own.
  EXPECT_EQ(host_.FailureCount(), 4);
}

TEST_F(SceneHostTest, LoadingAnUnknownSceneFailsTheHandler) {
  Load("A");
  // An unregistered name is rejected at the LoadScene call, inside the handler, and not later when
  // the load would be applied.
  BindButton(host_.Current()->Get<UiImage>("Plain"), [this] { host_.LoadScene("Nowhere"); });
  EXPECT_EQ(host_.Tap("Plain"), TapResult::Failed);
  EXPECT_EQ(host_.Current()->Name(), "A");
}

TEST_F(SceneHostTest, TapsAreRefusedUnlessTheElementIsEffectivelyShownWithAButton) {
  Load("A");
  Scene& scene = *host_.Current();
  struct Case {
    const char* name;
    std::function<void()> setUp;
    std::string reason;
  };
  // The last two cases differ in what is hidden: first the image itself, then the panel above it,
  // whose state counts for its children even while their own flag is on.
  const std::vector<Case> cases = {
      {"Missing", [] {}, "no element Missing"},
      {"Plain", [] {}, "Plain has no button"},
      {"Count", [&] { scene.Get<UiImage>("Count").SetActive(false); }, "Count is not shown"},
      {"Count", [&] { scene.Get<UiPanel>("Root").SetActive(false); }, "Count is not shown"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    // Switches everything back on, so that a refusal can only come from this case's own setUp.
    for (const auto& e : scene.Elements()) e->SetActive(true);
    c.setUp();
    std::string why;
    EXPECT_EQ(host_.Tap(c.name, &why), TapResult::Refused);
    EXPECT_EQ(why, c.reason);
  }
  // A refused tap does not reach the handler. The tap that follows uses the same button with
  // everything shown, which proves that the refusals came from the setups.
  EXPECT_EQ(taps_, 0);
  for (const auto& e : scene.Elements()) e->SetActive(true);
  EXPECT_EQ(host_.Tap("Count"), TapResult::Handled);
}

TEST_F(SceneHostTest, AdEventsArriveBetweenFramesNotInsideTheCall) {
  Load("A");
  Log events;
  ads_.SetListener([&](std::string_view e, std::string_view) { events.emplace_back(e); });
  BindButton(host_.Current()->Get<UiImage>("Plain"), [&] {
    ads_.LoadInterstitial();
    EXPECT_TRUE(events.empty());
  });
  // Returning from the tap delivers nothing either; the event waits in the service until the next
  // frame.
  host_.Tap("Plain");
  EXPECT_TRUE(events.empty());
  host_.Frame(1.0f / 60);
  EXPECT_EQ(events, (Log{std::string(kInterstitialLoaded)}));
}

TEST_F(SceneHostTest, EachAdEventIsADispatchOfItsOwn) {
  Load("A");
  Log events;
  ads_.SetListener([&](std::string_view e, std::string_view) {
    events.emplace_back(e);
    if (e == kInterstitialOpened) throw std::runtime_error("opened");
    if (e == kInterstitialClosed) store_.SetInt("closed", 1);
  });
  ads_.SetInterstitialMode(SimulatedAdService::Mode::Ready);
  // Delivers the loaded event by itself, so the second frame has just the opened and closed events
  // of the show to deliver.
  host_.Frame(1.0f / 60);
  ads_.ShowInterstitial();
  const int commits = store_.CommitCount();
  host_.Frame(1.0f / 60);
  // The failing handler ended only itself: the next event arrived in the same frame, and what
  // its handler wrote was committed.
  EXPECT_EQ(events, (Log{std::string(kInterstitialLoaded), std::string(kInterstitialOpened),
                         std::string(kInterstitialClosed)}));
  EXPECT_EQ(host_.FailureCount(), 1);
  // The opened handler threw before it wrote anything, so the one extra commit belongs to the
  // closed event.
  EXPECT_EQ(store_.CommitCount(), commits + 1);
  EXPECT_FALSE(store_.Dirty());
}

TEST_F(SceneHostTest, AFailureOfAnyTypeIsCaught) {
  Load("A");
  // An int does not derive from std::exception, so a handler for that type alone would let it pass
  // through Tap and fail the test.
  BindButton(host_.Current()->Get<UiImage>("Plain"), [] { throw 42; });
  EXPECT_EQ(host_.Tap("Plain"), TapResult::Failed);
  EXPECT_EQ(host_.FailureCount(), 1);
  EXPECT_EQ(host_.Tap("Count"), TapResult::Handled);
}

TEST_F(SceneHostTest, AReplacedSceneReceivesNoMoreAdEvents) {
  // A scene object listening from its Start, as the main scene's controller does.
  class Listening final : public Component {
   public:
    Listening(AdService& ads, int& calls) : ads_(ads), calls_(calls) {}
    void Start() override {
      events_ = AdSubscription(ads_, [this](std::string_view, std::string_view) { ++calls_; });
    }

   private:
    AdService& ads_;
    int& calls_;
    // Owned by the component, so destroying the component ends the subscription. The callback
    // captures this and must not be called after that.
    AdSubscription events_;
  };
  int calls = 0;
  host_.RegisterScene("Listening", [&](Scene& scene, SceneHost&) {
    scene.AddComponent(std::make_unique<Listening>(ads_, calls));
  });
  Load("Listening");
  // The load is requested while the old scene listens, but its event is due in the frame after the
  // switch. By then nobody listens, so calls stays 0, while the advert still becomes ready.
  ads_.LoadInterstitial();
  Load("B");
  host_.Frame(1.0f / 60);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(ads_.HasListener());
  EXPECT_TRUE(ads_.InterstitialReady());
}

TEST_F(SceneHostTest, ABuilderThatFailsLeavesWhatItBuilt) {
  host_.RegisterScene("Broken", [](Scene& scene, SceneHost&) {
    scene.AddText("First", nullptr, Rect{});
    throw std::runtime_error("builder");
  });
  // The scene becomes current although its builder threw: what was added before the throw stays,
  // and one failure is counted.
  Load("Broken");
  ASSERT_NE(host_.Current(), nullptr);
  EXPECT_NE(host_.Current()->Find("First"), nullptr);
  EXPECT_EQ(host_.FailureCount(), 1);
}

// Escape taps a pop-up's close button by name: a scene whose pop-up names anything but a
// button of its own fails its build, saying which pop-up; one that names its own button builds.
TEST_F(SceneHostTest, APopupMustCloseByAButtonOfItsOwn) {
  struct Case {
    const char* closeButton;
    const char* failure;  // empty: the scene builds
  };
  // Ghost exists nowhere, and Outside is a real button but not inside Dialog. Caption is inside
  // but cannot be tapped. Ok is a button below the panel, and Dialog is the panel itself, which
  // counts as its own element because it has a button too.
  for (const Case& c :
       {Case{"Ghost", "pop-up Dialog closes by Ghost, no element of it"},
        Case{"Outside", "pop-up Dialog closes by Outside, no element of it"},
        Case{"Caption", "pop-up Dialog closes by Caption, which has no button"}, Case{"Ok", ""}, Case{"Dialog", ""}}) {
    SCOPED_TRACE(c.closeButton);
    // Registering the name again replaces the builder, so each round builds with its own
    // closeButton.
    host_.RegisterScene("Small", [&c](Scene& scene, SceneHost&) {
      BindButton(scene.AddImage("Outside", nullptr, Rect{}), [] {});
      UiPanel& dialog = scene.AddPanel("Dialog", nullptr, Rect{40, 340, 460, 260});
      dialog.modal = true;
      dialog.closeButton = c.closeButton;
      BindButton(dialog, [] {});
      UiImage& ok = scene.AddImage("Ok", &dialog, Rect{250, 160, 180, 70});
      BindButton(ok, [] {});
      // Sits two levels below Dialog, under Ok, and still counts as one of its elements; it is
      // refused only because it has no button.
      scene.AddText("Caption", &ok, Rect{0, 0, 180, 70}).SetText("OK");
    });
    // The failure count adds up over the rounds, so only the difference is compared.
    const int before = host_.FailureCount();
    Load("Small");
    const bool builds = c.failure[0] == '\0';
    EXPECT_EQ(host_.FailureCount() - before, builds ? 0 : 1);
    if (!builds) {
      EXPECT_EQ(host_.LastFailure(), c.failure);
    }
  }
}

// --- a dispatch whose save fails ------------------------------------------------------------

// A store whose commits fail while `full` is set, as on a full disk: a failed commit takes its
// writes back, as the app's store does.
class FillableStore final : public PreferenceStore {
 public:
  bool full = false;

  [[nodiscard]] std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const override {
    return inner_.GetInt(key, fallback);
  }
  [[nodiscard]] float GetFloat(std::string_view key, float fallback = 0.0f) const override {
    return inner_.GetFloat(key, fallback);
  }
  [[nodiscard]] std::string GetString(std::string_view key, std::string_view fallback = {}) const override {
    return inner_.GetString(key, fallback);
  }
  [[nodiscard]] bool HasKey(std::string_view key) const override { return inner_.HasKey(key); }
  void SetInt(std::string_view key, std::int32_t value) override { inner_.SetInt(key, value); }
  void SetFloat(std::string_view key, float value) override { inner_.SetFloat(key, value); }
  void SetString(std::string_view key, std::string_view value) override { inner_.SetString(key, value); }
  void DeleteAll() override { inner_.DeleteAll(); }
  [[nodiscard]] bool Dirty() const override { return inner_.Dirty(); }
  void Commit() override {
    if (full) {
      // Restored before the throw, so that whoever catches it already reads the old values. If n
      // was committed as 1 and then set to 2, GetInt gives 1 again after the failed commit.
      inner_ = committed_;
      throw std::runtime_error("the disk is full");
    }
    inner_.Commit();
    // Copied after the commit, so a later restore brings back a store with nothing waiting to be
    // committed.
    committed_ = inner_;
  }
  [[nodiscard]] std::vector<std::pair<std::string, PreferenceValue>> Entries() const override {
    return inner_.Entries();
  }

 private:
  MemoryPreferenceStore inner_;
  // Used only by Commit. It starts empty, so a first commit that fails leaves an empty store.
  MemoryPreferenceStore committed_;
};

class SaveFailureHostTest : public ::testing::Test {
 protected:
  SaveFailureHostTest() : host_(ServicesOf(store_, sound_, ads_)) {
    // Scene "S": a probe, a button that writes, one that writes and leaves for "T", and a
    // routine that writes once.
    host_.RegisterScene("S", [this](Scene& scene, SceneHost& host) {
      scene.AddComponent(std::make_unique<Probe>("s", log_));
      BindButton(scene.AddImage("Write", nullptr, Rect{}), [this] { store_.SetInt("n", store_.GetInt("n") + 1); });
      BindButton(scene.AddImage("WriteAndLeave", nullptr, Rect{}), [this, &host] {
        store_.SetInt("n", 9);
        host.LoadScene("T");
      });
      BindButton(scene.AddImage("Routine", nullptr, Rect{}), [this, &host] {
        // Two zero waits put the steps in successive frames, so a save that fails after the first
        // leaves time to see whether the second still runs.
        host.StartRoutine({{0, [this] { store_.SetInt("n", 5); }}, {0, [this] { log_.push_back("second step"); }}});
      });
    });
    host_.RegisterScene("T", [this](Scene& scene, SceneHost&) {
      auto probe = std::make_unique<Probe>("t", log_);
      // Its Start writes what it read, as a scene start does.
      probe->onStart = [this] { store_.SetInt("t", 1); };
      scene.AddComponent(std::move(probe));
    });
    host_.LoadScene("S");
    host_.ApplyPending();
    // Runs while commits still work, and the log is then cleared, so a test begins with S started
    // and updated once and an empty log.
    host_.Frame(1.0f / 60);
    log_.clear();
  }


  Log log_;
  FillableStore store_;
  HeadlessSoundPlayer sound_;
  SimulatedAdService ads_;
  SceneHost host_;
};

TEST_F(SaveFailureHostTest, ATapWhoseSaveFailsReloadsItsSceneAndSaysWhy) {
  store_.full = true;
  // The handler itself runs to its end; it is the commit after it that throws, and that alone
  // makes the tap Failed. Rebuilding S makes it read the store again after the write was taken
  // back.
  EXPECT_EQ(host_.Tap("Write"), TapResult::Failed);
  EXPECT_EQ(log_, (Log{"s.gone", "s.start"}));
  EXPECT_EQ(host_.TakeSaveFailure(), std::optional<std::string>("the disk is full"));
  EXPECT_EQ(host_.TakeSaveFailure(), std::nullopt) << "said once";

  // A load the failing dispatch asked for stands instead.
  EXPECT_EQ(host_.Tap("WriteAndLeave"), TapResult::Failed);
  EXPECT_EQ(host_.Current()->Name(), "T");
  store_.full = false;
  // A refused tap runs no handler and does not clear the message still waiting from the failed
  // save.
  EXPECT_EQ(host_.Tap("Ghost"), TapResult::Refused);
  EXPECT_EQ(host_.TakeSaveFailure(), std::optional<std::string>("the disk is full"));
}

TEST_F(SaveFailureHostTest, AFrameRunsNothingOfTheOldSceneAfterAFailedSave) {
  // An ad event whose save fails: the scene is new before the frame's Updates run.
  ads_.SetListener([this](std::string_view, std::string_view) { store_.SetInt("n", 3); });
  ads_.SetInterstitialMode(SimulatedAdService::Mode::Ready);
  store_.full = true;
  host_.Frame(1.0f / 60);
  EXPECT_EQ(log_, (Log{"s.gone", "s.start", "s.update"}));

  // A routine step whose save fails: its routine goes with the scene, no later step runs.
  ads_.SetListener({});
  store_.full = false;
  ASSERT_EQ(host_.Tap("Routine"), TapResult::Handled);
  store_.full = true;
  log_.clear();
  host_.Frame(1.0f / 60);
  host_.Frame(1.0f / 60);
  // In the first frame the scene updates, then the routine's step fails to save and the scene is
  // rebuilt. The second frame updates the new scene, and "second step", due then, is absent.
  EXPECT_EQ(log_, (Log{"s.update", "s.gone", "s.start", "s.update"}));
  EXPECT_EQ(host_.RoutineCount(), 0u);
}

TEST_F(SaveFailureHostTest, AStartWhoseSaveFailsIsNotReloadedOverAndOver) {
  store_.full = true;
  host_.LoadScene("T");
  host_.ApplyPending();
  for (int i = 0; i < 3; ++i) host_.Frame(1.0f / 60);
  // T starts once and has no "t.gone". Answering a failed save in a start with another reload
  // would run the same start and fail again, without end.
  EXPECT_EQ(log_, (Log{"s.gone", "t.start", "t.update", "t.update", "t.update"}));
  EXPECT_TRUE(host_.TakeSaveFailure().has_value());
}

}  // namespace
}  // namespace chestsim
