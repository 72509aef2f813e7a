// Brethmund: a Common spell card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Brethmund final : public Card {
 public:
  Brethmund();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
