#include "rectification/windows/rectification_window_texts.h"

namespace zorvic {
namespace {

// clang-format off
constexpr ControlText kIntervalWindowTexts[] = {
    {"Form1", TextKind::Caption, "Интервал неопределенности", "Interval of indefinitness( Local time)"},
    {"Label2", TextKind::Caption, "Hачало времени рeктификации", "Beginning of time of the rectification"},
    {"Label2", TextKind::Hint, "Время местное", nullptr},
    {"Label3", TextKind::Caption, "Часы", "Hour"},
    {"Label4", TextKind::Caption, "Минуты", "Minute"},
    {"Label1", TextKind::Caption, "Конец времени рeктификации", "End of time of the rectification"},
    {"Label1", TextKind::Hint, "Время местное", nullptr},
    {"Label6", TextKind::Caption, "Часы", "Hour"},
    {"Label5", TextKind::Caption, "Минуты", "Minute"},
    {"Label7", TextKind::Caption, "Время расчета зависит от интервала неопределенности и от количества введенных событий ", ""},
    {"Cmddalee", TextKind::Caption, "Далее", "Go on"},
    {"Cmddalee", TextKind::Hint, "Нажимайте после ввода  нужного Вам  интервала неопределенности времени рождения ( от 0ч. до 24ч. местного времени)", nullptr},
};
// clang-format on

// clang-format off
constexpr ControlText kEventKindWindowTexts[] = {
    {"FrmButtons", TextKind::Caption, "      Браки                 Рождение детей       Болезни или несчастные случаи     Переезды, путешествия", "Marriges                    Birth of children                Illness or accidents                      Moves,  travels"},
    {"Label5", TextKind::Caption, "В том числе и гражданские", ""},
    {"Label1", TextKind::Caption, "        или смены места жительства", ""},
    {"Label2", TextKind::Caption, "    Разводы, расставания", "Devorses"},
    {"Label3", TextKind::Caption, "Обычно достаточно 5-10 событий. Хронология событий никакого значения не имеет ( напр., чтобы завести первый брак, можно щелкнуть по любой кнопке - 2,3,4,5 и т.д.)", ""},
    {"Cmd1", TextKind::Caption, "&1", nullptr},
    {"cmd2", TextKind::Caption, "&2", nullptr},
    {"Cmd3", TextKind::Caption, "&3", nullptr},
    {"Cmd4", TextKind::Caption, "&4", nullptr},
    {"Cmd5", TextKind::Caption, "5", nullptr},
    {"Cmd6", TextKind::Caption, "6", nullptr},
    {"Cmd7", TextKind::Caption, "7", nullptr},
    {"Command1", TextKind::Caption, "1-й ребенок", "&1"},
    {"Command2", TextKind::Caption, "2-й ребенок", "&2"},
    {"Command3", TextKind::Caption, "3-й ребенок", "&3"},
    {"Command4", TextKind::Caption, "4-й ребенок", "&4"},
    {"Command5", TextKind::Caption, "5-й ребенок", "5"},
    {"Command6", TextKind::Caption, "6-й ребенок", "6"},
    {"Command7", TextKind::Caption, "7-й ребенок", "7"},
    {"Command8", TextKind::Caption, "1", nullptr},
    {"Command9", TextKind::Caption, "2", nullptr},
    {"Command10", TextKind::Caption, "3", nullptr},
    {"Command11", TextKind::Caption, "4", nullptr},
    {"Command12", TextKind::Caption, "5", nullptr},
    {"Command13", TextKind::Caption, "6", nullptr},
    {"Command14", TextKind::Caption, "7", nullptr},
    {"Command15", TextKind::Caption, "1", nullptr},
    {"Command16", TextKind::Caption, "2", nullptr},
    {"Command17", TextKind::Caption, "3", nullptr},
    {"Command18", TextKind::Caption, "4", nullptr},
    {"Command19", TextKind::Caption, "5", nullptr},
    {"Command20", TextKind::Caption, "6", nullptr},
    {"Command21", TextKind::Caption, "7", nullptr},
    {"Command22", TextKind::Caption, "1", nullptr},
    {"Command23", TextKind::Caption, "2", nullptr},
    {"Cmd1", TextKind::Hint, "Для ввода данных нажмите на соответствующую кнопку", ""},
    {"cmd2", TextKind::Hint, "Для ввода данных нажмите на соответствующую кнопку", ""},
    {"Cmd3", TextKind::Hint, "Для ввода данных нажмите на соответствующую кнопку", ""},
    {"Cmd4", TextKind::Hint, "Для ввода данных нажмите на соответствующую кнопку", ""},
    {"Cmd5", TextKind::Hint, "Для ввода данных нажмите на соответствующую кнопку", ""},
    {"Cmd6", TextKind::Hint, "Для ввода данных нажмите на соответствующую кнопку ", nullptr},
    {"Cmd7", TextKind::Hint, "Для ввода данных нажмите на соответствующую кнопку", nullptr},
    {"Command1", TextKind::Hint, "Для ввода данных нажмите на соответствующую кнопку", ""},
    {"Command2", TextKind::Hint, "Для ввода данных нажмите на соответствующую кнопку", nullptr},
    {"Command3", TextKind::Hint, "Для ввода данных нажмите на соответствующую кнопку", nullptr},
    {"Command8", TextKind::Hint, "Для ввода данных нажмите на соответствующую кнопку", nullptr},
    {"Command9", TextKind::Hint, "Для ввода данных нажмите на соответствующую кнопку ", nullptr},
    {"Command10", TextKind::Hint, "Для ввода данных нажмите на соответствующую кнопку", nullptr},
    {"Command15", TextKind::Hint, "Для ввода данных нажмите на соответствующую кнопку", nullptr},
    {"Command17", TextKind::Hint, "Для ввода данных нажмите на соответствующую кнопку", nullptr},
    {"Command21", TextKind::Hint, "Для ввода данных нажмите на соответствующую кнопку", nullptr},
    {"Command23", TextKind::Hint, "Для ввода данных нажмите на соответствующую кнопку", nullptr},
    {"Cmd10", TextKind::Caption, "Выход", "Exit"},
    {"Cmd10", TextKind::Hint, "Нажмите после ввода всех данных", nullptr},
};
// clang-format on

// clang-format off
constexpr ControlText kEventDateWindowTexts[] = {
    {"Form2", TextKind::Caption, "Введите дату события и нажмите 'Завести'", "Input date of event and click 'Go on'"},
    {"Label9", TextKind::Caption, "Число", "Day"},
    {"Label9", TextKind::Hint, "Если Вы сомневаетесь в дате события, оставьте окошко 'Числа' пустым!", nullptr},
    {"Text7", TextKind::Hint, "Eсли Вы сомневаетесь насчет  даты события, ОСТАВЬТЕ ОКОШКО ЧИСЛА ПУСТЫМ !!!\"", "If you are not sure about day or it is unknown,  leave the window 'Day' empty!!!"},
    {"Label8", TextKind::Caption, "Mесяц", "Month"},
    {"Label8", TextKind::Hint, "Допускается ошибка в месяце события ( +- 1-2 месяца), но если Вы сомневаетесь насчет числа или оно неизвестно, ОСТАВЬТЕ ОКОШКО ЧИСЛА ПУСТЫМ !!!", nullptr},
    {"Text6", TextKind::Hint, "МЕСЯЦЫ ВВОДЯТСЯ  ЧИСЛАМИ  ЯHВАPЬ ...... ДЕКАБPЬ    1........12", nullptr},
    {"Label7", TextKind::Caption, "Год", "Year"},
    {"Text5", TextKind::Hint, "Допускается вводить только год события", nullptr},
    {"cmd9", TextKind::Caption, "Завести&", "Go on"},
};
// clang-format on

}  // namespace

std::span<const ControlText> IntervalWindowTexts() { return kIntervalWindowTexts; }
std::span<const ControlText> EventKindWindowTexts() { return kEventKindWindowTexts; }
std::span<const ControlText> EventDateWindowTexts() { return kEventDateWindowTexts; }

const char* const kIntervalCaptionAfterGoOnEnglish = "Interval of indefinitness ( Local time)";
const char* const kEventDateCaptionAfterStoreRussian = "Введите дату и жмите 'Далее'";
const char* const kEventDateCaptionAfterStoreEnglish = "Input date of event and press 'Go on'";

}  // namespace zorvic
