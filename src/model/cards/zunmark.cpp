#include "model/cards/card_kinds.h"

#include <array>
#include <cstdint>

namespace chestsim {
namespace {

constexpr std::array kKeys{Stats::HP, Stats::Damage, Stats::DPS};

// One row per level from level 2, columns as in kKeys.
constexpr std::int32_t kLevels[12][3] = {
    {57, 26, 20},   // level 2
    {62, 29, 22},   // level 3
    {69, 31, 23},   // level 4
    {75, 35, 26},   // level 5
    {83, 38, 29},   // level 6
    {91, 42, 32},   // level 7
    {100, 46, 35},  // level 8
    {110, 50, 38},  // level 9
    {121, 55, 42},  // level 10
    {133, 61, 46},  // level 11
    {146, 67, 51},  // level 12
    {160, 74, 56},  // level 13
};

}  // namespace

Zunmark::Zunmark() {
  name = "Zunmark";
  rarity = Rarity::Common;
  type = CardType::Troop;
  cost = 2;
  desc = "Three nimble slingers who pelt their targets from a safe distance.";
  codename = "Zunmark";
  characs.Set(Characs::HitSpeed, "1.3 sec");
  characs.Set(Characs::Speed, "Very Fast(120)");
  characs.Set(Characs::DeployTime, "1 sec");
  characs.Set(Characs::Range, "5");
  characs.Set(Characs::Target, "Air & Ground");
  characs.Set(Characs::Count, "x3");
  characs.Set(Characs::Transport, "Ground");
  stats.Set(Stats::HP, 52);
  stats.Set(Stats::Damage, 24);
  stats.Set(Stats::DPS, 18);
  SetLevels(kKeys, kLevels);
}

}  // namespace chestsim
