/*
 * Checks that a sprite library hands out one stable Sprite per path, with or without art on disk,
 * and finds art files only through plain paths below its root. ArtDir supplies two real files, and
 * ExpectIdentity runs the same identity checks on an empty and a partly filled library. It needs a
 * library that has loaded nothing yet, because it checks the final size.
 */
#include "platform/sprite_library.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace chestsim {
namespace {

namespace fs = std::filesystem;

class ArtDir {
 public:
  // The process id keeps test programs running at the same time out of each other's directories.
  ArtDir() : root_(fs::temp_directory_path() / ("chestsim-art-" + std::to_string(::getpid()))) {
    fs::create_directories(root_ / "Cards");
    fs::create_directories(root_ / "Sprites");
    std::ofstream(root_ / "Cards" / "Tulvane.png") << "png";
    std::ofstream(root_ / "Sprites" / "CardList.png") << "png";
  }
  ~ArtDir() { fs::remove_all(root_); }
  [[nodiscard]] const fs::path& Root() const { return root_; }

 private:
  fs::path root_;
};

// The program compares pictures by identity, so identity must not depend on art files: two
// missing pictures must still be two different pictures.
void ExpectIdentity(SpriteLibrary& library) {
  const char* paths[] = {"Sprites/CardList", "Cards/Tulvane", "Cards/Tulvane1", "Cards/Orrisk", "Cards/Orrisk1"};
  std::vector<const Sprite*> first;
  // Loading all five first means the checks below also catch a sprite that moves as the library
  // grows.
  for (const char* p : paths) first.push_back(library.Load(p));
  for (std::size_t i = 0; i < first.size(); ++i) {
    SCOPED_TRACE(paths[i]);
    ASSERT_NE(first[i], nullptr);
    EXPECT_EQ(library.Load(paths[i]), first[i]);
    // The temporary string has its own address, so only a match by content finds the sprite.
    EXPECT_EQ(library.Load(std::string(paths[i])), first[i]);
    EXPECT_EQ(first[i]->Path(), paths[i]);
    for (std::size_t j = i + 1; j < first.size(); ++j) EXPECT_NE(first[i], first[j]);
  }
  EXPECT_EQ(library.Size(), 5u);
}

TEST(SpriteLibraryTest, IdentityWithoutAnyArt) {
  SpriteLibrary library;
  ExpectIdentity(library);
  EXPECT_TRUE(library.Load("Cards/Tulvane")->ArtFile().empty());
}

TEST(SpriteLibraryTest, IdentityWithSomeArtFiles) {
  ArtDir art;
  SpriteLibrary library(art.Root());
  ExpectIdentity(library);
  EXPECT_EQ(library.Load("Cards/Tulvane")->ArtFile(), art.Root() / "Cards" / "Tulvane.png");
  EXPECT_TRUE(library.Load("Cards/Tulvane1")->ArtFile().empty());
}

TEST(SpriteLibraryTest, PathsThatLeaveTheArtRootFindNoFile) {
  ArtDir art;
  // With Sprites as root, "../Cards/Tulvane" simply joined would reach the existing Tulvane.png,
  // so an empty result shows the path was refused.
  SpriteLibrary library(art.Root() / "Sprites");
  EXPECT_EQ(library.Load("CardList")->ArtFile(), art.Root() / "Sprites" / "CardList.png");
  for (const char* p : {"../Cards/Tulvane", "./CardList", "/CardList", "Sub//CardList"}) {
    SCOPED_TRACE(p);
    EXPECT_TRUE(library.Load(p)->ArtFile().empty());
  }
}

}  // namespace
}  // namespace chestsim
