#include "model/cards/card_kinds.h"

#include <array>
#include <cstdint>

namespace chestsim {
namespace {

constexpr std::array kKeys{Stats::KeskarnDamage, Stats::AreaDamage};

// One row per level from level 2, columns as in kKeys.
constexpr std::int32_t kLevels[12][2] = {
    {33, 82},   // level 2
    {36, 90},   // level 3
    {40, 99},   // level 4
    {44, 109},  // level 5
    {48, 120},  // level 6
    {53, 132},  // level 7
    {58, 144},  // level 8
    {64, 159},  // level 9
    {70, 174},  // level 10
    {77, 192},  // level 11
    {84, 210},  // level 12
    {93, 231},  // level 13
};

}  // namespace

Brethmund::Brethmund() {
  name = "Brethmund";
  rarity = Rarity::Common;
  type = CardType::Spell;
  cost = 2;
  desc = "A sharp flash that jolts everything in a small circle and leaves it reeling for a moment.";
  codename = "Brethmund";
  characs.Set(Characs::Radius, "2.5");
  characs.Set(Characs::StunDuration, "0.5 sec");
  characs.Set(Characs::Target, "Air & Ground");
  stats.Set(Stats::KeskarnDamage, 30);
  stats.Set(Stats::AreaDamage, 75);
  SetLevels(kKeys, kLevels);
}

}  // namespace chestsim
