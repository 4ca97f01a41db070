#include "platform/textfile/cp1251.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace zorvic {
namespace {

// Code points of bytes 0x80..0xBF; 0xC0..0xFF are U+0410..U+044F in order.
// clang-format off
constexpr std::array<char32_t, 64> kUpperHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 0x88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 0x98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // 0xA0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // 0xA8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // 0xB0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // 0xB8
};
// clang-format on

constexpr char32_t kCyrillicA = 0x0410;
constexpr char32_t kCyrillicYa = 0x044F;

using CodeToByte = std::array<std::pair<char32_t, uint8_t>, 64>;

CodeToByte SortedUpperHalf() {
  CodeToByte table{};
  for (size_t i = 0; i < kUpperHalf.size(); ++i) table[i] = {kUpperHalf[i], uint8_t(0x80 + i)};
  std::sort(table.begin(), table.end());
  return table;
}

// The cp1251 byte of a code point, or 0 when it has none (and for U+0000).
uint8_t ByteOf(char32_t c) {
  if (c < 0x80) return uint8_t(c);
  if (c >= kCyrillicA && c <= kCyrillicYa) return uint8_t(0xC0 + (c - kCyrillicA));
  static const CodeToByte table = SortedUpperHalf();
  auto it = std::lower_bound(table.begin(), table.end(), std::pair<char32_t, uint8_t>{c, 0});
  return it != table.end() && it->first == c ? it->second : 0;
}

// Decodes one UTF-8 character at `at`, advancing it; false for a malformed
// sequence (then `at` has moved past one byte).
bool NextCodePoint(std::string_view s, size_t& at, char32_t& c) {
  const auto lead = uint8_t(s[at++]);
  if (lead < 0x80) {
    c = lead;
    return true;
  }
  int more;
  char32_t min;
  if ((lead & 0xE0) == 0xC0) {
    more = 1, min = 0x80, c = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    more = 2, min = 0x800, c = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    more = 3, min = 0x10000, c = lead & 0x07;
  } else {
    return false;
  }
  size_t i = at;
  for (int k = 0; k < more; ++k, ++i) {
    if (i >= s.size() || (uint8_t(s[i]) & 0xC0) != 0x80) return false;
    c = (c << 6) | (uint8_t(s[i]) & 0x3F);
  }
  if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
  at = i;
  return true;
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += char(c);
  } else if (c < 0x800) {
    out += char(0xC0 | (c >> 6));
    out += char(0x80 | (c & 0x3F));
  } else {
    out += char(0xE0 | (c >> 12));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  }
}

// Calls take(byte) for each character of a UTF-8 text that has a cp1251
// code, and lack(character) with its bytes for each that has none.
template <typename Take, typename Lack>
void EachCharacter(std::string_view utf8, Take take, Lack lack) {
  for (size_t at = 0; at < utf8.size();) {
    const size_t start = at;
    char32_t c = 0;
    const bool valid = NextCodePoint(utf8, at, c);
    const uint8_t byte = valid ? ByteOf(c) : 0;
    if (valid && (byte != 0 || c == 0)) {
      take(byte);
    } else {
      lack(utf8.substr(start, at - start));
    }
  }
}

}  // namespace

// No character takes fewer bytes in cp1251 than in UTF-8: the text is
// written into room of the UTF-8 length, which is then cut to fit.
std::string ToCp1251(std::string_view utf8, int* replaced) {
  std::string out(utf8.size(), '\0');
  char* next = out.data();
  int unmapped = 0;
  EachCharacter(
      utf8, [&next](uint8_t byte) { *next++ = char(byte); },
      [&](std::string_view) {
        *next++ = '?';
        ++unmapped;
      });
  out.resize(static_cast<size_t>(next - out.data()));
  if (replaced) *replaced = unmapped;
  return out;
}

std::vector<std::string> CharactersWithoutCp1251(std::string_view utf8) {
  std::vector<std::string> lacking;
  EachCharacter(
      utf8, [](uint8_t) {},
      [&lacking](std::string_view character) {
        if (std::find(lacking.begin(), lacking.end(), character) == lacking.end()) lacking.emplace_back(character);
      });
  return lacking;
}

std::string FromCp1251(std::string_view cp1251) {
  std::string out;
  out.reserve(cp1251.size() * 2);
  for (char ch : cp1251) {
    const auto byte = uint8_t(ch);
    if (byte < 0x80) {
      out += ch;
    } else if (byte >= 0xC0) {
      AppendUtf8(out, kCyrillicA + (byte - 0xC0));
    } else {
      AppendUtf8(out, kUpperHalf[byte - 0x80]);
    }
  }
  return out;
}

}  // namespace zorvic
