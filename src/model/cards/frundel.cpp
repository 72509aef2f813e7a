#include "model/cards/card_kinds.h"

#include <array>
#include <cstdint>

namespace chestsim {
namespace {

constexpr std::array kKeys{Stats::HP, Stats::Damage, Stats::DPS};

// One row per level from level 2, columns as in kKeys.
constexpr std::int32_t kLevels[12][3] = {
    {726, 82, 74},     // level 2
    {798, 90, 81},     // level 3
    {877, 99, 90},     // level 4
    {963, 109, 99},    // level 5
    {1056, 120, 109},  // level 6
    {1161, 132, 120},  // level 7
    {1273, 144, 130},  // level 8
    {1399, 159, 144},  // level 9
    {1537, 174, 158},  // level 10
    {1689, 192, 174},  // level 11
    {1854, 210, 190},  // level 12
    {2039, 231, 210},  // level 13
};

}  // namespace

Frundel::Frundel() {
  name = "Frundel";
  rarity = Rarity::Common;
  type = CardType::Troop;
  cost = 3;
  desc = "A stubborn swordsman in dented armour. Dependable, patient and always the last to leave the field.";
  codename = "Frundel";
  characs.Set(Characs::HitSpeed, "1.1 sec");
  characs.Set(Characs::Speed, "Medium(60)");
  characs.Set(Characs::DeployTime, "1 sec");
  characs.Set(Characs::Range, "Melee");
  characs.Set(Characs::Target, "Ground");
  characs.Set(Characs::Count, "x1");
  characs.Set(Characs::Transport, "Ground");
  stats.Set(Stats::HP, 660);
  stats.Set(Stats::Damage, 75);
  stats.Set(Stats::DPS, 68);
  SetLevels(kKeys, kLevels);
}

}  // namespace chestsim
