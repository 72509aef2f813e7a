// The store's single-instance lock on its directory.
#include "platform/store/directory_lock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/sqlite_preference_store.h"

namespace chestsim::store {

namespace fs = std::filesystem;

// Locks the directory first and the lock file second, neither with a wait, then writes this
// process's id into the file. A refused opener reads that id for its message, so it is written
// only once both locks are held.
DirectoryLock::DirectoryLock(const fs::path& dir, const fs::path& lockFile) {
  dirFd_ = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd_ < 0) {
    throw StoreError(
        fmt::format("preference store: cannot open the directory {}: {}", dir.string(), std::strerror(errno)));
  }
  fileFd_ = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fileFd_ < 0) {
    // Copied first, since closing may change errno; Release is called by hand because a
    // constructor that throws never reaches the destructor.
    const int err = errno;
    Release();
    throw StoreError(
        fmt::format("preference store: cannot open the lock file {}: {}", lockFile.string(), std::strerror(err)));
  }
  for (const int fd : {dirFd_, fileFd_}) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) continue;
    const int err = errno;
    char holder[32] = {};
    // Must come before Release, which closes this descriptor; an empty file or failed read gives
    // "unknown".
    const ssize_t got = ::pread(fileFd_, holder, sizeof holder - 1, 0);
    Release();
    if (err == EWOULDBLOCK) {
      const std::string pid = got > 0 ? std::string(holder, static_cast<std::size_t>(got)) : std::string("unknown");
      throw StoreError(fmt::format("preference store {} is already in use (by process {})", dir.string(), pid));
    }
    throw StoreError(fmt::format("preference store: cannot lock {}: {}", dir.string(), std::strerror(err)));
  }
  const std::string pid = std::to_string(::getpid());
  // Emptied first, or 678 written over 12345 would read 67845.
  if (::ftruncate(fileFd_, 0) == 0) {
    [[maybe_unused]] const ssize_t written = ::pwrite(fileFd_, pid.data(), pid.size(), 0);
  }
}

void DirectoryLock::Release() noexcept {
  // The -1 marks a closed descriptor, so a second call does nothing.
  for (int* fd : {&fileFd_, &dirFd_}) {
    if (*fd >= 0) ::close(*fd);
    *fd = -1;
  }
}

}  // namespace chestsim::store
