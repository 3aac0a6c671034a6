#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/BitmapData.h"

namespace gametest {

// Compares a picture with its golden file pixel for pixel. With
// KESTRANE_UPDATE_GOLDEN set the picture is written as the new golden file
// first (look at it before committing).
inline void expectGolden(const gx::Ref<platform::BitmapData>& got, const std::string& golden) {
  ASSERT_TRUE(got);
  if (std::getenv("KESTRANE_UPDATE_GOLDEN")) got->savePNG(golden);
  gx::Ref<platform::BitmapData> want = platform::BitmapData::fromFile(golden);
  ASSERT_TRUE(want) << golden;
  ASSERT_EQ(got->width(), want->width()) << golden;
  ASSERT_EQ(got->height(), want->height()) << golden;
  int differing = 0;
  for (int y = 0; y < want->height(); ++y)
    for (int x = 0; x < want->width(); ++x)
      if (got->getPixel32(x, y) != want->getPixel32(x, y)) ++differing;
  EXPECT_EQ(differing, 0) << "compare " << golden;
}

}  // namespace gametest
