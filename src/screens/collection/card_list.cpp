// The collection screen's card list (its 103 tiles and their level labels) and the shown flags
// of the card detail page, which takes turns with the list.
#include <initializer_list>

#include <fmt/format.h>

#include "controller/chest_opener.h"
#include "model/cards/card_orders.h"
#include "model/inventory/inventory.h"
#include "platform/ui_image.h"
#include "platform/ui_text.h"

namespace chestsim {

void ChestOpener::StatsUI(bool init) {
  for (UiElement* element : std::initializer_list<UiElement*>{
           &*detail.StatPage, &*detail.UseDeckBtn, &*detail.RemoveDeckBtn, &*detail.StatName, &*detail.StatUnitIcon,
           &*detail.StatCardRarity, &*detail.StatCardType, &*detail.StatUnitDescript, &*detail.StatEXPIcon,
           &*detail.StatEXPText}) {
    element->SetActive(init);
  }
  for (std::size_t row = 0; row < kStatRowCount; ++row) {
    detail.StatBtn[row]->SetActive(init);
    detail.StatBtnText[row]->SetActive(init);
  }
  detail.StatUpgradeText->SetActive(init);
  detail.CancelBtn->SetActive(init);
  detail.UpgradeBtn->SetActive(init);
}

void ChestOpener::CardListUI(bool init) {
  for (const CardName w : kCardTileOrder) cards[w].tile->SetActive(init);
  CurrencyShow();
}

void ChestOpener::LoadCards() {
  const Inventory& i = Need(inv.get(), "inv");
  for (const CardName w : kCardGoalOrder) {
    SetPicture(*cards[w].tile, fmt::format("Cards/{}{}", ToString(w), i.cards.At(w)->has ? "" : "1"));
  }
  for (const CardName w : kCardGoalOrder) cards[w].level->SetText(fmt::format("Level {}", i.cards.At(w)->upgrade));
}

}  // namespace chestsim
