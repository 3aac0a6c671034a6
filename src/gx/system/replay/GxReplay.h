#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "gx/interfaces/IGxDestroyable.h"
#include "gx/system/replay/FrameRecord.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace gx::system::replay {

// Records the keyboard and the mouse frame by frame, writes the recording as
// text and reads it back, and plays it back into the keyboard and the mouse.
// The text is the seed on the first line, then one line per stored frame
// record, each ending with "\n". Nothing in the engine makes a replay: a
// debugging tool or a test drives it, calling recordFrame or playNextFrame
// once per step after the inputs were updated.
class GxReplay : public Object, public interfaces::IGxDestroyable {
  GX_CLASS(GxReplay, Object)
 public:
  // Starts a fresh recording.
  void create(std::int32_t seed);
  // Empties the storage; the records dropped go with it.
  void init();
  // Stores the keyboard's and the mouse's records for this frame, when
  // either has one; the frame counter advances either way.
  void recordFrame();
  // Resets every input, then applies the record whose frame number is the
  // counter's, when the next record has it. Records whose number is already
  // behind the counter (out of order or repeated in edited text) are
  // skipped, so playback always reaches finished.
  void playNextFrame();
  void rewind();
  // The replay text; none when no frame was stored.
  std::optional<std::string> save() const;
  // Replaces the replay with the one read from the text. Lines of 3
  // characters or fewer are skipped; what each line holds is checked as
  // FrameRecord::load says.
  void load(const std::string& text);
  // Destroys the stored records and drops the storage.
  void destroy() override;

  static void registerClass();

  // Stored and written with the replay; nothing in the engine reads it.
  std::int32_t seed = 0;
  // Advanced once per recordFrame or playNextFrame.
  std::int32_t frame = 0;
  std::int32_t frameCount = 0;
  bool finished = false;
  // Exactly the frameCount stored records, in order; none before init.
  std::optional<std::vector<Ref<FrameRecord>>> _frames;
  // 100 after init; doubles whenever frameCount reaches it.
  std::int32_t _capacity = 0;
  // Index of the next record to play back.
  std::int32_t _marker = 0;

 private:
  void store(const Ref<FrameRecord>& record);
  // The records that playback may read: frameCount, or fewer when the
  // storage holds fewer.
  std::int32_t storedCount() const;
};

}  // namespace gx::system::replay
