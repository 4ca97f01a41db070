#pragma once
// The 8-bit Cyrillic code page of every file the programs write, converted at
// the file boundary by a fixed table, whatever the locale.

#include <string>
#include <string_view>
#include <vector>

namespace zorvic {

// UTF-8 to cp1251. A character without a cp1251 code, and a byte that is not
// part of valid UTF-8, becomes "?"; `replaced` (when given) receives how many.
std::string ToCp1251(std::string_view utf8, int* replaced = nullptr);

// The characters of a UTF-8 text that ToCp1251 writes as "?", each once, in
// the order they first stand (a malformed byte as that byte).
std::vector<std::string> CharactersWithoutCp1251(std::string_view utf8);

// cp1251 to UTF-8; every byte has a character (0x98, unused in the code page,
// stands for U+0098), so the round trip of any bytes is exact.
std::string FromCp1251(std::string_view cp1251);

}  // namespace zorvic
