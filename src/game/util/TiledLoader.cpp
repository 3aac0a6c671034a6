#include "game/util/TiledLoader.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "game/Reg.h"
#include "game/ent/Entity.h"
#include "game/ent/FlamePit.h"
#include "game/menu/multi/MultiMenu.h"
#include "game/util/ArtifactFix.h"
#include "game/util/TmxForm.h"
#include "gx/GxSprite.h"
#include "gx/tile/GxTilemap.h"
#include "gx/util/GxRandom.h"
#include "runtime/Class.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Dynamic.h"
#include "runtime/Error.h"
#include "runtime/Make.h"
#include "runtime/Num.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"
#include "runtime/Registry.h"

namespace game::util {

// Out of line: the entity and tile map members need their whole classes.
TiledLoader::TiledLoader() = default;
TiledLoader::~TiledLoader() = default;

using gx::Dynamic;
using gx::tile::GxTilemap;

namespace {

// Tile values that collide, in the order the collision set-up stores them.
constexpr std::array<std::int32_t, 16> SOLID_TILES = {5,  6,  10, 11, 12, 13, 15, 20,
                                                      21, 22, 23, 24, 25, 26, 27, 28};
// Chances (out of 100) of a bare cell and of the grass tufts 1 to 4.
const std::vector<double> GRASS_WEIGHTS = {60, 1.5, 18.5, 18.5, 1.5};
constexpr std::int32_t LAST_TILE = 29;

std::string nodeName(const pugi::xml_node& node) {
  return node.type() == pugi::node_document ? "Document" : node.name();
}

[[noreturn]] void missingElement(const pugi::xml_node& node, const char* name) {
  throw gx::Error(nodeName(node) + " is missing element " + name);
}

// The attribute's text; a missing one is an error, followed by `where`
// (which element it is) when that is given.
std::string_view requireAttribute(const pugi::xml_node& node, const char* name,
                                  const std::string& where = "") {
  const pugi::xml_attribute attribute = node.attribute(name);
  if (!attribute)
    throw gx::Error(nodeName(node) + " is missing attribute " + name +
                    (where.empty() ? "" : " (" + where + ")"));
  return attribute.value();
}

// A property's value: its value attribute, or its text, where the editor
// writes a value of several lines.
std::string_view propertyValue(const pugi::xml_node& property, const std::string& where = "") {
  if (!property.attribute("value") && property.first_child().type() == pugi::node_pcdata)
    return property.child_value();
  return requireAttribute(property, "value", where);
}

// The first child element of that name (text and other nodes never count).
pugi::xml_node childElement(const pugi::xml_node& node, const char* name) {
  for (pugi::xml_node child = node.child(name); child; child = child.next_sibling(name))
    if (child.type() == pugi::node_element) return child;
  return {};
}

// Calls f on each child element of that name, in file order.
template <class F>
void eachElement(const pugi::xml_node& node, const char* name, F f) {
  for (pugi::xml_node child = node.child(name); child; child = child.next_sibling(name))
    if (child.type() == pugi::node_element) f(child);
}

// A property of the object `where` names no field its class lets levels set.
gx::Error invalidField(const std::string& name, const std::string& where) {
  return gx::Error("Invalid field:" + name + " (" + where + ")");
}

bool isGrass(std::int32_t tile) {
  return (tile >= 1 && tile <= 4) || (tile >= 16 && tile <= 19);
}

// x / 16 rounded down, for negative positions too.
std::int32_t floorDiv16(std::int32_t v) {
  return v >= 0 ? v / 16 : -((-(v + 1)) / 16) - 1;
}

}  // namespace

void TiledLoader::construct(const std::string& text) {
  entities.clear();
  tilemaps.clear();
  bgColor = 0;
  time = 0;
  stopDisabled = jumpDisabled = rain = darkness = snow = false;
  hasSnowTiles = hasLavaTiles = hasCastleTiles = false;

  try {
    build(text);
    text_ = {};
  } catch (...) {
    text_ = {};
    // What was built before the error is destroyed, not left to the engine
    // signals that would otherwise keep the tilemaps alive.
    for (const auto& entity : entities) entity->destroy();
    for (const auto& tilemap : tilemaps) tilemap->destroy();
    entities.clear();
    tilemaps.clear();
    throw;
  }
}

void TiledLoader::build(const std::string& text) {
  if (text.size() > MAX_TEXT_BYTES) throw gx::Error("Level text is too large");
  text_ = text;
  pugi::xml_document doc;
  const pugi::xml_parse_result parsed =
      doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!parsed)
    throw gx::Error(std::string("XML parse error: ") + parsed.description() + " at offset " +
                    std::to_string(parsed.offset));
  const pugi::xml_node map = childElement(doc, "map");
  if (!map) missingElement(doc, "map");
  // What the game cannot read at all is named before what the editor
  // merely leaves out by default (the background colour, the properties).
  TmxForm::checkMap(map);
  firstGid_ = TmxForm::forestFirstGid(map);
  TmxForm::checkGroups(map);
  checkTileLayers(map);
  bgColor = convertColor(TmxForm::backgroundColor(map));
  readMapProperties(map);
  checkObjects(map);

