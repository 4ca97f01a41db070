// af_table [OUTPUT]
// Writes the base afetic table (default "af.txt"): 16 lines of 12 values,
// cp1251 with CR LF, by the rule of af_rule.h.

#include <cstdio>

#include "platform/textfile/textfile.h"
#include "tools/af_table/af_rule.h"

int main(int argc, char** argv) {
  if (argc > 2) {
    std::fprintf(stderr, "usage: af_table [OUTPUT]\n");
    return 2;
  }
  const zorvic::FileStatus status =
      zorvic::RewriteLines(argc == 2 ? argv[1] : "af.txt", zorvic::af_table::TableLines());
  if (!status.ok()) {
    std::fprintf(stderr, "af_table: %s\n", status.error.c_str());
    return 1;
  }
  return 0;
}
