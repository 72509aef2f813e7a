// Every card kind, and the card factory.
//
// A kind that is only its data is declared here from the one list; its source sets its
// identity, characteristics, first-level stats, level table and level counters. A kind with a
// rule of its own has its own header.
#pragma once

#include <memory>

#include "model/cards/alvorrin.h"  // IWYU pragma: export
#include "model/cards/belvarn.h"   // IWYU pragma: export
#include "model/cards/card.h"
#include "model/cards/card_name.h"
#include "model/cards/jubrel.h"    // IWYU pragma: export
#include "model/cards/orvenne.h"   // IWYU pragma: export
#include "model/cards/prazzle.h"   // IWYU pragma: export
#include "model/cards/rethmar.h"   // IWYU pragma: export
#include "model/cards/wextor.h"    // IWYU pragma: export
#include "model/cards/yvrenne.h"   // IWYU pragma: export

namespace chestsim {

#define CHESTSIM_DATA_KIND(W)     \
  class W final : public Card {   \
   public:                        \
    W();                          \
  };
CHESTSIM_CARD_LIST(CHESTSIM_DATA_KIND, CHESTSIM_CARD_NO_KIND, CHESTSIM_CARD_NO_KIND)
#undef CHESTSIM_DATA_KIND

// A new card of the kind of `name`, as its constructor leaves it. Karnveld, and any value
// outside the enumeration, give a new Zephrik.
std::unique_ptr<Card> NewCard(CardName name);

}  // namespace chestsim
