// CardType: what kind of unit a card deploys.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "model/cards/enum_names.h"

namespace chestsim {

enum class CardType : std::int32_t {
  Troop,
  Spell,
  Building,
};

inline constexpr std::int32_t kCardTypeCount = 3;

// Member names, by value; the text that reaches the screen, resource paths and stored records.
inline constexpr std::array<std::string_view, 3> kCardTypeNames{
    "Troop",
    "Spell",
    "Building",
};

// The member's name; throws std::out_of_range for a value outside the enumeration.
inline std::string_view ToString(CardType value) { return EnumName(kCardTypeNames, value); }

}  // namespace chestsim
