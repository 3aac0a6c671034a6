#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/AudioClip.h"
#include "platform/EventDispatcher.h"
#include "platform/SoundChannel.h"
#include "platform/SoundTransform.h"
#include "runtime/Bytes.h"
#include "runtime/Ref.h"

namespace platform {

// Loaded Ogg Vorbis audio that can be played any number of times at once.
// Audio comes only from local files and from bytes in memory; network
// addresses are refused. A sound without audio (never loaded, or its file
// missing or unreadable, which is logged) plays nothing: play() gives no
// channel.
class Sound : public EventDispatcher {
  GX_CLASS(Sound, EventDispatcher)
 public:
  // Dispatched by a load that finds the stream's title or artist.
  static constexpr const char* ID3 = "id3";

  struct ID3Info {
    std::string songName;
    std::string artist;
  };

  void construct() {}

  // Loads a local file. Short sounds are decoded at once; long ones, and
  // all with `stream`, are decoded while they play. False, with a trace
  // line, when the file is missing or not playable, or the path is a
  // network address; the sound then has no audio.
  bool load(const std::string& path, bool stream = false);
  // The same from compressed bytes in memory (the first `length` bytes; all
  // of them when length is 0).
  bool loadCompressedDataFromByteArray(const gx::Bytes* bytes, std::size_t length = 0);
  // Takes audio that is already loaded.
  void setClip(std::shared_ptr<const AudioClip> clip);
  // Takes audio loaded elsewhere (AudioClip may be made on any thread) from
  // `source` (a quoted path, or "from bytes") as load() does: false, with
  // load()'s trace line giving `error`, when there is no clip.
  bool takeClip(std::shared_ptr<const AudioClip> clip, const std::string& source,
                const std::string& error);

  // Plays from startTime (ms), then `loops` more times from startTime. Null
  // when the sound has no audio or no channel is free.
  gx::Ref<SoundChannel> play(double startTime = 0, std::int32_t loops = 0,
                             const SoundTransform* transform = nullptr);

  // Milliseconds; 0 without audio, or for a stream of unknown length.
  double length() const { return clip_ ? clip_->lengthMs() : 0; }
  bool hasAudio() const { return clip_ != nullptr; }
  const ID3Info& id3() const { return id3_; }
  const std::shared_ptr<const AudioClip>& clip() const { return clip_; }

  // True for text that names a network address ("scheme://...").
  static bool isNetworkAddress(const std::string& path);

 private:
  std::shared_ptr<const AudioClip> clip_;
  ID3Info id3_;
};

}  // namespace platform
