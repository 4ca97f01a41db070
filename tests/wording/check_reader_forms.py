#!/usr/bin/env python3
"""Fails when a sentence of our own wording speaks of the reader in one sex.

The report is read by men and women alike, and nine of its ten programs never
learn the sex. The formal "Вы" takes plural short forms ("Вы склонны", "Вы
готовы") and fits everyone; a singular full form or participle for the reader
("делают Вас склонным", "стать субъективным", "самим собой"), a singular short
form of the telegraphic lines ("Независим во мнениях") or a spouse of one sex
does not.

Reads every Russian literal of the production sources under interpretation/
and interpreters/ (adjacent literals joined) and prints each such form with
its file and line. Not flagged:
  - forms inside a text of the list given with --quoted: those texts are the
    system's own, kept byte for byte whatever their grammar;
  - a rule gated by sex (its own gate, or the rule it repeats or follows),
    for forms of that sex;
  - an adjective that agrees with a noun of its own ("стать верным другом").

Usage: check_reader_forms.py <project root> --quoted <list>
       check_reader_forms.py --texts <file>
The second form prints the lines of a file, one text a line, that carry such
forms: run over the system's own texts, and kept to those that stand in the
sources, it renews the --quoted list whenever the rules here change.
"""

import bisect
import os
import re
import sys

WORD = re.compile(r"[А-Яа-яЁё]+(?:-[А-Яа-яЁё]+)*|[A-Za-z_0-9]+|\S")
CYRILLIC = re.compile(r"[А-Яа-яЁё]")

# Verbs that tie a predicate in the instrumental to their subject. The
# infinitives and the "Вы" forms speak of whoever acts, mostly the reader;
# the third-person forms only count with "Вас" as their object.
LINK_INFINITIVES = {
    "стать", "становиться", "быть", "бывать", "оказаться", "оказываться", "казаться", "показаться",
    "остаться", "оставаться", "выглядеть", "слыть", "прослыть", "являться", "явиться", "сделаться",
    "делаться",
}
LINK_OF_READER = {
    "станете", "становитесь", "стали", "будете", "были", "бываете", "оказываетесь", "окажетесь",
    "оказались", "кажетесь", "казались", "покажетесь", "остаетесь", "останетесь", "оставались",
    "выглядите", "слывете", "являетесь", "будьте", "станьте", "оставайтесь", "кажитесь", "будучи",
    "оставшись", "став", "родились",
}
# "чувствовать себя ...", "считать себя ...": the reflexive makes them links.
SELF_LINKS = {
    "чувствовать", "чувствуете", "ощущать", "ощущаете", "считать", "считаете", "показать", "показывать",
    "проявить", "проявлять", "показываете", "проявляете", "почувствовать", "почувствуете", "ощутить",
    "считали", "видеть", "видите", "представлять", "представляете", "мнить", "мните",
}
THIRD_PERSON_MODALS = {"может", "могут", "сможет", "смогут", "должно", "будет"}
# Dative experiencers: "казаться Вам ..." speaks of the thing that seems.
EXPERIENCERS = {"вам", "ему", "ей", "им", "нам", "мне", "другим", "окружающим", "людям"}

PREPOSITIONS = {
    "к", "ко", "в", "во", "на", "с", "со", "от", "ото", "до", "из", "за", "по", "о", "об", "обо", "при",
    "для", "без", "над", "под", "перед", "между", "через", "у", "про", "среди", "сквозь", "ради", "вместе",
}
# Words after an adjective that show it stands alone as the predicate.
NOT_NOUNS = PREPOSITIONS | {
    "и", "или", "но", "а", "да", "не", "ни", "же", "ли", "бы", "чтобы", "что", "как", "когда", "если",
    "хотя", "то", "даже", "лишь", "только", "уже", "еще", "ещё", "всегда", "никогда", "вы", "вас", "вам",
    "вами", "ему", "им", "ей", "себе", "себя", "собой", "нежели", "чем", "либо", "тоже", "также", "прежде",
    "всего", "во", "всех", "всем", "отношениях", "так", "потому", "поэтому", "зато", "однако", "пока",
    "того", "по", "ни",
}
# Instrumental pronouns and pronoun-like adjectives that are never the
# reader's predicate on their own.
PRONOUNS = {
    "ним", "им", "своим", "моим", "твоим", "вашим", "нашим", "тем", "этим", "всем", "чем", "кем", "ничем",
    "никем", "другим", "многим", "которым", "каким", "каким-то", "каким-либо", "самым", "всяким", "одним",
    "нею", "ней", "ею", "ей", "той", "этой", "своей", "моей", "вашей", "нашей", "твоей", "которой", "какой",
    "такой", "самой", "другой", "одной", "всей", "ничьей", "чьей", "окружающим", "людям",
}
PRONOUN_NOMINATIVES = {"который", "которая", "какой", "такой", "каждый", "любой", "другой", "самый", "самая",
                       "всякий", "какая", "такая", "каждая", "любая", "другая", "всякая", "чей", "чья"}
