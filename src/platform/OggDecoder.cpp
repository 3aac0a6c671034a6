/*
 * Decodes Ogg Vorbis audio through vorbisfile, which pulls its bytes from a file or a shared
 * buffer by way of the Source callbacks. Both public openers build a Source and hand it to open(),
 * which checks the stream and fixes the rate, channel layout and length that later calls rely on.
 * read() then copies vorbisfile's per-channel floats into interleaved mono or stereo output, and a
 * decoding failure sticks until a seek() succeeds.
 */
#include "platform/OggDecoder.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/codec.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

namespace platform {

// Where the compressed bytes come from: an open file or a shared buffer.
struct OggDecoder::Source {
  // When set, the callbacks use this handle and ignore bytes and pos; the Source owns it and
  // closes it.
  std::FILE* file = nullptr;
  Bytes bytes;
  std::size_t pos = 0;

  ~Source() {
    if (file) std::fclose(file);
  }

  // Follows fread and returns whole items, not bytes: with 10 bytes left and size 4, at most 2
  // items are copied and pos moves by 8.
  static std::size_t read(void* out, std::size_t size, std::size_t count, void* self) {
    auto* s = static_cast<Source*>(self);
    if (s->file) return std::fread(out, size, count, s->file);
    if (size == 0 || !s->bytes) return 0;
    const std::size_t left = s->bytes->size() - s->pos;
    const std::size_t n = std::min(count, left / size);
    std::memcpy(out, s->bytes->data() + s->pos, n * size);
    s->pos += n * size;
    return n;
  }

  static int seek(void* self, ogg_int64_t offset, int whence) {
    auto* s = static_cast<Source*>(self);
    if (s->file) return std::fseek(s->file, static_cast<long>(offset), whence);
    const auto size = static_cast<ogg_int64_t>(s->bytes ? s->bytes->size() : 0);
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR) base = static_cast<ogg_int64_t>(s->pos);
    if (whence == SEEK_END) base = size;
    const ogg_int64_t target = base + offset;
    // The end itself is a valid target, as vorbisfile seeks there to learn the length; a refused
    // seek leaves pos where it was.
    if (target < 0 || target > size) return -1;
    s->pos = static_cast<std::size_t>(target);
    return 0;
  }

  static long tell(void* self) {
    auto* s = static_cast<Source*>(self);
    if (s->file) return std::ftell(s->file);
    return static_cast<long>(s->pos);
  }
};

struct OggDecoder::File {
  OggVorbis_File vf;
  // Until ov_open_callbacks has succeeded, vf holds nothing for ov_clear to free, so the
  // destructor must skip it.
  bool open = false;
  ~File() {
    if (open) ov_clear(&vf);
  }
};

OggDecoder::OggDecoder() = default;
OggDecoder::~OggDecoder() = default;

std::unique_ptr<OggDecoder> OggDecoder::openFile(const std::string& path, std::string* error) {
  auto source = std::make_unique<Source>();
  source->file = std::fopen(path.c_str(), "rb");
  if (!source->file) {
    if (error) *error = "cannot open the file";
    return nullptr;
  }
  return open(std::move(source), error);
}

std::unique_ptr<OggDecoder> OggDecoder::openMemory(Bytes bytes, std::string* error) {
  if (!bytes || bytes->empty()) {
    if (error) *error = "no data";
    return nullptr;
  }
  auto source = std::make_unique<Source>();
  source->bytes = std::move(bytes);
  return open(std::move(source), error);
}

