#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/Registration.h"
#include "platform/Assets.h"
#include "platform/Lib.h"
#include "platform/SharedObject.h"

namespace gametest {

namespace fs = std::filesystem;

inline void spill(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << text;
}

inline std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A clean game for each test: fresh engine and game statics, no asset
// library, no command-line arguments, save slots in a folder of its own and
// that folder as the working directory (restored afterwards). Without a
// video or audio driver named in the environment, a window or sound the
// game opens goes to SDL's dummy devices.
class GameFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  fs::path slot(const std::string& name) const { return dir / "saves" / (name + ".sol"); }

  fs::path dir;
  fs::path oldCwd;
};

}  // namespace gametest
