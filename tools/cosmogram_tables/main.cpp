// cosmogram_tables [FOLDER]
// Writes the six tables of the cosmogram driver into FOLDER (default the
// working folder), cp1251 with CR LF, by the rules of cosmogram_tables.h.

#include <cstdio>
#include <filesystem>

#include "platform/textfile/textfile.h"
#include "tools/cosmogram_tables/cosmogram_tables.h"

int main(int argc, char** argv) {
  if (argc > 2) {
    std::fprintf(stderr, "usage: cosmogram_tables [FOLDER]\n");
    return 2;
  }
  const std::filesystem::path folder = argc == 2 ? argv[1] : ".";
  for (const auto& table : zorvic::cosmogram_tables::Tables()) {
    const zorvic::FileStatus status = zorvic::RewriteLines(folder / table.name, table.lines);
    if (!status.ok()) {
      std::fprintf(stderr, "cosmogram_tables: %s\n", status.error.c_str());
      return 1;
    }
  }
  return 0;
}
