/*
 * Defines the Ulbrisk card, with level 1 numbers in the constructor and levels 2 to 8 in a table.
 */
#include "model/cards/card_kinds.h"

#include <array>
#include <cstdint>

namespace chestsim {
namespace {

// The unnamed namespace lets other card files reuse the names kKeys and kLevels without clashing.
constexpr std::array<Stats, 3> kKeys{Stats::HP, Stats::Damage, Stats::DPS};

// Values of levels 2 to 8, one row per level, columns in the order of kKeys.
constexpr std::int32_t kLevels[7][3] = {
    {880, 110, 68},   {968, 121, 75},   {1064, 133, 83},  {1186, 146, 91},
    {1280, 160, 100}, {1408, 176, 110}, {1544, 193, 120},
};

}  // namespace

Ulbrisk::Ulbrisk() {
  name = "Ulbrisk";
  rarity = Rarity::Epic;
  type = CardType::Troop;
  cost = 4;
  desc = "A quick flyer that harries troops on the ground and in the air.";
  codename = "Ulbrisk";
  characs.Set(Characs::HitSpeed, "1.6 sec");
  characs.Set(Characs::Speed, "Fast(90)");
  characs.Set(Characs::DeployTime, "1 sec");
  characs.Set(Characs::Range, "3.5");
  characs.Set(Characs::Target, "Air & Ground");
  characs.Set(Characs::Count, "x1");
  characs.Set(Characs::Transport, "Air");
  stats.Set(Stats::HP, 800);
  stats.Set(Stats::Damage, 100);
  // Follows from 100 / 1.6 = 62.5, cut to 62; the table rows round down the same way.
  stats.Set(Stats::DPS, 62);
  SetLevels(kKeys, kLevels);
}

}  // namespace chestsim
