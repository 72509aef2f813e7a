/*
 * Sets up a spell that has no stats and overrides the upgrade step to replace a duration text
 * instead.
 */
#include "model/cards/orvenne.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace chestsim {
namespace {

// OrvenneDuration text of levels 2 to 8.
constexpr std::array<std::string_view, 7> kDurations{"4.3 sec", "4.6 sec", "4.9 sec", "5.2 sec",
                                                     "5.5 sec", "5.8 sec", "6.1 sec"};

}  // namespace

Orvenne::Orvenne() {
  name = "Orvenne";
  rarity = Rarity::Epic;
  type = CardType::Spell;
  cost = 4;
  desc = "Holds everything in its circle in place for a few seconds.";
  codename = "Orvenne";
  characs.Set(Characs::Radius, "3");
  characs.Set(Characs::Target, "Air & Ground");
  characs.Set(Characs::OrvenneDuration, "4 sec");
}

std::int32_t Orvenne::Upgrade() {
  const std::int32_t level = upgrade;
  // The level being left picks the text of the next one: 1 gives row 0, "4.3 sec", and 7 gives row
  // 6, "6.1 sec". Any other level falls back to the last row, which keeps the index in range.
  const std::size_t row = (level >= 1 && level <= 7) ? static_cast<std::size_t>(level - 1) : kDurations.size() - 1;
  // At throws MissingKey unless the constructor has set this key.
  characs.At(Characs::OrvenneDuration) = std::string(kDurations[row]);
  return Card::Upgrade();
}

}  // namespace chestsim
