#include "model/cards/card_kinds.h"

#include <array>
#include <cstdint>

namespace chestsim {
namespace {

constexpr std::array kKeys{Stats::KeskarnDamage, Stats::AreaDamage};

// One row per level from level 2, columns as in kKeys.
constexpr std::int32_t kLevels[12][2] = {
    {29, 82},   // level 2
    {32, 90},   // level 3
    {35, 99},   // level 4
    {39, 109},  // level 5
    {43, 120},  // level 6
    {47, 132},  // level 7
    {51, 144},  // level 8
    {56, 159},  // level 9
    {61, 174},  // level 10
    {68, 192},  // level 11
    {74, 210},  // level 12
    {81, 231},  // level 13
};

}  // namespace

Orlisk::Orlisk() {
  name = "Orlisk";
  rarity = Rarity::Common;
  type = CardType::Spell;
  cost = 2;
  desc = "A gust of bitter cold that chills a small circle and slows whatever it catches.";
  codename = "Orlisk";
  characs.Set(Characs::Radius, "2.5");
  characs.Set(Characs::OrvenneDuration, "2.5 sec");
  characs.Set(Characs::Target, "Air & Ground");
  stats.Set(Stats::KeskarnDamage, 27);
  stats.Set(Stats::AreaDamage, 75);
  SetLevels(kKeys, kLevels);
}

}  // namespace chestsim
