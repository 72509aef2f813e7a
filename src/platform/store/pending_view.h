// The store's pending view: the values as the app sees them, and what each write since the last
// commit replaced, so that a failed commit takes every write back.
#pragma once

#include <bit>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/store/layout.h"

namespace chestsim::store {

struct PendingView {
  ValueMap values;
  std::uint64_t writes = 0;
  // The committed value of each key written since the last commit (none: the key was absent),
  // and, once DeleteAll ran since then, every committed value: a failed commit takes the writes
  // back with them.
  std::map<std::string, std::optional<PreferenceValue>, std::less<>> before;
  std::optional<ValueMap> beforeClear;

  // Whether a write since the last commit waits for the next one.
  [[nodiscard]] bool Dirty() const { return beforeClear.has_value() || !before.empty(); }

  template <class T>
  T Get(std::string_view key, T fallback) const {
    auto it = values.find(key);
    if (it == values.end()) return fallback;
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    return fallback;
  }

  // Whether `stored` already holds `value` with its type; floats compare bit for bit, so -0
  // replaces 0 and a NaN replaces another NaN pattern.
  static bool Holds(const PreferenceValue& stored, std::int32_t value) {
    const auto* v = std::get_if<std::int32_t>(&stored);
    return v != nullptr && *v == value;
  }
  static bool Holds(const PreferenceValue& stored, float value) {
    const auto* v = std::get_if<float>(&stored);
    return v != nullptr && std::bit_cast<std::uint32_t>(*v) == std::bit_cast<std::uint32_t>(value);
  }
  static bool Holds(const PreferenceValue& stored, std::string_view value) {
    const auto* v = std::get_if<std::string>(&stored);
    return v != nullptr && *v == value;
  }
  static PreferenceValue Value(std::int32_t value) { return value; }
  static PreferenceValue Value(float value) { return value; }
  static PreferenceValue Value(std::string_view value) { return std::string(value); }

  // A write that changes nothing is dropped, so that a commit writes only the keys whose
  // values changed.
  template <class T>
  void Set(std::string_view key, T value) {
    ++writes;
    auto it = values.find(key);
    if (it == values.end()) {
      values.emplace(std::string(key), Value(value));
      if (before.find(key) == before.end()) before.emplace(key, std::nullopt);
    } else if (Holds(it->second, value)) {
      return;
    } else {
      if (before.find(key) == before.end()) before.emplace(key, std::move(it->second));
      it->second = Value(value);
    }
  }

  void DeleteAll();
  // After a failed commit: the view is again what the file holds.
  void TakeBack();
  // After a commit: what the view holds is what the file holds.
  void Committed() {
    before.clear();
    beforeClear.reset();
  }
};

}  // namespace chestsim::store
