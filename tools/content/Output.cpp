/*
 * Sends generated bytes to disk or, in check mode, compares them with what is there; both paths
 * run through put. The calls for pictures, typed texts, sounds and existing files also append to
 * records_, which makeManifest reads, so the manifest has to be made after them. Mismatches are
 * printed and counted in problems_ instead of thrown, so one run can report several.
 */
#include "Output.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>

#include "Png.h"

namespace content {

namespace fs = std::filesystem;

namespace {

// Binary mode keeps line endings untouched, which the byte comparison in put depends on. When the
// file can't be opened, out is left as it was.
bool readFile(const fs::path& p, std::string& out) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

}  // namespace

// Check mode overrides a request for audio, so audio() is false whenever check() is true.
Output::Output(std::string root, bool check, bool audio)
    : root_(std::move(root)), check_(check), audio_(audio && !check) {}

void Output::problem(const std::string& text) {
  std::cerr << text << "\n";
  ++problems_;
}

void Output::put(const std::string& path, const std::string& bytes, bool compare) {
  fs::path full = fs::path(root_) / path;
  std::string old;
  bool had = readFile(full, old);
  if (check_) {
    // Without compare, check mode reports nothing for this file, not even that it is missing.
    if (!compare) return;
    if (!had)
      problem("missing: " + path);
    else if (old != bytes)
      problem("differs: " + path);
    return;
  }
  // Identical bytes are not rewritten, so the file's modification time stays and written_ doesn't
  // count it.
  if (had && old == bytes) return;
  fs::create_directories(full.parent_path());
  std::ofstream out(full, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) problem("cannot write: " + path);
  ++written_;
}

void Output::image(const std::string& path, const Canvas& c, int frameW, int frameH, bool onSheet) {
  put(path, Png::encode(c.width(), c.height(), c.argb()), true);
  // Recording happens in check mode too, so the manifest built there lists the same files as in a
  // writing run.
  records_.push_back({path, "IMAGE"});
  if (onSheet) pictures_.push_back({path, c, frameW, frameH});
}

// The reference points into pictures_, so a later image() call that grows the vector can
// invalidate it; copy the canvas if it must outlive that.
const Canvas& Output::picture(const std::string& path) const {
  for (const auto& p : pictures_)
    if (p.path == path) return p.canvas;
  throw std::runtime_error("no picture " + path);
}

void Output::text(const std::string& path, const std::string& bytes, const std::string& type) {
  put(path, bytes, true);
  if (!type.empty()) records_.push_back({path, type});
}

void Output::sound(const std::string& path, const std::string& bytes, const std::string& type) {
  // Empty bytes mean that the sound was not synthesized this run, so the file must already be
  // there.
  if (!bytes.empty())
    put(path, bytes, false);
  else if (!fs::exists(fs::path(root_) / path))
    problem("missing sound: " + path);
  records_.push_back({path, type});
}

void Output::existing(const std::string& path, const std::string& type, bool required) {
  if (!fs::exists(fs::path(root_) / path)) {
    if (required)
      problem("missing: " + path);
    else
      std::cerr << "not yet there: " << path << "\n";
  }
  // A missing file is recorded as well, which keeps the manifest independent of what is on disk.
  records_.push_back({path, type});
}

void Output::raw(const std::string& path, const std::string& bytes, bool compare) {
  put(path, bytes, compare);
}

}  // namespace content