  ent::FlamePit::spawnCraters = false;
  for (pugi::xml_node child : map.children()) {
    if (child.type() != pugi::node_element) continue;
    const std::string_view name = child.name();
    if (name == "layer" && childElement(child, "data"))
      handleTileLayer(child);
    else if (name == "objectgroup")
      handleObjLayer(child);
    // Flame pits pick their look when they are made: only those of object
    // layers after a lava or snow tile layer show craters.
    if (hasLavaTiles || hasSnowTiles) ent::FlamePit::spawnCraters = true;
  }
}

void TiledLoader::readMapProperties(const pugi::xml_node& map) {
  const pugi::xml_node properties = childElement(map, "properties");
  if (!properties) missingElement(map, "properties");
  eachElement(properties, "property", [this](const pugi::xml_node& property) {
    const std::string_view name = requireAttribute(property, "name", "a map property");
    // A flag is set by its presence, whatever its value says.
    if (name == "time") {
      time = gx::parseDecimalPrefix(propertyValue(property, "map property \"time\""));
      // The level's time limit: NaN, infinities, zero or less make no level.
      if (!(std::isfinite(time) && time > 0))
        throw gx::Error("map property time is not a positive number of seconds");
    } else if (name == "stopDisabled")
      stopDisabled = true;
    else if (name == "jumpDisabled")
      jumpDisabled = true;
    else if (name == "rain")
      rain = true;
    else if (name == "darkness")
      darkness = true;
    else if (name == "snow")
      snow = true;
  });
}

std::int32_t TiledLoader::convertColor(std::string_view text) {
  const std::string_view digits = text.empty() ? text : text.substr(1);
  const auto value = static_cast<std::uint32_t>(gx::parseIntSaturating("0x" + std::string(digits)));
  // Of "#aarrggbb" (the editor's form when alpha is not full) the alpha is
  // dropped: the background is always opaque.
  return static_cast<std::int32_t>(0xFF000000u | (value & 0x00FFFFFFu));
}

std::vector<std::int32_t> TiledLoader::CSVToArray(std::string_view csv, std::int32_t firstGid) {
  std::vector<std::int32_t> tiles;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = csv.find(',', start);
    const std::string_view piece = csv.substr(start, comma == csv.npos ? csv.npos : comma - start);
    const std::int64_t gid = std::max(gx::parseIntSaturating(piece), 0);
    // 0 is an empty cell whatever tileset comes first.
    const auto tile = gid == 0 ? -1
                               : static_cast<std::int32_t>(std::clamp<std::int64_t>(
                                     gid - firstGid, INT32_MIN, INT32_MAX));
    if (tile >= 10 && tile <= 13) hasCastleTiles = true;
    if (tile >= 20 && tile <= 24) hasLavaTiles = true;
    if (tile >= 25 && tile <= 29) hasSnowTiles = true;
    tiles.push_back(tile);
    if (comma == csv.npos) return tiles;
    start = comma + 1;
  }
}

