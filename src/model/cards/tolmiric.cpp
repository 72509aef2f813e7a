#include "model/cards/card_kinds.h"

#include <array>
#include <cstdint>

namespace chestsim {
namespace {

constexpr std::array kKeys{Stats::HP, Stats::Damage, Stats::DPS};

// One row per level from level 2, columns as in kKeys.
constexpr std::int32_t kLevels[12][3] = {
    {228, 73, 43},    // level 2
    {251, 81, 47},    // level 3
    {276, 89, 52},    // level 4
    {303, 97, 57},    // level 5
    {332, 107, 63},   // level 6
    {366, 117, 68},   // level 7
    {401, 129, 75},   // level 8
    {440, 142, 83},   // level 9
    {484, 156, 91},   // level 10
    {532, 171, 100},  // level 11
    {584, 188, 110},  // level 12
    {642, 207, 121},  // level 13
};

}  // namespace

Tolmiric::Tolmiric() {
  name = "Tolmiric";
  rarity = Rarity::Common;
  type = CardType::Troop;
  cost = 3;
  desc = "Two wind-riders that circle overhead and swoop on anything below.";
  codename = "Tolmiric";
  characs.Set(Characs::HitSpeed, "1.7 sec");
  characs.Set(Characs::Speed, "Fast (90)");
  characs.Set(Characs::Range, "3.5");
  characs.Set(Characs::Count, "x2");
  characs.Set(Characs::Transport, "Air");
  stats.Set(Stats::HP, 208);
  stats.Set(Stats::Damage, 67);
  stats.Set(Stats::DPS, 39);
  SetLevels(kKeys, kLevels);
}

}  // namespace chestsim
