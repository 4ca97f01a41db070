#include "rectification/result/result_texts.h"

namespace zorvic {

const ResultTexts& ResultTextsOf(bool english) {
  static const ResultTexts kRussian{
      .file_heading = "Результат поиска:",
      .person_gap = "   ",
      .best_hours = " часов ",
      .best_minutes = " минут ",
      .best_greenwich = " по Гринвичy ",
      .file_columns = "            АСЦЕНДЕНТ           БАЛЛЫ      МЕСТНОЕ BPEMЯ    BPEMЯ по Гринвичу",
      .window_heading = "   Результат поиска:",
      .window_columns =
          "          АСЦЕНДЕНТ                                         БАЛЛЫ       МЕСТНОЕ BPEMЯ     BPEMЯ по Гринвичу",
      .file_row = {.degrees = " гр. ",
                   .before_score = "",
                   .local_hours = " час",
                   .local_minutes = "мин.   ",
                   .greenwich_hours = " час.",
                   .greenwich_minutes = " мин."},
      .window_row = {.degrees = " гр. ", .local_hours = "час ", .greenwich_hours = " час. ", .minutes = " мин."},
      .signs = {"ОВНА       ", "ТЕЛЬЦА     ", "БЛИЗНЕЦОВ  ", "РАКА       ", "ЛЬВА       ", "ДЕВЫ       ", "ВЕСОВ      ",
                "СКОРПИОНА  ", "СТРЕЛЬЦА   ", "КОЗЕРОГА   ", "ВОДОЛЕЯ    ", "РЫБЫ       "},
      .rectified_time = "   Отректифицированное время  ",
      .rectified_hours = " час ",
      .rectified_minutes = " мин.",
      .rectified_date = "   Дата рождения при этом времени:",
      .rectified_date_items = {" Год ", " Месяц ", " Число "},
  };
  static const ResultTexts kEnglish{
      .file_heading = "   Rectification: ",
      .person_gap = "    ",
      .best_hours = "",  // the English file has no best-time line
      .best_minutes = "",
      .best_greenwich = "",
      .file_columns = "              ASCENDANT               BALLS       LOCAL TIME     TIME on GMT",
      .window_heading = "   Rectification:",
      .window_columns =
          "             ASCENDANT                                     BALLS            LOCAL TIME        TIME on GMT",
      .file_row = {.degrees = "dg.  of ",
                   .before_score = "     ",
                   .local_hours = "hour",
                   .local_minutes = "min. ",
                   .greenwich_hours = "hour. ",
                   .greenwich_minutes = " min"},
      .window_row = {.degrees = " dg. ", .local_hours = "hour ", .greenwich_hours = " hour ", .minutes = " min."},
      .signs = {" ARIES", " TAURUS", " GEMINY", " CANCER", " LEO  ", " VIRGO ", " LIBRA ", " SCORPIO", " SAGITTARIUS",
                " CAPRICORN", " AQUARIUS", " PHISHES"},
      .rectified_time = "   Time  ",
      .rectified_hours = " hour ",
      .rectified_minutes = " min.",
      .rectified_date = "   Date of birth at this time:",
      .rectified_date_items = {" Year ", " Month ", " Day "},
  };
  return english ? kEnglish : kRussian;
}

}  // namespace zorvic
