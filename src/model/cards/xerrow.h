// Xerrow: a Rare building card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Xerrow final : public Card {
 public:
  Xerrow();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
