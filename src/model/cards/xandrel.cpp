#include "model/cards/card_kinds.h"

#include <array>
#include <cstdint>

namespace chestsim {
namespace {

constexpr std::array kKeys{Stats::HP, Stats::Damage, Stats::DPS};

// One row per level from level 2, columns as in kKeys.
constexpr std::int32_t kLevels[12][3] = {
    {1320, 85, 50},    // level 2
    {1452, 94, 55},    // level 3
    {1596, 103, 60},   // level 4
    {1752, 109, 64},   // level 5
    {1920, 120, 70},   // level 6
    {2112, 132, 77},   // level 7
    {2316, 144, 84},   // level 8
    {2544, 159, 93},   // level 9
    {2796, 174, 102},  // level 10
    {3072, 192, 112},  // level 11
    {3372, 210, 123},  // level 12
    {3708, 231, 155},  // level 13
};

}  // namespace

Xandrel::Xandrel() {
  name = "Xandrel";
  rarity = Rarity::Common;
  type = CardType::Troop;
  cost = 6;
  desc = "A patient colossus that pounds enemy towers from well beyond their reach.";
  codename = "Xandrel";
  characs.Set(Characs::HitSpeed, "1.7 sec");
  characs.Set(Characs::Speed, "Slow(45)");
  characs.Set(Characs::DeployTime, "2 sec");
  characs.Set(Characs::Range, "6.5");
  characs.Set(Characs::Target, "Buildings");
  characs.Set(Characs::Count, "x1");
  characs.Set(Characs::Transport, "Ground");
  stats.Set(Stats::HP, 1200);
  stats.Set(Stats::Damage, 75);
  stats.Set(Stats::DPS, 44);
  SetLevels(kKeys, kLevels);
}

}  // namespace chestsim
