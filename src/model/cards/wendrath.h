// Wendrath: an Epic building card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Wendrath final : public Card {
 public:
  Wendrath();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
