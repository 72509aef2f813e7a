// Embrith: a Epic spell card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Embrith final : public Card {
 public:
  Embrith();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
