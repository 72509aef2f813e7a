#include "model/cards/rethmar.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace chestsim {
namespace {

constexpr std::array kKeys{Stats::HP, Stats::Damage, Stats::DPS};

// One row per level from level 2, columns as in kKeys.
constexpr std::int32_t kLevels[10][3] = {
    {880, 22, 55},    // level 2
    {968, 24, 60},    // level 3
    {1064, 26, 65},   // level 4
    {1168, 29, 72},   // level 5
    {1280, 32, 80},   // level 6
    {1408, 35, 87},   // level 7
    {1544, 38, 95},   // level 8
    {1696, 42, 105},  // level 9
    {1864, 46, 115},  // level 10
    {2048, 51, 127},  // level 11
};

// The maximum shown after Damage and DPS, by level 1 to 10; any other level shows the last.
constexpr std::array<std::string_view, 11> kDamageMax{"-400", "-440", "-484", "-532", "-584", "-640",
                                                      "-704", "-772", "-848", "-932", "-1024"};
constexpr std::array<std::string_view, 11> kDpsMax{"-1000", "-1100", "-1210", "-1330", "-1460", "-1600",
                                                   "-1760", "-1930", "-2120", "-2330", "-2560"};

}  // namespace

Rethmar::Rethmar() {
  name = "Rethmar";
  rarity = Rarity::Rare;
  type = CardType::Troop;
  cost = 5;
  desc = "A watchful sentinel of glowing crystal that guards its ground for a short while.";
  codename = "Rethmar";
  characs.Set(Characs::HitSpeed, "0.4 sec");
  characs.Set(Characs::DeployTime, "1 sec");
  characs.Set(Characs::Lifetime, "40 sec");
  characs.Set(Characs::Range, "6");
  characs.Set(Characs::Target, "Air & Ground");
  stats.Set(Stats::HP, 800);
  stats.Set(Stats::Damage, 20);
  stats.Set(Stats::DPS, 50);
  SetLevels(kKeys, kLevels);
}

std::string Rethmar::Stat(Stats stat) const {
  const std::size_t row = (upgrade >= 1 && upgrade <= 10) ? static_cast<std::size_t>(upgrade - 1) : 10;
  if (stat == Stats::Damage) return Card::Stat(stat) + std::string(kDamageMax[row]);
  if (stat == Stats::DPS) return Card::Stat(stat) + std::string(kDpsMax[row]);
  return Card::Stat(stat);
}

}  // namespace chestsim