# Feminine nouns in the instrumental that read like adjectives.
FEMININE_NOUNS = {
    "жертвой", "опорой", "душой", "обузой", "главой", "звездой", "загадкой", "помехой", "игрушкой",
    "заложницей", "пешкой", "мишенью", "силой", "ценой", "судьбой", "стеной", "головой", "рукой",
    "целью", "тенью", "мечтой", "надеждой", "защитой", "поддержкой", "помощью", "радостью", "любовью",
    "порой", "парой", "собой", "собою", "правдой", "легкостью", "охотой", "натурой", "личностью", "стороной",
}
# Substantivised adjectives that name a thing or a role, not the reader.
THING_WORDS = {"прошлым", "минувшим", "происходящим", "неизвестным", "нажитым", "будущим", "настоящим",
               "необходимым", "должным", "нужным", "важным", "главным"}

# Singular short forms of adjectives and participles that the telegraphic
# lines use for the reader (masculine, feminine).
SHORT_FORMS = {}
for pair in (
    "склонен склонна", "способен способна", "независим независима", "чужд чужда", "замкнут замкнута",
    "неуверен неуверена", "уверен уверена", "тревожен тревожна", "воодушевлен воодушевлена",
    "деятелен деятельна", "чванлив чванлива", "хитер хитра", "ловок ловка", "остер остра", "храбр храбра",
    "тверд тверда", "верен верна", "остроумен остроумна", "готов готова", "должен должна", "рад рада",
    "одинок одинока", "счастлив счастлива", "доволен довольна", "недоволен недовольна",
    "своеволен своевольна", "упрям упряма", "поспешен поспешна", "честолюбив честолюбива", "ленив ленива",
    "талантлив талантлива", "умен умна", "красив красива", "здоров здорова", "богат богата", "щедр щедра",
    "горд горда", "предан предана", "привязан привязана", "одарен одарена", "наделен наделена",
    "влюблен влюблена", "обречен обречена", "вынужден вынуждена", "занят занята", "силен сильна",
    "слаб слаба", "общителен общительна", "энергичен энергична", "активен активна",
    "чувствителен чувствительна", "раним ранима", "терпелив терпелива", "жесток жестока",
    "мстителен мстительна", "самолюбив самолюбива", "эгоистичен эгоистична", "скрытен скрытна",
    "осторожен осторожна", "расчетлив расчетлива", "проницателен проницательна", "мечтателен мечтательна",
    "впечатлителен впечатлительна", "неутомим неутомима", "непредсказуем непредсказуема",
    "неуравновешен неуравновешена", "одержим одержима", "погружен погружена", "поглощен поглощена",
    "увлечен увлечена", "окружен окружена", "лишен лишена", "обделен обделена", "сдержан сдержанна",
    "замкнут замкнута", "прям пряма", "честен честна", "деловит деловита", "трудолюбив трудолюбива",
    "сострадателен сострадательна", "дипломатичен дипломатична", "чуток чутка", "свободен свободна",
    "разочарован разочарована", "мог могла", "смог смогла",
):
    masculine, feminine = pair.split()
    SHORT_FORMS[masculine] = "m"
    SHORT_FORMS[feminine] = "f"
# Words that may stand before a short form at the start of its clause
# without being its subject ("Очень общителен", "но не способен").
CLAUSE_OPENERS = {
    "очень", "не", "весьма", "слишком", "обычно", "всегда", "часто", "порой", "нередко", "иногда", "также",
    "вполне", "совсем", "крайне", "довольно", "однако", "но", "и", "а", "зато", "хотя", "тоже", "бы", "же",
    "даже", "еще", "уже", "вовсе", "чрезвычайно", "слегка", "несколько", "по-своему", "по-настоящему",
}
CLAUSE_CONJUNCTIONS = {"и", "но", "а", "однако", "зато"}
# Spouses of one sex, and the words for a lover of one sex.
SPOUSES = {
    "муж": "f", "мужа": "f", "мужу": "f", "мужем": "f", "муже": "f", "мужья": "f", "мужей": "f",
    "жена": "m", "жены": "m", "жене": "m", "жену": "m", "женой": "m", "жен": "m",
    "супруг": "f", "супругом": "f", "супругой": "m",
    "возлюбленный": "f", "возлюбленного": "f", "возлюбленному": "f", "возлюбленным": "f",
    "возлюбленная": "m", "возлюбленной": "m", "возлюбленную": "m",
}

