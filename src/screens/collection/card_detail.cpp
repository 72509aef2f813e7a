// The card detail page: filling it for one card kind, the card upgrade, closing the page, and
// the buttons that open it (the card tiles and the battle deck slots).
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "controller/chest_opener.h"
#include "model/cards/card_orders.h"
#include "model/cards/card.h"
#include "model/inventory/inventory.h"
#include "model/saturating.h"
#include "platform/sprite_library.h"
#include "platform/ui_image.h"
#include "platform/ui_text.h"

namespace chestsim {

void ChestOpener::CardShowSetup(CardName name) {
  StatsUI(true);
  CardListUI(false);
  select = name;
  const Card& card = *Need(inv.get(), "inv").cards.At(name);
  detail.StatName->SetText(fmt::format("Level {} {}", card.upgrade, card.name));
  detail.StatCardRarity->SetText(std::string(ToString(card.rarity)));
  detail.StatCardType->SetText(std::string(ToString(card.type)));
  detail.StatUnitDescript->SetText(card.desc);
  SetPicture(*detail.StatUnitIcon, fmt::format("Cards/{}2", ToString(name)));
  SetPicture(*detail.StatEXPIcon, card.UpReq() ? "Sprites/green" : "Sprites/blue");
  detail.StatEXPText->SetText(fmt::format("{}/{}", card.dups, card.Up()));
  detail.StatUpgradeText->SetText(card.has ? std::to_string(card.UpGold()) : std::string());

  // Characteristics first, then stats; the page has ten rows and whatever does not fit is left
  // out. Rows left over are blanked so no row of an earlier card remains.
  std::size_t row = 0;
  auto fill = [&](const std::string& icon, const std::string& label, const std::string& value) {
    SetPicture(*detail.StatBtn[row], fmt::format("Sprites/icons/{}", icon));
    detail.StatBtnText[row]->SetText(fmt::format("{}\n{}", label, value));
    ++row;
  };
  for (const auto& [key, text] : card.characs) {
    fill(CharacImg(key), CharacTxt(key), text);
    if (row == kStatRowCount) return;
  }
  for (const auto& entry : card.stats) {
    fill(StatImg(entry.first), StatTxt(entry.first), card.Stat(entry.first));
    if (row == kStatRowCount) return;
  }
  for (; row < kStatRowCount; ++row) {
    SetPicture(*detail.StatBtn[row], "Sprites/CardList");
    detail.StatBtnText[row]->SetText({});
  }
}

void ChestOpener::UpgradeCard() {
  Inventory& i = Need(inv.get(), "inv");
  Card& card = *i.cards.At(select);
  const std::int32_t price = card.UpGold();
  if (i.gold < price || !card.UpReq()) {
    Play(sounds.cancelSound);
    return;
  }
  Play(sounds.clickUpgrade);
  i.gold = SatSub(i.gold, price);
  i.exp = SatAdd(i.exp, card.Upgrade());
  QuestRewards();
  i.Write();
  CardShowSetup(select);
  CurrencyShow();
  LoadCards();
}

void ChestOpener::CancelBtnClick() {
  Play(sounds.cancelSound);
  StatsUI(false);
  CardListUI(true);
}

void ChestOpener::DisplayCardInfo(CardName name) {
  Play(sounds.clickUnit);
  CardShowSetup(name);
}

// The slot's card is known only from its picture: the neutral picture is an empty slot, the
// plain picture of a card kind ("Cards/W") a slot holding that kind. The library returns one
// object per path, so pictures compare by identity.
void ChestOpener::DeckShow(int slot) {
  Play(sounds.clickUnit);
  const UiImage& image = *deck.slots.at(static_cast<std::size_t>(slot) - 1);
  SpriteLibrary& sprites = Need(services_.sprites, "sprites");
  if (image.GetSprite() == sprites.Load("Sprites/CardList")) return;
  for (const CardName name : kCardGoalOrder) {
    if (image.GetSprite() == sprites.Load(fmt::format("Cards/{}", ToString(name)))) {
      CardShowSetup(name);
    }
  }
}

void ChestOpener::AddCollectionHandlers(HandlerTable& table) {
  AddHandler(table, "UpgradeCard", &ChestOpener::UpgradeCard, "UpgradeBtn");
  AddHandler(table, "CancelBtnClick", &ChestOpener::CancelBtnClick, "CancelBtn");
  // Each tile, named by its card word, calls the handler of its own kind; Umbrick's handler
  // alone drops the "Info".
  std::vector<FamilyRow<CardName>> tiles;
  for (const CardName name : kCardTileOrder) {
    const std::string_view word = ToString(name);
    tiles.push_back({name == CardName::Umbrick ? "DisplayCardUmbrick" : fmt::format("DisplayCardInfo{}", word),
                     std::string(word), name});
  }
  AddHandlerFamily(table, &ChestOpener::DisplayCardInfo, std::move(tiles));
  std::vector<FamilyRow<int>> slots;
  for (int n = 1; n <= static_cast<int>(kDeckSlotCount); ++n) {
    slots.push_back({fmt::format("DeckShow{}", n), fmt::format("BattleDeckSlot{}", n), n});
  }
  AddHandlerFamily(table, &ChestOpener::DeckShow, std::move(slots));
}

}  // namespace chestsim
