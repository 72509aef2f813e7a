// Drovell: a Rare spell card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Drovell final : public Card {
 public:
  Drovell();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
