/*
 * Follows texture atlases from their JSON or XML description to parsed records, on to frames of a
 * tile sheet and finally to the pixels a sprite shows. Faulty descriptions surface in two ways:
 * parseDescription throws, while an atlas built from files keeps the message in its error field
 * and has no frames. Images and their frames go through the global bitmap cache, so a test that
 * loads the same image twice clears it in between. The data directory must hold the atlas files
 * named here.
 */
#include "gx/util/loaders/TexturePackerData.h"

#include <gtest/gtest.h>

#include <string>

#include "../GraphicsFixture.h"
#include "gx/GxGFrontEnds.h"
#include "gx/GxSprite.h"
#include "gx/system/layer/frames/GxRotatedFrame.h"
#include "gx/util/loaders/CachedGraphics.h"

namespace {

using gx::make;
using gx::Ref;
using gx::util::loaders::TexturePackerData;

// The directory comes from a macro that the build has to define as a string; the file names are
// appended with a leading slash.
const std::string DATA = KESTRANE_TEST_DATA;

class TexturePackerDataTest : public gxtest::GraphicsFixture {};

// The fixtures describe the same atlas twice: an upright 8 × 8 hero, a coin
// of 6 × 4 stored turned (4 × 6 at x 8) and trimmed from 8 × 6 at (1, 1),
// and the hero listed again.
TEST_F(TexturePackerDataTest, JsonAndXmlDescriptionsGiveTheSameFrames) {
  for (const char* file : {"/atlas.json", "/atlas.xml"}) {
    SCOPED_TRACE(file);
    auto atlas = make<TexturePackerData>(DATA + file, DATA + "/atlas.png");
    EXPECT_TRUE(atlas->error.empty()) << atlas->error;
    // An ASSERT, because the records are indexed right below and a short list would be read past
    // its end.
    ASSERT_EQ(atlas->frames.size(), 3u);
    ASSERT_TRUE(atlas->asset);
    EXPECT_EQ(atlas->asset->width(), 16);
    const auto& hero = *atlas->frames[0];
    EXPECT_EQ(hero.name, "hero.png");
    EXPECT_EQ(*hero.frame, platform::Rectangle(0, 0, 8, 8));
    EXPECT_FALSE(hero.rotated);
    EXPECT_FALSE(hero.trimmed);
    EXPECT_EQ(hero.additionalAngle, 0);
    const auto& coin = *atlas->frames[1];
    EXPECT_EQ(coin.name, "coin.png");
    // The rectangle is the area as stored in the image, so the 6 × 4 coin appears as 4 wide and 6
    // high.
    EXPECT_EQ(*coin.frame, platform::Rectangle(8, 0, 4, 6));
    EXPECT_TRUE(coin.rotated);
    EXPECT_TRUE(coin.trimmed);
    // The turn that brings the stored picture upright again.
    EXPECT_EQ(coin.additionalAngle, -90);
    // The source size is the box before trimming, and the offset is where the trimmed picture sits
    // in it.
    EXPECT_EQ(coin.sourceSize->x, 8);
    EXPECT_EQ(coin.sourceSize->y, 6);
    EXPECT_EQ(coin.offset->x, 1);
    EXPECT_EQ(coin.offset->y, 1);

    // On the image's tile sheet: one frame per name, in description order,
    // the collection found again under the image's path.
    auto entry = gx::GxG::bitmap->add(gx::Dynamic(DATA + "/atlas.png"));
    auto* sheet = entry->get_tilesheet();
    auto frames = sheet->getTexturePackerFrames(*atlas);
    ASSERT_EQ(frames->frames.size(), 3u);
    // Records 0 and 2 share the name hero.png, so both places in the list hold one frame object.
    // The list still has three entries.
    EXPECT_EQ(frames->frames[0].get(), frames->frames[2].get());
    EXPECT_EQ(sheet->getTexturePackerFrames(*atlas).get(), frames.get());
    auto* turned =
        dynamic_cast<gx::system::layer::frames::GxRotatedFrame*>(frames->frames[1].get());
    // The cast gives null for a frame that is not a turned one, so this also checks the frame's
    // type.
    ASSERT_TRUE(turned);
    EXPECT_EQ(turned->center->x, 4);  // 6 × 0.5 + 1
    EXPECT_EQ(turned->center->y, 3);  // 4 × 0.5 + 1
    EXPECT_EQ(turned->additionalAngle, -90);
    // Both descriptions use the same image path. Without this, the second pass would find the
    // frames made from the first and check those instead.
    gx::GxG::bitmap->clearCache();
  }
}

// A sprite shows an atlas picture by name, turned upright and placed in its
// untrimmed box.
TEST_F(TexturePackerDataTest, SpritesShowAtlasFramesByName) {
  auto atlas = make<TexturePackerData>(DATA + "/atlas.json", DATA + "/atlas.png");
  auto coin = make<gx::GxSprite>();
  ASSERT_TRUE(coin->loadGraphicFromTexture(gx::Dynamic(atlas), false, "coin.png"));
  // The sprite holds the whole atlas, counted with the repeated hero; the name only picks the
  // frame to show.
  EXPECT_EQ(coin->frames, 3);
  // Size and origin come from the 8 × 6 box before trimming, not from the 6 × 4 picture, so
  // trimming does not shift the sprite.
  EXPECT_EQ(coin->frameWidth, 8);
  EXPECT_EQ(coin->frameHeight, 6);
  EXPECT_EQ(coin->width, 8);
  EXPECT_EQ(coin->origin->x, 4);
  EXPECT_EQ(coin->animation->get_frameName(), "coin.png");
  auto pixels = coin->getGxFrameBitmapData();
  // Inside the box the picture covers x 1 to 6 and y 1 to 4. This pixel is its lower left corner
  // and the next its upper right, while (0, 0) and (7, 5) lie in the trimmed border and stay
  // transparent.
  EXPECT_EQ(pixels->getPixel32(1, 4), 0xFFFFFF00u);  // the stored corner, turned back
  EXPECT_EQ(pixels->getPixel32(6, 1), 0xFF00FF00u);
  EXPECT_EQ(pixels->getPixel32(0, 0), 0u);
  EXPECT_EQ(pixels->getPixel32(7, 5), 0u);

  // The cache entry now carries the description: another sprite can use it.
  auto hero = make<gx::GxSprite>();
  ASSERT_TRUE(hero->loadRotatedGraphicFromTexture(gx::Dynamic(coin->cachedGraphics), "hero.png"));
  EXPECT_EQ(hero->frameWidth, 8);
  EXPECT_EQ(hero->getGxFrameBitmapData()->getPixel32(0, 0), 0xFF0000FFu);
  EXPECT_EQ(hero->bakedRotationAngle, 0);

  // Anything else is refused.
  auto plain = gx::GxG::bitmap->add(gx::Dynamic(make<platform::BitmapData>(4, 4)));
  // A cache entry is accepted above because an atlas was loaded through it; this one carries no
  // description and gives null.
  EXPECT_EQ(hero->loadGraphicFromTexture(gx::Dynamic(plain)), nullptr);
  EXPECT_EQ(hero->loadGraphicFromTexture(gx::Dynamic(7)), nullptr);
}

TEST_F(TexturePackerDataTest, MalformedDescriptionsGiveClearErrors) {
  struct Case {
    // The second text is a part of the expected message. Numbers left out of a record are read as
    // 0, which several rows build on: a frame with only a width of 4 has a height of 0 and is
    // refused as empty. The row of 40 brackets goes past the nesting limit of 32.
    std::string text, says;
  } cases[] = {
      {"", "is empty"},
      {"  \n ", "is empty"},
      {"{\"frames\": [", "is not valid JSON"},
      {"[1, 2]", "no \"frames\" array"},
      {"{\"frames\": {}}", "no \"frames\" array"},
      {"{\"frames\": [3]}", "record 0 is not an object"},
      {"{\"frames\": [{\"filename\": \"a\", \"sourceSize\": {}, \"spriteSourceSize\": {}}]}",
       "record 0 (\"a\") has no \"frame\" object"},
      {"{\"frames\": [{\"frame\": {\"x\": \"1\"}, \"sourceSize\": {}, "
       "\"spriteSourceSize\": {}}]}",
       "\"x\" is not a number"},
      {"{\"frames\": [{\"frame\": {\"w\": 4, \"h\": 4}, \"sourceSize\": {\"w\": 4, \"h\": 4}, "
       "\"spriteSourceSize\": {}, \"rotated\": \"yes\"}]}",
       "\"rotated\" is not a boolean"},
      {"{\"frames\": [{\"frame\": {\"w\": 4}, \"sourceSize\": {\"w\": 4, \"h\": 4}, "
       "\"spriteSourceSize\": {}}]}",
       "empty or oversized area"},
      {"{\"frames\": [{\"frame\": {\"x\": -3, \"w\": 4, \"h\": 4}, \"sourceSize\": {\"w\": 4, "
       "\"h\": 4}, \"spriteSourceSize\": {}}]}",
       "outside the image"},
      {"{\"frames\": [{\"frame\": {\"w\": 4, \"h\": 4}, \"sourceSize\": {\"w\": 1e9, \"h\": 4}, "
       "\"spriteSourceSize\": {}}]}",
       "source size"},
      {std::string(40, '[') + std::string(40, ']'), "nested more than 32"},
      {"<TextureAtlas><SubTexture", "is not valid XML"},
      {"<atlas/>", "no TextureAtlas element"},
      {"<TextureAtlas><SubTexture name=\"a\" width=\"0\" height=\"3\"/></TextureAtlas>",
       "record 0 (\"a\") has an empty"},
  };
  for (const auto& c : cases) {
    try {
      TexturePackerData::parseDescription(c.text);
      // Reached only when the parser accepts the text, which is a failure for all of these rows.
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const gx::Error& e) {
      // Looks for the fragment anywhere in the message, so the wording around it may change.
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos)
          << c.text << " -> " << e.what();
    }
  }
  // Missing and broken files leave the atlas without frames and say why;
  // nothing is cached as frames, so a sprite shows none.
  for (const char* file : {"/no_such_atlas.json", "/atlas_broken.json"}) {
    // The constructor does not throw for a missing or broken file; the message names the file, so
    // the cause can be found.
    auto atlas = make<TexturePackerData>(DATA + file, DATA + "/atlas.png");
    EXPECT_TRUE(atlas->frames.empty());
    EXPECT_NE(atlas->error.find(file), std::string::npos) << atlas->error;
    auto s = make<gx::GxSprite>();
    // Loading still succeeds for an atlas without frames, so a caller cannot tell from the result
    // alone that nothing will be shown.
    ASSERT_TRUE(s->loadGraphicFromTexture(gx::Dynamic(atlas)));
    EXPECT_EQ(s->frames, 0);
    EXPECT_FALSE(s->frame);
    // Drawing with no current frame has to pass without a crash; there is no result to compare.
    s->draw();
  }
  // An empty list is a valid atlas without frames.
  EXPECT_TRUE(TexturePackerData::parseDescription("{\"frames\": []}").empty());
}

}  // namespace
