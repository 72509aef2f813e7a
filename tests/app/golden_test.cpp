// Golden scenarios: each scenarios/NAME.txt is a driver script run on the app with a fixed seed
// and a fresh data directory; its answers must equal scenarios/NAME.expected line for line.
// Adding a scenario is adding that file pair. CHESTSIM_REGENERATE=1 (that value only) rewrites
// every .expected file from the current answers and fails, so that a regenerating run never
// passes for a checking one: review the diff before committing it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/driver.h"
#include "app/temp_dir.h"

namespace chestsim {
namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t kScenarioSeed = 20270101;

struct Answer {
  int line = 0;  // line of the script that gave it
  std::string command;
  std::string json;
};

std::vector<std::string> ReadLines(const fs::path& file) {
  std::vector<std::string> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<Answer> RunScenario(const fs::path& script) {
  testing::TempDir data;
  AppOptions options;
  options.dataDir = data.Path();
  options.seed = kScenarioSeed;
  Driver driver(options);
  std::vector<Answer> answers;
  int number = 0;
  for (const std::string& line : ReadLines(script)) {
    ++number;
    if (driver.Quit()) break;
    std::string json = driver.Execute(line);
    if (!json.empty()) answers.push_back({number, line, std::move(json)});
  }
  return answers;
}

std::vector<fs::path> Scenarios() {
  std::vector<fs::path> scripts;
  for (const auto& entry : fs::directory_iterator(CHESTSIM_SCENARIO_DIR)) {
    if (entry.path().extension() == ".txt") scripts.push_back(entry.path());
  }
  std::sort(scripts.begin(), scripts.end());
  return scripts;
}

TEST(GoldenScenarioTest, EveryScenarioAnswersAsExpected) {
  const char* regenerateFlag = std::getenv("CHESTSIM_REGENERATE");
  const bool regenerate = regenerateFlag != nullptr && std::string_view(regenerateFlag) == "1";
  const std::vector<fs::path> scripts = Scenarios();
  ASSERT_FALSE(scripts.empty()) << "no scenarios in " << CHESTSIM_SCENARIO_DIR;
  for (const fs::path& script : scripts) {
    SCOPED_TRACE(script.filename().string());
    const std::vector<Answer> got = RunScenario(script);
    fs::path expectedFile = script;
    expectedFile.replace_extension(".expected");
    if (regenerate) {
      std::ofstream out(expectedFile, std::ios::trunc);
      for (const Answer& a : got) out << a.json << '\n';
      continue;
    }
    ASSERT_TRUE(fs::exists(expectedFile)) << expectedFile << " is missing; run with CHESTSIM_REGENERATE=1";
    const std::vector<std::string> expected = ReadLines(expectedFile);
    for (std::size_t i = 0; i < std::min(got.size(), expected.size()); ++i) {
      EXPECT_EQ(got[i].json, expected[i]) << "script line " << got[i].line << ": " << got[i].command;
    }
    EXPECT_EQ(got.size(), expected.size()) << "number of answers";
  }
  if (regenerate) FAIL() << "expectations rewritten, review the diff";
}

}  // namespace
}  // namespace chestsim
