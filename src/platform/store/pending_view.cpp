// The pending view's DeleteAll and its rollback.
#include "platform/store/pending_view.h"

#include <utility>

namespace chestsim::store {

void PendingView::DeleteAll() {
  ++writes;
  // Undoing the writes in `before` turns the view back into the committed values; a second
  // DeleteAll before a commit must keep that first snapshot.
  if (!beforeClear) {
    ValueMap committed = std::move(values);
    for (auto& [key, old] : before) {
      if (old) {
        committed.insert_or_assign(key, std::move(*old));
      } else {
        committed.erase(key);
      }
    }
    beforeClear = std::move(committed);
  }
  values.clear();
  before.clear();
}

void PendingView::TakeBack() {
  // The snapshot alone decides here: entries `before` gained after DeleteAll say "absent" because
  // the view was empty, not because the file lacks the key.
  if (beforeClear) {
    values = std::move(*beforeClear);
  } else {
    for (auto& [key, old] : before) {
      if (old) {
        values.insert_or_assign(key, std::move(*old));
      } else {
        values.erase(key);
      }
    }
  }
  before.clear();
  beforeClear.reset();
}

}  // namespace chestsim::store
