#pragma once

#include <cstdint>
#include <string>

#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace game::menu {

// One level of the level list, and the saved progress: the slot field
// "total" counts the levels completed in order from the first.
class LvlData : public gx::Object {
  GX_CLASS(LvlData, gx::Object)
 public:
  // The game's save slot: progress, options, key bindings and achievement
  // counters.
  static inline const std::string SAVE_ID = "quelbrand";

  void construct() {}
  // name is the level's title; total the saved progress.
  void load(const std::string& name, std::int32_t idx, std::int32_t total);
  void update(std::int32_t total);

  // The saved total; absent, negative or not a number reads as 0, a fraction
  // as its whole part, more than the number of levels as that number.
  static std::int32_t getTotal();
  // The number of levels: the lines of the carried "assets/order.txt" (0
  // when it is missing).
  static std::int32_t levelCount();
  // Stores the total and writes the slot; the slot stays bound. False when
  // the slot could not be opened or written: the progress is not kept.
  static bool setTotal(std::int32_t n);
  // Whether the level list has an element i (0-based).
  static bool hasNext(std::int32_t i);
  // Reg::lvls anew from the carried "assets/order.txt" (one level a line,
  // trimmed) and the saved total; empty when the file is missing.
  static void buildList();
  // Element i (0-based) of the level list, or null.
  static gx::Ref<LvlData> getNext(std::int32_t i);

  static void registerClass();

  std::string assetPath;
  std::string name;
  // Position in the level order, from 1.
  std::int32_t idx = 0;
  // The level's time limit in seconds, written when the level is built.
  double minTime = 0;
  bool locked = true;
  bool completed = false;
};

}  // namespace game::menu
