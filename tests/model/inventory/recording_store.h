// A memory store that records every key read and written, in call order.
#pragma once

#include <string>
#include <vector>

#include "platform/memory_preference_store.h"

namespace chestsim::testing {

// Each getter and setter notes the key first and then forwards to inner, so a repeated call leaves
// a repeated entry: reading one key twice adds two entries to reads, even when the key is absent
// and the fallback comes back.
class RecordingStore final : public PreferenceStore {
 public:
  std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const override {
    reads.emplace_back(key);
    return inner.GetInt(key, fallback);
  }
  float GetFloat(std::string_view key, float fallback = 0.0f) const override {
    reads.emplace_back(key);
    return inner.GetFloat(key, fallback);
  }
  std::string GetString(std::string_view key, std::string_view fallback = {}) const override {
    reads.emplace_back(key);
    return inner.GetString(key, fallback);
  }
  // Probing for a key is not recorded, nor are DeleteAll, Commit and Entries below.
  bool HasKey(std::string_view key) const override { return inner.HasKey(key); }
  void SetInt(std::string_view key, std::int32_t value) override {
    writes.emplace_back(key);
    inner.SetInt(key, value);
  }
  void SetFloat(std::string_view key, float value) override {
    writes.emplace_back(key);
    inner.SetFloat(key, value);
  }
  void SetString(std::string_view key, std::string_view value) override {
    writes.emplace_back(key);
    inner.SetString(key, value);
  }
  void DeleteAll() override { inner.DeleteAll(); }
  bool Dirty() const override { return inner.Dirty(); }
  void Commit() override { inner.Commit(); }
  std::vector<std::pair<std::string, PreferenceValue>> Entries() const override { return inner.Entries(); }

  // Public, so a test can fill it directly and leave writes empty.
  MemoryPreferenceStore inner;
  // Mutable because the getters are const yet append to it.
  mutable std::vector<std::string> reads;
  std::vector<std::string> writes;
};

}  // namespace chestsim::testing
