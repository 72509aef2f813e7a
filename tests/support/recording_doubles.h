// The recording test doubles every test shares: a sound player, a link opener and a preference
// store that record what the code under test asked of them. The sound player and the link
// opener are the headless backend's own, which already record; the tests add only what the
// backend has no use for.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/headless_sound_player.h"
#include "platform/headless/headless_url_opener.h"
#include "platform/memory_preference_store.h"

namespace chestsim::testing {

// Records every clip played; Take returns the names played since the last call.
class RecordingSound final : public HeadlessSoundPlayer {
 public:
  std::vector<std::string> Take() { return TakePlayed(); }
};

// Records every link opened; with `fail` set it throws, as a desktop without a handler does.
// Take returns the links opened since the last call.
class RecordingUrls final : public HeadlessUrlOpener {
 public:
  void Open(std::string_view url) override {
    if (fail) throw std::runtime_error("no handler for " + std::string(url));
    HeadlessUrlOpener::Open(url);
  }
  std::vector<std::string> Take() {
    std::vector<std::string> since(Opened().begin() + static_cast<std::ptrdiff_t>(taken_), Opened().end());
    taken_ = Opened().size();
    return since;
  }
  bool fail = false;

 private:
  std::size_t taken_ = 0;
};

// A memory store that records every key read and written, in call order, and how many keys it
// holds at each commit.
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
  void Commit() override {
    keysAtCommit.push_back(inner.Entries().size());
    inner.Commit();
  }
  std::vector<std::pair<std::string, PreferenceValue>> Entries() const override { return inner.Entries(); }

  MemoryPreferenceStore inner;
  mutable std::vector<std::string> reads;
  std::vector<std::string> writes;
  std::vector<std::size_t> keysAtCommit;
};

}  // namespace chestsim::testing
