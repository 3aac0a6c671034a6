/*
 * Turns one recorded frame into a line of text and back. save joins the parts with separators;
 * load cuts the line at k, then at m, and hands the pieces to readKeys and readMouse, which drop
 * what fails their checks. The pieces are views into the string given to load, so they must not
 * outlive that call.
 */
#include "gx/system/replay/FrameRecord.h"

#include <cmath>
#include <utility>

#include "gx/input/InputState.h"
#include "gx/input/keyboard/GxKeyboard.h"
#include "gx/input/mouse/GxMouseButton.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Dynamic.h"
#include "runtime/Make.h"
#include "runtime/Num.h"
#include "runtime/Ref.h"

namespace gx::system::replay {

namespace {
using input::keyboard::GxKeyboard;
using input::mouse::GxMouseButton;

// Empty parts are kept: "a,,b" gives "a", "" and "b". Even empty text gives one part, which is why
// load may read pieces[0] and parts[0] without a check.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (std::size_t at = text.find(separator); at != std::string_view::npos;
       at = text.find(separator, start)) {
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  parts.push_back(text.substr(start));
  return parts;
}

bool isKeyCode(std::int32_t code) {
  return code >= 0 && code < GxKeyboard::TOTAL;
}

std::vector<Ref<CodeValuePair>> readKeys(std::string_view text) {
  std::vector<Ref<CodeValuePair>> keys;
  if (text.empty()) return keys;
  std::vector<bool> seen(GxKeyboard::TOTAL, false);
  for (std::string_view piece : split(text, ',')) {
    const std::vector<std::string_view> parts = split(piece, ':');
    if (parts.size() != 2) continue;
    const std::int32_t code = parseInt(parts[0]);
    const std::int32_t value = parseInt(parts[1]);
    // The range check has to come before seen is indexed with the code. The first valid pair for a
    // code wins: "5:1,5:2" keeps 5:1.
    if (!isKeyCode(code) || !input::InputState::isState(value) ||
        seen[static_cast<std::size_t>(code)])
      continue;
    seen[static_cast<std::size_t>(code)] = true;
    keys.push_back(make<CodeValuePair>(code, value));
  }
  return keys;
}

Ref<MouseRecord> readMouse(std::string_view text) {
  if (text.empty()) return nullptr;
  const std::vector<std::string_view> parts = split(text, ',');
  // Parts after the fourth are ignored. Only the button is range-checked; position and wheel are
  // taken as parsed.
  if (parts.size() < 4) return nullptr;
  const std::int32_t button = parseInt(parts[2]);
  if (!GxMouseButton::isState(button)) return nullptr;
  return make<MouseRecord>(parseInt(parts[0]), parseInt(parts[1]), button, parseInt(parts[3]));
}
}  // namespace

FrameRecord* FrameRecord::create(double frame_, std::vector<Ref<CodeValuePair>> keys_,
                                 Ref<MouseRecord> mouse_) {
  frame = toInt(std::floor(frame_));
  keys = std::move(keys_);
  mouse = std::move(mouse_);
  return this;
}

// Frame 12 with key 65 in state 1 and no mouse gives "12k65:1m". Both letters are written even
// when nothing follows them, since load finds the parts by them.
std::string FrameRecord::save() const {
  std::string line = formatInt(frame) + "k";
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (i > 0) line += ",";
    line += formatInt(keys[i]->code) + ":" + formatInt(keys[i]->value);
  }
  line += "m";
  if (mouse) {
    line += formatFloat(mouse->x) + "," + formatFloat(mouse->y) + "," + formatInt(mouse->button) +
            "," + formatInt(mouse->wheel);
  }
  return line;
}

FrameRecord* FrameRecord::load(const std::string& line) {
  const std::vector<std::string_view> pieces = split(line, 'k');
  frame = parseInt(pieces[0]);
  // A line without k has neither keys nor mouse: "12" sets the frame to 12, empties keys and makes
  // mouse null, replacing whatever the record held.
  const std::vector<std::string_view> parts =
      split(pieces.size() > 1 ? pieces[1] : std::string_view(), 'm');
  keys = readKeys(parts[0]);
  mouse = readMouse(parts.size() > 1 ? parts[1] : std::string_view());
  return this;
}

// The frame number stays as it was.
void FrameRecord::destroy() {
  keys.clear();
  mouse = nullptr;
}

void FrameRecord::registerClass() {
  ClassBuilder<FrameRecord>("gx.system.replay.FrameRecord")
      .constructor<>()
      .field("frame", &FrameRecord::frame)
      .field("keys", &FrameRecord::keys)
      .field("mouse", &FrameRecord::mouse)
      .method("create", &FrameRecord::create, {Dynamic(), Dynamic()})
      .method("save", &FrameRecord::save)
      .method("load", &FrameRecord::load)
      .method("destroy", &FrameRecord::destroy);
}

}  // namespace gx::system::replay
