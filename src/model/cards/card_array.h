// CardArray: one value per CardName member, indexed by the member.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "model/cards/card_name.h"

namespace chestsim {

template <class T>
struct CardArray {
  std::array<T, kCardNameNames.size()> values{};

  // The value of `name`; throws std::out_of_range for a value outside the enumeration.
  T& operator[](CardName name) { return values.at(Index(name)); }
  const T& operator[](CardName name) const { return values.at(Index(name)); }

  friend bool operator==(const CardArray&, const CardArray&) = default;

 private:
  static std::size_t Index(CardName name) {
    const auto v = static_cast<std::int32_t>(name);
    if (v < 0) throw std::out_of_range("card name value " + std::to_string(v) + " out of range");
    return static_cast<std::size_t>(v);
  }
};

}  // namespace chestsim
