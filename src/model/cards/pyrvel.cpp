#include "model/cards/card_kinds.h"

#include <array>
#include <cstdint>

namespace chestsim {
namespace {

constexpr std::array kKeys{Stats::HP, Stats::Damage, Stats::DPS};

// One row per level from level 2, columns as in kKeys.
constexpr std::int32_t kLevels[12][3] = {
    {132, 45, 37},    // level 2
    {145, 49, 40},    // level 3
    {159, 54, 45},    // level 4
    {175, 59, 49},    // level 5
    {192, 65, 54},    // level 6
    {211, 72, 60},    // level 7
    {231, 79, 65},    // level 8
    {254, 86, 71},    // level 9
    {279, 95, 79},    // level 10
    {307, 104, 86},   // level 11
    {337, 115, 95},   // level 12
    {370, 126, 105},  // level 13
};

}  // namespace

Pyrvel::Pyrvel() {
  name = "Pyrvel";
  rarity = Rarity::Common;
  type = CardType::Troop;
  cost = 3;
  desc = "A pair of sharp-eyed marksmen who keep their distance and never miss a flying target.";
  codename = "Pyrvel";
  characs.Set(Characs::HitSpeed, "1.2 sec");
  characs.Set(Characs::Speed, "Medium(60)");
  characs.Set(Characs::DeployTime, "1 sec");
  characs.Set(Characs::Range, "5");
  characs.Set(Characs::Target, "Air & Ground");
  characs.Set(Characs::Count, "x2");
  characs.Set(Characs::Transport, "Ground");
  stats.Set(Stats::HP, 120);
  stats.Set(Stats::Damage, 41);
  stats.Set(Stats::DPS, 34);
  SetLevels(kKeys, kLevels);
}

}  // namespace chestsim
