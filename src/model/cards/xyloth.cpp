#include "model/cards/card_kinds.h"

#include <array>
#include <cstdint>

namespace chestsim {
namespace {

constexpr std::array kKeys{Stats::HP, Stats::Damage, Stats::DPS};

// One row per level from level 2, columns as in kKeys.
constexpr std::int32_t kLevels[12][3] = {
    {88, 55, 50},     // level 2
    {96, 60, 54},     // level 3
    {106, 66, 60},    // level 4
    {116, 73, 66},    // level 5
    {128, 80, 72},    // level 6
    {140, 88, 80},    // level 7
    {154, 96, 87},    // level 8
    {169, 106, 96},   // level 9
    {186, 116, 105},  // level 10
    {204, 128, 116},  // level 11
    {224, 140, 127},  // level 12
    {247, 154, 140},  // level 13
};

}  // namespace

Xyloth::Xyloth() {
  name = "Xyloth";
  rarity = Rarity::Common;
  type = CardType::Troop;
  cost = 2;
  desc = "Three quick little stabbers who dart in, strike and are gone before anyone notices.";
  codename = "Xyloth";
  characs.Set(Characs::HitSpeed, "1.1 sec");
  characs.Set(Characs::Speed, "Very Fast(120)");
  characs.Set(Characs::DeployTime, "1 sec");
  characs.Set(Characs::Range, "Melee");
  characs.Set(Characs::Target, "Ground");
  characs.Set(Characs::Count, "x3");
  characs.Set(Characs::Transport, "Ground");
  stats.Set(Stats::HP, 80);
  stats.Set(Stats::Damage, 50);
  stats.Set(Stats::DPS, 45);
  SetLevels(kKeys, kLevels);
}

}  // namespace chestsim
