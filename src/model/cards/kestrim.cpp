#include "model/cards/card_kinds.h"

#include <array>
#include <cstdint>

namespace chestsim {
namespace {

constexpr std::array kKeys{Stats::HP, Stats::Damage, Stats::DPS};

// One row per level from level 2, columns as in kKeys.
constexpr std::int32_t kLevels[10][3] = {
    {135, 58, 89},    // level 2
    {148, 64, 98},    // level 3
    {163, 70, 107},   // level 4
    {179, 77, 118},   // level 5
    {196, 84, 129},   // level 6
    {216, 93, 143},   // level 7
    {237, 102, 156},  // level 8
    {260, 112, 172},  // level 9
    {286, 123, 189},  // level 10
    {314, 135, 207},  // level 11
};

}  // namespace

Kestrim::Kestrim() {
  name = "Kestrim";
  rarity = Rarity::Rare;
  type = CardType::Troop;
  cost = 3;
  desc = "A nimble gunner who fires in quick bursts and never stays in one place for long.";
  codename = "Kestrim";
  characs.Set(Characs::HitSpeed, "0.65 sec");
  characs.Set(Characs::Speed, "Very Fast(120)");
  characs.Set(Characs::DeployTime, "1 sec");
  characs.Set(Characs::Range, "6.5");
  characs.Set(Characs::Target, "Air & Ground");
  characs.Set(Characs::Count, "x1");
  characs.Set(Characs::Transport, "Ground");
  stats.Set(Stats::HP, 123);
  stats.Set(Stats::Damage, 53);
  stats.Set(Stats::DPS, 81);
  SetLevels(kKeys, kLevels);
}

}  // namespace chestsim
