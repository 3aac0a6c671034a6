#include <gtest/gtest.h>

#include <set>

#include "gx/GxGFrontEnds.h"
#include "gx/GxSprite.h"
#include "gx/system/frontEnds/BitmapFrontEnd.h"
#include "gx/util/loaders/CachedGraphics.h"
#include "platform/BitmapData.h"

namespace {

using gx::make;
using gx::Ref;
using gx::system::frontEnds::BitmapFrontEnd;
using gx::util::loaders::CachedGraphics;
using platform::BitmapData;

class BitmapFrontEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = gx::GxG::bitmap;
    gx::GxG::bitmap = cache = make<BitmapFrontEnd>();
  }
  void TearDown() override {
    cache->clearCache();
    gx::GxG::bitmap = saved;
  }
  Ref<BitmapFrontEnd> cache, saved;
};

TEST_F(BitmapFrontEndTest, KeysOfCreatedAndAddedGraphics) {
  auto a = cache->create(16, 16, static_cast<std::int32_t>(0xFFFFFFFF));
  EXPECT_EQ(a->key, "16x16:-1");
  EXPECT_EQ(cache->create(16, 16, static_cast<std::int32_t>(0xFFFFFFFF)), a);
  EXPECT_EQ(cache->create(16, 16, static_cast<std::int32_t>(0xFFFFFFFF), true)->key, "16x16:-10");

  auto bmp = make<BitmapData>(4, 4);
  auto first = cache->add(gx::Dynamic(bmp));
  EXPECT_EQ(first->key, "pixels");
  EXPECT_EQ(cache->add(gx::Dynamic(bmp)), first);  // found by identity
  EXPECT_EQ(cache->add(gx::Dynamic(make<BitmapData>(4, 4)))->key, "pixels0");
  EXPECT_EQ(cache->getUniqueKey(""), "pixels1");

  // A key that exists wins over frame size and the unique flag.
  EXPECT_EQ(cache->addWithSpaces(gx::Dynamic(make<BitmapData>(8, 8)), 4, 4, 1, 1, true, "pixels"),
            first);
  EXPECT_EQ(cache->add(nullptr), nullptr);
  EXPECT_EQ(cache->add(gx::Dynamic(3)), nullptr);
}

// A unique key is free when it is handed out, whatever was taken before it;
// numbers are not searched from 0 again for every key (a level of many
// objects with graphics of their own once loaded in quadratic time).
TEST_F(BitmapFrontEndTest, UniqueKeysAreFreeAndFoundWithoutSearchingFromTheStart) {
  const auto take = [this](const std::string& key) {
    cache->add(gx::Dynamic(make<BitmapData>(1, 1)), false, key);
  };
  for (const char* key : {"u", "u0", "u2"}) take(key);
  EXPECT_EQ(cache->getUniqueKey("u"), "u1");
  EXPECT_EQ(cache->getUniqueKey("u"), "u1");  // not taken yet: the same key
  take("u1");
  EXPECT_EQ(cache->getUniqueKey("u"), "u3");
  std::set<std::string> keys;
  for (int i = 0; i < 2000; ++i) {
    const std::string key = cache->getUniqueKey("u");
    EXPECT_FALSE(cache->checkCache(key));
    take(key);
    keys.insert(key);
  }
  EXPECT_EQ(keys.size(), 2000u);
  // A number freed on the way is not handed out again before the cache is
  // cleared; then the search starts over.
  cache->remove("u1");
  EXPECT_EQ(cache->getUniqueKey("u"), "u2003");
  cache->clearCache();
  EXPECT_EQ(cache->getUniqueKey("u"), "u");
  take("u");
  EXPECT_EQ(cache->getUniqueKey("u"), "u0");
}

TEST_F(BitmapFrontEndTest, FrameSizeRespacesTheBitmap) {
  auto src = make<BitmapData>(40, 16, true, 0xFFFF0000u);
  auto e = cache->addWithSpaces(gx::Dynamic(src), 16, 16);
  EXPECT_EQ(e->key, "pixelsFrameSize:16_16_Spacing:1_1");
  ASSERT_EQ(e->bitmap->width(), 42);  // 2 whole columns, one spacing each
  EXPECT_EQ(e->bitmap->height(), 17);
  EXPECT_EQ(e->bitmap->getPixel32(15, 0), 0xFFFF0000u);
  EXPECT_EQ(e->bitmap->getPixel32(16, 0), 0u);  // the gap
  EXPECT_EQ(e->bitmap->getPixel32(17, 0), 0xFFFF0000u);
  EXPECT_EQ(e->bitmap->getPixel32(32, 0), 0xFFFF0000u);
  EXPECT_EQ(e->bitmap->getPixel32(33, 0), 0u);  // the gap after the last whole column
}

TEST_F(BitmapFrontEndTest, UseCountsRemoveEntriesThatLoseTheirLastUser) {
  auto e = cache->create(2, 2, 0);
  e->set_useCount(1);
  e->set_useCount(0);
  EXPECT_FALSE(cache->checkCache("2x2:0"));
  EXPECT_EQ(e->bitmap, nullptr);

  auto kept = cache->create(3, 3, 0);
  kept->persist = true;
  kept->set_useCount(0);
  EXPECT_TRUE(cache->checkCache("3x3:0"));
  cache->clearCache();
  EXPECT_TRUE(cache->checkCache("3x3:0"));

  auto idle = cache->create(4, 4, 0);
  idle->set_useCount(-1);  // removed: count at or below 0
  EXPECT_FALSE(cache->checkCache("4x4:0"));
  auto idle2 = cache->create(5, 5, 0);
  idle2->set_destroyOnNoUse(true);
  EXPECT_FALSE(cache->checkCache("5x5:0"));
}

// Sprites still holding entries that a state switch cleared release them
// without touching the cache again.
TEST_F(BitmapFrontEndTest, ClearedEntriesStaySafeToReleaseAndSharedBitmapsDisposeOnce) {
  auto bmp = make<BitmapData>(8, 8, true, 0xFF00FF00u);
  auto s1 = make<gx::GxSprite>();
  auto s2 = make<gx::GxSprite>();
  s1->loadGraphic(gx::Dynamic(bmp));
  s2->loadGraphic(gx::Dynamic(bmp));
  Ref<CachedGraphics> entry = s1->cachedGraphics;
  EXPECT_EQ(entry->useCount, 2);
  // The same bitmap under a second key, as the bar does.
  cache->add(gx::Dynamic(bmp), false, "second");
  cache->clearCache();
  EXPECT_TRUE(bmp->disposed());
  EXPECT_TRUE(entry->key.empty());
  // A new entry under the old key must survive the old users letting go.
  auto fresh = cache->add(gx::Dynamic(make<BitmapData>(2, 2)));
  ASSERT_EQ(fresh->key, "pixels");
  s1->destroy();
  s2->destroy();
  EXPECT_TRUE(cache->checkCache("pixels"));
  EXPECT_NE(fresh->bitmap, nullptr);
  EXPECT_EQ(entry->useCount, 0);
}

TEST_F(BitmapFrontEndTest, WhitePixelIsOneWhiteTileOutsideTheCache) {
  CachedGraphics* w = cache->get_whitePixel();
  EXPECT_EQ(cache->get_whitePixel(), w);
  EXPECT_FALSE(cache->checkCache("whitePixel"));
  EXPECT_EQ(w->get_tilesheet()->tileSheet->numTiles, 1);
  cache->clearCache();
  EXPECT_NE(w->bitmap, nullptr);
}

}  // namespace
