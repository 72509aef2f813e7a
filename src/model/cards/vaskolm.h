// Vaskolm: a Rare troop card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Vaskolm final : public Card {
 public:
  Vaskolm();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
