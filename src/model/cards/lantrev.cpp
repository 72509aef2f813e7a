#include "model/cards/card_kinds.h"

#include <array>
#include <cstdint>

namespace chestsim {
namespace {

constexpr std::array kKeys{Stats::HP, Stats::Damage, Stats::DPS};

// One row per level from level 2, columns as in kKeys.
constexpr std::int32_t kLevels[12][3] = {
    {786, 57, 38},     // level 2
    {865, 62, 41},     // level 3
    {950, 69, 46},     // level 4
    {1043, 75, 50},    // level 5
    {1144, 83, 55},    // level 6
    {1258, 91, 60},    // level 7
    {1379, 100, 66},   // level 8
    {1515, 110, 73},   // level 9
    {1665, 121, 80},   // level 10
    {1830, 133, 88},   // level 11
    {2009, 146, 97},   // level 12
    {2209, 160, 106},  // level 13
};

}  // namespace

Lantrev::Lantrev() {
  name = "Lantrev";
  rarity = Rarity::Common;
  type = CardType::Troop;
  cost = 5;
  desc = "A hulking brute with a heavy club and a thick hide. It takes a beating and keeps walking.";
  codename = "Lantrev";
  characs.Set(Characs::HitSpeed, "1.3 sec");
  characs.Set(Characs::Speed, "Medium(60)");
  characs.Set(Characs::DeployTime, "1 sec");
  characs.Set(Characs::Range, "Melee");
  characs.Set(Characs::Target, "Ground");
  characs.Set(Characs::Count, "x1");
  characs.Set(Characs::Transport, "Ground");
  stats.Set(Stats::HP, 715);
  stats.Set(Stats::Damage, 52);
  stats.Set(Stats::DPS, 34);
  SetLevels(kKeys, kLevels);
}

}  // namespace chestsim
