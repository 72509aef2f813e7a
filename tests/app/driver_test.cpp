/*
 * Exercises the driver's line protocol: each test sends one-line text commands and compares the
 * JSON answers, mostly as whole strings, so the order of fields counts as well as their values.
 * The fixture starts the app on a temporary data directory with two small scenes of its own in
 * place of the real ones. Taps on the Home scene's buttons leave traces in the sound, URL and
 * preference services, which later commands read back. The last test derives a driver of its own
 * to add a command and intercept taps.
 */
#include "app/driver.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ads/ad_manager.h"
#include "app/temp_dir.h"

namespace chestsim {
namespace {

// Counts the starts of the home scene, across restarts of the app.
int gHomeStarts = 0;

class HomeProbe final : public Component {
 public:
  void Start() override { ++gHomeStarts; }
};

// The tests' own scenes: a menu with one button of each sort the protocol distinguishes.
void RegisterTestScenes(SceneHost& host) {
  // The button handlers keep references to elements and clips of this scene, so they may run only
  // while the scene exists.
  host.RegisterScene("Home", [](Scene& scene, SceneHost& h) {
    UiPanel& menu = scene.AddPanel("Menu", nullptr, Rect{0, 0, 540, 960});
    UiText& status = scene.AddText("Status", &menu, Rect{});
    status.SetText("idle\nready");
    const SoundClip& click = scene.AddClip("click");
    UiImage& play = scene.AddImage("Play", &menu, Rect{});
    BindButton(play, [&h, &status, &click] {
      h.GetServices().sound->PlayOneShot(click);
      h.GetServices().urls->Open("market://details?id=test");
      // A missing key must read as 0 here: the first tap on a fresh store then saves 1, as the
      // restart test expects.
      h.GetServices().store->SetInt("plays", h.GetServices().store->GetInt("plays") + 1);
      status.SetText("played");
    });
    UiImage& bar = scene.AddImage("Bar", &menu, Rect{});
    bar.SetSprite(h.GetServices().sprites->Load("Sprites/Bar"));
    // 0.1f is not exactly 0.1; widened to double it would print as 0.10000000149011612, while the
    // answer to `get` must say 0.1.
    bar.SetScaleX(0.1f);
    UiImage& hidden = scene.AddImage("Hidden", &menu, Rect{});
    BindButton(hidden, [] {});
    // Has a button but is inactive, so a tap must be refused for not being shown, not for lacking
    // a button.
    hidden.SetActive(false);
    BindButton(scene.AddImage("Boom", &menu, Rect{}), [&status, &scene] {
      // Looks up a name the scene does not have, which makes the handler fail after the text has
      // already changed.
      status.SetText("boom");
      (void)scene.Get<UiImage>("Nothing");
    });
    BindButton(scene.AddImage("Go", &menu, Rect{}), [&h] { h.LoadScene("Away"); });
    scene.AddComponent(std::make_unique<HomeProbe>());
    // The advert manager comes with the first scene, as in the app.
    scene.AddComponent(std::make_unique<AdManager>(h, "test-banner", "test-interstitial"));
  });
  host.RegisterScene("Away", [](Scene& scene, SceneHost&) { scene.AddPanel("Empty", nullptr, Rect{}); });
}

class DriverTest : public ::testing::Test {
 protected:
  DriverTest() {
    // Must come before the driver is built: building it already starts Home once, and the counter
    // still holds the starts of earlier tests.
    gHomeStarts = 0;
    AppOptions options;
    options.dataDir = dir_.Path();
    options.seed = 1;
    options.registerScenes = RegisterTestScenes;
    options.firstScene = "Home";
    driver_ = std::make_unique<Driver>(options);
  }
  std::string Run(std::string_view line) { return driver_->Execute(line); }

