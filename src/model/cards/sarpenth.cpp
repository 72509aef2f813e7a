#include "model/cards/card_kinds.h"

#include <array>
#include <cstdint>

namespace chestsim {
namespace {

constexpr std::array kKeys{Stats::HP, Stats::AreaDamage};

// One row per level from level 2, columns as in kKeys.
constexpr std::int32_t kLevels[12][2] = {
    {47, 88},    // level 2
    {52, 96},    // level 3
    {57, 106},   // level 4
    {62, 116},   // level 5
    {68, 128},   // level 6
    {75, 140},   // level 7
    {82, 154},   // level 8
    {91, 169},   // level 9
    {100, 186},  // level 10
    {110, 204},  // level 11
    {120, 224},  // level 12
    {132, 247},  // level 13
};

}  // namespace

Sarpenth::Sarpenth() {
  name = "Sarpenth";
  rarity = Rarity::Common;
  type = CardType::Troop;
  cost = 2;
  desc = "Three hot-headed sprinters who throw themselves into the fight without a second thought.";
  codename = "Sarpenth";
  characs.Set(Characs::Speed, "Very Fast(120)");
  characs.Set(Characs::DeployTime, "1 sec");
  characs.Set(Characs::Range, "2");
  characs.Set(Characs::Target, "Air & Ground");
  characs.Set(Characs::Count, "x3");
  characs.Set(Characs::Transport, "Ground");
  stats.Set(Stats::HP, 43);
  stats.Set(Stats::AreaDamage, 80);
  SetLevels(kKeys, kLevels);
}

}  // namespace chestsim
