#include "model/cards/card_kinds.h"

#include <array>
#include <cstdint>

namespace chestsim {
namespace {

constexpr std::array kKeys{Stats::HP, Stats::AreaDamage, Stats::DPS};

// One row per level from level 2, columns as in kKeys.
constexpr std::int32_t kLevels[10][3] = {
    {1045, 110, 68},   // level 2
    {1149, 121, 75},   // level 3
    {1263, 133, 83},   // level 4
    {1387, 146, 91},   // level 5
    {1520, 160, 100},  // level 6
    {1673, 176, 110},  // level 7
    {1835, 193, 120},  // level 8
    {2016, 212, 132},  // level 9
    {2217, 233, 145},  // level 10
    {2436, 256, 160},  // level 11
};

}  // namespace

Zephrik::Zephrik() {
  name = "Zephrik";
  rarity = Rarity::Rare;
  type = CardType::Building;
  cost = 5;
  desc = "A squat stone bastion that punishes ground troops who bunch together beneath it.";
  codename = "Zephrik";
  characs.Set(Characs::HitSpeed, "1.6 sec");
  characs.Set(Characs::DeployTime, "1 sec");
  characs.Set(Characs::Lifetime, "40 sec");
  characs.Set(Characs::Range, "6");
  characs.Set(Characs::Target, "Ground");
  stats.Set(Stats::HP, 950);
  stats.Set(Stats::AreaDamage, 100);
  stats.Set(Stats::DPS, 62);
  SetLevels(kKeys, kLevels);
}

}  // namespace chestsim
