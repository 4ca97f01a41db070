#!/usr/bin/env python3
"""Cases for check_reader_forms: each line with the words it must flag (none
for a line that fits every reader), and the gates and quoted texts it spares."""

import os
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_reader_forms as check  # noqa: E402

CASES = [
    # The reader's predicate in the instrumental.
    ("обстоятельства делают Вас склонным к авантюрам.", ["склонным"]),
    ("Вы верите в мистическое, но есть опасность стать слишком субъективным.", ["субъективным"]),
    ("Вы легко становитесь популярным.", ["популярным"]),
    ("Вы часто чувствуете себя обиженной.", ["обиженной"]),
    ("Следует быть предприимчивым, но осторожным.", ["предприимчивым"]),
    ("Вам нелегко прийти к согласию с самим собой.", ["самим"]),
    ("Мать предоставляет Вас самой себе.", ["самой"]),
    ("стремление всегда наносить удар первым.", ["первым"]),
    # Singular short forms of the telegraphic lines, and a list of full ones.
    ("Независим во мнениях и не желает подчиняться.", ["Независим"]),
    ("Много думает о своем здоровье, но разочарован в медицине.", ["разочарован"]),
    ("В религии свободен от догматизма.", ["свободен"]),
    ("Мог бы стать хорошим психотерапевтом.", ["Мог"]),
    ("Черты: приятный в общении, щедрый, сердечный, остроумный;", ["приятный в общении, щедрый, сердечный, остроумный"]),
    # A spouse of one sex.
    ("Конфликты с матерью, а позднее - с супругом и детьми.", ["супругом"]),
    # Neutral: plural short forms, nouns that the adjective agrees with, other subjects.
    ("Вы склонны к авантюрам и готовы рисковать.", []),
    ("Вы становитесь верным другом.", []),
    ("В детстве Вы были капризным, трудновоспитуемым ребенком.", []),
    ("окружающим Вы можете казаться неотесанным и скучным собеседником.", []),
    ("Все вокруг может казаться Вам отталкивающим.", []),
    ("Ваше обращение с деньгами может стать скупым.", []),
    ("поощрять Вас к азартным играм.", []),
    ("пока атмосфера общения остается для Вас приятной.", []),
    ("Контакт дается Вам трудно: кто-то должен взять на себя задачу Вашей защиты.", []),
    ("один случайный поворот событий способен изменить всю Вашу жизнь.", []),
    ("вождь, который достигает цели, храбр в опасности и верен товарищам.", []),
    ("понятие о предмете значит для Вас больше, чем сам предмет.", []),
    ("Вы можете стать жертвой обмана.", []),
    ("заслуженная известность обходит Вас стороной.", []),
    ("Вам во всем нужна родственная душа, и Вы сами это знаете.", []),
]

SOURCE = r'''
constexpr RuleRow kRules[] = {
    {1, Always, NoTest, Doc1, "Вы часто чувствуете себя обиженным."},
    {2, Female, NoTest, Doc1, "Вы часто чувствуете себя обиженной."},
    {3, Male, NoTest, Doc1, "Вы часто чувствуете себя обиженной."},
    {3, Always, NoTest, Doc1, "Вам нелегко прийти к согласию с самим собой."},
    {4, After(2), NoTest, Doc1, "Мать предоставляет Вас самой себе."},
    {5, Always, NoTest, Doc1, kNamedText},
    {6, Always, NoTest, Doc1, "Бессознательное желание быть признанным. Вы хотите стать "
                              "известным."},
};
inline constexpr std::string_view kNamedText = "Следует быть предприимчивым.";
'''


class FindForms(unittest.TestCase):
    def test_each_line_gives_its_forms(self):
        for line, expected in CASES:
            with self.subTest(line=line):
                found = [line[start:end] for start, end, _, _ in check.find_forms(line)]
                self.assertEqual(found, expected)


class CheckSources(unittest.TestCase):
    def test_gates_and_quoted_texts(self):
        with tempfile.TemporaryDirectory() as root:
            os.makedirs(os.path.join(root, "interpretation"))
            with open(os.path.join(root, "interpretation", "rules.cpp"), "w", encoding="utf-8") as f:
                f.write(SOURCE)
            problems = check.check(root, ["Бессознательное желание быть признанным."])
        flagged = sorted((p.split(":")[1], p.split('"')[1]) for p in problems)
        # Row 1 has no gate; row 3 is gated for men but uses a woman's form;
        # the further line of rule 3 inherits its gate; row 4 follows the
        # women's rule 2; the named text has no gate; the quoted opening of
        # row 6 is spared, its continuation is not.
        self.assertEqual(flagged, [("12", "предприимчивым"), ("3", "обиженным"), ("5", "обиженной"),
                                   ("9", "известным")])


if __name__ == "__main__":
    unittest.main()
