#include "model/cards/card_kinds.h"

#include <array>
#include <cstdint>

namespace chestsim {
namespace {

constexpr std::array kKeys{Stats::AreaDamage, Stats::KeskarnDamage};

// One row per level from level 2, columns as in kKeys.
constexpr std::int32_t kLevels[10][2] = {
    {357, 143},  // level 2
    {393, 158},  // level 3
    {432, 173},  // level 4
    {474, 190},  // level 5
    {520, 208},  // level 6
    {572, 229},  // level 7
    {627, 251},  // level 8
    {689, 276},  // level 9
    {757, 303},  // level 10
    {832, 333},  // level 11
};

}  // namespace

Glimvar::Glimvar() {
  name = "Glimvar";
  rarity = Rarity::Rare;
  type = CardType::Spell;
  cost = 4;
  desc = "A shower of embers that settles over a small area and scorches what it finds.";
  codename = "Glimvar";
  characs.Set(Characs::Radius, "2.5");
  characs.Set(Characs::Target, "Air & Ground");
  stats.Set(Stats::AreaDamage, 325);
  stats.Set(Stats::KeskarnDamage, 130);
  SetLevels(kKeys, kLevels);
}

}  // namespace chestsim