# Rows whose very subject is a man's or a woman's life, written for every
# reader all the same: the sentence keeps it.
SUBJECT_OF_ONE_SEX = {"нередко две жены"}

SENTENCE_END = {".", "!", "?", ";", ":"}
CLAUSE_END = SENTENCE_END | {"-", "—", "(", ")", "«", "»"}


def gender_of_adjective(word):
    """'m' for a masculine singular instrumental, 'f' for a feminine one."""
    w = word.lower()
    if w in PRONOUNS or w in THING_WORDS:
        return None
    if len(w) >= 5 and (w.endswith("ым") or w.endswith("им")):
        return "m"
    if len(w) >= 5 and (w.endswith("ой") or w.endswith(("ней", "шей", "жей", "чей", "щей"))) \
            and w not in FEMININE_NOUNS:
        return "f"
    return None


def find_forms(text):
    """The gendered forms for the reader in one line, as (start, end, sex, reason)."""
    tokens = [(m.group(0), m.start(), m.end()) for m in WORD.finditer(text)]
    low = [t[0].lower() for t in tokens]
    found = []

    def adjective_after(i, window):
        """The first instrumental adjective within `window` words after token i that
        stands alone as a predicate: (index, sex) or None."""
        j, seen = i + 1, 0
        while j < len(tokens) and seen < window:
            if low[j] in CLAUSE_END:
                return None
            if low[j] == ",":
                j += 1
                continue
            sex = gender_of_adjective(tokens[j][0])
            if sex:
                if j > 0 and low[j - 1] in PREPOSITIONS:
                    return None
                # Skip a chain of adjectives ("непостоянным, легкомысленным или
                # взбалмошным") and see whether a noun closes it.
                k = j + 1
                while k < len(tokens) and (low[k] in {",", "и", "или", "но", "даже", "очень", "более", "слишком"}
                                          or gender_of_adjective(tokens[k][0]) or low[k] in {"немного", "не"}):
                    k += 1
                if k < len(tokens) and CYRILLIC.match(tokens[k][0]) and low[k] not in NOT_NOUNS \
                        and not low[k].endswith(("ть", "ться", "ти")):
                    return None
                return j, sex
            if not CYRILLIC.match(tokens[j][0]):
                return None
            seen += 1
            j += 1
        return None

    list_end = 0
    for i, word in enumerate(low):
        hit = None
        if word in LINK_INFINITIVES or word in LINK_OF_READER:
            if word in {"казаться", "показаться"} and i + 1 < len(low) and low[i + 1] in EXPERIENCERS:
                continue
            # "Ваше обращение с деньгами может стать скупым": a third person acts.
            if word in LINK_INFINITIVES and i > 0 and low[i - 1] in THIRD_PERSON_MODALS:
                continue
            hit = adjective_after(i, 3)
            reason = "after \"" + tokens[i][0] + "\""
        elif word in SELF_LINKS and i + 1 < len(low) and low[i + 1] in {"себя", "себе"}:
            hit = adjective_after(i + 1, 3)
            reason = "after \"" + tokens[i][0] + " себя\""
        elif word == "вас" and tokens[i][0] == "Вас" and (i == 0 or low[i - 1] not in PREPOSITIONS):
            hit = adjective_after(i, 2)
            reason = "after \"Вас\""
        if hit:
            j, sex = hit
            found.append((tokens[j][1], tokens[j][2], sex, reason))
            continue
        # "самим собой", "самому себе"
        if word in {"сам", "сама", "самому", "самой", "самим", "самого", "самом"} and i + 1 < len(low):
            nxt = low[i + 1]
            sex = "f" if word in {"сама", "самой"} else "m"
            if nxt in {"себе", "себя", "собой", "собою"} or (
                    word in {"сам", "сама", "самому"} and (not CYRILLIC.match(tokens[i + 1][0]) or nxt in NOT_NOUNS
                                                       or nxt.endswith(("ть", "ться", "ает", "яет", "еет", "ует", "ит", "ся")))
                    and nxt not in {"он", "она", "оно", "они"}):
                found.append((tokens[i][1], tokens[i][2], sex, "a form of \"сам\""))
                continue
        # "Независим во мнениях", "но разочарован в медицине", "Мог бы стать ...":
        # a singular short form that opens its clause, after at most a
        # prepositional phrase ("В религии свободен") and a few adverbs, has
        # the reader for its subject.
        if word in SHORT_FORMS:
            k = i - 1
            while k >= 0 and low[k] in CLAUSE_OPENERS and low[k] not in CLAUSE_CONJUNCTIONS:
                k -= 1
            start = k
            while start >= 0 and low[start] not in CLAUSE_END and low[start] != "," \
                    and low[start] not in CLAUSE_CONJUNCTIONS:
                start -= 1
            opening = low[start + 1:k + 1]
            # "вождь, который достигает цели, храбр ...": the forms agree with
            # the noun the relative clause hangs on.
            sentence = i - 1
            while sentence >= 0 and low[sentence] not in SENTENCE_END:
                sentence -= 1
            relative = any(w.startswith("котор") for w in low[sentence + 1:i])
            if not relative and (not opening or (opening[0] in PREPOSITIONS and len(opening) <= 3)):
                found.append((tokens[i][1], tokens[i][2], SHORT_FORMS[word], "a singular short form"))
                continue
        # "наносить удар первым": the ordinal speaks of whoever acts.
        if word in {"первым", "первой"} and (i + 1 == len(low) or not CYRILLIC.match(tokens[i + 1][0])
                                            or low[i + 1] in NOT_NOUNS):
            found.append((tokens[i][1], tokens[i][2], "m" if word == "первым" else "f", "an ordinal for the actor"))
            continue
        # "приятный в общении, щедрый, сердечный, остроумный": a list of
        # singular full adjectives with no noun of their own describes the reader.
        if i >= list_end and (i == 0 or low[i - 1] in CLAUSE_END or low[i - 1] == ","):
            run, k = [], i
            while k < len(low) and re.fullmatch(r"[а-яё]{3,}(ый|ий|ая|яя)", low[k]) and low[k] not in PRONOUN_NOMINATIVES:
                run.append(k)
                k += 1
                while k < len(low) and CYRILLIC.match(tokens[k][0]) and not re.fullmatch(r"[а-яё]{3,}(ый|ий|ая|яя)", low[k]) \
                        and low[k] in PREPOSITIONS | {"в", "общении", "и", "или", "очень"}:
                    k += 1
                if k < len(low) and low[k] == ",":
                    k += 1
                else:
                    break
            if len(run) >= 4 or len(run) == 3 and (k >= len(low) or not CYRILLIC.match(tokens[k][0])
                                                   or low[k] in NOT_NOUNS):
                sex = "f" if low[run[0]].endswith(("ая", "яя")) else "m"
                found.append((tokens[run[0]][1], tokens[run[-1]][2], sex, "a list of adjectives without a noun"))
                list_end = k
        if word in SPOUSES and not any(
                phrase in text for phrase in SUBJECT_OF_ONE_SEX):
            found.append((tokens[i][1], tokens[i][2], SPOUSES[word], "a spouse of one sex"))
    return found


