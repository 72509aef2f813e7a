#include "model/cards/card_kinds.h"

#include <array>
#include <cstdint>

namespace chestsim {
namespace {

constexpr std::array kKeys{Stats::HP, Stats::Damage, Stats::DPS};

// One row per level from level 2, columns as in kKeys.
constexpr std::int32_t kLevels[12][3] = {
    {385, 66, 82},     // level 2
    {423, 72, 90},     // level 3
    {465, 79, 98},     // level 4
    {511, 85, 106},    // level 5
    {560, 96, 120},    // level 6
    {616, 105, 131},   // level 7
    {675, 115, 143},   // level 8
    {742, 127, 158},   // level 9
    {815, 139, 173},   // level 10
    {896, 153, 191},   // level 11
    {983, 168, 210},   // level 12
    {1081, 185, 231},  // level 13
};

}  // namespace

Wolmir::Wolmir() {
  name = "Wolmir";
  rarity = Rarity::Common;
  type = CardType::Building;
  cost = 3;
  desc = "A squat little turret that spins to face ground attackers and pelts them rapidly.";
  codename = "Wolmir";
  characs.Set(Characs::HitSpeed, "0.8 sec");
  characs.Set(Characs::DeployTime, "1 sec");
  characs.Set(Characs::Lifetime, "30 sec");
  characs.Set(Characs::Range, "5.5");
  characs.Set(Characs::Target, "Ground");
  stats.Set(Stats::HP, 350);
  stats.Set(Stats::Damage, 60);
  stats.Set(Stats::DPS, 75);
  SetLevels(kKeys, kLevels);
}

}  // namespace chestsim