void TiledLoader::checkTileLayers(const pugi::xml_node& map) const {
  // Every layer is a tilemap walked cell by cell: the level as a whole is
  // bounded too, not only each layer, and all is checked before any is built.
  std::int64_t cells = 0;
  std::int32_t layers = 0;
  eachElement(map, "layer", [&](const pugi::xml_node& layer) {
    if (!childElement(layer, "data")) return;
    if (++layers > MAX_TILE_LAYERS)
      throw gx::Error("map has more than " + std::to_string(MAX_TILE_LAYERS) + " tile layers");
    const auto [width, height] = layerSize(layer);
    cells += std::int64_t{width} * height;
    if (cells > MAX_LAYER_CELLS)
      throw gx::Error("tile layers of more than " + std::to_string(MAX_LAYER_CELLS) +
                      " cells together");
  });
  layers = 0;
  eachElement(map, "layer", [this, &layers](const pugi::xml_node& layer) {
    if (childElement(layer, "data")) checkTileLayer(layer, ++layers);
  });
}

std::pair<std::int32_t, std::int32_t> TiledLoader::layerSize(const pugi::xml_node& layer) {
  const std::int32_t width =
      std::max(gx::parseDecimalIntPrefix(requireAttribute(layer, "width")), 0);
  const std::int32_t height =
      std::max(gx::parseDecimalIntPrefix(requireAttribute(layer, "height")), 0);
  if (std::int64_t{width} * height > MAX_LAYER_CELLS)
    throw gx::Error("layer of " + std::to_string(width) + " x " + std::to_string(height) +
                    " cells is larger than " + std::to_string(MAX_LAYER_CELLS) + " cells");
  return {width, height};
}

void TiledLoader::checkTileLayer(const pugi::xml_node& layer, std::int32_t number) const {
  const auto [width, height] = layerSize(layer);
  const pugi::xml_node data = childElement(layer, "data");
  const std::string name = "tile layer " + std::to_string(number);
  checkTileData(data, name);
  // The cells present, counted before any is read: a layer holds exactly
  // the cells its size declares.
  const std::int64_t present = countCsvCells(data.child_value());
  if (present != std::int64_t{width} * height)
    throw gx::Error(name + " has " + std::to_string(present) + " cells, not " +
                    std::to_string(width) + " x " + std::to_string(height) + " = " +
                    std::to_string(std::int64_t{width} * height));
  if (present > 0) TmxForm::checkCells(data.child_value(), width, firstGid_, name);
}

void TiledLoader::handleTileLayer(const pugi::xml_node& layer) {
  checkTileLayer(layer, static_cast<std::int32_t>(tilemaps.size()) + 1);
  const auto [width, height] = layerSize(layer);
  const gx::Ref<gx::util::loaders::TextureRegion> sheet =
      ArtifactFix::artifactFix(Dynamic(TILE_SHEET), TILE_SIZE, TILE_SIZE);
  auto tilemap = gx::make<GxTilemap>();
  tilemap->tileScaleHack = 1.0;
  tilemap->set_y(MAP_Y);
  // The data is a list, not CSV text: the grid size is set first.
  tilemap->widthInTiles = width;
  tilemap->heightInTiles = height;
  tilemap->loadMap(CSVToArray(childElement(layer, "data").child_value(), firstGid_), Dynamic(sheet),
                   TILE_SIZE, TILE_SIZE, GxTilemap::OFF, 0, 1, 1);
  setCollision(tilemap.get());
  setGrassTiles(tilemap.get());
  tilemaps.push_back(tilemap);
}

void TiledLoader::setCollision(GxTilemap* tilemap) {
  for (std::int32_t tile = 0; tile <= LAST_TILE; ++tile)
    tilemap->setTileProperties(tile, gx::GxObject::NONE, nullptr, nullptr, 1);
  for (std::int32_t tile : SOLID_TILES)
    tilemap->setTileProperties(tile, gx::GxObject::ANY, nullptr, nullptr, 1);
}

