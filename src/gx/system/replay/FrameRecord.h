#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "gx/interfaces/IGxDestroyable.h"
#include "gx/system/replay/CodeValuePair.h"
#include "gx/system/replay/MouseRecord.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace gx::system::replay {

// One recorded frame: its number, the keys that were not released (empty
// where none) and the mouse (null when it did not change). Its line in the
// replay text is <frame>k<code>:<value>,...m<x>,<y>,<button>,<wheel>.
class FrameRecord : public Object, public interfaces::IGxDestroyable {
  GX_CLASS(FrameRecord, Object)
 public:
  // The frame number is floored.
  FrameRecord* create(double frame, std::vector<Ref<CodeValuePair>> keys = {},
                      Ref<MouseRecord> mouse = nullptr);
  // The record's line, without a line break.
  std::string save() const;
  // Reads a line as save writes it. What the text holds is checked, since
  // replay text may come from anywhere: key pairs need a code the keyboard
  // can have and a key state (-1 to 2), the mouse button a state of the
  // mouse button (-2 to 2); pairs and mouse parts that are malformed or out
  // of range are skipped, and a line keeps at most one pair per key code.
  FrameRecord* load(const std::string& line);
  void destroy() override;

  static void registerClass();

  std::int32_t frame = 0;
  std::vector<Ref<CodeValuePair>> keys;
  Ref<MouseRecord> mouse;
};

}  // namespace gx::system::replay
