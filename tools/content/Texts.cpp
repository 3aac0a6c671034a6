// The text files: level order, translations, sound volumes and the closing
// text of the end screen.
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "Generators.h"

namespace content {

namespace {

// Also the number of text columns in languages.txt. A new language needs a higher count here, a
// locale below and one more field in every row, or readTable rejects the file.
constexpr int LANGS = 5;
// The index of a locale is also the index into Entry::text, so this order must match the order of
// the columns in the table.
const char* const LOCALES[LANGS] = {"en_US", "es_ES", "ru_RU", "de_DE", "fr_FR"};

// The 64 story levels in play order; the 16 death challenges follow them.
const char* const STORY[] = {"The Floating Isles",
                             "Onwards",
                             "I Believe I Forgot My Sword",
                             "No Way to Go Back",
                             "The Roast",
                             "The Ascent",
                             "A Trap",
                             "Ever Higher",
                             "The Stepping Stone",
                             "The Stepping Stones",
                             "The Stepping Pebbles",
                             "Steel Teeth",
                             "The Blast",
                             "A Wide Stride",
                             "The Meat Grinder",
                             "Roots",
                             "Ruins",
                             "Entropy",
                             "The Minion",
                             "Neighbour",
                             "Neighbours",
                             "Outrunned",
                             "Ramparts",
                             "Walking on Hot Coal",
                             "Must Reach the Castle",
                             "The Stepping Boulders",
                             "The Pillars of Fire",
                             "Magic",
                             "Playing with Magic",
                             "The Pyre",
                             "Growth",
                             "Blindness",
                             "A Calculated Trajectory",
                             "Primed",
                             "The Beanstalk",
                             "The Stroll",
                             "The Sawmill",
                             "The Slip",
                             "Smooth Sailing",
                             "The Magic Carpets",
                             "Ice",
                             "Frost Path",
                             "Frozen Isles",
                             "Nobody Expects",
                             "Switcheroo",
                             "A Turn of Events",
                             "Behind You",
                             "The Trodden Path",
                             "Moonwalking",
                             "The Mortar",
                             "The Tunnel",
                             "Tremor",
                             "Tremors",
                             "Earthquake",
                             "Like the Wind",
                             "The Parade",
                             "Inferno",
                             "Extreme Temperatures",
                             "The Cliff",
                             "Ups and Downs",
                             "Magic Trick",
                             "The Volcano",
                             "Fire Dance",
                             "Overthrown"};
// Used by both expand and orderText, so the generated names and the level order stay the same
// length. With the 64 story levels this makes 80.
constexpr int DEATH_CHALLENGES = 16;

// Volume factors by sound id; "steps" is shared by the nine footstep files.
const char* const VOLUMES[][2] = {{"final_boss_theme", "0.5"},
                                  {"boss_theme", "0.5"},
                                  {"castle_theme", "0.5"},
                                  {"game_snow_theme", "0.5"},
                                  {"game_theme", "0.5"},
                                  {"menu_theme", "0.5"},
                                  {"rain", "1.0"},
                                  {"lava", "0.25"},
                                  {"button", "0.1"},
                                  {"blip_select", "0.2"},
                                  {"win", "0.25"},
                                  {"gem", "0.15"},
                                  {"teleporter_end", "0.15"},
                                  {"teleporter", "0.3"},
                                  {"jump", "0.14"},
                                  {"laser", "1.0"},
                                  {"elevator", "0.15"},
                                  {"thunder", "0.4"},
                                  {"orc_1", "0.7"},
                                  {"orc_2", "0.7"},
                                  {"jump_pad", "0.15"},
                                  {"saw", "0.02"},
                                  {"death_elevator", "0.3"},
                                  {"death_fall", "0.5"},
                                  {"death_laser", "0.7"},
                                  {"death_orc", "0.25"},
                                  {"death_saw", "0.2"},
                                  {"slip", "0.6"},
                                  {"switcher", "0.1"},
                                  {"death_thumper_spikes", "0.25"},
                                  {"thumper_impact", "0.2"},
                                  {"thumper_machinery", "0.08"},
                                  {"boss_crush", "0.2"},
                                  {"boss_fist", "0.23"},
                                  {"boss_flick", "0.5"},
                                  {"wizard_punch", "0.35"},
                                  {"air_rush", "0.3"},
                                  {"character_drop", "0.3"},
                                  {"cannon_explosion", "0.2"},
                                  {"cannon_shot", "0.2"},
                                  {"steps", "0.5"}};

// Returns the text with its quotes, ready to be placed in a JSON file. Quotes and backslashes are
// escaped with a backslash and control characters by number. Other bytes pass unchanged, so UTF-8
// text survives as it is.
std::string jsonString(const std::string& s) {
  std::string out = "\"";
  // The bytes must be unsigned: where char is signed, the bytes of a Cyrillic letter would be
  // negative, pass the test for control characters and index HEX out of range.
  for (unsigned char c : s) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20) {
      static const char HEX[] = "0123456789abcdef";
      out += "\\u00";
      // The two halves of the byte become two hex digits, so a newline, which is 10, ends as 000a.
      out += HEX[c >> 4];
      out += HEX[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

// Keeps empty fields, so a line with n separators gives n + 1 parts: "a||b" gives "a", "" and "b".
// The field count in readTable depends on this.
std::vector<std::string> split(const std::string& line, char sep) {
  std::vector<std::string> parts;
  std::string cur;
  for (char c : line) {
    if (c == sep) {
      parts.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  // The last field has no separator after it and is added here. An empty line therefore gives one
  // empty part, not none.
  parts.push_back(cur);
  return parts;
}

// The search goes on behind the inserted text, so a replacement that contains the pattern is not
// replaced again. The pattern must not be empty, because an empty one matches everywhere and the
// loop would not end.
std::string replaceAll(std::string s, const std::string& from, const std::string& to) {
  for (std::size_t p = s.find(from); p != std::string::npos; p = s.find(from, p + to.size()))
    s.replace(p, from.size(), to);
  return s;
}

// One row of the table. A "-" leaves the key out for that language altogether, whereas an empty
// field is written as an empty text.
struct Entry {
  std::string key;
  std::string text[LANGS];  // "-" = absent
};

// Reads rows of a key and one text per language, separated by "|", and keeps them in file order.
// There is no escape for the separator, so a text that contains it gives too many fields and stops
// the run.
std::vector<Entry> readTable(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::vector<Entry> table;
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    // Counted before blank lines and comments are skipped, so the number in the error message
    // matches the line in an editor.
    ++n;
    // Only a "#" in the very first column starts a comment; anywhere else it is part of the text.
    if (line.empty() || line[0] == '#') continue;
    auto parts = split(line, '|');
    if (parts.size() != LANGS + 1)
      throw std::runtime_error(path + ":" + std::to_string(n) + ": expected 6 fields");
    Entry e;
    e.key = parts[0];
    // Field 0 is the key, so the text for language i stands in field i + 1.
    for (int i = 0; i < LANGS; ++i) e.text[i] = parts[i + 1];
    table.push_back(e);
  }
  return table;
}

// The death challenges take their names from one pattern with the number.
std::vector<Entry> expand(const std::vector<Entry>& table) {
  std::vector<Entry> out;
  for (const auto& e : table) {
    // The pattern row is a template and is left out of the result wherever it stands in the table.
    if (e.key != "DEATH_CHALLENGE_N") {
      out.push_back(e);
      // The generated names go right behind the last story level, which keeps the level names in
      // order. This key is what triggers them, so renaming it in the table would leave them out.
      if (e.key == "LEVEL_NAME_64") {
        // Searches the whole table, so the pattern may stand before or after this row. If it
        // occurs more than once, the last one counts.
        const Entry* pattern = nullptr;
        for (const auto& p : table)
          if (p.key == "DEATH_CHALLENGE_N") pattern = &p;
        if (!pattern) throw std::runtime_error("languages: no DEATH_CHALLENGE_N");
        for (int i = 1; i <= DEATH_CHALLENGES; ++i) {
          Entry d;
          // Numbering carries on from the story levels: challenge 1 becomes LEVEL_NAME_65 and
          // challenge 16 becomes LEVEL_NAME_80.
          d.key = "LEVEL_NAME_" + std::to_string(64 + i);
          // A "-" in the pattern has no %n to replace, so it is copied as it is and the language
          // stays without these names.
          for (int l = 0; l < LANGS; ++l)
            d.text[l] = replaceAll(pattern->text[l], "%n", std::to_string(i));
          out.push_back(d);
        }
      }
    }
  }
  return out;
}

// Writes an array with one object per locale, each holding its own list of key and value pairs. It
// expects the table after expand, since a pattern row would otherwise be written like any other.
std::string languagesJson(const std::vector<Entry>& table) {
  std::ostringstream s;
  s << "[\n";
  for (int l = 0; l < LANGS; ++l) {
    s << "  {\n    \"name\": " << jsonString(LOCALES[l]) << ",\n    \"data\": [";
    // A flag and not the index decides about the comma, because the first rows may be skipped for
    // this language and JSON allows no comma before the first item.
    bool first = true;
    for (const auto& e : table) {
      if (e.text[l] == "-") continue;
      s << (first ? "\n" : ",\n") << "      {\"key\": " << jsonString(e.key)
        << ", \"value\": " << jsonString(e.text[l]) << "}";
      first = false;
    }
    // No comma after the last locale, as JSON does not allow a trailing one.
    s << "\n    ]\n  }" << (l + 1 < LANGS ? "," : "") << "\n";
  }
  s << "]\n";
  return s.str();
}

// One title per line in play order, with Windows line ends. The last line has no line end, so the
// 80 titles are joined by 79 breaks.
std::string orderText() {
  std::string s;
  for (const char* title : STORY) s += std::string(title) + "\r\n";
  for (int i = 1; i <= DEATH_CHALLENGES; ++i) {
    s += "Death Challenge #" + std::to_string(i);
    if (i < DEATH_CHALLENGES) s += "\r\n";
  }
  return s;
}

// The fixed first member lets every entry of the table start with a comma, so no case for the
// first or last one is needed.
std::string volumeJson() {
  std::string s = "{\n  \"sound_debug\": false";
  // The factor is written without quotes and becomes a JSON number, so the table must spell it as
  // one: "0.5" works, ".5" is not valid JSON.
  for (const auto& v : VOLUMES) s += ",\n  " + jsonString(v[0]) + ": " + v[1];
  return s + "\n}\n";
}

// The compiler joins these pieces into one string, so a line breaks only where \n is written. Each
// paragraph is a single long line, and pieces that continue a sentence need the space at their
// end.
const char THANKS[] =
    "Thank you for playing Quelbrand!\n"
    "\n"
    "The skeleton is beaten, the wizard is gone and the kingdom is safe again. "
    "You ran through 64 levels of saws, flames, lava, ice and orcs without ever "
    "standing still for long.\n"
    "\n"
    "Sixteen death challenges are waiting for the brave in the level list. "
    "Race your friends in the multiplayer modes, and see you on the devlog!\n";

}  // namespace

// The table is read and expanded before the first file goes out, so an unreadable or malformed
// languages.txt throws before any of these four is passed on. The other three texts are built from
// the constants above.
void makeTexts(Output& out, const std::string& sourceDir) {
  auto table = expand(readTable(sourceDir + "/texts/languages.txt"));
  out.text("assets/order.txt", orderText(), "");
  out.text("assets/languages.json", languagesJson(table), "");
  out.text("assets/volume.json", volumeJson(), "");
  out.text("assets/thanks.txt", THANKS, "TEXT");
}

}  // namespace content
