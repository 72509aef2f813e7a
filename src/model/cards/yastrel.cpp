#include "model/cards/card_kinds.h"

#include <array>
#include <cstdint>

namespace chestsim {
namespace {

constexpr std::array kKeys{Stats::HP, Stats::AreaDamage};

// One row per level from level 2, columns as in kKeys.
constexpr std::int32_t kLevels[12][2] = {
    {99, 49},    // level 2
    {108, 54},   // level 3
    {119, 59},   // level 4
    {131, 65},   // level 5
    {144, 72},   // level 6
    {158, 79},   // level 7
    {173, 86},   // level 8
    {190, 95},   // level 9
    {209, 104},  // level 10
    {230, 115},  // level 11
    {252, 126},  // level 12
    {278, 139},  // level 13
};

}  // namespace

Yastrel::Yastrel() {
  name = "Yastrel";
  rarity = Rarity::Common;
  type = CardType::Troop;
  cost = 1;
  desc = "A quick little wisp of frost that flings itself at the nearest foe.";
  codename = "Yastrel";
  characs.Set(Characs::Speed, "Very Fast(120)");
  characs.Set(Characs::DeployTime, "1 sec");
  characs.Set(Characs::Range, "2.5");
  characs.Set(Characs::Target, "Air & Ground");
  characs.Set(Characs::OrvenneDuration, "1.5 sec");
  characs.Set(Characs::Transport, "Ground");
  stats.Set(Stats::HP, 90);
  stats.Set(Stats::AreaDamage, 45);
  SetLevels(kKeys, kLevels);
}

}  // namespace chestsim
