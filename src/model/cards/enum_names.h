// Lookups between enumeration values and their member names.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace chestsim {

// The value itself is the index, so the table must list names in enumerator order from 0. A
// negative value, or one of N or more, throws before names is read.
template <class E, std::size_t N>
std::string_view EnumName(const std::array<std::string_view, N>& names, E value) {
  const auto index = static_cast<std::int64_t>(value);
  if (index < 0 || index >= static_cast<std::int64_t>(N)) {
    throw std::out_of_range("enumeration value " + std::to_string(index) + " has no name");
  }
  return names[static_cast<std::size_t>(index)];
}

// Matching is exact and case-sensitive. A name listed twice yields the lower value, and unknown
// text gives nullopt instead of an exception.
template <class E, std::size_t N>
std::optional<E> EnumFromName(const std::array<std::string_view, N>& names, std::string_view text) {
  for (std::size_t i = 0; i < N; ++i) {
    if (names[i] == text) return static_cast<E>(i);
  }
  return std::nullopt;
}

}  // namespace chestsim