  // Declared before driver_, so the driver closes its store before the directory goes away.
  testing::TempDir dir_;
  std::unique_ptr<Driver> driver_;
};

TEST_F(DriverTest, GetDescribesEachKindOfElement) {
  EXPECT_EQ(Run("get Menu Status Bar Hidden"),
            R"({"ok":true,"elements":[)"
            R"({"name":"Menu","kind":"panel","shown":true,"visible":true,"button":false},)"
            R"({"name":"Status","kind":"text","shown":true,"visible":true,"button":false,"text":"idle\nready"},)"
            R"({"name":"Bar","kind":"image","shown":true,"visible":true,"button":false,"picture":"Sprites/Bar","scale":0.1},)"
            R"({"name":"Hidden","kind":"image","shown":false,"visible":false,"button":true,"picture":null,"scale":1.0}]})");
  // One unknown name fails the whole command; Status, though found, is not listed.
  EXPECT_EQ(Run("get Status Nope"), R"({"ok":false,"error":"no element Nope"})");
}

TEST_F(DriverTest, VisibilityFollowsTheAncestors) {
  driver_->Runtime().Host().Current()->Get<UiPanel>("Menu").SetActive(false);
  // `shown` is the element's own flag and stays true; `visible` also needs every ancestor active.
  // A tap goes by the latter.
  EXPECT_EQ(Run("get Status"),
            R"({"ok":true,"elements":[{"name":"Status","kind":"text","shown":true,"visible":false,"button":false,"text":"idle\nready"}]})");
  EXPECT_EQ(Run("tap Play"), R"({"ok":false,"error":"Play is not shown"})");
}

TEST_F(DriverTest, DumpListsTheCurrentSceneInOrder) {
  const std::string dump = Run("dump");
  // rfind with position 0 tests only whether the answer begins with this text.
  EXPECT_EQ(dump.rfind(R"({"ok":true,"scene":"Home","elements":[{"name":"Menu",)", 0), 0u) << dump;
  for (const char* name : {"Status", "Play", "Bar", "Hidden", "Boom", "Go"}) {
    EXPECT_NE(dump.find(std::string(R"("name":")") + name + '"'), std::string::npos) << name;
  }
}

TEST_F(DriverTest, TapsRunHandlersOrSayWhyNot) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"tap Play", R"({"ok":true})"},
      {"tap Boom", R"({"ok":true,"failed":true})"},
      {"tap Hidden", R"({"ok":false,"error":"Hidden is not shown"})"},
      {"tap Status", R"({"ok":false,"error":"Status has no button"})"},
      {"tap Ghost", R"({"ok":false,"error":"no element Ghost"})"},
      {"tap", R"({"ok":false,"error":"usage: tap NAME"})"},
      {"tap Play Boom", R"({"ok":false,"error":"usage: tap NAME"})"},
  };
  // The cases share one app and run in order: Boom is the last handler to run, so the status reads
  // "boom" afterwards, not "played".
  for (const auto& [line, answer] : cases) EXPECT_EQ(Run(line), answer) << line;
  // The failing handler's change stayed, and later taps still work.
  EXPECT_EQ(Run("get Status"),
            R"({"ok":true,"elements":[{"name":"Status","kind":"text","shown":true,"visible":true,"button":false,"text":"boom"}]})");
  EXPECT_EQ(Run("tap Play"), R"({"ok":true})");
}

TEST_F(DriverTest, ATapThatLoadsASceneHasLoadedItWhenItAnswers) {
  EXPECT_EQ(Run("tap Go"), R"({"ok":true})");
  EXPECT_EQ(Run("scene"), R"({"ok":true,"scene":"Away"})");
}

TEST_F(DriverTest, SoundsAreReportedOnceAndUrlsCumulatively) {
  Run("tap Play");
  Run("tap Play");
  EXPECT_EQ(Run("sounds"), R"({"ok":true,"sounds":["click","click"]})");
  EXPECT_EQ(Run("sounds"), R"({"ok":true,"sounds":[]})");
  Run("tap Play");
  // Reading the sounds emptied their list, but all three taps still show here.
  EXPECT_EQ(Run("urls"), R"({"ok":true,"urls":["market://details?id=test","market://details?id=test","market://details?id=test"]})");
}

TEST_F(DriverTest, PrefWritesTypedValuesAndStoreListsThemByKey) {
  EXPECT_EQ(Run("pref gold int -2147483648"), R"({"ok":true})");
  EXPECT_EQ(Run("pref AvgElixir float 3.4"), R"({"ok":true})");
  // A string value is the rest of the line, spaces and commas included.
  EXPECT_EQ(Run("pref cards string Tulvane 1 0, Orrisk 2 5"), R"({"ok":true})");
  EXPECT_EQ(Run("store"), R"({"ok":true,"store":[)"
                          R"({"key":"AvgElixir","type":"float","value":3.4},)"
                          R"({"key":"cards","type":"string","value":"Tulvane 1 0, Orrisk 2 5"},)"
                          R"({"key":"gold","type":"int","value":-2147483648}]})");
}

TEST_F(DriverTest, PrefRefusesValuesItCannotStoreExactly) {
  // 2147483648 is one above the largest 32-bit int, and 1e40 is beyond the largest float, about
  // 3.4e38. The others have trailing characters, a double sign, no value, a decimal comma, a value
  // that is not a number or an unknown type.
  for (const char* line : {"pref gold int 2147483648", "pref gold int 12abc", "pref gold int +-5", "pref gold float +-1", "pref gold int", "pref gold float nan",
                           "pref gold float 1e40", "pref gold float 1,5", "pref gold bool 1", "pref"}) {
    const std::string answer = Run(line);
    EXPECT_EQ(answer.rfind(R"({"ok":false,"error":"usage: pref KEY )", 0), 0u) << line << " -> " << answer;
  }
  EXPECT_EQ(Run("store"), R"({"ok":true,"store":[]})");
}

TEST_F(DriverTest, FramesAndWaitsCountFramesOfASixtiethOfASecond) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"frame", R"({"ok":true,"frames":1})"},
      {"frame 3", R"({"ok":true,"frames":3})"},
      {"frame 0", R"({"ok":true,"frames":0})"},
      {"wait 1", R"({"ok":true,"frames":60})"},
      {"wait 0.5", R"({"ok":true,"frames":30})"},
      {"wait 0.01", R"({"ok":true,"frames":1})"},
      {"frame -1", R"({"ok":false,"error":"usage: frame [N], N from 0 to 1000000"})"},
      {"frame many", R"({"ok":false,"error":"usage: frame [N], N from 0 to 1000000"})"},
      {"wait", R"({"ok":false,"error":"usage: wait SECONDS, from 0 to 3600"})"},
      {"wait inf", R"({"ok":false,"error":"usage: wait SECONDS, from 0 to 3600"})"},
  };
  for (const auto& [line, answer] : cases) EXPECT_EQ(Run(line), answer) << line;
  // 1 + 3 + 0 + 60 + 30 + 1 = 95: the refused commands ran no frames, and neither did the start of
  // the app.
  EXPECT_EQ(driver_->Runtime().Host().FrameCount(), 95u);
}

