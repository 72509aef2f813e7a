/*
 * Describes a Rare troop, with level 1 in the constructor and levels 2 to 11 in a table that
 * Card::Upgrade reads one row per step.
 */
#include "model/cards/card_kinds.h"

#include <array>
#include <cstdint>

namespace chestsim {
namespace {

// SetLevels compiles only if the number of keys equals the row width, but the order is not
// checked: with Damage and DPS swapped here, level 2 would get 44 as its DPS.
constexpr std::array kKeys{Stats::HP, Stats::Damage, Stats::DPS};

// One row per level from level 2, columns as in kKeys.
constexpr std::int32_t kLevels[10][3] = {
    {275, 44, 27},   // level 2
    {302, 48, 30},   // level 3
    {332, 53, 33},   // level 4
    {365, 58, 36},   // level 5
    {400, 64, 40},   // level 6
    {440, 70, 43},   // level 7
    {482, 77, 48},   // level 8
    {530, 84, 52},   // level 9
    {582, 93, 58},   // level 10
    {640, 102, 63},  // level 11
};

}  // namespace

Chessik::Chessik() {
  name = "Chessik";
  rarity = Rarity::Rare;
  type = CardType::Troop;
  cost = 4;
  desc = "Three sparking tinkerers whose jolts leave their targets stunned and twitching.";
  codename = "Chessik";
  characs.Set(Characs::HitSpeed, "1.6 sec");
  characs.Set(Characs::Speed, "Medium(60)");
  characs.Set(Characs::DeployTime, "1 sec");
  characs.Set(Characs::Range, "4.5");
  characs.Set(Characs::Target, "Ground");
  characs.Set(Characs::Count, "x3");
  characs.Set(Characs::Transport, "Ground");
  characs.Set(Characs::StunDuration, "0.5 sec");
  stats.Set(Stats::HP, 250);
  stats.Set(Stats::Damage, 40);
  // 40 damage every 1.6 seconds makes 25, the figure for one unit and not for all three.
  stats.Set(Stats::DPS, 25);
  SetLevels(kKeys, kLevels);
}

}  // namespace chestsim
