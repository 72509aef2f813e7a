// The rescue of a damaged store: the new store built whole beside it, the damaged file kept aside,
// a rescue stopped half way finished, a damaged schema text written back on a working copy, and
// the notice for the user.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/loading.h"

namespace chestsim::store {

// For tests of a rescue: `hook` is called with the name of each step right before it runs.
void SetStepHook(void (*hook)(std::string_view step)) noexcept;
void Step(std::string_view name);

void RemoveIfPresent(const std::filesystem::path& path);
std::filesystem::path WithSuffix(const std::filesystem::path& path, std::string_view suffix);
// Removes a build left beside a database that is there: it was stopped before it moved anything.
void RemoveBuild(const std::filesystem::path& db_path);
// A start that finds the database gone and a whole built store that carries a notice finds a
// rescue stopped after it moved the damaged file: it finishes it. False when there is no such build.
bool FinishRescue(const std::filesystem::path& db_path);
// An empty store, built aside and renamed into place.
void CreateFresh(const std::filesystem::path& db_path);

// What happened to the store, for the notice.
enum class Damage {
  Unreadable,  // SQLite cannot read or check the file, or it is not a store of ours
  LogOnly,     // a write-ahead log lay where the database was missing
  Rows,        // the checks found damaged rows
};

// Says a notice on stderr, on one line, with the account of the damage on a second line, and
// keeps the notice for the window.
void Report(std::vector<std::string>& notices, const Note& note);

// Keeps the damaged store aside and puts a store holding `kept` in its place, all or nothing, with
// the notice for the user (and `carried`, notices not yet said).
void Rescue(const std::filesystem::path& db_path, Damage damage, const std::string& detail, std::size_t lost,
            const ValueMap& kept, std::vector<Note> carried);

// What a damaged store holds once its schema texts are the store's own again.
struct Repaired {
  Loaded loaded;
  std::string detail;
};

// The values of a store whose stored schema texts differ from the store's own, read from a
// working copy with the texts written back; none when no text differs or the copy cannot be read.
std::optional<Repaired> RepairSchema(const std::filesystem::path& db_path);

}  // namespace chestsim::store
