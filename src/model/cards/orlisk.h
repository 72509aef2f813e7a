// Orlisk: a Common spell card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Orlisk final : public Card {
 public:
  Orlisk();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
