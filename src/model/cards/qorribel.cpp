#include "model/cards/card_kinds.h"

#include <array>
#include <cstdint>

namespace chestsim {
namespace {

constexpr std::array kKeys{Stats::HP, Stats::Damage, Stats::DPS};

// One row per level from level 2, columns as in kKeys.
constexpr std::int32_t kLevels[12][3] = {
    {99, 44, 44},     // level 2
    {108, 48, 48},    // level 3
    {119, 53, 53},    // level 4
    {131, 58, 58},    // level 5
    {144, 64, 64},    // level 6
    {158, 70, 70},    // level 7
    {173, 77, 77},    // level 8
    {190, 84, 84},    // level 9
    {209, 93, 93},    // level 10
    {230, 102, 102},  // level 11
    {252, 112, 112},  // level 12
    {278, 123, 123},  // level 13
};

}  // namespace

Qorribel::Qorribel() {
  name = "Qorribel";
  rarity = Rarity::Common;
  type = CardType::Troop;
  cost = 3;
  desc = "Three restless flyers that harry the enemy from above and scatter at the first sign of trouble.";
  codename = "Qorribel";
  characs.Set(Characs::HitSpeed, "1 sec");
  characs.Set(Characs::Speed, "Fast(90)");
  characs.Set(Characs::DeployTime, "1 sec");
  characs.Set(Characs::Range, "2");
  characs.Set(Characs::Target, "Air & Ground");
  characs.Set(Characs::Count, "x3");
  characs.Set(Characs::Transport, "Air");
  stats.Set(Stats::HP, 90);
  stats.Set(Stats::Damage, 40);
  stats.Set(Stats::DPS, 40);
  SetLevels(kKeys, kLevels);
}

}  // namespace chestsim
