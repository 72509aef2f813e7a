// Wolmir: a Common building card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Wolmir final : public Card {
 public:
  Wolmir();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
