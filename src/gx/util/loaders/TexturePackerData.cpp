/*
 * Turns the description of a texture atlas, JSON or XML, into a list of checked frame records.
 * construct() stores the two paths and calls parseData(), which loads the file with
 * readDescription() and passes the text to parseDescription(); that picks a parser by the first
 * visible character. Both parsers fill a Parts for each record and give it to makeRecord(), where
 * the ranges are checked, so the two forms obey the same limits. Errors are thrown as the end of a
 * sentence, such as "is empty", and parseData() puts the path in front, logs the result and keeps
 * it.
 */
#include "gx/util/loaders/TexturePackerData.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "gx/GxGFrontEnds.h"
#include "gx/system/frontEnds/BitmapFrontEnd.h"
#include "gx/util/loaders/CachedGraphics.h"
#include "platform/Lib.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Dynamic.h"
#include "runtime/Error.h"
#include "runtime/Make.h"
#include "runtime/Num.h"
#include "runtime/Ref.h"

namespace gx::util::loaders {

using nlohmann::json;

namespace {

// A double, since the record's numbers are compared as doubles. The messages in makeRecord() spell
// the limit out as 16384 and have to change with it.
constexpr double MAX_SIDE = platform::BitmapData::MAX_SIZE;

// The parts of one record, before checking.
struct Parts {
  std::string name;
  // The size before turning; makeRecord() swaps w and h for a rotated picture.
  double x = 0, y = 0, w = 0, h = 0;
  bool rotated = false, trimmed = false;
  double offsetX = 0, offsetY = 0, sourceW = 0, sourceH = 0;
};

// Counts from 0: index 3 with the name a.png gives record 3 ("a.png"), and without a name just
// record 3.
std::string recordName(std::size_t index, const std::string& name) {
  std::string where = "record " + formatInt(static_cast<std::int32_t>(index));
  return name.empty() ? where : where + " (\"" + name + "\")";
}

// Throws at the first rule the record breaks, before anything is made; the index serves only the
// message.
Ref<TextureAtlasFrame> makeRecord(const Parts& p, std::size_t index) {
  auto fail = [&](const std::string& why) { throw Error(recordName(index, p.name) + " " + why); };
  // Has to come first: comparisons with NaN are false, so a NaN would pass the range checks below.
  for (double v : {p.x, p.y, p.w, p.h, p.offsetX, p.offsetY, p.sourceW, p.sourceH})
    if (!std::isfinite(v)) fail("has a number that is not finite");
  if (p.x < 0 || p.y < 0 || p.x > MAX_SIDE || p.y > MAX_SIDE)
    fail("lies outside the image (x and y must be 0 to 16384)");
  // A fraction below 1, such as 0.5, counts as empty too.
  if (p.w < 1 || p.h < 1 || p.w > MAX_SIDE || p.h > MAX_SIDE)
    fail("has an empty or oversized area (width and height must be 1 to 16384)");
  if (p.sourceW < 1 || p.sourceH < 1 || p.sourceW > MAX_SIDE || p.sourceH > MAX_SIDE)
    fail("has an empty or oversized source size (1 to 16384)");
  // Unlike a position, an offset may be negative, down to -16384.
  if (std::fabs(p.offsetX) > MAX_SIDE || std::fabs(p.offsetY) > MAX_SIDE)
    fail("has an offset beyond 16384");
  auto record = make<TextureAtlasFrame>();
  record->trimmed = p.trimmed;
  record->rotated = p.rotated;
  record->name = p.name;
  record->sourceSize = GxPoint::get(p.sourceW, p.sourceH);
  record->offset = GxPoint::get(0, 0);
  record->offset->set(p.offsetX, p.offsetY);
  // A turned picture is stored as wide as it is tall.
  record->frame =
      p.rotated ? platform::Rectangle(p.x, p.y, p.h, p.w) : platform::Rectangle(p.x, p.y, p.w, p.h);
  // A rotated picture with w 30 and h 50 got an area 50 wide and 30 tall above; this angle undoes
  // the clockwise quarter turn.
  record->additionalAngle = p.rotated ? -90 : 0;
  return record;
}

// Deeper nesting than any atlas needs is refused before parsing, so that a
// hostile file cannot exhaust the stack or memory on structure alone.
void checkJsonDepth(const std::string& text) {
  int depth = 0;
  bool inString = false, escaped = false;
  for (char ch : text) {
    // Brackets inside a string are text, not structure: {"a": "[[["} is one level deep.
    if (inString) {
      // The character after a backslash is passed over, so an escaped quote does not end the
      // string.
      if (escaped)
        escaped = false;
      else if (ch == '\\')
        escaped = true;
      else if (ch == '"')
        inString = false;
    } else if (ch == '"') {
      inString = true;
    } else if (ch == '{' || ch == '[') {
      // The 32nd open level still passes and the 33rd throws.
      if (++depth > TexturePackerData::MAX_JSON_DEPTH)
        throw Error("is nested more than " + formatInt(TexturePackerData::MAX_JSON_DEPTH) +
                    " levels deep");
    } else if (ch == '}' || ch == ']') {
      --depth;
    }
  }
}

// A missing width or height becomes 0 and is then refused by makeRecord(), while a missing
// position or offset stays a valid 0.
double jsonNumber(const json& parent, const char* key, const std::string& where) {
  auto it = parent.find(key);
  if (it == parent.end() || it->is_null()) return 0;
  if (!it->is_number()) throw Error(where + ": \"" + key + "\" is not a number");
  return it->get<double>();
}

bool jsonBool(const json& parent, const char* key, const std::string& where) {
  auto it = parent.find(key);
  if (it == parent.end() || it->is_null()) return false;
  if (it->is_boolean()) return it->get<bool>();
  if (it->is_number()) return it->get<double>() != 0;
  throw Error(where + ": \"" + key + "\" is not a boolean");
}

// The result refers into parent, so it must not outlive the parsed document.
const json& jsonObject(const json& parent, const char* key, const std::string& where) {
  auto it = parent.find(key);
  if (it == parent.end() || !it->is_object()) throw Error(where + " has no \"" + key + "\" object");
  return *it;
}

std::vector<Ref<TextureAtlasFrame>> parseJson(const std::string& text) {
  checkJsonDepth(text);
  json doc;
  // The JSON library's exceptions are turned into Error, the type parseData() catches.
  try {
    doc = json::parse(text);
  } catch (const json::exception& e) {
    throw Error(std::string("is not valid JSON: ") + e.what());
  }
  if (!doc.is_object() || !doc.contains("frames") || !doc["frames"].is_array())
    throw Error("has no \"frames\" array at the top level");
  const json& list = doc["frames"];
  // Checked before the first record is made.
  if (list.size() > TexturePackerData::MAX_FRAMES)
    throw Error("has more than " +
                formatInt(static_cast<std::int32_t>(TexturePackerData::MAX_FRAMES)) + " frames");
  std::vector<Ref<TextureAtlasFrame>> frames;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const json& rec = list[i];
    // Messages name the record by its index alone until its file name has been read.
    std::string where = recordName(i, "");
    if (!rec.is_object()) throw Error(where + " is not an object");
    Parts p;
    if (auto it = rec.find("filename"); it != rec.end() && !it->is_null()) {
      if (!it->is_string()) throw Error(where + ": \"filename\" is not a string");
      p.name = it->get<std::string>();
      where = recordName(i, p.name);
    }
    const json& frame = jsonObject(rec, "frame", where);
    const json& source = jsonObject(rec, "sourceSize", where);
    const json& sprite = jsonObject(rec, "spriteSourceSize", where);
    p.trimmed = jsonBool(rec, "trimmed", where);
    p.rotated = jsonBool(rec, "rotated", where);
    p.sourceW = jsonNumber(source, "w", where);
    p.sourceH = jsonNumber(source, "h", where);
    // Only the position is taken from spriteSourceSize; the untrimmed size comes from sourceSize.
    p.offsetX = jsonNumber(sprite, "x", where);
    p.offsetY = jsonNumber(sprite, "y", where);
    p.x = jsonNumber(frame, "x", where);
    p.y = jsonNumber(frame, "y", where);
    p.w = jsonNumber(frame, "w", where);
    p.h = jsonNumber(frame, "h", where);
    frames.push_back(makeRecord(p, i));
  }
  return frames;
}

// Takes the SubTexture children in document order and passes over other elements; an atlas without
// them gives an empty list.
std::vector<Ref<TextureAtlasFrame>> parseXml(const std::string& text) {
  pugi::xml_document doc;
  const pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
  if (!parsed)
    throw Error(std::string("is not valid XML: ") + parsed.description() + " at byte " +
                formatInt(static_cast<std::int32_t>(parsed.offset)));
  const pugi::xml_node atlas = doc.child("TextureAtlas");
  if (!atlas) throw Error("has no TextureAtlas element at the top level");
  std::vector<Ref<TextureAtlasFrame>> frames;
  std::size_t i = 0;
  for (pugi::xml_node sub = atlas.child("SubTexture"); sub; sub = sub.next_sibling("SubTexture")) {
    // Tested before the record is made: 65536 records pass and the next one throws.
    if (i == TexturePackerData::MAX_FRAMES)
      throw Error("has more than " +
                  formatInt(static_cast<std::int32_t>(TexturePackerData::MAX_FRAMES)) + " frames");
    auto number = [&](const char* attr) { return parseFloat(sub.attribute(attr).value()); };
    // True for an attribute that is present, even when its value is empty text.
    auto given = [&](const char* attr) { return !sub.attribute(attr).empty(); };
    Parts p;
    p.name = sub.attribute("name").value();
    p.x = number("x");
    p.y = number("y");
    p.w = number("width");
    p.h = number("height");
    // Only the exact texts true and 1 count; anything else, or no attribute, means not rotated.
    const std::string rotated = sub.attribute("rotated").value();
    p.rotated = rotated == "true" || rotated == "1";
    p.trimmed = given("frameX") || given("frameY") || given("frameWidth") || given("frameHeight");
    // The sign changes because frameX and frameY place the untrimmed picture relative to the
    // stored part: a frameX of -4 becomes an offset of 4.
    p.offsetX = -number("frameX");
    p.offsetY = -number("frameY");
    // Each side falls back on its own, so a record may give frameWidth without frameHeight.
    p.sourceW = given("frameWidth") ? number("frameWidth") : p.w;
    p.sourceH = given("frameHeight") ? number("frameHeight") : p.h;
    frames.push_back(makeRecord(p, i++));
  }
  return frames;
}

std::string readDescription(const std::string& path) {
  // Binary mode keeps the size measured at the end equal to the number of bytes read.
  std::ifstream in(path, std::ios::binary);
  if (!in) throw Error("cannot be opened");
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  if (size < 0) throw Error("cannot be read");
  // Tested before the buffer is allocated, so the file's size cannot ask for more than the limit.
  if (static_cast<std::size_t>(size) > TexturePackerData::MAX_TEXT_BYTES)
    throw Error("is larger than 8 MiB");
  std::string text(static_cast<std::size_t>(size), '\0');
  in.seekg(0);
  in.read(text.data(), size);
  // Reading fewer bytes than were measured sets the fail state. An empty file passes here and is
  // refused by parseDescription().
  if (!in) throw Error("cannot be read");
  return text;
}

}  // namespace

