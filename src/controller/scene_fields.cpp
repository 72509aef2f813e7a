/*
 * Supplies the card orders for goals, level labels and tiles as arrays built once from word lists.
 */
#include "controller/scene_fields.h"

namespace chestsim {

#define CHESTSIM_CARD_MEMBER(W) CardName::W,

const std::array<CardName, kCardGoalCount>& CardGoalOrder() {
  static constexpr std::array<CardName, kCardGoalCount> order{CHESTSIM_CARD_GOAL_WORDS(CHESTSIM_CARD_MEMBER)};
  return order;
}

const std::array<CardName, kCardLevelLabelCount>& CardFieldOrder() {
  static const std::array<CardName, kCardLevelLabelCount> order = [] {
    std::array<CardName, kCardLevelLabelCount> out{};
    const auto& goals = CardGoalOrder();
    // `g` moves on only when a goal card is placed: if kKarnveldFieldIndex were 2, goals 0, 1 and
    // 2 would land in slots 0, 1 and 3.
    for (std::size_t i = 0, g = 0; i < out.size(); ++i) out[i] = i == kKarnveldFieldIndex ? CardName::Karnveld : goals[g++];
    return out;
  }();
  return order;
}

const std::array<CardName, kCardGoalCount>& CardTileOrder() {
  static constexpr std::array<CardName, kCardGoalCount> order{CHESTSIM_CARD_TILE_WORDS(CHESTSIM_CARD_MEMBER)};
  return order;
}

#undef CHESTSIM_CARD_MEMBER

}  // namespace chestsim
