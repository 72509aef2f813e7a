/*
 * Defines an Epic spell that grows by replacing its duration text at each step, not through a stat
 * table.
 */
#include "model/cards/jubrel.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace chestsim {
namespace {

// Duration text of levels 2 to 8.
constexpr std::array<std::string_view, 7> kDurations{"6.5 sec", "7 sec", "7.5 sec", "8 sec",
                                                     "8.5 sec", "9 sec", "9.5 sec"};

}  // namespace

Jubrel::Jubrel() {
  name = "Jubrel";
  rarity = Rarity::Epic;
  type = CardType::Spell;
  cost = 2;
  desc = "Quickens every friendly troop in the area for as long as it lasts.";
  codename = "Jubrel";
  characs.Set(Characs::Radius, "5");
  characs.Set(Characs::Boost, "+35%");
  characs.Set(Characs::Duration, "6 sec");
}

std::int32_t Jubrel::Upgrade() {
  const std::int32_t level = upgrade;
  // Level 1 picks row 0, "6.5 sec", and level 7 picks row 6, "9.5 sec". Any other level gets the
  // last row, and testing before the cast keeps 0 or a negative level from wrapping to a huge
  // index.
  const std::size_t row = (level >= 1 && level <= 7) ? static_cast<std::size_t>(level - 1) : kDurations.size() - 1;
  characs.At(Characs::Duration) = std::string(kDurations[row]);
  return Card::Upgrade();
}

}  // namespace chestsim
