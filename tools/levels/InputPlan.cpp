/*
 * Keeps held keys as one bit mask per frame and converts them to and from the engine's replay
 * text. Both directions go through the same key table, so a key written by toReplay() is read back
 * as the same bit. The text stores key states per frame, which toReplay() derives by comparing
 * each frame with the one before.
 */
#include "levels/InputPlan.h"

#include <array>
#include <utility>

#include "gx/input/InputState.h"
#include "gx/input/keyboard/GxKey.h"
#include "gx/system/replay/GxReplay.h"
#include "runtime/Num.h"

namespace levels {

namespace {

using gx::input::keyboard::GxKey;

const std::array<std::pair<std::uint8_t, std::int32_t>, 4>& keyCodes() {
  static const std::array<std::pair<std::uint8_t, std::int32_t>, 4> codes = {{
      {InputPlan::JUMP, GxKey::W},
      {InputPlan::STOP, GxKey::A},
      {InputPlan::STOP_RIGHT, GxKey::D},
      {InputPlan::RESTART, GxKey::S},
  }};
  return codes;
}

}  // namespace

// Keys are added to what a frame already holds, so overlapping holds merge. A negative start drops
// the whole hold instead of clipping it, and gaps before the start are filled with empty frames.
void InputPlan::hold(int from, int count, std::uint8_t keys) {
  if (from < 0 || count <= 0) return;
  const auto end = static_cast<std::size_t>(from + count);
  if (frames_.size() < end) frames_.resize(end, 0);
  for (std::size_t f = static_cast<std::size_t>(from); f < end; ++f) frames_[f] |= keys;
}

// Out-of-range frames read as empty on both sides; toReplay() relies on this when it asks for
// frame -1 and for the frame at length().
std::uint8_t InputPlan::at(int frame) const {
  if (frame < 0 || frame >= length()) return 0;
  return frames_[static_cast<std::size_t>(frame)];
}

void InputPlan::cut(int frame) {
  if (frame >= 0 && frame < length()) frames_.resize(static_cast<std::size_t>(frame));
}

std::string InputPlan::toReplay(std::int32_t seed) const {
  using gx::system::replay::CodeValuePair;
  using gx::system::replay::FrameRecord;
  auto replay = gx::make<gx::system::replay::GxReplay>();
  replay->create(seed);
  // One frame past the end lets the last held keys go.
  for (int f = 0; f <= length(); ++f) {
    std::vector<gx::Ref<CodeValuePair>> keys;
    for (const auto& [key, code] : keyCodes()) {
      const bool down = (at(f) & key) != 0;
      const bool wasDown = (at(f - 1) & key) != 0;
      if (down || wasDown) {
        // W held in frames 5 and 6 gives JUST_PRESSED at 5, PRESSED at 6 and JUST_RELEASED at 7.
        const std::int32_t state =
            down ? (wasDown ? GxKey::PRESSED : GxKey::JUST_PRESSED) : GxKey::JUST_RELEASED;
        keys.push_back(gx::make<CodeValuePair>(code, state));
      }
    }
    // Idle frames get no record, which is why each record carries its own frame number.
    if (keys.empty()) continue;
    auto record = gx::make<FrameRecord>();
    record->create(f, std::move(keys));
    replay->_frames->push_back(record);
    ++replay->frameCount;
  }
  return replay->save().value_or(gx::formatInt(seed) + "\n");
}

// The plan grows only as far as the last frame with a known key down, so empty frames at the end
// of a plan do not survive a round trip.
InputPlan InputPlan::fromReplay(const std::string& text) {
  auto replay = gx::make<gx::system::replay::GxReplay>();
  replay->load(text);
  InputPlan plan;
  if (!replay->_frames) return plan;
  for (const auto& record : *replay->_frames) {
    if (!record) continue;
    for (const auto& pair : record->keys)
      for (const auto& [key, code] : keyCodes())
        if (pair && pair->code == code && gx::input::InputState::isDown(pair->value))
          plan.hold(record->frame, 1, key);
  }
  return plan;
}

std::int32_t InputPlan::seedOf(const std::string& text) {
  return gx::parseInt(std::string_view(text).substr(0, text.find('\n')));
}

}  // namespace levels