void TiledLoader::setGrassTiles(GxTilemap* tilemap) {
  const std::int32_t width = tilemap->widthInTiles;
  const std::int32_t height = tilemap->heightInTiles;
  for (std::int32_t row = 1; row < height; ++row) {
    for (std::int32_t column = 0; column < width; ++column) {
      if (tilemap->getTile(column, row - 1) > 0) continue;
      const std::int32_t below = tilemap->getTile(column, row);
      if (below == 5 || below == 6 || (below >= 10 && below <= 13)) {
        const std::int32_t pick = gx::util::GxRandom::weightedPick(GRASS_WEIGHTS);
        tilemap->setTile(column, row - 1, pick == 0 ? -1 : pick, true);
      } else if (below == 20 || below == 21) {
        const std::int32_t pick = gx::util::GxRandom::weightedPick(GRASS_WEIGHTS);
        tilemap->setTile(column, row - 1, pick == 0 ? 14 : 15 + pick, true);
      } else if (below == 27 || below == 28) {
        tilemap->setTile(column, row - 1, 29, true);
      }
    }
  }
}

std::int32_t TiledLoader::getRandomGrassTile() {
  const std::int32_t pick = gx::util::GxRandom::weightedPick(GRASS_WEIGHTS);
  return pick == 0 ? -1 : pick;
}

std::optional<std::string> TiledLoader::getProperty(const pugi::xml_node& node,
                                                    std::string_view name) {
  std::optional<std::string> value;
  eachElement(childElement(node, "properties"), "property", [&](const pugi::xml_node& property) {
    if (!value && property.attribute("name").value() == name)
      value = property.attribute("value").value();
  });
  return value;
}

void TiledLoader::handleObjLayer(const pugi::xml_node& group) {
  eachElement(group, "object", [this](const pugi::xml_node& object) {
    const gx::Class* cls = checkObject(object);
    const std::int32_t x = gx::parseDecimalIntPrefix(object.attribute("x").value());
    const std::int32_t y = gx::parseDecimalIntPrefix(object.attribute("y").value());
    if (cls->name() == "ent.FlamePit") removeGrassTilesForFlamePit(x, y);
    if (cls->name() == PLAYER_CLASS)
      addPlayers(object, cls, x, y);
    else
      finalizeEnt(object, createEntity(object, cls, std::vector<Dynamic>{x, y}), x, y);
  });
}

void TiledLoader::checkObjects(const pugi::xml_node& map) const {
  // Every object of the file is counted and checked before any is made, so
  // a bad file costs no more than reading it and builds nothing.
  std::int32_t count = 0;
  eachElement(map, "objectgroup", [&count](const pugi::xml_node& group) {
    eachElement(group, "object", [&count](const pugi::xml_node&) {
      if (++count > MAX_OBJECTS)
        throw gx::Error("map has more than " + std::to_string(MAX_OBJECTS) + " objects");
    });
  });
  std::vector<std::string> spawns;
  eachElement(map, "objectgroup", [&](const pugi::xml_node& group) {
    eachElement(group, "object", [&](const pugi::xml_node& object) {
      if (checkObject(object)->name() == PLAYER_CLASS) spawns.push_back(label(object));
    });
  });
  // The spawn point is where the heroes start: a level has exactly one.
  if (spawns.empty()) throw gx::Error("level has no Spawn object");
  if (spawns.size() > 1) {
    std::string which = spawns[0] + ", " + spawns[1] + (spawns.size() > 2 ? ", ..." : "");
    throw gx::Error("level has " + std::to_string(spawns.size()) + " Spawn objects (" + which +
                    "); one is allowed");
  }
}

const gx::Class* TiledLoader::checkObject(const pugi::xml_node& object) const {
  const std::string where = label(object);
  const gx::Class* cls = objectClass(object);
  requireAttribute(object, "x", where);
  requireAttribute(object, "y", where);
  requireAttribute(object, "id", where);
  eachElement(childElement(object, "properties"), "property",
              [cls, &where](const pugi::xml_node& property) {
                const std::string name(requireAttribute(property, "name", "of " + where));
                propertyValue(property, "property \"" + name + "\" of " + where);
                if (!cls->isDataField(name)) throw invalidField(name, where);
              });
  return cls;
}

std::string TiledLoader::label(const pugi::xml_node& object) const {
  return TmxForm::objectLabel(object, text_);
}

