#include "platform/textfile/shipped_data.h"

#include "platform/process/process.h"
#include "platform/textfile/textfile.h"

namespace zorvic {

namespace fs = std::filesystem;

fs::path ShippedDataPath(const std::string& name) { return ShippedDataPath(name, ExecutableFolder()); }

fs::path ShippedDataPath(const std::string& name, const fs::path& program_folder) {
  const fs::path local = ResolveBareName(name);
  std::error_code ec;
  if (fs::is_regular_file(local, ec)) return local;
  return ResolveBareName(program_folder / "data" / name);
}

}  // namespace zorvic
