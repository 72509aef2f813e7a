#include "model/cards/card_kinds.h"

#include <array>
#include <cstdint>

namespace chestsim {
namespace {

constexpr std::array kKeys{Stats::HP, Stats::Damage, Stats::DPS};

// One row per level from level 2, columns as in kKeys.
constexpr std::int32_t kLevels[12][3] = {
    {330, 82, 54},    // level 2
    {363, 90, 60},    // level 3
    {399, 99, 66},    // level 4
    {438, 109, 72},   // level 5
    {480, 120, 80},   // level 6
    {528, 132, 88},   // level 7
    {579, 144, 96},   // level 8
    {636, 159, 106},  // level 9
    {699, 174, 116},  // level 10
    {768, 192, 128},  // level 11
    {843, 210, 140},  // level 12
    {927, 231, 154},  // level 13
};

}  // namespace

Gwillow::Gwillow() {
  name = "Gwillow";
  rarity = Rarity::Common;
  type = CardType::Troop;
  cost = 5;
  desc = "A band of four fighters who march in lockstep and swing as one.";
  codename = "Gwillow";
  characs.Set(Characs::HitSpeed, "1.5 sec");
  characs.Set(Characs::Speed, "Medium(60)");
  characs.Set(Characs::DeployTime, "1 sec");
  characs.Set(Characs::Range, "Melee");
  characs.Set(Characs::Target, "Ground");
  characs.Set(Characs::Count, "x4");
  characs.Set(Characs::Transport, "Ground");
  stats.Set(Stats::HP, 300);
  stats.Set(Stats::Damage, 75);
  stats.Set(Stats::DPS, 50);
  SetLevels(kKeys, kLevels);
}

}  // namespace chestsim
