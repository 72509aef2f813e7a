#include "model/cards/card_kinds.h"

#include <array>
#include <cstdint>

namespace chestsim {
namespace {

constexpr std::array kKeys{Stats::HP, Stats::Damage, Stats::DPS};

// One row per level from level 2, columns as in kKeys.
constexpr std::int32_t kLevels[12][3] = {
    {503, 132, 88},    // level 2
    {554, 145, 96},    // level 3
    {609, 159, 106},   // level 4
    {668, 175, 116},   // level 5
    {732, 192, 128},   // level 6
    {806, 211, 140},   // level 7
    {883, 231, 154},   // level 8
    {970, 254, 169},   // level 9
    {1067, 279, 186},  // level 10
    {1172, 307, 204},  // level 11
    {1286, 337, 224},  // level 12
    {1415, 370, 246},  // level 13
};

}  // namespace

Abrentz::Abrentz() {
  name = "Abrentz";
  rarity = Rarity::Common;
  type = CardType::Troop;
  cost = 6;
  desc = "Two riders who charge in side by side. They never leave each other's flank.";
  codename = "Abrentz";
  characs.Set(Characs::HitSpeed, "1.5 sec");
  characs.Set(Characs::Speed, "Very Fast(120)");
  characs.Set(Characs::DeployTime, "1 sec");
  characs.Set(Characs::Range, "Melee");
  characs.Set(Characs::Target, "Ground");
  characs.Set(Characs::Count, "x2");
  characs.Set(Characs::Transport, "Ground");
  stats.Set(Stats::HP, 458);
  stats.Set(Stats::Damage, 120);
  stats.Set(Stats::DPS, 80);
  SetLevels(kKeys, kLevels);
}

}  // namespace chestsim