std::unique_ptr<OggDecoder> OggDecoder::open(std::unique_ptr<Source> source, std::string* error) {
  std::unique_ptr<OggDecoder> d(new OggDecoder());
  // vorbisfile keeps the raw Source pointer, so the Source must outlive file_; members are
  // destroyed in reverse order of declaration, file_ first.
  d->source_ = std::move(source);
  d->file_ = std::make_unique<File>();
  // No close callback: the source is closed by its owner, also when opening
  // fails.
  ov_callbacks callbacks{&Source::read, &Source::seek, nullptr, &Source::tell};
  if (ov_open_callbacks(d->source_.get(), &d->file_->vf, nullptr, 0, callbacks) != 0) {
    if (error) *error = "not Ogg Vorbis audio";
    return nullptr;
  }
  d->file_->open = true;
  const vorbis_info* info = ov_info(&d->file_->vf, -1);
  if (!info || info->channels < 1 || info->rate < kMinRate || info->rate > kMaxRate) {
    if (error) *error = "unusable channel count or frame rate";
    return nullptr;
  }
  d->rate_ = static_cast<int>(info->rate);
  d->sourceChannels_ = info->channels;
  d->channels_ = info->channels == 1 ? 1 : 2;
  // Vorbis orders three, five and more channels front left, centre, front
  // right; four channels front left, front right, rear left, rear right.
  d->rightIndex_ = info->channels == 2 || info->channels == 4 || info->channels > 8 ? 1 : 2;
  if (ov_seekable(&d->file_->vf)) {
    // A negative total is an error code and is stored as -1, unknown.
    const ogg_int64_t total = ov_pcm_total(&d->file_->vf, -1);
    d->frames_ = total >= 0 ? total : -1;
  }
  return d;
}

std::string OggDecoder::comment(const std::string& field) const {
  const vorbis_comment* vc = ov_comment(&file_->vf, -1);
  if (!vc) return {};
  // Entries are "FIELD=value", the field name in any case.
  for (int i = 0; i < vc->comments; ++i) {
    if (!vc->user_comments[i] || vc->comment_lengths[i] < 0) continue;
    const std::string entry(vc->user_comments[i], static_cast<std::size_t>(vc->comment_lengths[i]));
    const std::size_t eq = entry.find('=');
    // Checking the length first keeps the name comparison inside the entry; an entry without '='
    // gives npos and is skipped too.
    if (eq != field.size()) continue;
    if (std::equal(field.begin(), field.end(), entry.begin(), [](char a, char b) {
          return std::toupper(static_cast<unsigned char>(a)) ==
                 std::toupper(static_cast<unsigned char>(b));
        }))
      return entry.substr(eq + 1);
  }
  return {};
}

int OggDecoder::read(float* out, int maxFrames) {
  int written = 0;
  while (!failed_ && written < maxFrames) {
    float** pcm = nullptr;
    int link = 0;
    // May return fewer frames than asked for, hence the loop; pcm then points at vorbisfile's own
    // arrays, one per channel, which the next call may overwrite.
    const long n = ov_read_float(&file_->vf, &pcm, maxFrames - written, &link);
    if (n == OV_HOLE) continue;  // a gap in the data: decoding goes on after it
    if (n <= 0) {
      if (n < 0) failed_ = true;
      break;
    }
    // A chained stream whose later part has another layout is not mixed in.
    const vorbis_info* info = ov_info(&file_->vf, link);
    if (!info || info->channels != sourceChannels_ || info->rate != rate_) {
      // The frames just decoded are dropped, while those of earlier rounds are still returned.
      failed_ = true;
      break;
    }
    float* dst = out + static_cast<std::ptrdiff_t>(written) * channels_;
    if (channels_ == 1) {
      std::memcpy(dst, pcm[0], static_cast<std::size_t>(n) * sizeof(float));
    } else {
      const float* left = pcm[0];
      const float* right = pcm[rightIndex_];
      for (long i = 0; i < n; ++i) {
        dst[2 * i] = left[i];
        dst[2 * i + 1] = right[i];
      }
    }
    written += static_cast<int>(n);
  }
  return written;
}

bool OggDecoder::seek(std::int64_t frame) {
  // An unseekable stream is refused before failed_ is touched, so reading on from the current
  // place still works.
  if (!ov_seekable(&file_->vf)) return false;
  failed_ = ov_pcm_seek(&file_->vf, frame) != 0;
  return !failed_;
}

}  // namespace platform
