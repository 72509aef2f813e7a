#include "model/cards/card_kinds.h"

namespace chestsim {

std::unique_ptr<Card> NewCard(CardName name) {
  switch (name) {
#define CHESTSIM_CARD_CASE(W) \
  case CardName::W:           \
    return std::make_unique<W>();
    CHESTSIM_CARD_KINDS(CHESTSIM_CARD_CASE)
#undef CHESTSIM_CARD_CASE
    case CardName::Karnveld:
      break;
  }
  // Karnveld has no card kind of its own, and values outside the enumeration name none.
  return std::make_unique<Zephrik>();
}

}  // namespace chestsim
