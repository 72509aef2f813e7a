#include "model/cards/card_kinds.h"

#include <array>
#include <cstdint>

namespace chestsim {
namespace {

constexpr std::array kKeys{Stats::HP, Stats::Damage};

// One row per level from level 2, columns as in kKeys.
constexpr std::int32_t kLevels[12][2] = {
    {99, 378},    // level 2
    {108, 423},   // level 3
    {119, 459},   // level 4
    {131, 504},   // level 5
    {144, 558},   // level 6
    {158, 612},   // level 7
    {173, 675},   // level 8
    {190, 738},   // level 9
    {209, 810},   // level 10
    {230, 891},   // level 11
    {252, 981},   // level 12
    {278, 1080},  // level 13
};

}  // namespace

Yskeld::Yskeld() {
  name = "Yskeld";
  rarity = Rarity::Common;
  type = CardType::Troop;
  cost = 1;
  desc = "A tiny storm-sprite that hurls itself at the enemy in one dazzling burst.";
  codename = "Yskeld";
  characs.Set(Characs::StunDuration, "0.5 sec");
  characs.Set(Characs::Speed, "Very Fast(120)");
  characs.Set(Characs::DeployTime, "1 sec");
  characs.Set(Characs::Range, "2.5");
  characs.Set(Characs::Target, "Air & Ground");
  characs.Set(Characs::Count, "x1");
  characs.Set(Characs::Transport, "Ground");
  stats.Set(Stats::HP, 90);
  stats.Set(Stats::Damage, 351);
  SetLevels(kKeys, kLevels);
}

}  // namespace chestsim
