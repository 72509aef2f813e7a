// What the store's fault tests share: the bytes of a store's files and the page size in its
// header, the files a damaged store was kept aside as, a full disk made by a limit on file sizes,
// a body run in a child process, and a store damaged one bit at a time.
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/sqlite_preference_store.h"

namespace chestsim::testing {

inline std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// The page size of a database file, from its header (two bytes, big-endian, at offset 16; 1 stands
// for 65536); 0 when the file is too short to hold it.
inline std::size_t PageSize(const std::filesystem::path& db) {
  std::ifstream in(db, std::ios::binary);
  unsigned char header[18] = {};
  if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return 0;
  const std::size_t size = static_cast<std::size_t>(header[16]) << 8 | header[17];
  return size == 1 ? 65536 : size;
}

// The files in `dir` that a damaged store was kept aside as, without the logs kept beside them.
inline std::vector<std::filesystem::path> AsideFiles(const std::filesystem::path& dir) {
  const std::string prefix = std::string(SqlitePreferenceStore::kDatabaseName) + ".corrupt-";
  std::vector<std::filesystem::path> found;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(prefix) && !name.ends_with("-wal")) found.push_back(entry.path());
  }
  return found;
}

// While it lives, no file of this process may grow past `bytes`: a write beyond fails as on a
// full disk (the SIGXFSZ it raises is ignored, so the write returns an error instead). Restores
// the limit and the signal's handler it found.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    handler_ = ::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &limit_);
    rlimit small = limit_;
    small.rlim_cur = bytes;
    ok_ = ::setrlimit(RLIMIT_FSIZE, &small) == 0;
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &limit_);
    ::signal(SIGXFSZ, handler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  // Whether the limit was set.
  [[nodiscard]] bool Ok() const noexcept { return ok_; }

 private:
  rlimit limit_{};
  void (*handler_)(int) = nullptr;
  bool ok_ = false;
};

// Runs `body` (returning an int) in a child process; returns its exit status, or -signal when a
// signal ended it. An exception from the body ends the child with 4. The child ends without
// destructors, so what it leaves pending stays uncommitted.
template <class F>
int InChild(F body) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    int code = 3;
    try {
      code = body();
    } catch (...) {
      code = 4;
    }
    std::_Exit(code);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

// One start on a store file with one bit flipped.
struct Flip {
  std::size_t offset = 0;  // of the flipped byte in the file
  int bit = 0;
  std::string said;  // what the start wrote to stderr
};

// For every bit of every byte of `bytes` at `offsets`: makes `dir` hold only that file with the
// bit flipped, opens the store on it, and expects one notice and the flipped file kept aside as
// it was; then `check(store, flip)` checks what is particular to the test. Stops at the first
// fatal failure.
template <class Check>
void ExpectEachFlipNoticed(const std::filesystem::path& dir, const std::string& bytes,
                           const std::vector<std::size_t>& offsets, Check check) {
  for (const std::size_t offset : offsets) {
    for (int bit = 0; bit < 8; ++bit) {
      SCOPED_TRACE("bit " + std::to_string(bit) + " of byte " + std::to_string(offset));
      std::filesystem::remove_all(dir);
      std::filesystem::create_directories(dir);
      std::string flipped = bytes;
      flipped[offset] = static_cast<char>(flipped[offset] ^ (1 << bit));
      WriteBytes(dir / SqlitePreferenceStore::kDatabaseName, flipped);
      ::testing::internal::CaptureStderr();
      std::unique_ptr<SqlitePreferenceStore> store;
      std::string thrown;
      try {
        store = SqlitePreferenceStore::Open(dir);
      } catch (const std::exception& e) {
        thrown = e.what();
      }
      const Flip flip{offset, bit, ::testing::internal::GetCapturedStderr()};
      ASSERT_NE(store, nullptr) << "the open threw: " << thrown << "\n" << flip.said;
      ASSERT_EQ(store->Notices().size(), 1u) << flip.said;
      const auto aside = AsideFiles(dir);
      ASSERT_EQ(aside.size(), 1u);
      EXPECT_EQ(ReadBytes(aside[0]), flipped);
      check(store, flip);
      if (::testing::Test::HasFatalFailure()) return;
    }
  }
}

}  // namespace chestsim::testing