void TiledLoader::checkTileData(const pugi::xml_node& data, const std::string& layer) {
  // Tiled writes other forms than CSV on request (and an infinite map in
  // chunks); read as CSV they would make a level of one empty cell.
  if (childElement(data, "chunk"))
    throw gx::Error(layer +
                    " is stored in chunks (an infinite map); only fixed-size maps are read");
  const std::string_view encoding = data.attribute("encoding").value();
  const std::string_view compression = data.attribute("compression").value();
  if (!encoding.empty() && encoding != "csv") {
    std::string form = encoding == "base64" ? "base64" : "an unknown";
    form += " encoding";
    if (compression == "zlib" || compression == "gzip" || compression == "zstd")
      form += " with " + std::string(compression) + " compression";
    else if (!compression.empty())
      form += " with an unknown compression";
    throw gx::Error(layer + " is in " + form + "; only CSV tile data is read");
  }
  if (!compression.empty()) throw gx::Error(layer + " is compressed; only CSV tile data is read");
  if (childElement(data, "tile"))
    throw gx::Error(layer + " is in XML <tile> elements; only CSV tile data is read");
}

std::int64_t TiledLoader::countCsvCells(std::string_view csv) {
  const bool blank = csv.find_first_not_of(" \t\r\n") == std::string_view::npos;
  return blank ? 0 : static_cast<std::int64_t>(std::count(csv.begin(), csv.end(), ',')) + 1;
}

const gx::Class* TiledLoader::objectClass(const pugi::xml_node& object) const {
  const std::string where = label(object);
  const std::string_view name = requireAttribute(object, "name", where);
  const std::string className = name == "Spawn" ? PLAYER_CLASS : "ent." + std::string(name);
  // The hero comes only from the spawn point: by its own name it would be
  // one hero more.
  if (name != "Spawn" && className == PLAYER_CLASS)
    throw gx::Error("Invalid class:" + className + " (" + where +
                    "; the hero comes only from Spawn)");
  const gx::Class* cls = gx::Registry::instance().findClass(className);
  // Only classes declared creatable from level data: an object name never
  // reaches any other class.
  if (!cls || !cls->isDataClass() || !cls->canCreate()) {
    const bool spaced = name.find_first_of(" \t\r\n") != std::string_view::npos;
    throw gx::Error("Invalid class:" + className + " (" + where +
                    (spaced ? "; the name holds white space" : "") + ")");
  }
  return cls;
}

gx::Ref<gx::GxSprite> TiledLoader::createEntity(const pugi::xml_node& object, const gx::Class* cls,
                                                gx::Args args) const {
  const auto invalid = [&] {
    return gx::Error("Invalid class:" + cls->name() + " (" + label(object) + ")");
  };
  gx::Ref<gx::Object> made;
  try {
    made = cls->create(args);
  } catch (const gx::ArgumentCountError&) {
    throw invalid();
  }
  auto* sprite = dynamic_cast<gx::GxSprite*>(made.get());
  if (!sprite || !dynamic_cast<ent::Entity*>(sprite)) throw invalid();
  return gx::Ref<gx::GxSprite>(sprite);
}

void TiledLoader::addPlayers(const pugi::xml_node& object, const gx::Class* cls, std::int32_t x,
                             std::int32_t y) {
  const auto& setups = menu::multi::MultiMenu::setups;
  if (setups.size() <= 1) {
    const std::vector<Dynamic> args{"quelbrand", Dynamic(Reg::singlePlayerGP), x, y};
    finalizeEnt(object, createEntity(object, cls, args), x, y);
    return;
  }
  for (std::size_t i = 0; i < setups.size(); ++i) {
    const gx::Ref<menu::multi::PlayerSetup> setup = setups[i];
    if (!setup || !setup->joined) continue;
    const std::vector<Dynamic> args{setup->asset, Dynamic(setup->gp), x, y};
    finalizeEnt(object, createEntity(object, cls, args), x, y);
  }
}

