// A session whose disk fills for a stretch and frees again: a tap whose save fails is undone as
// a whole, so what the game holds and shows afterwards is what the store holds.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/driver.h"
#include "app/temp_dir.h"
#include "support/store_faults.h"

namespace chestsim {
namespace {

constexpr const char* kChests[] = {"ThrummenChestClicked", "BrennitChestClicked", "DorvinChestClicked",
                                   "SabrantChestClicked",  "HobrennChestClicked", "WistradChestClicked",
                                   "ZofranChestClicked",   "NarvoltChestClicked", "UlmeridChestClicked",
                                   "CravathChestClicked",  "PelloryChestClicked", "UlmeridOstravImg"};

// The elements of `dump` answer `a` that differ from those of `b`, one line each; empty when the two agree.
std::string Differences(const std::string& a, const std::string& b) {
  const auto left = nlohmann::json::parse(a), right = nlohmann::json::parse(b);
  if (left["scene"] != right["scene"] || left["elements"].size() != right["elements"].size()) {
    return "scenes differ: " + left["scene"].dump() + " and " + right["scene"].dump();
  }
  std::string out;
  for (std::size_t i = 0; i < left["elements"].size(); ++i) {
    if (left["elements"][i] != right["elements"][i]) {
      out += left["elements"][i].dump() + "\n  against " + right["elements"][i].dump() + "\n";
    }
  }
  return out;
}

class SaveFailureTest : public ::testing::Test {
 protected:
  SaveFailureTest() {
    options_.dataDir = data_.Path();
    options_.seed = 23;
    driver_ = std::make_unique<Driver>(options_);
    Run("wait 1");
  }

  std::string Run(const std::string& line) { return driver_->Execute(line); }
  // Taps a button; true when its handler ran, false when it failed (its save, here).
  bool Tap(const std::string& name) {
    const std::string answer = Run("tap " + name);
    EXPECT_TRUE(answer == R"({"ok":true})" || answer == R"({"ok":true,"failed":true})") << name << ": " << answer;
    return answer == R"({"ok":true})";
  }
  // Opens a chest and reveals its loot to the end; false when any of its taps failed.
  bool OpenChest(int round) {
    bool saved = Tap(kChests[round % 12]);
    while (Run("get LootBoxClicked").find(R"("visible":true)") != std::string::npos) saved = Tap("LootBoxClicked") && saved;
    return saved;
  }
  std::string Store() { return Run("store"); }
  // What the main scene shows at its first frame after a start from the store as it is now.
  std::string ShownAfterRestart() {
    Run("restart");
    Run("wait 1");
    Run("frame");
    return Run("dump");
  }

  testing::TempDir data_;
  AppOptions options_;
  std::unique_ptr<Driver> driver_;
};

TEST_F(SaveFailureTest, ATapWhoseSaveFailsIsUndoneAndTheGameAgreesWithTheStore) {
  for (int round = 0; round < 4; ++round) ASSERT_TRUE(OpenChest(round));
  int opened = 4;
  for (int round = 4; round < 16; ++round) {
    const std::string before = Store();
    // The chest tap fails to save: nothing of it stays, nor shows.
    {
      const testing::FileSizeLimit full(1);  // every write to a file fails as on a full disk
      ASSERT_TRUE(full.Ok());
      EXPECT_FALSE(Tap(kChests[round % 12])) << round;
      EXPECT_EQ(Run("get LootBoxClicked").find(R"("visible":true)"), std::string::npos)
          << "the failed chest still shows its loot";
    }
    // The disk has room again: what the game writes from now on starts from the store as it was.
    Run("frame");
    EXPECT_EQ(Store(), before) << round;
    const std::string shown = Run("dump");
    EXPECT_EQ(Differences(shown, ShownAfterRestart()), "") << round;
    ASSERT_TRUE(OpenChest(round));
    ++opened;
  }
  // Each chest that was saved counts once, in its own counter and in the count of all chests.
  ASSERT_EQ(Run("store anyChestCount"),
            fmt::format(R"({{"ok":true,"store":[{{"key":"anyChestCount","type":"int","value":{}}}]}})", opened));
}

// A loot tap whose save fails shows the loot as it was before the chest was opened: the chest's
// own save stands, the card it would have credited is not credited.
TEST_F(SaveFailureTest, ALootTapWhoseSaveFailsGoesBackToTheLastSave) {
  ASSERT_TRUE(Tap("ThrummenChestClicked"));
  ASSERT_NE(Run("get LootBoxClicked").find(R"("visible":true)"), std::string::npos);
  const std::string before = Store();
  {
    const testing::FileSizeLimit full(1);  // every write to a file fails as on a full disk
    ASSERT_TRUE(full.Ok());
    EXPECT_FALSE(Tap("LootBoxClicked"));
  }
  Run("frame");
  EXPECT_EQ(Store(), before);
  const std::string shown = Run("dump");
  EXPECT_EQ(Differences(shown, ShownAfterRestart()), "");
}

}  // namespace
}  // namespace chestsim
