#include "app/main_window_texts.h"

namespace zorvic {
namespace {

// The rows that English replaces, then the design texts that stay.
// clang-format off
constexpr ControlText kMainWindow[] = {
    {"frmMain", TextKind::Caption, "Для расчета другой персоны выйдите из программы  и снова зайдите", "To calculate another person exit from the program and run it again"},
    {"Compute", TextKind::Caption, "Рассчитать", "Calculate"},
    {"Compute", TextKind::Hint, "Нажимайте только после ввода всех данных ( ГОД  РОЖДЕНИЯ  МЕСЯЦ , ЧИСЛО, МЕСТО РОЖДЕНИЯ / широта и долгота/,разница с Гринвичем ) ", "Click after inputing all data only"},
    {"Cmd120", TextKind::Caption, "Интерпретация ", "&Interpretation"},
    {"Cmd120", TextKind::Hint, "", "As a preleminary input all data, then click 'Calculate' and 'Interpretation'"},
    {"cmd8", TextKind::Caption, "&Ректификация", "&Rectification"},
    {"cmd8", TextKind::Hint, "Нажимать только после ввода  данных или выбора персоны из списка", "Click after selecting a person or inputing data only"},
    {"expres", TextKind::Caption, "Экспресс-гороскоп", ""},
    {"dif", TextKind::Hint, "По умолчанию = 0", "On default = 0"},
    {"geolat", TextKind::Hint, "+ к северу от экватора      -   к югу", "+ to North   - to South from equator"},
    {"geolon", TextKind::Hint, "+ восточнее Гринвича      -   к западу от Гринвича", "+ to East   - to West of Grennwich"},
    {"Label1", TextKind::Caption, "Число", "Day"},
    {"Label2", TextKind::Caption, "Mесяц", "Month"},
    {"Label3", TextKind::Caption, "Год", "Year"},
    {"Label4", TextKind::Caption, "Часы", "Hour"},
    {"Label5", TextKind::Caption, "Мин.", "Minute"},
    {"Label6", TextKind::Caption, "Местное время", "Local time"},
    {"Label7", TextKind::Caption, "Градусы", "Degrees"},
    {"Label8", TextKind::Caption, "Время по Гринвичу", "Time on Greenwich"},
    {"Label8", TextKind::Hint, "Рассчитывается автоматически ( если заведены 'Местное время' и 'Разница с Гринвичем')", "(+) to east of Greenwith (-) to west of Greenwich"},
    {"Label9", TextKind::Caption, "Широта", "Latitude"},
    {"Label10", TextKind::Caption, " Долгота", "Longitude"},
    {"Label13", TextKind::Caption, "                  И        М      Я", "      Name"},
    {"Label14", TextKind::Caption, "Мин", "Min."},
    {"Label16", TextKind::Caption, "Градусы", "Degrees"},
    {"Label17", TextKind::Caption, "Мин", "Min."},
    {"Label18", TextKind::Caption, "Разница с Гринвичем", "Difference with Greenwich"},
    {"Frame1", TextKind::Caption, "Часы", "Hour"},
    {"Frame2", TextKind::Caption, "Мин", "Minute"},
    {"Label12", TextKind::Caption, "    Выбор из базы данных.     Выберите персону, жмите 'Ректификация'. Покажется окошко НЕОПРЕДЕЛЕННОСТИ ВРЕМЕНИ РОЖДЕНИЯ. Bведите начало и конец времени поиска, жмите \"ДАЛЕЕ\", появится окошко  событий. ВВЕДИТЕ ИЗВЕСТНЫЕ  СОБЫТИЯ.   После завершения ввода событий ( нажатия 'Выход' и  'Рассчитать' )  время рождения через 1-4 минуты появится на дисплее", " Select a person, click 'Rectification'. Input sex,the beginning and the end of time of the search, hit 'Go on'. You'l see window of events. Input them.  After inputing  hit ' Exit ' and  ' Calculate '. Time of birth after 1-5 minutes ( it is depends from indefinitness of birth's time) appears on the bottom of screen and in windows 'Local time' and  'Time on Greenwich'. You can write it in the file called 'result' in the folder of the program too."},
    {"Label15", TextKind::Caption, "После расчетов появится список вероятных асцендентов (~6- 10). Выберите из предложенного  наиболее вероятные.  При неопределенности  6 часов (+-  3 часа от приблизитнльного времени рождения) настоящий асцендент обычно первый в списке. ", "After calculations You will see 6-10 the most possible variants of ascendant"},
    {"Text1", TextKind::Text, 
        "  Интерпретация  11 шагов ( Выполняется только для лиц, знающих час  рождения .  Час \r\n"
        "и  минуту  рождения можно найти , сделав  РЕКТИФИКАЦИЮ).  Шаги   1 - 6.  Введите\r\n"
        "данные  рождения   7.  Введите час  ( и минуту )  8. Жмите  'Рассчитать'  9.  Жмите\r\n"
        " 'Интерпретация'   10. Введите  пол   11.  Cнова  жмите 'Pассчитать'  ( полная  трактовка)  \r\n"
        "или  'Экспресс-гороскоп ' ( краткая трактовка).", "   For interpretation input all data, click 'Calculate', 'Interpretation', then click 'Calculate' again."},
    {"Text6", TextKind::Text, 
        "     Ректификация:  Ввод  \r\n"
        "данных вручную  -  15 шагов:\r\n"
        "   1  Введите   число \r\n"
        "   2  введите  месяц\r\n"
        "   3  введите   год\r\n"
        "   4  введите  широту\r\n"
        "   5  долготу  места рождения\r\n"
        "   6  разницу  с Гринвичем\r\n"
        " ( если Вы ее знаете)\r\n"
        "   7  Жмите ' Рассчитать'  \r\n"
        "   8  Жмите  'Ректификация' \r\n"
        "   9  Введите пол. Покажется  \r\n"
        "окошко НЕОПРЕДЕЛЕННОСТИ\r\n"
        " ВРЕМЕНИ РОЖДЕНИЯ.\r\n"
        "  10  Bведите начало  и \r\n"
        "  11 конец времени поиска\r\n"
        "  12 Жмите \"ДАЛЕЕ\",  появится \r\n"
        " окошко  событий. \r\n"
        "  13 После  ввода событий \r\n"
        "  14 Жмите 'Выход' и   \r\n"
        "  15 'Рассчитать'  (  или  ' \r\n"
        "Экспресс - гороскоп' для \r\n"
        "краткой трактовки) время \r\n"
        "рождения через 1-4 \r\n"
        "минуты появится в окошках \r\n"
        "'Местное  время' и 'Время по \r\n"
        "Гринвичу'), его также можно \r\n"
        "прочитать в файле resultat в \r\n"
        "папке  программы. \r\n"
        "  ", 
        "   Rectification   Input data by hand by 15 steps:"
        " 1. Input day"
        "   2. Input month "
        "3. Input year "
        "4. Input latitude "
        "5. Input longitude"
        " 6. Input difference"
        " with Greenwith ( if You know it ) "
        " 7. Click  'Calculate'.   8. Click 'Rectification' 9. Input sex."
        " You will see the "
        "window 'Indefinitness "
        "of birth's time' .    10.  Input the beginning  11.  Input the end of time of the rectification."
        "  12. Click 'Go on'."
        "You will see the window of events. "
        "13. Input them."
        "14. Click 'Exit' 15. Click 'Calculate 'You will see"
        " the variants of birth's time."
        "You can read them in the file 'Result' too"},
    {"expres", TextKind::Hint, "Можно нажимать вместо кнопки 'Рассчитать' ( будет составлена краткая интерпретация гороскопа)", nullptr},
    {"latmin", TextKind::Hint, "+ к северу от экватора      -   к югу", nullptr},
    {"lonmin", TextKind::Hint, "+ восточнее Гринвича      -   к западу от Гринвича", nullptr},
    {"Text6", TextKind::Hint, "При наведении на кнопки всплывают подсказки", nullptr},
    {"Label18", TextKind::Hint, "Рассчитывается автоматически ( если заведены 'Местное время' и 'Разница с Гринвичем')", nullptr},
    {"Label1", TextKind::Hint, "По местному  времени", nullptr},
    {"text44", TextKind::Hint, "To input the name click this field", nullptr},
    {"et_flag", TextKind::Caption, "Ephemeris time", nullptr},
    {"mnuFile", TextKind::Caption, "&File", nullptr},
    {"mnuFileExit", TextKind::Caption, "E&xit", nullptr},
    {"mnuHelp", TextKind::Caption, "&Help", nullptr},
    {"mnuHelpAbout", TextKind::Caption, "&About quennar...", nullptr},
};
// clang-format on

// clang-format off
constexpr ControlText kSexWindow[] = {
    {"Form3", TextKind::Caption, "Пол", "Input sex"},
    {"cmdpol1", TextKind::Caption, "Мужчина", "Male"},
    {"cmdpol2", TextKind::Caption, "Женщина", "Female"},
    {"Label1", TextKind::Caption, "        Для кого делается гороскоп?", "Male or female?"},
    {"cmdpol1", TextKind::Hint, "ЕСЛИ ГОРОСKОП  ИЛИ РЕКТИФИКАЦИЯ ДЕЛАЕТСЯ ДЛЯ МУЖЧИHЫ, ЖМИТЕ !", nullptr},
};
// clang-format on

// A text, or (text nullptr) a run of blanks.
struct PromptPiece {
  const char* text;
  int blanks;
};

// The blanks wrap the question into its lines in the input box.
// clang-format off
constexpr PromptPiece kLanguageQuestion[] = {
    {"Select the language:", 0},
    {nullptr, 91},
    {"English  1      Russian   0", 0},
    {nullptr, 46},
    {"press <OK>", 0},
    {nullptr, 37},
    {"Выберите  язык", 0},
    {nullptr, 76},
    {"Английский    1", 0},
    {nullptr, 15},
    {"Русский      0", 0},
};
// clang-format on

}  // namespace

std::span<const ControlText> MainWindowTexts() { return kMainWindow; }

std::span<const ControlText> SexWindowTexts() { return kSexWindow; }

std::string LanguageQuestion() {
  std::string question;
  for (const PromptPiece& piece : kLanguageQuestion)
    question += piece.text ? std::string(piece.text) : std::string(piece.blanks, ' ');
  return question;
}

// clang-format off
const AboutTexts kAboutTexts = {
    .caption = "О программе",
    .ok = "OK",
    .title = "zorvic — программа составления и толкования гороскопа и уточнения времени рождения.",
    .russian = "Программа настолько простая в работе, что в ней отсутствует файл Readme (инструкция). Для работы скопируйте все файлы программы на жесткий диск. Файл запуска - zorvic. При наведении мышки на заголовки всплывают подсказки. После окончания рассчетов список наиболее вероятных вариантов времени рождения появляется в окошке 'Местное время' и на дисплее внизу экрана, полная интерпретация гороскопа в файле 0text. Если после ввода событий для ректификации вместо 'Рассчитать'нажать 'Экспрес-гороскоп' будет сделан персональный гороскоп + краткая интерпретация. Точность найденного Асцендента - +-1 гр.",
    .english = "The fastest professional program on rectification for Windows today. The program is so simple, that there are no file 'Readme' in it. To install you must copy files from archive 'zorvic.zip' to a temporary folder and start file 'zorvic'. After calculations list of the most probable variants of  birth's time after 1-4 minutes will appear in the bottom of screen.",
    .attribution = "Авторские права принадлежат разработчикам программы zorvic.",
};
// clang-format on

}  // namespace zorvic
