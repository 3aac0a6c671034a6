/*
 * Checks that a parsed map has a form the game can read and throws a gx::Error describing the
 * first problem met. The checks keep no state between calls: they work on the XML nodes, text and
 * numbers handed to them. The one link between them is the first gid, since the number
 * forestFirstGid finds is the kind checkCells needs to tell forest tiles from others. Small
 * helpers trim, quote and shorten file text, so that a message shows what was found without
 * growing with the input.
 */
#include "game/util/TmxForm.h"

#include <algorithm>
#include <vector>

#include "runtime/Error.h"
#include "runtime/Num.h"

namespace game::util {

namespace {

// Text from the file as a message shows it: quoted, so that white space
// around it shows, and cut short.
std::string shown(std::string_view text) {
  constexpr std::size_t MAX = 40;
  if (text.size() <= MAX) return "\"" + std::string(text) + "\"";
  return "\"" + std::string(text.substr(0, MAX)) + "...\"";
}

// A blank text has to return early, because the length computed below relies on both searches
// finding a character.
std::string_view trimmed(std::string_view text) {
  const std::size_t b = text.find_first_not_of(" \t\r\n");
  if (b == std::string_view::npos) return {};
  return text.substr(b, text.find_last_not_of(" \t\r\n") - b + 1);
}

// The empty test is needed because all_of is true for an empty range. Signs, points and inner
// spaces fail, so text that passes can go to an unsigned conversion.
bool isDecimal(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool isHex(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// A map attribute that, when present, must be a whole number equal to want.
bool attributeIs(const pugi::xml_node& map, const char* name, std::int32_t want) {
  const pugi::xml_attribute attribute = map.attribute(name);
  // An attribute that is present but unreadable gives an empty optional, which never equals want,
  // so it is refused like a wrong number.
  return !attribute || gx::parseDecimalInt(attribute.value()) == want;
}

// A tile side as the map gives it; one left out is the default.
std::string sizeText(const pugi::xml_node& map, const char* name) {
  const pugi::xml_attribute attribute = map.attribute(name);
  return attribute ? std::string(trimmed(attribute.value()).substr(0, 12)) : "16";
}

// The file name of a path without its folders and extension.
std::string_view stem(std::string_view path) {
  // Folders go first, so that a dot in a folder name is not taken for the extension:
  // "../a.b/forest.tsx" becomes "forest.tsx", then "forest". Both slash styles count.
  const std::size_t slash = path.find_last_of("/\\");
  if (slash != std::string_view::npos) path.remove_prefix(slash + 1);
  return path.substr(0, path.rfind('.'));
}

// Anything but "layer" is called an object layer, so callers must pass only "layer" or
// "objectgroup".
std::string layerKind(std::string_view element) {
  return element == "layer" ? "tile layer" : "object layer";
}

}  // namespace

void TmxForm::checkMap(const pugi::xml_node& map) {
  const std::string_view orientation = map.attribute("orientation").value();
  if (!orientation.empty() && orientation != "orthogonal")
    throw gx::Error("the map's orientation is " + shown(orientation) +
                    "; only orthogonal maps are read");
  if (!attributeIs(map, "tilewidth", TILE_SIZE) || !attributeIs(map, "tileheight", TILE_SIZE))
    throw gx::Error("the map's tiles are " + sizeText(map, "tilewidth") + " x " +
                    sizeText(map, "tileheight") + " pixels; only 16 x 16 tiles are read");
}

// The first tileset that is forest by its own name, or by the file name of its source, decides;
// later ones are not looked at. The names passed over are collected for the error message.
std::int32_t TmxForm::forestFirstGid(const pugi::xml_node& map) {
  std::string others;
  bool any = false;
  for (const pugi::xml_node& tileset : map.children("tileset")) {
    if (tileset.type() != pugi::node_element) continue;
    any = true;
    const std::string_view name = tileset.attribute("name").value();
    const std::string_view source = tileset.attribute("source").value();
    if (name == "forest" || (!source.empty() && stem(source) == "forest")) {
      const std::optional<std::int32_t> first =
          gx::parseDecimalInt(tileset.attribute("firstgid").value());
      if (!first || *first < 1)
        throw gx::Error("the forest tileset's firstgid " +
                        shown(tileset.attribute("firstgid").value()) + " is no number from 1");
      return *first;
    }
    others += (others.empty() ? "" : ", ") + shown(name.empty() ? source : name);
  }
  // A map without any tileset element is accepted and numbered from 1; only one that has tilesets,
  // none of them forest, is refused.
  if (!any) return 1;
  throw gx::Error("the map has no forest tileset (it has " + others +
                  "); level tiles are drawn from the forest sheet");
}

void TmxForm::checkGroups(const pugi::xml_node& map) {
  // Walked without recursion: groups may nest as deep as the text allows.
  for (const pugi::xml_node& group : map.children("group")) {
    std::vector<pugi::xml_node> open = {group};
    while (!open.empty()) {
      // The node is copied out before the pop, since the pushes below may move the vector's
      // storage.
      const pugi::xml_node node = open.back();
      open.pop_back();
      for (const pugi::xml_node& child : node.children()) {
        if (child.type() != pugi::node_element) continue;
        const std::string_view name = child.name();
        if (name == "group") open.push_back(child);
        if (name != "layer" && name != "objectgroup") continue;
        // The message names the outermost group, the direct child of the map, even when the layer
        // sits several groups deeper.
        throw gx::Error(layerKind(name) + " " + shown(child.attribute("name").value()) +
                        " is inside group layer " + shown(group.attribute("name").value()) +
                        "; only layers outside groups are read");
      }
    }
  }
}

void TmxForm::checkCells(std::string_view csv, std::int32_t width, std::int32_t firstGid,
                         const std::string& layer) {
  // Without columns there are no cells to place, and the divisions by width below would divide by
  // zero.
  if (width <= 0) return;
  // Widened to 64 bits because a firstGid near the 32-bit limit would overflow when the last tile
  // is added.
  const std::int64_t last = std::int64_t{firstGid} + LAST_TILE;
  std::int64_t index = 0;
  std::size_t start = 0;
  // With <= a trailing comma still yields one last, empty piece, which is refused as no tile
  // number; so does empty text.
  while (start <= csv.size()) {
    const std::size_t comma = std::min(csv.find(',', start), csv.size());
    const std::string_view piece = trimmed(csv.substr(start, comma - start));
    start = comma + 1;
    // Columns and rows count from 0: with width 16, index 17 is column 1, row 1.
    const std::string where = layer + ", column " + std::to_string(index % width) + ", row " +
                              std::to_string(index / width) + ": ";
    ++index;
    // Ten digits hold every value the editor writes (32 bits).
    if (!isDecimal(piece) || piece.size() > 10)
      throw gx::Error(where + shown(piece) + " is no tile number");
    // Cannot throw here, as the piece is one to ten digits and so fits in 64 bits.
    const std::uint64_t gid = std::stoull(std::string(piece));
    if (gid == 0 ||
        (gid >= static_cast<std::uint64_t>(firstGid) && gid <= static_cast<std::uint64_t>(last)))
      continue;
    const std::uint64_t unflipped = gid & ~std::uint64_t{FLIP_BITS};
    // Ten digits reach 9999999999, beyond 32 bits, so the upper bound keeps such numbers from
    // being reported as flipped tiles.
    if (gid <= 0xFFFFFFFFu && unflipped >= static_cast<std::uint64_t>(firstGid) &&
        unflipped <= static_cast<std::uint64_t>(last))
      throw gx::Error(where + "tile " + std::to_string(unflipped - firstGid) +
                      " is flipped or rotated (" + std::string(piece) +
                      "); tiles are read only as the sheet holds them");
    throw gx::Error(where + std::string(piece) + " is no tile of the forest sheet (" +
                    std::to_string(firstGid) + " to " + std::to_string(last) + ", 0 for none)");
  }
}

bool TmxForm::isColor(std::string_view text) {
  // The length is tested first, so text[0] is never read from an empty text.
  return (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
         std::all_of(text.begin() + 1, text.end(), isHex);
}

std::string_view TmxForm::backgroundColor(const pugi::xml_node& map) {
  const pugi::xml_attribute color = map.attribute("backgroundcolor");
  if (!color)
    throw gx::Error(
        "map is missing attribute backgroundcolor (the editor leaves it out by default; set "
        "Background Color in Map > Map Properties)");
  if (!isColor(color.value()))
    throw gx::Error("map backgroundcolor " + shown(color.value()) +
                    " is no colour; the editor writes #rrggbb or #aarrggbb");
  // The view points into the document's own memory, so it is valid only while the document lives
  // and the attribute is unchanged.
  return color.value();
}

std::string TmxForm::objectLabel(const pugi::xml_node& object, std::string_view text) {
  const pugi::xml_attribute id = object.attribute("id");
  const pugi::xml_attribute name = object.attribute("name");
  std::string label = id || name ? "object" : "the object";
  if (id) label += " " + std::string(trimmed(id.value()).substr(0, 12));
  if (name) label += " " + shown(name.value());
  // Id and name together are enough to find the object; with either one lacking, the line number
  // is added.
  if (id && name) return label;
  // The offset is negative when pugixml has none to give. It is a position in the parsed buffer,
  // so text must be what the document was parsed from; the size test keeps the count below within
  // it.
  const std::ptrdiff_t offset = object.offset_debug();
  if (offset < 0 || static_cast<std::size_t>(offset) > text.size()) return label;
  const auto line = std::count(text.begin(), text.begin() + offset, '\n') + 1;
  return label + " at line " + std::to_string(line);
}

}  // namespace game::util
