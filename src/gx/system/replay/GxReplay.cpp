/*
 * Recording asks the keyboard and the mouse for their state once per step and stores a record only
 * if there is something to keep, so frame numbers jump over idle steps. Playback walks those
 * records with _marker while frame counts up, applying a record when its number is reached. Both
 * directions share the frame counter, so a rewind belongs between recording and playing; create
 * and load end with one.
 */
#include "gx/system/replay/GxReplay.h"

#include <algorithm>

#include "gx/GxGInput.h"
#include "gx/input/keyboard/GxKeyboard.h"
#include "gx/input/mouse/GxMouse.h"
#include "gx/system/frontEnds/InputFrontEnd.h"
#include "runtime/Class.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Make.h"
#include "runtime/Num.h"
#include "runtime/Ref.h"

namespace gx::system::replay {

void GxReplay::create(std::int32_t seed_) {
  // Runs before init so that the old records are destroyed one by one, not merely released.
  destroy();
  init();
  seed = seed_;
  rewind();
}

void GxReplay::init() {
  _capacity = 100;
  _frames.emplace();
  frameCount = 0;
}

void GxReplay::rewind() {
  _marker = 0;
  frame = 0;
  finished = false;
}

void GxReplay::store(const Ref<FrameRecord>& record) {
  if (!_frames) init();
  _frames->push_back(record);
  ++frameCount;
  if (frameCount >= _capacity) _capacity *= 2;
}

void GxReplay::recordFrame() {
  std::vector<Ref<CodeValuePair>> keys;
  if (GxG::keys) keys = GxG::keys->record();
  Ref<MouseRecord> mouse = GxG::mouse ? GxG::mouse->record() : nullptr;
  if (keys.empty() && !mouse) {
    // An idle step still counts; the gap it leaves in the numbers is what playback waits through.
    ++frame;
    return;
  }
  Ref<FrameRecord> record = make<FrameRecord>();
  record->create(frame++, std::move(keys), std::move(mouse));
  store(record);
}

std::int32_t GxReplay::storedCount() const {
  if (!_frames) return 0;
  return std::min(frameCount, static_cast<std::int32_t>(_frames->size()));
}

void GxReplay::playNextFrame() {
  if (GxG::inputs) GxG::inputs->reset();
  if (_marker < 0) _marker = 0;
  const std::int32_t stored = storedCount();
  // A record behind the counter can never be applied: it is passed over.
  auto at = [this](std::int32_t i) { return (*_frames)[static_cast<std::size_t>(i)].get(); };
  while (_marker < stored && (!at(_marker) || at(_marker)->frame < frame)) ++_marker;
  // With records for frames 0 and 3, the first call applies one, the second and third only count,
  // the fourth applies the other, and the fifth sets finished. The frame counter stops there.
  const Ref<FrameRecord> record(_marker < stored ? at(_marker) : nullptr);
  if (!record) {
    finished = true;
    return;
  }
  // The counter advances whether or not the numbers match; _marker moves only on a match, so a
  // record for a later frame stays next in line.
  if (record->frame != frame++) return;
  ++_marker;
  if (!record->keys.empty() && GxG::keys) GxG::keys->playback(record->keys);
  if (record->mouse && GxG::mouse) GxG::mouse->playback(record->mouse);
}

std::optional<std::string> GxReplay::save() const {
  if (frameCount <= 0 || !_frames) return std::nullopt;
  std::string text = formatInt(seed) + "\n";
  for (const Ref<FrameRecord>& record : *_frames)
    if (record) text += record->save() + "\n";
  return text;
}

void GxReplay::load(const std::string& text) {
  init();
  std::size_t start = 0;
  std::size_t end = text.find('\n');
  // Without a line break, end is npos: the whole text is read as the seed and the loop never runs,
  // leaving an empty replay.
  seed = parseInt(std::string_view(text).substr(0, end));
  while (end != std::string::npos) {
    start = end + 1;
    end = text.find('\n', start);
    const std::size_t length = (end == std::string::npos ? text.size() : end) - start;
    // Also drops the empty piece after the final line break, and an empty record such as "0km".
    // Continuing cannot loop forever because start and end have already moved on.
    if (length <= 3) continue;
    Ref<FrameRecord> record = make<FrameRecord>();
    record->load(text.substr(start, length));
    store(record);
  }
  rewind();
}

// frameCount keeps its value, but storedCount and save test the storage itself, so playback then
// finds nothing and save returns none.
void GxReplay::destroy() {
  if (!_frames) return;
  for (std::size_t i = _frames->size(); i-- > 0;)
    if ((*_frames)[i]) (*_frames)[i]->destroy();
  _frames.reset();
}

void GxReplay::registerClass() {
  ClassBuilder<GxReplay>("gx.system.replay.GxReplay")
      .constructor<>()
      .field("seed", &GxReplay::seed)
      .field("frame", &GxReplay::frame)
      .field("frameCount", &GxReplay::frameCount)
      .field("finished", &GxReplay::finished)
      .field("_frames", &GxReplay::_frames)
      .field("_capacity", &GxReplay::_capacity)
      .field("_marker", &GxReplay::_marker)
      .method("create", &GxReplay::create)
      .method("init", &GxReplay::init)
      .method("recordFrame", &GxReplay::recordFrame)
      .method("playNextFrame", &GxReplay::playNextFrame)
      .method("rewind", &GxReplay::rewind)
      .method("save", &GxReplay::save)
      .method("load", &GxReplay::load)
      .method("destroy", &GxReplay::destroy);
}

}  // namespace gx::system::replay
