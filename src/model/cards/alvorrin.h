// Alvorrin: a Epic spell card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Alvorrin final : public Card {
 public:
  Alvorrin();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
