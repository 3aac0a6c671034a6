// Writes the C++ source that carries files inside the executable.
//
//   kestrane_embed <root folder> <list file> <output .cpp>
//
// Each line of the list is "<TYPE> <id>": the asset type's name, one space,
// and the id, which is also the file's path relative to the root folder (ids
// may hold spaces). The output defines the table game::CarriedFiles::list().
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Entry {
  std::string type;
  std::string id;
  std::string bytes;
};

bool readFile(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

// A C++ string literal body: printable ASCII as it is, everything else as a
// three-digit octal escape (never longer, so a following digit stays apart).
std::string literal(const std::string& bytes) {
  std::string out = "\"";
  std::size_t column = 0;
  for (unsigned char c : bytes) {
    if (column >= 96) {
      out += "\"\n    \"";
      column = 0;
    }
    if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\' && c != '?') {
      out += static_cast<char>(c);
      column += 1;
    } else {
      char esc[8];
      std::snprintf(esc, sizeof esc, "\\%03o", c);
      out += esc;
      column += 4;
    }
  }
  return out + "\"";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: kestrane_embed <root folder> <list file> <output .cpp>\n";
    return 2;
  }
  const std::string root = argv[1];
  std::string listText;
  if (!readFile(argv[2], listText)) {
    std::cerr << "kestrane_embed: cannot read " << argv[2] << "\n";
    return 1;
  }
  std::vector<Entry> entries;
  std::istringstream lines(listText);
  for (std::string line; std::getline(lines, line);) {
    if (line.empty()) continue;
    std::size_t space = line.find(' ');
    if (space == std::string::npos) {
      std::cerr << "kestrane_embed: bad list line: " << line << "\n";
      return 1;
    }
    Entry e{line.substr(0, space), line.substr(space + 1), {}};
    if (!readFile(root + "/" + e.id, e.bytes)) {
      std::cerr << "kestrane_embed: cannot read " << e.id << "\n";
      return 1;
    }
    entries.push_back(std::move(e));
  }

  std::ostringstream out;
  out << "// Generated at build time by kestrane_embed from the files under assets/.\n"
      << "#include \"game/CarriedFiles.h\"\n\n"
      << "namespace game {\n\nnamespace {\n";
  for (std::size_t i = 0; i < entries.size(); ++i)
    out << "const char file" << i << "[] =\n    " << literal(entries[i].bytes) << ";\n";
  out << "\nconst CarriedFile files[] = {\n";
  for (std::size_t i = 0; i < entries.size(); ++i)
    out << "    {" << literal(entries[i].id) << ", platform::AssetType::" << entries[i].type
        << ", std::string_view(file" << i << ", sizeof file" << i << " - 1)},\n";
  if (entries.empty()) out << "    {\"\", platform::AssetType::BINARY, {}},\n";
  out << "};\n\n}  // namespace\n\n"
      << "std::span<const CarriedFile> CarriedFiles::list() {\n"
      << "  return std::span<const CarriedFile>(files, " << entries.size() << ");\n"
      << "}\n\n}  // namespace game\n";

  std::ofstream o(argv[3], std::ios::binary);
  o << out.str();
  return o ? 0 : 1;
}
