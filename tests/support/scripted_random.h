// ScriptedRandom: a RandomGenerator for tests that returns given values in order and records
// the bounds of every draw.
//
// A draw past the end of the script, or a scripted value outside the bounds asked for
// ([lo, hi), or exactly lo when the bounds are equal), fails the running test and returns lo,
// so a wrong table or a wrong draw order shows as a failure rather than as a silent result.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <utility>
#include <vector>

#include "model/random_generator.h"

namespace chestsim {

struct DrawBounds {
  std::int32_t lo = 0;
  std::int32_t hi = 0;
  friend bool operator==(const DrawBounds&, const DrawBounds&) = default;
  friend std::ostream& operator<<(std::ostream& os, const DrawBounds& b) {
    return os << '[' << b.lo << ", " << b.hi << ')';
  }
};

class ScriptedRandom final : public RandomGenerator {
 public:
  ScriptedRandom() = default;
  explicit ScriptedRandom(std::vector<std::int32_t> values) : values_(std::move(values)) {}
  ScriptedRandom(std::initializer_list<std::int32_t> values) : values_(values) {}

  using RandomGenerator::Next;
  std::int32_t Next(std::int32_t lo, std::int32_t hi) override {
    asked_.push_back({lo, hi});
    if (next_ >= values_.size()) {
      ADD_FAILURE() << "scripted generator ran out at draw " << asked_.size() << " with bounds " << asked_.back();
      return lo;
    }
    const std::int32_t v = values_[next_++];
    const bool inside = hi <= lo ? v == lo : (v >= lo && v < hi);
    if (!inside) {
      ADD_FAILURE() << "scripted value " << v << " at draw " << asked_.size() << " is outside " << asked_.back();
      return lo;
    }
    return v;
  }

  // Appends values to the script.
  void Push(std::initializer_list<std::int32_t> values) { values_.insert(values_.end(), values); }
  void Push(const std::vector<std::int32_t>& values) { values_.insert(values_.end(), values.begin(), values.end()); }

  // The bounds of every draw so far, in order.
  [[nodiscard]] const std::vector<DrawBounds>& Asked() const noexcept { return asked_; }
  // Scripted values not yet drawn.
  [[nodiscard]] std::size_t Remaining() const noexcept { return values_.size() - next_; }

 private:
  std::vector<std::int32_t> values_;
  std::size_t next_ = 0;
  std::vector<DrawBounds> asked_;
};

}  // namespace chestsim
