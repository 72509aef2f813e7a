// Jelvorn: a Rare troop card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Jelvorn final : public Card {
 public:
  Jelvorn();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
