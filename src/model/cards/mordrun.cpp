#include "model/cards/card_kinds.h"

#include <array>
#include <cstdint>

namespace chestsim {
namespace {

constexpr std::array kKeys{Stats::HP, Stats::Damage, Stats::DPS};

// One row per level from level 2, columns as in kKeys.
constexpr std::int32_t kLevels[10][3] = {
    {434, 35, 29},   // level 2
    {477, 38, 31},   // level 3
    {525, 42, 35},   // level 4
    {576, 46, 38},   // level 5
    {632, 51, 42},   // level 6
    {695, 56, 46},   // level 7
    {762, 61, 50},   // level 8
    {837, 67, 55},   // level 9
    {920, 74, 61},   // level 10
    {1011, 81, 67},  // level 11
};

}  // namespace

Mordrun::Mordrun() {
  name = "Mordrun";
  rarity = Rarity::Rare;
  type = CardType::Troop;
  cost = 5;
  desc = "Four burly labourers with hammers and no patience. They want the walls down, and nothing else.";
  codename = "Mordrun";
  characs.Set(Characs::HitSpeed, "1.2 sec");
  characs.Set(Characs::Speed, "VeryFast(120)");
  characs.Set(Characs::DeployTime, "1 sec");
  characs.Set(Characs::Range, "0.7");
  characs.Set(Characs::Target, "Buildings");
  characs.Set(Characs::Count, "x4");
  characs.Set(Characs::Transport, "Ground");
  stats.Set(Stats::HP, 395);
  stats.Set(Stats::Damage, 32);
  stats.Set(Stats::DPS, 26);
  SetLevels(kKeys, kLevels);
}

}  // namespace chestsim
