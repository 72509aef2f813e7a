#include "model/cards/card_kinds.h"

#include <array>
#include <cstdint>

namespace chestsim {
namespace {

constexpr std::array kKeys{Stats::HP, Stats::Damage, Stats::DPS};

// One row per level from level 2, columns as in kKeys.
constexpr std::int32_t kLevels[12][3] = {
    {130, 135, 45},   // level 2
    {143, 150, 50},   // level 3
    {158, 165, 55},   // level 4
    {173, 180, 60},   // level 5
    {190, 200, 65},   // level 6
    {209, 220, 70},   // level 7
    {229, 240, 80},   // level 8
    {252, 265, 85},   // level 9
    {279, 290, 95},   // level 10
    {304, 320, 105},  // level 11
    {334, 350, 115},  // level 12
    {367, 385, 125},  // level 13
};

}  // namespace

Savrenth::Savrenth() {
  name = "Savrenth";
  rarity = Rarity::Common;
  type = CardType::Troop;
  cost = 3;
  desc = "A patient hunter who waits for the perfect moment, then lets loose a single heavy shot.";
  codename = "Savrenth";
  characs.Set(Characs::HitSpeed, "3 sec");
  characs.Set(Characs::Speed, "Fast (90)");
  characs.Set(Characs::DeployTime, "1 sec");
  characs.Set(Characs::Range, "6");
  characs.Set(Characs::Target, "Air & Ground");
  characs.Set(Characs::Count, "x1");
  characs.Set(Characs::Transport, "Ground");
  stats.Set(Stats::HP, 119);
  stats.Set(Stats::Damage, 125);
  stats.Set(Stats::DPS, 40);
  SetLevels(kKeys, kLevels);
}

}  // namespace chestsim
