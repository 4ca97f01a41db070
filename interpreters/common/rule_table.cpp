#include "interpreters/common/rule_table.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <map>
#include <set>
#include <utility>

#include "core/report/report_lines.h"
#include "platform/textfile/cp1251.h"

namespace zorvic {
namespace {

TableRowObserver row_observer = nullptr;

std::string RowId(std::string_view table, int number) { return std::string(table) + " " + std::to_string(number); }

// "statist.doc" or "<n>.doc" for the tables' File column; empty when it is
// neither.
std::string FileOfColumn(std::string_view column) {
  if (column == "statist") return std::string(kStatisticsFile);
  int chapter = -1;
  const auto [end, ec] = std::from_chars(column.data(), column.data() + column.size(), chapter);
  if (ec != std::errc() || end != column.data() + column.size() || chapter < 0 || chapter > kLastChapter) return {};
  return ChapterFileName(chapter);
}

std::u32string Decode(std::string_view s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    const int extra = c < 0x80 ? 0 : c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
    if (extra < 0 || i + extra >= s.size() + (extra ? 0 : 1)) {
      out += U'\uFFFD';
      ++i;
      continue;
    }
    char32_t code = extra ? c & (0x3F >> extra) : c;
    for (int k = 1; k <= extra; ++k) code = (code << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out += code;
    i += extra + 1;
  }
  return out;
}

bool IsCyrillic(char32_t c) { return c >= 0x400 && c <= 0x4FF; }
bool IsLatin(char32_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
char32_t Lower(char32_t c) {
  if (c >= 0x410 && c <= 0x42F) return c + 0x20;
  if (c >= 0x400 && c <= 0x40F) return c + 0x50;
  if (c >= 'A' && c <= 'Z') return c + 0x20;
  return c;
}

std::vector<std::u32string> Words(const std::u32string& line) {
  std::vector<std::u32string> words;
  std::u32string word;
  for (char32_t c : line + U' ') {
    if (IsCyrillic(c) || IsLatin(c) || (c >= '0' && c <= '9') || c == '-') {
      word += c;
    } else if (!word.empty()) {
      words.push_back(word);
      word.clear();
    }
  }
  return words;
}

const std::set<std::u32string>& SecondPersonSingular() {
  // clang-format off
  static const std::set<std::u32string> words = {
      U"ты",    U"тебя",   U"тебе",   U"тобой",  U"тобою",  U"твой",  U"твоя",  U"твоё",   U"твое",   U"твои",
      U"твоего", U"твоей", U"твоему", U"твоим", U"твоими", U"твоих", U"твою",  U"твоём",  U"твоем"};
  // clang-format on
  return words;
}

const std::set<std::u32string>& PoliteForms() {
  // clang-format off
  static const std::set<std::u32string> words = {
      U"вы",   U"вас",    U"вам",    U"вами",  U"ваш",   U"ваша",   U"ваше",  U"ваши",
      U"вашего", U"вашей", U"вашему", U"вашим", U"вашими", U"ваших", U"вашу", U"вашем"};
  // clang-format on
  return words;
}

// What is wrong with one worded line by itself; empty when nothing.
std::string FaultOf(std::string_view text) {
  if (text.empty()) return "is empty";
  const std::u32string line = Decode(text);
  if (std::none_of(line.begin(), line.end(), IsCyrillic)) return "has no Cyrillic letter";
  if (std::any_of(line.begin(), line.end(), IsLatin)) return "holds a Latin letter";
  for (std::string_view bad : {"...", "\xE2\x80\xA6", "<", "[", "\n", "\r"}) {
    if (text.find(bad) != std::string_view::npos) return "holds a placeholder or a line break";
  }
  int replaced = 0;
  ToCp1251(text, &replaced);
  if (replaced) return "holds a character with no cp1251 code";
  const std::vector<std::u32string> words = Words(line);
  if (words.size() < 2) return "has fewer than two words";
  for (const std::u32string& word : words) {
    std::u32string lower;
    for (char32_t c : word) lower += Lower(c);
    if (SecondPersonSingular().count(lower)) return "speaks to the reader as \"ты\"";
    if (PoliteForms().count(word)) return "writes the polite \"Вы\" in lower case";
  }
  return {};
}

}  // namespace

std::u32string AlikeKey(std::string_view utf8) {
  std::u32string key;
  for (char32_t c : Decode(utf8)) {
    c = Lower(c);
    if (c == U'ё') c = U'е';
    if (IsCyrillic(c) || IsLatin(c) || (c >= '0' && c <= '9')) key += c;
  }
  return key;
}

CompiledRules CompiledRules::Compile(const ProgramRules& rules, std::vector<std::string>& problems) {
  const std::string program(rules.program);
  auto say = [&](const std::string& id, const std::string& what) {
    problems.push_back(program + " " + id + ": " + what);
  };

  std::map<std::string, const WordedLine*, std::less<>> worded;
  for (const WordedLine& line : rules.worded) {
    if (!worded.emplace(std::string(line.row), &line).second) say(std::string(line.row), "worded twice");
  }
  std::set<std::string, std::less<>> worded_used;

  CompiledRules compiled;
  for (const RuleTable& table : rules.tables) {
    CompiledTable& out = compiled.tables_.emplace_back();
    out.name = table.name;
    const TestNames names{rules.work_values, table.sub_tests};
    // A table whose first row is a rule of no partner has no headings: it
    // is one block of rules that hold whatever the pair or sign.
    const bool headless =
        !table.rows.empty() && table.rows.front().partner == 0 && table.rows.front().file != "statist";
    int previous_partner = headless ? 0 : -1;
    int previous_number = !headless && !table.rows.empty() && table.rows.front().number == 0 ? -1 : 0;
    for (const TableRow& row : table.rows) {
      const std::string id = RowId(table.name, row.number);
      if (row.number != previous_number + 1) say(id, "row numbers do not run 1, 2, 3 ...");
      previous_number = row.number;

      std::string error;
      std::optional<RuleTest> test = RuleTest::Parse(row.test, names, &error);
      if (!test) {
        say(id, "the test does not read: " + error);
        test = RuleTest::Parse("always");
      }
      for (int read : test->RowsRead()) {
        if (read < 1 || read >= row.number) say(id, "reads row " + std::to_string(read) + ", which is not before it");
      }

      const std::string file = FileOfColumn(row.file);
      if (file.empty() || std::find(rules.files.begin(), rules.files.end(), row.file) == rules.files.end()) {
        say(id, "writes to \"" + std::string(row.file) + "\", not one of the program's files");
      }

      std::string_view line = row.line;
      const std::string_view worded_id = row.line_of.empty() ? std::string_view(id) : row.line_of;
      if (!row.line_of.empty() && worded.count(id)) {
        say(id, "worded, and writes another row's line too");
        worded_used.insert(id);
      }
      if (line.empty()) {
        if (const auto found = worded.find(worded_id); found != worded.end()) {
          line = found->second->text;
          worded_used.insert(std::string(worded_id));
        } else {
          say(id, "has no line: neither quoted nor worded");
        }
      } else if (worded.count(id)) {
        say(id, "has a quoted line and a worded one");
        worded_used.insert(id);
      }

      const bool heading = file == kStatisticsFile;
      if (headless) {
        if (heading || row.partner != previous_partner)
          say(id, "a heading or a second block in a table without headings");
      } else if (row.partner != previous_partner) {
        if (!heading || !test->Always()) say(id, "the block does not open with its untested heading");
        previous_partner = row.partner;
      } else if (heading) {
        say(id, "a heading inside a block");
      }

      out.rows.push_back({row.number, row.partner, std::move(*test), file, line});
      out.last_row = std::max(out.last_row, row.number);
    }
  }
  for (const WordedLine& line : rules.worded) {
    if (!worded_used.count(line.row)) say(std::string(line.row), "worded for no row");
  }
  return compiled;
}

const CompiledTable& CompiledRules::Table(std::string_view name) const {
  static const CompiledTable kNone;
  for (const CompiledTable& table : tables_) {
    if (table.name == name) return table;
  }
  return kNone;
}

SoundRules CompileAndSay(const ProgramRules& rules) {
  std::vector<std::string> problems;
  SoundRules compiled{CompiledRules::Compile(rules, problems), true};
  for (const std::string& problem : problems) std::fprintf(stderr, "%s\n", problem.c_str());
  compiled.sound = problems.empty();
  return compiled;
}

TableRowObserver SetTableRowObserver(TableRowObserver observer) { return std::exchange(row_observer, observer); }

int WriteRows(const CompiledTable& table, int partner, const InterpreterState& state, std::span<const double> work,
              InterpreterReport& report) {
  int written = 0;
  std::vector<signed char> results(size_t(table.last_row) + 1, -1);
  const TestContext context{state, work, results};
  for (const CompiledRow& row : table.rows) {
    if (row.partner != partner) continue;
    const bool holds = row.test.Holds(context);
    results[size_t(row.number)] = holds ? 1 : 0;
    if (row_observer) row_observer(table, row, holds);
    if (!holds) continue;
    report.TextBuffer = std::string(row.line);
    report.AppendReportLine(row.file);
    ++written;
  }
  return written;
}

void WriteSignBlock(const CompiledRules& rules, std::string_view body, double longitude, const InterpreterState& state,
                    InterpreterReport& report) {
  static constexpr std::string_view kSigns[] = {"Aries", "Taurus",  "Gemini",      "Cancer",    "Leo",      "Virgo",
                                                "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"};
  const int sign = SignBlock(longitude);
  if (sign == 0) return;
  WriteRows(rules.Table(std::string(body) + " " + std::string(kSigns[sign - 1])), sign, state, {}, report);
}

std::vector<std::string> CheckWordedLines(std::span<const ProgramRules* const> programs) {
  std::vector<std::string> problems;
  struct Seen {
    std::string where;
  };
  std::map<std::u32string, std::vector<Seen>> keys;
  for (const ProgramRules* rules : programs) {
    for (const RuleTable& table : rules->tables) {
      for (const TableRow& row : table.rows) {
        if (!row.line.empty()) keys[AlikeKey(row.line)].push_back({"quoted line of " + std::string(rules->program)});
      }
    }
    for (const WordedLine& line : rules->worded) {
      const std::string where = std::string(rules->program) + " " + std::string(line.row);
      if (std::string fault = FaultOf(line.text); !fault.empty()) problems.push_back(where + " " + fault);
      keys[AlikeKey(line.text)].push_back({where});
    }
  }
  for (const auto& [key, seen] : keys) {
    if (seen.size() < 2) continue;
    const bool any_worded =
        std::any_of(seen.begin(), seen.end(), [](const Seen& s) { return !s.where.starts_with("quoted line"); });
    if (!any_worded) continue;
    std::string names;
    for (const Seen& s : seen) names += (names.empty() ? "" : ", ") + s.where;
    problems.push_back("lines alike: " + names);
  }
  return problems;
}

}  // namespace zorvic
