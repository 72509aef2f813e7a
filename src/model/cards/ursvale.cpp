#include "model/cards/card_kinds.h"

#include <array>
#include <cstdint>

namespace chestsim {
namespace {

constexpr std::array kKeys{Stats::HP, Stats::Damage, Stats::DPS};

// One row per level from level 2, columns as in kKeys.
constexpr std::int32_t kLevels[12][3] = {
    {495, 70, 87},     // level 2
    {544, 77, 96},     // level 3
    {598, 85, 106},    // level 4
    {657, 93, 116},    // level 5
    {720, 102, 127},   // level 6
    {792, 112, 140},   // level 7
    {868, 123, 153},   // level 8
    {954, 135, 168},   // level 9
    {1048, 149, 186},  // level 10
    {1152, 163, 203},  // level 11
    {1264, 179, 223},  // level 12
    {1390, 197, 246},  // level 13
};

}  // namespace

Ursvale::Ursvale() {
  name = "Ursvale";
  rarity = Rarity::Common;
  type = CardType::Building;
  cost = 4;
  desc = "A sturdy watchtower that keeps up a steady stream of bolts at anything in range.";
  codename = "Ursvale";
  characs.Set(Characs::HitSpeed, "0.8 sec");
  characs.Set(Characs::DeployTime, "1 sec");
  characs.Set(Characs::Lifetime, "40 sec");
  characs.Set(Characs::Range, "5.5");
  characs.Set(Characs::Target, "Air & Ground");
  stats.Set(Stats::HP, 450);
  stats.Set(Stats::Damage, 64);
  stats.Set(Stats::DPS, 80);
  SetLevels(kKeys, kLevels);
}

}  // namespace chestsim
