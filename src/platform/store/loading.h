// Loading and checking a store's file: SQLite's own check, the schema, and every value against
// its check, with what the damage rules find.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/store/layout.h"

struct sqlite3;

namespace chestsim::store {

// What a rescue has to tell the user: the notice (plain words, for the window too), the account
// of the damage (for stderr), and where the damaged file was kept.
struct Note {
  std::string notice;
  std::string detail;
  std::string aside;
};

// What an open read from a file that SQLite could check.
struct Loaded {
  // The values to go on with: each passed its check, or has none and may lack one.
  ValueMap values;
  // Keys of `values` without a check: each gets one at this open.
  std::vector<std::string> unchecked;
  // Whether the file lists values written without a check.
  bool listed = false;
  // Objects of the schema that the file lacks (a file of an earlier release): made at this open.
  std::vector<const SchemaObject*> missing;
  // Notices of an earlier rescue not yet said.
  std::vector<Note> notes;
  // What is wrong with the rows or the schema, one phrase each; the file is then kept aside and
  // a new store goes on with `values`.
  std::vector<std::string> faults;
  // How many values the faults cost (left out of `values`).
  std::size_t lost = 0;
};

// Checks that `db` can be read as a store of ours and reads it. Throws CorruptStore when SQLite
// cannot check it or it is not a store of ours, StoreError when it cannot be read for another
// reason (I/O, busy, memory). Damage the checks find is listed in `faults`:
// - a value whose check does not match it, or a check with no value beside it;
// - a value without a check in a file where every value has one unless another writer wrote it
//   (the file has both the checks and the list of such keys, which this release's first open
//   made whole);
// - keys out of order, or stored twice; a malformed row; a damaged text of the schema.
// A check whose key was damaged still confirms the value it was made for, and so does a check
// whose value row's key was damaged, under the check's key: such values are kept.
Loaded LoadAll(sqlite3* db);

}  // namespace chestsim::store
