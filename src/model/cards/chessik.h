// Chessik: a Rare troop card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Chessik final : public Card {
 public:
  Chessik();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