# --- Reading the sources ---------------------------------------------------

def literals(source):
    """Each Russian string literal of a C++ source, adjacent ones joined, as
    (offset, text); and the source with comments and literals blanked, each
    character at its place."""
    out, i, n = [], 0, len(source)
    current, start = None, 0
    code = []  # the source with comments and literals blanked, for the gates
    while i < n:
        c = source[i]
        if source.startswith("//", i):
            j = source.find("\n", i)
            j = n if j < 0 else j
            code.append(" " * (j - i))
            i = j
            continue
        if source.startswith("/*", i):
            j = source.find("*/", i + 2)
            j = n if j < 0 else j + 2
            code.append(re.sub(r"[^\n]", " ", source[i:j]))
            i = j
            continue
        if c == "'":
            j = i + 1
            while j < n and source[j] != "'":
                j += 2 if source[j] == "\\" else 1
            code.append(source[i:j + 1])
            i = j + 1
            continue
        if c == '"':
            j, chars = i + 1, []
            while j < n and source[j] != '"':
                if source[j] == "\\" and j + 1 < n:
                    chars.append({"n": "\n", "t": "\t"}.get(source[j + 1], source[j + 1]))
                    j += 2
                else:
                    chars.append(source[j])
                    j += 1
            text = "".join(chars)
            if current is not None and source[prev_end:i].strip() == "":
                current += text
            else:
                if current is not None:
                    out.append((start, current))
                current, start = text, i
            prev_end = j + 1
            code.append('"' + " " * (j - i - 1) + '"')
            i = j + 1
            continue
        code.append(c)
        i += 1
    if current is not None:
        out.append((start, current))
    return [(offset, text) for offset, text in out if CYRILLIC.search(text)], "".join(code)


