// Saturating arithmetic for the game's 32-bit counters, currencies, targets and prices.
//
// The stored values are 32-bit signed integers that grow without bounds checks in play.
// Signed overflow is undefined behaviour in C++, and wrapping would turn a huge balance
// negative, so every addition to such a value goes through SatAdd, which stops at the
// int32 limits instead.
#pragma once

#include <cstdint>
#include <limits>

namespace chestsim {

// a + b, clamped to [INT32_MIN, INT32_MAX].
constexpr std::int32_t SatAdd(std::int32_t a, std::int32_t b) noexcept {
  const std::int64_t sum = static_cast<std::int64_t>(a) + static_cast<std::int64_t>(b);
  if (sum > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (sum < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(sum);
}

// a - b, clamped to [INT32_MIN, INT32_MAX].
constexpr std::int32_t SatSub(std::int32_t a, std::int32_t b) noexcept {
  const std::int64_t diff = static_cast<std::int64_t>(a) - static_cast<std::int64_t>(b);
  if (diff > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (diff < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(diff);
}

// A 64-bit value clamped into the int32 range.
constexpr std::int32_t ClampToInt32(std::int64_t v) noexcept {
  if (v > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (v < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(v);
}

}  // namespace chestsim
