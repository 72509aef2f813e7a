// Yorrun: a Rare troop card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Yorrun final : public Card {
 public:
  Yorrun();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
