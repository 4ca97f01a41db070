#pragma once
// Where a data file that ships with the programs ("af.txt", "chiron.txt",
// the structure tables) is read from: the working folder when the user has
// put one there, else the data folder installed beside the executables.

#include <filesystem>
#include <string>

namespace zorvic {

// The file in the working folder (the bare name, matched without regard to
// case) when it exists there, else <program_folder>/data/<name> (also matched
// without regard to case). program_folder defaults to the folder of the
// running executable.
std::filesystem::path ShippedDataPath(const std::string& name);
std::filesystem::path ShippedDataPath(const std::string& name, const std::filesystem::path& program_folder);

}  // namespace zorvic
