// Rarity of a card kind; chooses its maximum level, gold prices and experience.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "model/cards/enum_names.h"

namespace chestsim {

enum class Rarity : std::int32_t {
  Common,
  Rare,
  Epic,
  Legendary,
};

inline constexpr std::int32_t kRarityCount = 4;

// Member names, by value; the text that reaches the screen, resource paths and stored records.
inline constexpr std::array<std::string_view, 4> kRarityNames{
    "Common",
    "Rare",
    "Epic",
    "Legendary",
};

// The member's name; throws std::out_of_range for a value outside the enumeration.
inline std::string_view ToString(Rarity value) { return EnumName(kRarityNames, value); }

// The member with exactly this name, if any.
inline std::optional<Rarity> ParseRarity(std::string_view text) { return EnumFromName<Rarity>(kRarityNames, text); }

}  // namespace chestsim