// A description that fails to read does not throw an Error from here; callers find the reason in
// the error field.
void TexturePackerData::construct(std::string description, std::string assetName) {
  this->description = std::move(description);
  this->assetName = std::move(assetName);
  parseData();
}

void TexturePackerData::parseData() {
  // After destroy() both paths are empty, so a call then returns here.
  if (!frames.empty() || assetName.empty() || description.empty()) return;
  // The image is fetched before the description is read, so asset can be set even when the
  // description turns out unusable.
  if (GxG::bitmap)
    if (Ref<CachedGraphics> entry = GxG::bitmap->add(Dynamic(assetName))) asset = entry->bitmap;
  try {
    // Assigned only once the whole text has been parsed: one bad record leaves the list empty, not
    // partly filled.
    frames = parseDescription(readDescription(description));
    error.clear();
  } catch (const Error& e) {
    error = "Texture atlas \"" + description + "\" " + e.what();
    platform::Lib::trace(error);
  }
}

std::vector<Ref<TextureAtlasFrame>> TexturePackerData::parseDescription(const std::string& text) {
  // Tested here as well, since a caller may pass text that did not come through readDescription().
  if (text.size() > MAX_TEXT_BYTES) throw Error("is larger than 8 MiB");
  // A UTF-8 byte order mark is skipped only to find the first visible character; the parsers get
  // the whole text and accept the mark themselves.
  std::size_t start = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
  start = text.find_first_not_of(" \t\r\n", start);
  if (start == std::string::npos) throw Error("is empty");
  return text[start] == '<' ? parseXml(text) : parseJson(text);
}

// Empties the records themselves, so other holders of a frame see it cleared too. The error text
// stays.
void TexturePackerData::destroy() {
  for (const Ref<TextureAtlasFrame>& f : frames)
    if (f) f->destroy();
  frames.clear();
  assetName.clear();
  description.clear();
  asset = nullptr;
}

void TexturePackerData::registerClass() {
  ClassBuilder<TexturePackerData>("gx.util.loaders.TexturePackerData")
      .constructor<std::string, std::string>()
      .field("frames", &TexturePackerData::frames)
      .field("assetName", &TexturePackerData::assetName)
      .field("description", &TexturePackerData::description)
      .field("asset", &TexturePackerData::asset)
      .field("error", &TexturePackerData::error)
      .method("parseData", &TexturePackerData::parseData)
      .method("destroy", &TexturePackerData::destroy);
}

}  // namespace gx::util::loaders