TEST_F(DriverTest, CommentsAndBlankLinesAnswerNothing) {
  for (const char* line : {"", "   ", "# a comment", "  # indented comment", "\r"}) EXPECT_EQ(Run(line), "") << line;
  EXPECT_EQ(Run("fly away"), R"({"ok":false,"error":"unknown command fly"})");
  EXPECT_EQ(Run("ads banner"), R"({"ok":false,"error":"usage: ads interstitial ready|never, ads rewarded ready|never|early-close, ads log"})");
}

TEST_F(DriverTest, RestartKeepsTheStoreAndStartsTheRunOver) {
  Run("tap Play");
  Run("pref note string kept");
  Run("ads interstitial never");
  EXPECT_EQ(gHomeStarts, 1);
  // Home has loaded and started again by the time the answer comes, without a frame being run.
  EXPECT_EQ(Run("restart"), R"({"ok":true})");
  EXPECT_EQ(gHomeStarts, 2);
  EXPECT_EQ(Run("store"), R"({"ok":true,"store":[{"key":"note","type":"string","value":"kept"},{"key":"plays","type":"int","value":1}]})");
  // A new run: a fresh ad service and nothing recorded yet.
  EXPECT_EQ(Run("ads log"), R"({"ok":true,"log":["Initialize banner=test-banner interstitial=test-interstitial","LoadInterstitial"]})");
  EXPECT_EQ(Run("sounds"), R"({"ok":true,"sounds":[]})");
  EXPECT_EQ(Run("scene"), R"({"ok":true,"scene":"Home"})");
}

TEST_F(DriverTest, QuitEndsTheSession) {
  EXPECT_FALSE(driver_->Quit());
  // The command only raises a flag; whoever feeds the lines has to check Quit and stop.
  EXPECT_EQ(Run("quit"), R"({"ok":true})");
  EXPECT_TRUE(driver_->Quit());
}

TEST_F(DriverTest, AStoreHeldElsewhereIsAnErrorNotACrash) {
  AppOptions options;
  options.dataDir = dir_.Path();
  options.registerScenes = RegisterTestScenes;
  options.firstScene = "Home";
  // The fixture's driver already holds this directory's store, so the constructor must throw. The
  // braces are needed: `Driver(options);` as a statement would declare a new variable named
  // options instead of building a driver from these.
  EXPECT_THROW(Driver{options}, std::runtime_error);
}

// A backend's own commands and taps, as the window backend adds them.
class EchoDriver final : public Driver {
 public:
  explicit EchoDriver(AppOptions options) : Driver(std::move(options)) {
    AddCommand({"echo", "echo WORD", [](Call& c) {
                  // Relies on Usage not returning: with no words, the next line would read past
                  // the end of an empty list.
                  if (c.args.size() != 1) c.Usage();
                  c.answer["word"] = c.args[0];
                }});
  }
  int taps = 0;

 protected:
  // The `tap` command arrives here through the virtual call; the base class still does the tap and
  // fills in `error` and `failed`.
  bool DoTap(std::string_view name, std::string& error, bool& failed) override {
    ++taps;
    return Driver::DoTap(name, error, failed);
  }
};

TEST(DriverExtensionTest, DerivedBackendsAddCommandsAndTakeOverTaps) {
  testing::TempDir dir;
  AppOptions options;
  options.dataDir = dir.Path();
  options.registerScenes = RegisterTestScenes;
  options.firstScene = "Home";
  EchoDriver driver(options);
  EXPECT_EQ(driver.Execute("echo hi"), R"({"ok":true,"word":"hi"})");
  // The quote and the backslash have no special meaning in a command line, so this is one word;
  // both are escaped only in the JSON answer.
  EXPECT_EQ(driver.Execute(R"(echo a"b\c)"), R"({"ok":true,"word":"a\"b\\c"})");
  EXPECT_EQ(driver.Execute("echo"), R"({"ok":false,"error":"usage: echo WORD"})");
  EXPECT_EQ(driver.Execute("tap Play"), R"({"ok":true})");
  EXPECT_EQ(driver.taps, 1);
  EXPECT_EQ(driver.Execute("nope"), R"({"ok":false,"error":"unknown command nope"})");
}

}  // namespace
}  // namespace chestsim
