// CountingPreferenceStore: passes every call on to another store and counts the writes, for a
// store that does not count them itself (see PreferenceStore::WriteCount).
#pragma once

#include "model/preference_store.h"

namespace chestsim {

class CountingPreferenceStore final : public PreferenceStore {
 public:
  // `inner` must outlive this store.
  explicit CountingPreferenceStore(PreferenceStore& inner) noexcept : inner_(&inner) {}

  [[nodiscard]] std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const override {
    return inner_->GetInt(key, fallback);
  }
  [[nodiscard]] float GetFloat(std::string_view key, float fallback = 0.0f) const override {
    return inner_->GetFloat(key, fallback);
  }
  [[nodiscard]] std::string GetString(std::string_view key, std::string_view fallback = {}) const override {
    return inner_->GetString(key, fallback);
  }
  [[nodiscard]] bool HasKey(std::string_view key) const override { return inner_->HasKey(key); }

  // Counted before the call, so that a write that fails part way still moves the count.
  void SetInt(std::string_view key, std::int32_t value) override {
    ++writes_;
    inner_->SetInt(key, value);
  }
  void SetFloat(std::string_view key, float value) override {
    ++writes_;
    inner_->SetFloat(key, value);
  }
  void SetString(std::string_view key, std::string_view value) override {
    ++writes_;
    inner_->SetString(key, value);
  }
  void DeleteAll() override {
    ++writes_;
    inner_->DeleteAll();
  }

  [[nodiscard]] bool Dirty() const override { return inner_->Dirty(); }
  // A failed commit also moves the count: the inner store may have given up values it held.
  void Commit() override {
    try {
      inner_->Commit();
    } catch (...) {
      ++writes_;
      throw;
    }
  }

  [[nodiscard]] std::optional<std::uint64_t> WriteCount() const override { return writes_; }
  [[nodiscard]] std::vector<std::pair<std::string, PreferenceValue>> Entries() const override {
    return inner_->Entries();
  }

 private:
  PreferenceStore* inner_;
  std::uint64_t writes_ = 0;
};

}  // namespace chestsim
