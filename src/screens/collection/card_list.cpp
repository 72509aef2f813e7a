// The collection screen's card list (its 103 tiles and their level labels) and the shown flags
// of the card detail page, which takes turns with the list.
#include <array>
#include <cstddef>

#include <fmt/format.h>

#include "controller/chest_opener.h"
#include "controller/scene_fields.h"
#include "model/cards/card_orders.h"
#include "model/inventory/inventory.h"
#include "platform/ui_image.h"
#include "platform/ui_text.h"

namespace chestsim {

namespace {

// Index of each card of the card list order (the card goal order) in another order of the
// controller's card families.
template <std::size_t N>
std::array<std::size_t, kCardGoalCount> PositionsIn(const std::array<CardName, N>& order) {
  std::array<std::size_t, kCardGoalCount> positions{};
  const auto& list = kCardGoalOrder;
  for (std::size_t i = 0; i < list.size(); ++i) {
    for (std::size_t j = 0; j < order.size(); ++j) {
      if (order[j] == list[i]) positions[i] = j;
    }
  }
  return positions;
}

const std::array<std::size_t, kCardGoalCount>& TilePositions() {
  static const auto positions = PositionsIn(kCardTileOrder);
  return positions;
}

const std::array<std::size_t, kCardGoalCount>& LabelPositions() {
  static const auto positions = PositionsIn(kCardFieldOrder);
  return positions;
}

}  // namespace

void ChestOpener::StatsUI(bool init) {
  for (UiElement* element : std::initializer_list<UiElement*>{StatPage, UseDeckBtn, RemoveDeckBtn, StatName, StatUnitIcon,
                                                              StatCardRarity, StatCardType, StatUnitDescript, StatEXPIcon,
                                                              StatEXPText}) {
    Need(element, "detail page element").SetActive(init);
  }
  for (std::size_t row = 0; row < kStatRowCount; ++row) {
    Need(StatBtn[row], "StatBtn").SetActive(init);
    Need(StatBtnText[row], "StatBtnText").SetActive(init);
  }
  Need(StatUpgradeText, "StatUpgradeText").SetActive(init);
  Need(CancelBtn, "CancelBtn").SetActive(init);
  Need(UpgradeBtn, "UpgradeBtn").SetActive(init);
}

void ChestOpener::CardListUI(bool init) {
  for (UiImage* tile : cardTiles) Need(tile, "card tile").SetActive(init);
  CurrencyShow();
}

void ChestOpener::LoadCards() {
  const auto& list = kCardGoalOrder;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const Card& card = *Need(inv.get(), "inv").cards.At(list[i]);
    SetPicture(cardTiles[TilePositions()[i]], fmt::format("Cards/{}{}", ToString(list[i]), card.has ? "" : "1"));
  }
  for (std::size_t i = 0; i < list.size(); ++i) {
    const Card& card = *Need(inv.get(), "inv").cards.At(list[i]);
    Need(cardLevelLabels[LabelPositions()[i]], "card level label").SetText(fmt::format("Level {}", card.upgrade));
  }
}

}  // namespace chestsim
