// Every card kind, and the card factory.
#pragma once

#include <memory>

#include "model/cards/card.h"
#include "model/cards/card_name.h"

#include "model/cards/abrentz.h"    // IWYU pragma: export
#include "model/cards/alvorrin.h"   // IWYU pragma: export
#include "model/cards/ambrosk.h"    // IWYU pragma: export
#include "model/cards/amvelk.h"     // IWYU pragma: export
#include "model/cards/belvarn.h"    // IWYU pragma: export
#include "model/cards/bolvrin.h"    // IWYU pragma: export
#include "model/cards/brethmund.h"  // IWYU pragma: export
#include "model/cards/carvonne.h"   // IWYU pragma: export
#include "model/cards/chessik.h"    // IWYU pragma: export
#include "model/cards/cindrel.h"    // IWYU pragma: export
#include "model/cards/dathmire.h"   // IWYU pragma: export
#include "model/cards/dovrask.h"    // IWYU pragma: export
#include "model/cards/drovell.h"    // IWYU pragma: export
#include "model/cards/drumask.h"    // IWYU pragma: export
#include "model/cards/embrith.h"    // IWYU pragma: export
#include "model/cards/esklar.h"     // IWYU pragma: export
#include "model/cards/falquin.h"    // IWYU pragma: export
#include "model/cards/felnox.h"     // IWYU pragma: export
#include "model/cards/fennoch.h"    // IWYU pragma: export
#include "model/cards/frundel.h"    // IWYU pragma: export
#include "model/cards/glimvar.h"    // IWYU pragma: export
#include "model/cards/gorvash.h"    // IWYU pragma: export
#include "model/cards/grevoss.h"    // IWYU pragma: export
#include "model/cards/gwillow.h"    // IWYU pragma: export
#include "model/cards/hembrak.h"    // IWYU pragma: export
#include "model/cards/hoskeld.h"    // IWYU pragma: export
#include "model/cards/hostrel.h"    // IWYU pragma: export
#include "model/cards/hulbrin.h"    // IWYU pragma: export
#include "model/cards/ilmarek.h"    // IWYU pragma: export
#include "model/cards/iskarn.h"     // IWYU pragma: export
#include "model/cards/ithrane.h"    // IWYU pragma: export
#include "model/cards/ivrosk.h"     // IWYU pragma: export
#include "model/cards/jaskorn.h"    // IWYU pragma: export
#include "model/cards/jelvorn.h"    // IWYU pragma: export
#include "model/cards/jorvane.h"    // IWYU pragma: export
#include "model/cards/jubrel.h"     // IWYU pragma: export
#include "model/cards/kelvarn.h"    // IWYU pragma: export
#include "model/cards/kestrim.h"    // IWYU pragma: export
#include "model/cards/kobrisk.h"    // IWYU pragma: export
#include "model/cards/lantrev.h"    // IWYU pragma: export
#include "model/cards/lenthorn.h"   // IWYU pragma: export
#include "model/cards/lomrick.h"    // IWYU pragma: export
#include "model/cards/lurvash.h"    // IWYU pragma: export
#include "model/cards/mordrun.h"    // IWYU pragma: export
#include "model/cards/morquel.h"    // IWYU pragma: export
#include "model/cards/murrask.h"    // IWYU pragma: export
#include "model/cards/nethrin.h"    // IWYU pragma: export
#include "model/cards/nivelth.h"    // IWYU pragma: export
#include "model/cards/nolvane.h"    // IWYU pragma: export
#include "model/cards/nuvrath.h"    // IWYU pragma: export
#include "model/cards/olcarth.h"    // IWYU pragma: export
#include "model/cards/orlisk.h"     // IWYU pragma: export
#include "model/cards/orrisk.h"     // IWYU pragma: export
#include "model/cards/orvenne.h"    // IWYU pragma: export
#include "model/cards/oskarn.h"     // IWYU pragma: export
#include "model/cards/pemvarn.h"    // IWYU pragma: export
#include "model/cards/plimsk.h"     // IWYU pragma: export
#include "model/cards/prazzle.h"    // IWYU pragma: export
#include "model/cards/pyrvel.h"     // IWYU pragma: export
#include "model/cards/qorribel.h"   // IWYU pragma: export
#include "model/cards/qualtheb.h"   // IWYU pragma: export
#include "model/cards/quenmor.h"    // IWYU pragma: export
#include "model/cards/quillox.h"    // IWYU pragma: export
#include "model/cards/quorvel.h"    // IWYU pragma: export
#include "model/cards/rethmar.h"    // IWYU pragma: export
#include "model/cards/rindvar.h"    // IWYU pragma: export
#include "model/cards/runnagh.h"    // IWYU pragma: export
#include "model/cards/rusvald.h"    // IWYU pragma: export
#include "model/cards/sarpenth.h"   // IWYU pragma: export
#include "model/cards/savrenth.h"   // IWYU pragma: export
#include "model/cards/sipplet.h"    // IWYU pragma: export
#include "model/cards/stullik.h"    // IWYU pragma: export
#include "model/cards/tindrasc.h"   // IWYU pragma: export
#include "model/cards/tolmiric.h"   // IWYU pragma: export
#include "model/cards/travolk.h"    // IWYU pragma: export
#include "model/cards/trevask.h"    // IWYU pragma: export
#include "model/cards/tulvane.h"    // IWYU pragma: export
#include "model/cards/ulbrisk.h"    // IWYU pragma: export
#include "model/cards/umbrick.h"    // IWYU pragma: export
#include "model/cards/ursvale.h"    // IWYU pragma: export
#include "model/cards/urvedd.h"     // IWYU pragma: export
#include "model/cards/vantrel.h"    // IWYU pragma: export
#include "model/cards/vaskolm.h"    // IWYU pragma: export
#include "model/cards/veddrik.h"    // IWYU pragma: export
#include "model/cards/vemdral.h"    // IWYU pragma: export
#include "model/cards/vorlisk.h"    // IWYU pragma: export
#include "model/cards/wembrin.h"    // IWYU pragma: export
#include "model/cards/wendrath.h"   // IWYU pragma: export
#include "model/cards/wextor.h"     // IWYU pragma: export
#include "model/cards/wolmir.h"     // IWYU pragma: export
#include "model/cards/xandrel.h"    // IWYU pragma: export
#include "model/cards/xerrow.h"     // IWYU pragma: export
#include "model/cards/xyloth.h"     // IWYU pragma: export
#include "model/cards/yastrel.h"    // IWYU pragma: export
#include "model/cards/ylbrand.h"    // IWYU pragma: export
#include "model/cards/yorrun.h"     // IWYU pragma: export
#include "model/cards/yskeld.h"     // IWYU pragma: export
#include "model/cards/yvrenne.h"    // IWYU pragma: export
#include "model/cards/zarnith.h"    // IWYU pragma: export
#include "model/cards/zellimar.h"   // IWYU pragma: export
#include "model/cards/zephrik.h"    // IWYU pragma: export
#include "model/cards/zorbane.h"    // IWYU pragma: export
#include "model/cards/zunmark.h"    // IWYU pragma: export

namespace chestsim {

// A new card of the kind of `name`, as its constructor leaves it. Karnveld, and any value
// outside the enumeration, give a new Zephrik.
std::unique_ptr<Card> NewCard(CardName name);

}  // namespace chestsim
