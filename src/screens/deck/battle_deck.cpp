// The battle deck edits of the card detail page: the selected card goes into the first empty
// slot or comes out of the first slot that shows it.
//
// A slot's picture is the only record of its card ("Sprites/CardList" when empty, "Cards/W"
// when it holds W, compared by identity); the inventory keeps per slot an occupancy counter and
// the sum of the deck costs put in, which the status bar averages. Every outcome, refusals
// included, writes the inventory and refreshes the status bar.
#include <fmt/format.h>

#include <optional>
#include <string>

#include "controller/chest_opener.h"
#include "model/inventory/inventory.h"
#include "platform/sprite_library.h"
#include "platform/ui_image.h"
#include "platform/ui_text.h"
#include "screens/deck/deck_cost.h"

namespace chestsim {

namespace {

constexpr std::string_view kEmptySlot = "Sprites/CardList";

std::string CardPicture(const Card& card) { return fmt::format("Cards/{}", card.codename); }

}  // namespace

void ChestOpener::UseBattleDeck() {
  Inventory& i = Need(inv.get(), "inv");
  const Card& card = *i.cards.At(select);
  SpriteLibrary& sprites = Need(services_.sprites, "sprites");

  // The first empty slot; an unowned card finds none.
  std::optional<std::size_t> slot;
  for (std::size_t n = 0; n < kDeckSlotCount && !slot; ++n) {
    if (card.has && deck.slots[n]->GetSprite() == sprites.Load(kEmptySlot)) slot = n;
  }
  if (!slot) {
    Play(sounds.cancelSound);
  } else {
    // Played before the card is found in another slot: that outcome sounds like a put too.
    Play(sounds.clickUpgrade);
    const std::string picture = CardPicture(card);
    bool inDeck = false;
    for (std::size_t n = 0; n < kDeckSlotCount; ++n) {
      if (n != *slot && deck.slots[n]->GetSprite() == sprites.Load(picture)) inDeck = true;
    }
    if (!inDeck) {
      const DeckCostRow& row = DeckCost(card.codename);
      SetPicture(*deck.slots[*slot], picture);
      i.*kDeckSlotCounters[*slot].count += 1.0f;
      i.*kDeckSlotCounters[*slot].cost += row.cost;
      // The level of the moment of the put; later upgrades leave the label as it is.
      deck.levels[*slot]->SetText(fmt::format("Level {}", i.cards.At(row.card)->upgrade));
      StatsUI(false);
      CardListUI(true);
    }
  }
  i.Write();
  CurrencyShow();
}

void ChestOpener::RemoveBattleDeck() {
  Inventory& i = Need(inv.get(), "inv");
  const Card& card = *i.cards.At(select);
  SpriteLibrary& sprites = Need(services_.sprites, "sprites");

  // The first slot that shows the card, owned or not; the slots after it are not looked at.
  std::optional<std::size_t> slot;
  for (std::size_t n = 0; n < kDeckSlotCount && !slot; ++n) {
    if (deck.slots[n]->GetSprite() == sprites.Load(CardPicture(card))) slot = n;
  }
  if (!slot) {
    Play(sounds.cancelSound);
    i.Write();
    CurrencyShow();
    return;
  }
  const DeckCostRow& row = DeckCost(card.codename);
  Play(sounds.clickUpgrade);
  SetPicture(*deck.slots[*slot], kEmptySlot);
  // No lower bound: counters that held less than this go negative and are stored so.
  i.*kDeckSlotCounters[*slot].count -= 1.0f;
  i.*kDeckSlotCounters[*slot].cost -= row.cost;
  deck.levels[*slot]->SetText({});
  StatsUI(false);
  CardListUI(true);
  i.Write();
  CurrencyShow();
}

}  // namespace chestsim
