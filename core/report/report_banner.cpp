#include <string>
#include <vector>

#include "core/report/report_files.h"
#include "core/report/report_lines.h"
#include "core/state/calendar_date.h"
#include "core/state/run_flags.h"
#include "core/view/field_texts.h"
#include "platform/cell/cell.h"
#include "platform/numtext/numtext.h"
#include "platform/textfile/cp1251.h"

namespace zorvic {
namespace {

constexpr const char* kEnglishCentreLine = "INTERNATIONAL CENTRE OF FORECASTING 'VELTAR'";
constexpr const char* kEnglishTitle = "     INDIVIDUAL HOROSCOPE";
constexpr const char* kRussianCentreLine = "              МЕЖДУНАРОДНЫЙ ЦЕНТР ПРОГНОЗИРОВАНИЯ  'ВЕЛЬТАР'";
// The centre's contact lines: its e-mail and its web address.
constexpr const char* kMailLine = "      zorvic@example.org";
constexpr const char* kWebLine = "          www.example.org/zorvic";
constexpr const char* kFullTitle = "  ПЕРСОНАЛЬНЫЙ ГОРОСКОП";
constexpr const char* kExpressTitle = "         ЭКСПРЕСС - ГОРОСКОП";

}  // namespace

void ReportFiles::WriteReportBanner() {
  ChartState& s = state_;
  AppendToFile(kRectificationLogFile, s.PersonName);
  // The box holds the later of a sample's name and a name typed over it.
  const std::string typed = view_.FieldText(MainField::text44);
  if (s.PersonName.empty() || !IsBlankText(typed)) s.PersonName = typed;
  NoticeLettersOutsideCodePage();
  constexpr Chapter chapter0 = Chapter::Doc0;
  const bool english = English(s);
  if (english) {
    if (FlagValue(s, kCentreLineWritten) != 1) {
      Append(chapter0, kEnglishCentreLine);
      SetFlag(s, kCentreLineWritten, 1);
    }
    Append(chapter0, kEnglishTitle);
  }
  Append(chapter0, (english ? std::string() : std::string(kRussianCentreLine)) + std::string(79, ' '));
  Append(chapter0, kMailLine);
  Append(chapter0, kWebLine);
  if (Russian(s)) {
    Append(chapter0, s.ExpressMode.Number() == 1 ? kExpressTitle : kFullTitle);
    Append(chapter0, PersonLine());
  }
}

// "Zoë Łukasz" is written "Zo? ?ukasz": the user is told, and the report
// is still written.
void ReportFiles::NoticeLettersOutsideCodePage() const {
  const std::vector<std::string> letters = CharactersWithoutCp1251(state_.PersonName);
  if (letters.empty()) return;
  std::string listed;
  for (const std::string& letter : letters) listed += (listed.empty() ? "'" : ", '") + letter + "'";
  const bool one = letters.size() == 1;
  if (English(state_)) {
    view_.ShowNotice(std::string(one ? "The letter " : "The letters ") + listed +
                     " of the name cannot be written in the report: " + (one ? "it stands" : "they stand") +
                     " there as '?'.");
  } else {
    view_.ShowNotice(std::string(one ? "Букву " : "Буквы ") + listed + " имени нельзя записать в отчёт: там " +
                     (one ? "она заменена" : "они заменены") + " знаком '?'.");
  }
}

// The person and the birth date; outside a rectification also the time: the
// local time as typed, or the Greenwich hour when no local time was typed
// (the express report always gives the local time).
std::string ReportFiles::PersonLine() const {
  const ChartState& s = state_;
  const bool express = s.ExpressMode.Number() == 1;
  const bool rectification = Mode(s) == 2;
  std::string line = s.PersonName;
  line += express && !rectification ? "   Год " : "  Год ";
  const CalendarDate birth = DateAsWritten(s.BirthYear, s.BirthMonth, s.BirthDay);
  line += ReportNumber(double(birth.year)) + " Месяц " + ReportNumber(double(birth.month)) + " Число " +
          ReportNumber(double(birth.day));
  if (rectification) return line;
  if (!express && !LocalTimeTyped(view_)) {
    return line + "Time on GMT " + view_.FieldText(MainField::hour) + ReportItem(s.BirthMinute);
  }
  return line + "Местное время " + view_.FieldText(MainField::tm) + " " + view_.FieldText(MainField::minm);
}

}  // namespace zorvic
