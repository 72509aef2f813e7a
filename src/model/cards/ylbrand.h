// Ylbrand: a Rare building card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Ylbrand final : public Card {
 public:
  Ylbrand();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
