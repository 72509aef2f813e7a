// Plimsk: a Rare building card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Plimsk final : public Card {
 public:
  Plimsk();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
