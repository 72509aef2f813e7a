// Lenthorn: a Epic spell card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Lenthorn final : public Card {
 public:
  Lenthorn();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
