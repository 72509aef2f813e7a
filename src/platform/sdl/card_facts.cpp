#include "platform/sdl/card_facts.h"

#include <vector>

#include "model/cards/card_kinds.h"
#include "model/cards/card_orders.h"

namespace chestsim {
namespace {

// One entry per card kind, in CardName value order.
const std::vector<CardFacts>& AllFacts() {
  static const std::vector<CardFacts> facts = [] {
    std::vector<CardFacts> out;
    for (const CardName name : kCardKinds) {
      const auto card = NewCard(name);
      out.push_back(CardFacts{card->codename, card->name, card->rarity, card->type, card->cost});
    }
    return out;
  }();
  return facts;
}

}  // namespace

const CardFacts* FindCardFacts(std::string_view word) {
  for (const auto& f : AllFacts()) {
    if (f.word == word) return &f;
  }
  return nullptr;
}

const std::vector<CardFacts>& CardFactsList() { return AllFacts(); }

}  // namespace chestsim
