// The store's single-instance lock on its directory.
#pragma once

#include <filesystem>

namespace chestsim::store {

// The store's single-instance lock, held while the object lives: an exclusive advisory lock on
// the store's directory itself, which cannot be removed or replaced from under a running
// instance the way a file inside it can. The lock file beside the database is locked too, for
// releases that lock only that file, and holds the holder's process id for a refused opener's
// message; deleting it takes nothing away from the directory lock.
class DirectoryLock {
 public:
  // Throws StoreError "preference store DIR is already in use (by process N)" when another
  // opener holds it, or another StoreError when the directory or the lock file cannot be opened.
  DirectoryLock(const std::filesystem::path& dir, const std::filesystem::path& lockFile);
  DirectoryLock(const DirectoryLock&) = delete;
  DirectoryLock& operator=(const DirectoryLock&) = delete;
  ~DirectoryLock() { Release(); }

 private:
  // Closing a descriptor releases its lock.
  void Release() noexcept;

  int dirFd_ = -1;
  int fileFd_ = -1;
};

}  // namespace chestsim::store
