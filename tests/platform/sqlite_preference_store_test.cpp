#include "platform/sqlite_preference_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <random>
#include <string>
#include <thread>

#include <fmt/core.h>

namespace chestsim {
namespace {

namespace fs = std::filesystem;

// A fresh, empty directory per test, removed afterwards.
class SqliteStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::temp_directory_path() /
           fmt::format("chestsim-store-{}-{}-{}", info->test_suite_name(), info->name(), ::getpid());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path DbPath() const { return dir_ / SqlitePreferenceStore::kDatabaseName; }

  // Files in the directory whose name starts with the database's name and ".corrupt-".
  std::vector<fs::path> AsideFiles() const {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir_)) {
      const std::string name = entry.path().filename().string();
      if (name.rfind("prefs.db.corrupt-", 0) == 0 && name.find("-wal") == std::string::npos) found.push_back(entry.path());
    }
    return found;
  }

  fs::path dir_;
};

[[maybe_unused]] std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

[[maybe_unused]] void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::uint32_t Bits(float f) { return std::bit_cast<std::uint32_t>(f); }

TEST_F(SqliteStoreTest, ValuesKeepTypeAndBitsAcrossReopen) {
  constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
  constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
  const std::vector<std::pair<std::string, std::int32_t>> ints = {{"zero", 0}, {"neg", -1}, {"min", kMin}, {"max", kMax},
                                                                  {"gold", 123456789}};
  const std::vector<std::pair<std::string, float>> floats = {
      {"third", 1.0f / 3.0f},
      {"tiny", std::numeric_limits<float>::denorm_min()},
      {"big", std::numeric_limits<float>::max()},
      {"negzero", -0.0f},
      {"inf", std::numeric_limits<float>::infinity()},
      {"-inf", -std::numeric_limits<float>::infinity()},
      {"nan", std::bit_cast<float>(0x7fc01234u)},  // a quiet NaN with a payload
      {"avg", 3.14159274f}};
  const std::vector<std::pair<std::string, std::string>> strings = {
      {"empty", ""},
      {"cards", "Tulvane,3,4,1;Orrisk,1,0,0;"},
      {"utf8", "Zéphyr \xE2\x9C\xA8 \xF0\x9F\x83\x8F"},
      {"nul", std::string("a\0b", 3)},
      {"Key", "upper"},
      {"key", "lower"}};
  {
    auto store = SqlitePreferenceStore::Open(dir_);
    for (const auto& [k, v] : ints) store->SetInt(k, v);
    for (const auto& [k, v] : floats) store->SetFloat(k, v);
    for (const auto& [k, v] : strings) store->SetString(k, v);
    store->Commit();
    EXPECT_FALSE(store->Dirty());
  }
  auto store = SqlitePreferenceStore::Open(dir_);
  for (const auto& [k, v] : ints) EXPECT_EQ(store->GetInt(k, 42), v) << k;
  for (const auto& [k, v] : floats) EXPECT_EQ(Bits(store->GetFloat(k, 42.0f)), Bits(v)) << k;
  for (const auto& [k, v] : strings) EXPECT_EQ(store->GetString(k, "fallback"), v) << k;
  EXPECT_EQ(store->Entries().size(), ints.size() + floats.size() + strings.size());
  EXPECT_FALSE(store->HasKey("KEY"));
}

TEST_F(SqliteStoreTest, ReadsOfAbsentOrOtherTypedKeysGiveTheDefault) {
  auto store = SqlitePreferenceStore::Open(dir_);
  store->SetInt("i", 7);
  store->SetFloat("f", 2.5f);
  store->SetString("s", "7");
  store->Commit();
  store = nullptr;
  store = SqlitePreferenceStore::Open(dir_);

  EXPECT_EQ(store->GetInt("f", -3), -3);
  EXPECT_EQ(store->GetInt("s", -3), -3);
  EXPECT_EQ(store->GetFloat("i", 9.5f), 9.5f);
  EXPECT_EQ(store->GetFloat("s"), 0.0f);
  EXPECT_EQ(store->GetString("i", "d"), "d");
  EXPECT_EQ(store->GetString("f"), "");
  EXPECT_EQ(store->GetInt("absent"), 0);
  EXPECT_EQ(store->GetInt("I", 5), 5);  // keys are case-sensitive
  EXPECT_TRUE(store->HasKey("i"));
  EXPECT_FALSE(store->HasKey("absent"));

  // A write of another type replaces the value and its type.
  store->SetString("i", "now text");
  EXPECT_EQ(store->GetInt("i", -1), -1);
  store->Commit();
  store = nullptr;
  store = SqlitePreferenceStore::Open(dir_);
  EXPECT_EQ(store->GetString("i"), "now text");
  EXPECT_EQ(store->GetInt("i", -1), -1);
}

TEST_F(SqliteStoreTest, WritesAreSeenAtOnceAndCommitClearsDirty) {
  auto store = SqlitePreferenceStore::Open(dir_);
  EXPECT_FALSE(store->Dirty());
  store->SetInt("gold", 5);
  EXPECT_TRUE(store->Dirty());
  EXPECT_EQ(store->GetInt("gold"), 5);
  store->SetInt("gold", 6);
  EXPECT_EQ(store->GetInt("gold"), 6);
  store->Commit();
  EXPECT_FALSE(store->Dirty());
  store->Commit();  // nothing to write
  EXPECT_FALSE(store->Dirty());
  using ::testing::Pair;
  store->SetString("b", "x");
  store->SetFloat("a", 1.5f);
  EXPECT_THAT(store->Entries(), ::testing::ElementsAre(Pair("a", PreferenceValue(1.5f)),
                                                      Pair("b", PreferenceValue(std::string("x"))),
                                                      Pair("gold", PreferenceValue(std::int32_t{6}))));
}

TEST_F(SqliteStoreTest, DestructorCommitsWhatIsPending) {
  SqlitePreferenceStore::Open(dir_)->SetInt("gold", 77);
  EXPECT_EQ(SqlitePreferenceStore::Open(dir_)->GetInt("gold"), 77);
}

TEST_F(SqliteStoreTest, DeleteAllEmptiesTheViewAndTheFileAtTheNextCommit) {
  {
    auto store = SqlitePreferenceStore::Open(dir_);
    for (int i = 0; i < 50; ++i) store->SetInt(fmt::format("k{}", i), i);
    store->Commit();
    store->DeleteAll();
    EXPECT_TRUE(store->Dirty());
    EXPECT_FALSE(store->HasKey("k1"));
    EXPECT_TRUE(store->Entries().empty());
    store->SetInt("k7", -7);  // a write after the delete survives it
    store->SetString("fresh", "yes");
    store->Commit();
  }
  auto store = SqlitePreferenceStore::Open(dir_);
  using ::testing::Pair;
  EXPECT_THAT(store->Entries(), ::testing::ElementsAre(Pair("fresh", PreferenceValue(std::string("yes"))),
                                                      Pair("k7", PreferenceValue(std::int32_t{-7}))));
  // DeleteAll alone, committed, leaves an empty file.
  store->DeleteAll();
  store->Commit();
  store = nullptr;
  EXPECT_TRUE(SqlitePreferenceStore::Open(dir_)->Entries().empty());
}

}  // namespace
}  // namespace chestsim