void TiledLoader::finalizeEnt(const pugi::xml_node& node, const gx::Ref<gx::GxSprite>& entity,
                              std::int32_t x, std::int32_t y) {
  const std::string where = label(node);
  entity->ID = gx::parseDecimalIntPrefix(requireAttribute(node, "id", where));
  // The object point becomes the horizontal centre, and the bottom edge
  // rests on the top of the grid row that holds the point (the remainder
  // keeps the sign of y, as the levels were laid out).
  const double left = entity->x - entity->get_width() * 0.5;
  const double top =
      static_cast<double>(std::int64_t{y} - y % TILE_SIZE) - entity->get_height() + MAP_Y;
  entity->set_x(gx::toInt(std::floor(left + 0.5)));
  entity->set_y(gx::toInt(std::floor(top + 0.5)));
  entities.push_back(entity);
  eachElement(
      childElement(node, "properties"), "property",
      [&entity, &where](const pugi::xml_node& property) {
        const std::string name(requireAttribute(property, "name", "of " + where));
        const std::string value(propertyValue(property, "property \"" + name + "\" of " + where));
        writeField(*entity, name, parseValue(value), where);
      });
  dynamic_cast<ent::Entity&>(*entity).doneSetup();
}

Dynamic TiledLoader::parseValue(const std::string& text) {
  if (text == "true") return true;
  if (text == "false") return false;
  if (!text.empty() && isDigit(text.substr(0, 1))) return gx::parseDecimalPrefix(text);
  return text;
}

bool TiledLoader::isDigit(std::string_view text) {
  return text.size() == 1 && text[0] >= '0' && text[0] <= '9';
}

void TiledLoader::writeField(gx::GxSprite& entity, const std::string& name, const Dynamic& value,
                             const std::string& where) {
  const gx::Class* cls = entity.getClass();
  if (!cls || !cls->isDataField(name)) throw invalidField(name, where);
  Dynamic converted;
  switch (cls->getProperty(entity, name).kind()) {
    case Dynamic::Kind::Bool:
      // Text other than "true" and "false" counts as true when not empty.
      converted = value.isString() ? !value.asString().empty()
                  : value.isBool() ? value.toBool()
                                   : value.toFloat() != 0;
      break;
    case Dynamic::Kind::Int:
      converted = value.isString() ? gx::parseDecimalIntPrefix(value.asString()) : value.toInt();
      break;
    case Dynamic::Kind::Float:
      if (value.isString()) {
        const double v = gx::parseDecimalPrefix(value.asString());
        converted = std::isnan(v) ? 0.0 : v;
      } else {
        converted = value.isBool() ? (value.toBool() ? 1.0 : 0.0) : value.toFloat();
      }
      break;
    case Dynamic::Kind::String:
      converted = value.toString();
      break;
    default:
      throw invalidField(name, where);
  }
  cls->setProperty(entity, name, converted);
}

void TiledLoader::removeGrassTilesForFlamePit(std::int32_t x, std::int32_t y) {
  const std::int32_t column = floorDiv16(x);
  const std::int32_t row = floorDiv16(y) - 1;
  const std::int32_t within = x % TILE_SIZE;  // keeps the sign of x
  auto clear = [this, row](std::int32_t c) {
    for (const gx::Ref<GxTilemap>& tilemap : tilemaps) {
      if (c < 0 || row < 0 || c >= tilemap->widthInTiles || row >= tilemap->heightInTiles) continue;
      if (isGrass(tilemap->getTile(c, row))) tilemap->setTile(c, row, 0, true);
    }
  };
  clear(column);
  if (within >= 10)
    clear(column + 1);
  else if (within <= 6)
    clear(column - 1);
}

void TiledLoader::registerClass() {
  gx::ClassBuilder<TiledLoader>("util.TiledLoader")
      .constructor<std::string>()
      .field("bgColor", &TiledLoader::bgColor)
      .field("time", &TiledLoader::time)
      .field("stopDisabled", &TiledLoader::stopDisabled)
      .field("jumpDisabled", &TiledLoader::jumpDisabled)
      .field("rain", &TiledLoader::rain)
      .field("darkness", &TiledLoader::darkness)
      .field("snow", &TiledLoader::snow)
      .field("hasSnowTiles", &TiledLoader::hasSnowTiles)
      .field("hasLavaTiles", &TiledLoader::hasLavaTiles)
      .field("hasCastleTiles", &TiledLoader::hasCastleTiles)
      .field("tilemaps", &TiledLoader::tilemaps)
      .field("entities", &TiledLoader::entities);
}

}  // namespace game::util
