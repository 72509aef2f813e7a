// Zephrik: a Rare building card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Zephrik final : public Card {
 public:
  Zephrik();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
