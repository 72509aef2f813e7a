// Trevask: a Rare building card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Trevask final : public Card {
 public:
  Trevask();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
