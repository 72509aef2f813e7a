// Veddrik: a Rare building card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Veddrik final : public Card {
 public:
  Veddrik();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
