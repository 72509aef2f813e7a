// Ursvale: a Common building card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Ursvale final : public Card {
 public:
  Ursvale();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
