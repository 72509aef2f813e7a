// MemoryPreferenceStore: a PreferenceStore held in memory, for tests. Commit only clears Dirty.
#pragma once

#include <map>

#include "model/preference_store.h"

namespace chestsim {

class MemoryPreferenceStore final : public PreferenceStore {
 public:
  [[nodiscard]] std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const override;
  [[nodiscard]] float GetFloat(std::string_view key, float fallback = 0.0f) const override;
  [[nodiscard]] std::string GetString(std::string_view key, std::string_view fallback = {}) const override;
  [[nodiscard]] bool HasKey(std::string_view key) const override;
  void SetInt(std::string_view key, std::int32_t value) override;
  void SetFloat(std::string_view key, float value) override;
  void SetString(std::string_view key, std::string_view value) override;
  void DeleteAll() override;
  [[nodiscard]] bool Dirty() const override { return dirty_; }
  void Commit() override;
  [[nodiscard]] std::optional<std::uint64_t> WriteCount() const override { return writes_; }
  [[nodiscard]] std::vector<std::pair<std::string, PreferenceValue>> Entries() const override;

  // Number of commits that had something to write.
  [[nodiscard]] int CommitCount() const noexcept { return commits_; }

 private:
  // Shared by the typed getters. T must be one of PreferenceValue's alternatives, or std::get_if
  // does not compile; the body is in the .cpp, so it is instantiated there.
  template <class T>
  T Get(std::string_view key, T fallback) const;

  // std::less<> lets find take a string_view without building a std::string; the map's key order
  // is also the sorted order Entries has to return.
  std::map<std::string, PreferenceValue, std::less<>> values_;
  // Set by every write, even one that stores an equal value or clears an empty store.
  bool dirty_ = false;
  int commits_ = 0;
  // Not reset by Commit or DeleteAll, so an unchanged count means no write came between.
  std::uint64_t writes_ = 0;
};

}  // namespace chestsim