GATE_SEXES = {"Male": {"m"}, "Female": {"f"}, "NotFemale": {"m"}}


def row_gates(source, code):
    """For each row of a rule table, found in `code` (the source blanked) and
    read from `source`: (offset of its '{', offset of its '}', the sexes its
    gate admits or None for all). A further line of a rule (its number
    repeated) and a rule after another take that rule's gate as well."""
    rows, first_line = [], {}
    previous = None
    for m in re.finditer(r"\[\]\s*=\s*\{|\{\s*([0-9]+|\"[^\"]*\")\s*,\s*([^,{}]*)", code):
        if m.group(1) is None:  # a new table
            first_line, previous = {}, None
            continue
        number = source[m.start(1):m.end(1)].strip('"')
        gate = source[m.start(2):m.end(2)]
        sexes = None
        for word, allowed in GATE_SEXES.items():
            if re.search(r"\b" + word + r"\b", gate):
                sexes = allowed if sexes is None else sexes & allowed
        after = re.search(r"After\(\s*\"?([0-9A-Za-z]+)\"?\s*\)", gate)
        for rule in ([after.group(1)] if after else []) + ([number] if number == previous else []):
            other = first_line.get(rule)
            if other is not None:
                sexes = other if sexes is None else sexes & other
        first_line.setdefault(number, sexes)
        previous = number
        end = code.find("}", m.end())
        rows.append((m.start(), end if end >= 0 else len(code), sexes))
    return rows


def sources(root):
    for top in ("interpretation", "interpreters"):
        for folder, dirs, files in os.walk(os.path.join(root, top)):
            dirs[:] = sorted(d for d in dirs if d not in {"testdata", "testing"})
            for name in sorted(files):
                if name.endswith((".cpp", ".h")) and not name.endswith(("_test.cpp", "_fixture.h")):
                    yield os.path.join(folder, name)


def check(root, quoted):
    files = {}
    for path in sources(root):
        with open(path, encoding="utf-8") as f:
            files[path] = f.read()
    parsed = {path: literals(text) for path, text in files.items()}
    # Named texts ("kEmotionFemaleText = ...") take the gate of the rows that use them.
    named, uses = {}, {}
    for path, (lits, code) in parsed.items():
        for m in re.finditer(r"\b(k[A-Za-z0-9_]+)\s*=\s*\"", code):
            named[(path, code.find('"', m.end() - 1))] = m.group(1)
        for start, end, sexes in row_gates(files[path], code):
            for name in re.findall(r"\b(k[A-Za-z0-9_]+Text)\b", code[start:end]):
                uses.setdefault(name, []).append(sexes)
    problems = []
    for path, (lits, code) in parsed.items():
        rows = row_gates(files[path], code)
        starts = [start for start, _, _ in rows]
        for offset, text in lits:
            sexes = None
            k = bisect.bisect_left(starts, offset) - 1
            if k >= 0 and offset < rows[k][1]:
                sexes = rows[k][2]
            name = named.get((path, offset))
            if name and name in uses and all(s is not None for s in uses[name]):
                sexes = set.union(*[set(s) for s in uses[name]])
            covered = [(m.start(), m.start() + len(q)) for q in quoted for m in re.finditer(re.escape(q), text)]
            for begin, finish, sex, reason in find_forms(text):
                if any(a <= begin and finish <= b for a, b in covered):
                    continue
                if sexes is not None and sex in sexes:
                    continue
                line = files[path].count("\n", 0, offset) + 1
                problems.append("%s:%d: \"%s\" (%s) in: %s" % (
                    os.path.relpath(path, root), line, text[begin:finish], reason, text.strip()))
    return problems


def main(argv):
    if len(argv) == 3 and argv[1] == "--texts":
        with open(argv[2], encoding="utf-8") as f:
            lines = f.read().split("\n")
        for line in lines:
            if line and find_forms(line):
                print(line)
        return 0
    if len(argv) != 4 or argv[2] != "--quoted":
        print(__doc__)
        return 2
    with open(argv[3], encoding="utf-8") as f:
        quoted = [line for line in f.read().split("\n") if line]
    problems = check(argv[1], quoted)
    for problem in problems:
        print(problem)
    print("%d forms for one sex in our own sentences" % len(problems))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
