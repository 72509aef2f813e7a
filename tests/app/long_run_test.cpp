// A long run of the app through the driver: what it keeps in memory and on disk must not grow
// with the number of taps.
#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <string>

#include <fmt/format.h>

#include "app/driver.h"
#include "app/temp_dir.h"
#include "platform/simulated_ad_service.h"
#include "platform/sqlite_preference_store.h"

namespace chestsim {
namespace {

namespace fs = std::filesystem;

constexpr int kTaps = 100000;

// Heap bytes in use, large blocks of their own included (the allocator's own count; a sanitizer's
// allocator keeps its own books, and then only the app's records are checked).
std::size_t HeapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

// 100,000 taps, each a click sound and calls that the simulated ad service logs: the free-reward
// button with no video to be had, and every hundredth a tracker tile (an interstitial request);
// a frame after every hundred and a commit after every thousand; nobody reads the log or sounds.
TEST(LongRunTest, ManyTapsKeepMemoryAndTheLogFlat) {
  testing::TempDir data;
  AppOptions options;
  options.dataDir = data.Path();
  options.seed = 5;
  Driver driver(options);
  ASSERT_EQ(driver.Execute("wait 1"), R"({"ok":true,"frames":60})");  // past the splash scene
  ASSERT_EQ(driver.Execute("tap ChestTrackerCanvasClicked"), R"({"ok":true})");
  ASSERT_EQ(driver.Execute("ads interstitial ready"), R"({"ok":true})");
  ASSERT_EQ(driver.Execute("ads rewarded never"), R"({"ok":true})");
  const fs::path wal = data.Path() / (std::string(SqlitePreferenceStore::kDatabaseName) + "-wal");
  std::size_t heapAfterWarmUp = 0;
  std::uintmax_t largestWal = 0;
  for (int tap = 1; tap <= kTaps; ++tap) {
    const std::string button = tap % 100 == 0 ? fmt::format("Chest{}", tap / 100 % 240 + 1) : "ShowRewardedAdVideo";
    ASSERT_EQ(driver.Execute("tap " + button), R"({"ok":true})") << tap;
    if (tap % 100 == 0) driver.Execute("frame");
    if (tap % 1000 == 0) {
      driver.Execute(fmt::format("pref gold int {}", tap));
      std::error_code ec;
      largestWal = std::max(largestWal, fs::file_size(wal, ec));
    }
    if (tap == kTaps / 10) heapAfterWarmUp = HeapInUse();
  }
  EXPECT_LE(driver.Runtime().Ads().Log().size(), SimulatedAdService::kLogCapacity);
  EXPECT_LT(HeapInUse(), heapAfterWarmUp + (256u << 10)) << "the heap grew from the 10,000th tap to the last";
  EXPECT_LT(largestWal, 4u << 20);
  // The log still answers with its newest lines.
  const std::string log = driver.Execute("ads log");
  EXPECT_NE(log.find("RewardedReady false"), std::string::npos) << log.substr(0, 200);
}

}  // namespace
}  // namespace chestsim
