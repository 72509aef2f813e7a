/*
 * Runs a body through RunOrRefuse in both run modes and checks the places where its outcome can
 * appear: the returned status, stderr and the callback that shows a message. One body builds a
 * Driver on a data directory it cannot use, the other simply returns 0, so refusal and success are
 * held against each other.
 */
#include "app/refused_start.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/driver.h"
#include "app/temp_dir.h"

namespace chestsim {
namespace {

// A start the store refuses: prefs.db is a link to a file that is not there.
TEST(RefusedStartTest, TheWindowAlsoShowsTheMessageTheDriverOnlyWrites) {
  struct Case {
    RunMode mode;
    bool shown;
  };
  for (const Case c : {Case{RunMode::Window, true}, Case{RunMode::Driver, false}}) {
    SCOPED_TRACE(c.mode == RunMode::Window ? "window" : "driver");
    testing::TempDir dir;
    // The link can be made although the gone directory does not exist, which leaves prefs.db
    // present but leading nowhere.
    std::filesystem::create_symlink(dir.Path() / "gone" / "prefs.db", dir.Path() / "prefs.db");
    AppOptions options;
    options.dataDir = dir.Path();
    std::vector<std::string> shown;
    ::testing::internal::CaptureStderr();
    const int status = RunOrRefuse(
        c.mode,
        [&options] {
          Driver driver(options);
          return 0;
        },
        [&shown](const std::string& message) { shown.push_back(message); });
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 1);
    // This stops the test on a wrong count, since shown[0] is read below.
    ASSERT_EQ(shown.size(), c.shown ? 1u : 0u);
    EXPECT_NE(err.find("prefs.db is a link to"), std::string::npos) << err;
    if (c.shown) {
      EXPECT_EQ(err, "chestsim: " + shown[0] + "\n") << "the window says what stderr says";
    }
  }
}

TEST(RefusedStartTest, AStartedRunKeepsItsStatusAndShowsNothing) {
  for (const RunMode mode : {RunMode::Window, RunMode::Driver}) {
    int shown = 0;
    ::testing::internal::CaptureStderr();
    const int status = RunOrRefuse(
        mode, [] { return 0; }, [&shown](const std::string&) { ++shown; });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(shown, 0);
  }
}

}  // namespace
}  // namespace chestsim
