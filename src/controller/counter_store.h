// The controller's counter store: its 62 stored integers, each under its field's name.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "controller/chest_opener.h"

namespace chestsim {

struct StoredCounter {
  std::string_view key;  // the field's name
  std::int32_t ChestOpener::*field;
  std::int32_t fallback;  // value for an absent key
};

inline constexpr std::size_t kStoredCounterCount = 62;

// The counters in the order Progress reads them.
extern const std::array<StoredCounter, kStoredCounterCount> kStoredCounters;
// The keys in the order Save writes them.
extern const std::array<std::string_view, kStoredCounterCount> kCounterWriteOrder;

// The fields of an account goal's target and progress counters; progress is null unless the goal
// counts a stored counter.
struct AccountGoalFields {
  std::int32_t ChestOpener::*target;
  std::int32_t ChestOpener::*progress;
};
// Every account goal's fields in the account goal order, looked up once by the catalogue's keys.
const std::array<AccountGoalFields, kAccountGoalCount>& AccountGoalCounters();

}  // namespace chestsim
