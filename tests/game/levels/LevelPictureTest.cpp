#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "game/util/LevelFixture.h"
#include "levels/LevelFile.h"
#include "levels/LevelPicture.h"

namespace {

namespace fs = std::filesystem;

std::string bytesOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class LevelPictureTest : public gametest::LevelFixture {};

// The level pictures are kept in the repository: drawing a level again must
// give the same file, byte for byte. The mortar's torch burns with particles
// of random fire colours, which must come from the seeded generator.
TEST_F(LevelPictureTest, ALevelDrawnTwiceGivesTheSameFile) {
  const levels::LevelFile level = levels::LevelFile::named(KESTRANE_SOURCE_DIR, "The Mortar");
  const fs::path dir =
      fs::temp_directory_path() / ("kestrane-levelpic-" + std::to_string(getpid()));
  ASSERT_TRUE(levels::LevelPicture::write(level.title, level.text(), dir / "first.png"));
  ASSERT_TRUE(levels::LevelPicture::write(level.title, level.text(), dir / "second.png"));
  const std::string first = bytesOf(dir / "first.png");
  EXPECT_FALSE(first.empty());
  EXPECT_TRUE(first == bytesOf(dir / "second.png"));
  fs::remove_all(dir);
}

}  // namespace
