/*
 * Builds the ordered level list in Reg::lvls from a text asset and combines it with the saved
 * count of completed levels. buildList() hands that count to load(), which derives the flags
 * through update(). setTotal() changes only the save, so records already in the list keep their
 * flags until update() or buildList() runs.
 */
#include "game/menu/LvlData.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "game/Reg.h"
#include "game/util/SaveFields.h"
#include "gx/GxGFrontEnds.h"
#include "gx/util/GxSave.h"
#include "platform/Assets.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Make.h"
#include "runtime/Num.h"
#include "runtime/Record.h"
#include "runtime/Ref.h"

namespace game::menu {

void LvlData::load(const std::string& levelName, std::int32_t index, std::int32_t total) {
  name = levelName;
  assetPath = "assets/data/" + levelName + ".tmx";
  idx = index;
  update(total);
}

// With a total of 3, levels 1 to 3 are completed, 4 is open and 5 onwards are locked.
void LvlData::update(std::int32_t total) {
  completed = total >= idx;
  // Widened to 64 bits, since adding 1 to the largest 32-bit total would overflow.
  locked = static_cast<std::int64_t>(total) + 1 < idx;
}

std::int32_t LvlData::getTotal() {
  Reg::bindSave();
  std::optional<double> v = util::SaveFields::readNumber("total");
  if (!v || *v < 0) return 0;
  // Bounded before the conversion: a total past the integer range would wrap
  // to a negative number and lock every level.
  const std::int32_t count = levelCount();
  // Without a level file the bound is the integer maximum, so saved progress is not cut to 0.
  const double most = count > 0 ? count : std::numeric_limits<std::int32_t>::max();
  return gx::toInt(std::min(*v, most));
}

std::int32_t LvlData::levelCount() {
  const std::optional<std::string> text = platform::Assets::getText("assets/order.txt");
  if (!text || text->empty()) return 0;
  // Splits as buildList() does: two line feeds mean 3 levels in both.
  return static_cast<std::int32_t>(std::count(text->begin(), text->end(), '\n')) + 1;
}

bool LvlData::setTotal(std::int32_t n) {
  if (!Reg::bindSave()) return false;
  gx::Record* data = util::SaveFields::data();
  if (!data) return false;
  data->set("total", n);
  return gx::GxG::save->flush();
}

// The index is 0-based while idx starts at 1, so passing a level's idx asks for the one after it:
// 3 means the element whose idx is 4.
bool LvlData::hasNext(std::int32_t i) {
  return i >= 0 && static_cast<std::size_t>(i) < Reg::lvls.size();
}

void LvlData::buildList() {
  Reg::lvls.clear();
  const std::int32_t total = getTotal();
  const std::string text = platform::Assets::getText("assets/order.txt").value_or("");
  if (text.empty()) return;
  std::size_t start = 0;
  for (std::int32_t idx = 1;; ++idx) {
    const std::size_t end = text.find('\n', start);
    std::string piece =
        text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // Space and the control characters 9 to 13, carriage return included, are trimmed because the
    // name becomes part of the asset path.
    const auto blank = [](unsigned char c) { return c == 32 || (c >= 9 && c <= 13); };
    while (!piece.empty() && blank(static_cast<unsigned char>(piece.back()))) piece.pop_back();
    std::size_t first = 0;
    while (first < piece.size() && blank(static_cast<unsigned char>(piece[first]))) ++first;
    auto lvl = gx::make<LvlData>();
    lvl->load(piece.substr(first), idx, total);
    Reg::lvls.push_back(lvl);
    // The last line has no line feed after it, so the loop ends only once its record is stored.
    if (end == std::string::npos) return;
    start = end + 1;
  }
}

gx::Ref<LvlData> LvlData::getNext(std::int32_t i) {
  return hasNext(i) ? Reg::lvls[static_cast<std::size_t>(i)] : nullptr;
}

void LvlData::registerClass() {
  gx::ClassBuilder<LvlData>("menu.LvlData")
      .constructor<>()
      .field("assetPath", &LvlData::assetPath)
      .field("name", &LvlData::name)
      .field("idx", &LvlData::idx)
      .field("minTime", &LvlData::minTime)
      .field("locked", &LvlData::locked)
      .field("completed", &LvlData::completed)
      .method("load", &LvlData::load)
      .method("update", &LvlData::update);
}

}  // namespace game::menu
