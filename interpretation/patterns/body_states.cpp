#include "interpretation/patterns/body_states.h"

#include <charconv>
#include <cmath>

#include "core/state/body_numbers.h"
#include "core/state/longitude_circle.h"
#include "core/state/run_flags.h"
#include "core/state/sign_of_longitude.h"
#include "interpretation/common/rule_call.h"
#include "interpretation/common/status_moments.h"

namespace zorvic::patterns {

double Elongation(double body, double sun) { return ShortWayDifference(body, sun); }

int CuspRuler(const ChartState& s, int cusp) { return s.SignRuler[SignOfLongitude(s.HouseCusp[cusp])]; }

namespace {

using S = const ChartState&;

double A(S s, int body) { return s.AfeticStatus[body].Number(); }
double K(S s, int body) { return s.KarmicStatus[body].Number(); }
double C(S s, int body) { return s.CosmicStatus[body].Number(); }
double F(S s, int body) { return s.FavAspectTotal[body].Number(); }
double U(S s, int body) { return s.UnfavAspectTotal[body].Number(); }
bool Dob(S s, int body) { return s.KindnessMark[body] == "DOB"; }
bool Por(S s, int body) { return s.KindnessMark[body] == "POR"; }
bool Pag(S s, int body) { return s.PagMarker[body] == "PAG"; }
bool Retrograde(S s, int body) { return s.RetrogradeFlag[body] == -1; }
bool Direct(S s, int body) { return s.RetrogradeFlag[body] == 0; }
// Where the body stands from the Sun, across 0 Aries as well: above 0 it is
// ahead of the Sun, below 0 behind it.
double FromSun(S s, int body) { return Elongation(s.BodyLongitude[body].Number(), s.BodyLongitude[kSun].Number()); }
double Earth(S s) { return s.ElementTallyEarth.Number(); }
double Fire(S s) { return s.ElementTallyFire.Number(); }
double Air(S s) { return s.ElementTallyAir.Number(); }
double Water(S s) { return s.ElementTallyWater.Number(); }
double Cardinal(S s) { return s.CrossTallyCardinal.Number(); }
double Fixed(S s) { return s.CrossTallyFixed.Number(); }
double Mutable(S s) { return s.CrossTallyMutable.Number(); }
int Dominant(S s) { return static_cast<int>(s.DominantBody.Number()); }
double Zone1(S s) { return s.ZoneTally1.Number(); }
double Zone2(S s) { return s.ZoneTally2.Number(); }
// The Mercury-Lilith separation, folded to 0..180.
double MercuryLilith(S s) { return s.PairTable[kMercury][kLilith].Number(); }
// The ruler of cusp 7 as the step before rule 95 left it in TextBuffer.
int KeptCusp7Ruler(S s) {
  int body = 0;
  std::from_chars(s.TextBuffer.data(), s.TextBuffer.data() + s.TextBuffer.size(), body);
  return body;
}

// ---- Blocks ----
// A rule of a block tests the block first; one within another rule has it
// through that rule.

bool MercuryRetrograde(S s) { return s.ExpressMode.Number() == 0 && Retrograde(s, kMercury); }
bool MarsRetrograde(S s) { return Retrograde(s, kMars); }
bool JupiterStrong(S s) { return A(s, kJupiter) > 65; }
bool JupiterAfflicted(S s) { return A(s, kJupiter) > 75 && U(s, kJupiter) > 13; }
bool JupiterRetrograde(S s) { return Retrograde(s, kJupiter); }
bool SaturnRetrograde(S s) { return Retrograde(s, kSaturn); }
bool UranusStrong(S s) { return A(s, kUranus) > 55 && C(s, kUranus) > 13 && A(s, kPluto) > 65; }
bool UranusAfflicted(S s) { return Por(s, kUranus); }
bool VenusDominant(S s) { return Dominant(s) == kVenus && C(s, kVenus) > C(s, kSaturn); }
bool VenusRetrograde(S s) { return Retrograde(s, kVenus); }
bool SunDominant(S s) { return Dominant(s) == kSun && C(s, kMars) > C(s, kVenus) && A(s, kPluto) > 70; }
bool MercuryAfflicted(S s) { return Por(s, kMercury); }
bool Competitive(S s) { return K(s, kSun) > 3 && C(s, kSaturn) < 0 && A(s, kRahu) > 13; }
bool EarthyMind(S s) { return K(s, kMercury) < 0 && C(s, kChiron) > 9; }
bool VenusKarmic(S s) { return K(s, kVenus) > 0; }
bool MarsKarmic(S s) { return K(s, kMars) > 0; }

void Lower(ChartState& s, int body) { s.AfeticStatus[body] = Cell(A(s, body) - 1); }

// ---- Rule tests ----

bool Rule126(S s) {
  const bool a = Por(s, kVenus) && Por(s, kMercury) && Por(s, kLilith) && Por(s, kSaturn) && U(s, kLilith) > 13 &&
                 Mutable(s) > Cardinal(s) && K(s, kMercury) < -5 && U(s, kMercury) > 8 &&
                 K(s, kLilith) > K(s, kSelena) && C(s, kMercury) < 0 && 87 < MercuryLilith(s) && MercuryLilith(s) < 93;
  const bool b = MercuryLilith(s) > 177 && Por(s, kSaturn) && Por(s, kMars) && U(s, kSaturn) > 8;
  return a || b;
}

bool Rule146(S s) {
  const int r4 = s.WorkLord;
  return K(s, r4) < -5 && U(s, r4) > 9 && Por(s, r4) && U(s, kLilith) > 13 && U(s, kUranus) > 7 && U(s, kSaturn) > 13 &&
         U(s, kJupiter) > 10 && C(s, kUranus) < 0 && K(s, kRara) < -3 && C(s, kRara) < -3 && U(s, kRara) > 13 &&
         U(s, kSun) > 3 && Por(s, kRara) && U(s, kPluto) > 9 && U(s, kRahu) > 11;
}

void KeepCusp7Ruler(ChartState& s) { s.TextBuffer = std::to_string(CuspRuler(s, 7)); }

using namespace rule_notation;

// Rules 1 to 27 are written in the full report only; the rest in both reports
// unless gated Full.
// clang-format off
constexpr RuleRow kRules[] = {
    {1, Full, [](S s) { return Dob(s, kJupiter) && Dob(s, kVenus) && Dob(s, kRara) && Dob(s, kSaturn) && Dob(s, kSun) && A(s, kUranus) > 65; },
     Doc1, "В 1-й половине жизни практически не возникает внутренних проблем, зато во второй половине Вас все сильнее занимает поиск смысла бытия и своего места в мире."},
    {2, Full, [](S s) { return Direct(s, kMercury) && FromSun(s, kMercury) > 25 && K(s, kMercury) > 0 && !Pag(s, kMercury); },
     Doc3, "Ум, у которого быстро налаживаются психические и ментальные связи, обращен прежде всего к внутреннему состоянию: Вы точно формулируете свои мысли, но с трудом воспринимаете то, что приходит извне."},
    {3, Full, [](S s) { return Direct(s, kVenus) && FromSun(s, kVenus) < 0; },
     Doc4, "Вы всегда чувственно предвосхищаете события. Своей душевной силой и глубиной переживаний Вы способны уловить то, что еще только назревает."},
    {4, Full & After(3), [](S s) { return A(s, kVenus) > 80 && F(s, kVenus) < 3 && A(s, kRara) > 90; },
     Doc4, "Ваши чувства настолько велики, что истинные события никогда не оправдывают Ваших ожиданий: ранние разочарования сменяются холодностью и постоянной жаждой новых ощущений."},
    {5, Full & After(3), [](S s) { return F(s, kVenus) > 5 && A(s, kVenus) > 85; },
     Doc4, "Вы человек творческий, с хорошо развитой эмоциональной палитрой. Для Вас любое несчастье становится глубоким внутренним переживанием, которое Вы проживаете в себе до конца."},
    {6, Full, [](S s) { return Por(s, kVenus) && Direct(s, kVenus) && FromSun(s, kVenus) > 0 && U(s, kRara) > 9; },
     Doc5, "Если Вы пережили любовную драму, то появляется трудность в проявлении чувств, а также страх действовать и открываться окружающему миру."},
    {7, Full & After(6), [](S s) { return s.YinSum.Number() > s.YangSum.Number() && Earth(s) > Fire(s) && Earth(s) > Air(s) && A(s, kSun) < 50 && A(s, kMars) < 45; },
     Doc1, "Вы не склонны действовать первыми."},
    {8, Full, [](S s) { return Por(s, kPluto) && Por(s, kRara) && K(s, kMercury) > 4 && A(s, kMercury) > 90 && A(s, kUranus) > 55; },
     Doc4, "Решение проблем, заключающихся в поиске адекватных форм личного ментального самовыражения, дается Вам с большим трудом, поскольку глубины Вашего ума неспокойны и бурны."},
    {9, Full & After(8), NoTest, Doc4, "Внешне это может проявляться набором самых неприятных черт характера, прежде всего подозрительностью, которая усиливается после каждого эмоционального потрясения."},
    {10, Full & After(8), NoTest, Doc4, "Кроме того, часто крайне непостоянны в мыслях, а потому и в поступках; помочь Вам может свободный полет ума, направленный на творческую задачу."},
    {11, Full, [](S s) { return s.SignOccupancy[kScorpio].Number() > 4 && U(s, kMercury) > 13; },
     Doc3, "Самовыражение в словах может быть резким, ядовитым и непримиримым, но изобретательным; для тех, кто способен это выдержать, Вы становитесь верным другом."},
    {12, Full, [](S s) { return A(s, kRahu) > 30 && C(s, kRahu) > 9 && std::fabs(K(s, kRahu)) > 5; },
     Doc8, "Все пpоцессы в жизни ускоряются, укрепляются, как позитивные так и негативные."},
    {13, Full, [](S s) { return A(s, kRahu) < 9 && C(s, kRahu) < 0 && K(s, kRahu) < 0; },
     Doc9, "Нет нацеленности на выполнение эволюционной программы. Широкий выбор путей открыт перед Вами, но без ясного ориентира легко скатиться в привычную колею и жить по старой, уже исчерпанной программе."},
    {14, Full, [](S s) { return Dob(s, kRahu) && C(s, kRahu) > 0 && K(s, kRahu) > 0; },
     Doc9, "Если Вы придерживаетесь своей программы развития, то всегда ощущаете покровительство свыше: пока Вы верны избранному пути, Вас ведут и защищают."},
    {15, Full, [](S s) { return K(s, kSaturn) < 0 && U(s, kPluto) > 19 && U(s, kKetu) > 9 && s.AnaretaBody.Number() == s.DominantBody.Number(); },
     Doc12, "Постоянные удары судьбы. Злой рок преследует за отступление от своего пути."},
    {16, Full, [](S s) { return K(s, kSelena) > K(s, kLilith) && s.DominantBody.Number() == s.AnaretaBody.Number() && U(s, kPluto) > 13 && U(s, kSaturn) > 13; },
     Doc12, "Дурной кармический опыт, если будетe к нему прибегать, обернется для Вас суровыми испытаниями, которые судьба будет посылать снова и снова."},
    // Mercury retrograde, lowered on entry.
    {17, Full, [](S s) { return MercuryRetrograde(s) && FromSun(s, kMercury) < 0 && K(s, kMercury) > 3 && C(s, kMercury) > 9; },
     Doc4, "Доминирует стремление к новому. У Bас ярко выраженное желание обновления, однако оно постоянно наталкивается на старые, вытесненные и нерешенные вопросы."},
    {18, Full & After(17), [](S s) { return F(s, kMercury) > 7 && Dob(s, kNeptune) && A(s, kNeptune) > A(s, kSaturn); },
     Doc4, "На эти старые вопросы Вы пытаетесь ответить при помощи новой, еще не обретшей ясного образа информации, и Ваше мышление во многом интуитивно."},
    {19, Full & After(17), [](S s) { return A(s, kSaturn) > 80 && U(s, kSaturn) > F(s, kMercury); },
     Doc4, "Часто возникает серьезное напряжение, Bы стремитесь вырваться из пут прошлого, а свои проблемы решаете скорее по наитию, чем рассудком."},
    {20, Full, [](S s) { return MercuryRetrograde(s) && Earth(s) > Air(s) && A(s, kMars) < 45; },
     Doc3, "Вы думаете медленнее других, по-иному, обращает внимание не на то, что замечают окружающие, а на скрытые стороны явлений."},
    {21, Full, [](S s) { return MercuryRetrograde(s) && U(s, kMercury) > 9 && Por(s, kSaturn) && C(s, kMercury) < 0 && K(s, kMercury) < 0; },
     Doc3, "Иногда излишняя болтливость, расхлябанность, неопрятность, суетливость, необязательность. Возможна слабая логика и привычка застревать на мелочах."},
    {22, Full & After(21), NoTest, Doc3, "Вам следует обходиться минимумом слов и быть предельно внимательным в контактах, ограничивая общение самым необходимым и сознательно сдерживая себя изнутри."},
    {23, Full, [](S s) { return MercuryRetrograde(s) && F(s, kMercury) > 9 && Dob(s, kMercury) && C(s, kMercury) > 9; },
     Doc3, "Легко дается работа с известной информацией, возможно великолепное манипулирование готовыми формулировками, но новые сведения Вы усваиваете медленно."},
    {24, Full, [](S s) { return MercuryRetrograde(s) && U(s, kMercury) > 8; },
     Doc3, "Вы постоянно стремитесь к привычкам прошлого, пытаетесь делать несколько дел сразу и поддерживать слишком много контактов."},
    {25, Full, [](S s) { return MercuryRetrograde(s) && Por(s, kMercury) && C(s, kMercury) < 0 && Por(s, kNeptune); },
     Doc3, "Опасность сильного искажения воспринимаемой информации, возникновения запутанных ситуаций. Возможна нервозность реакций и склонность к навязчивым идеям."},
    {26, Full & After(25), [](S s) { return K(s, kMercury) < 0 && U(s, kMercury) > 8 && Por(s, kPluto); },
     Doc3, "Возможен сильный внутренний дискомфорт из-за невозможности разобраться со своими мыслями; Вы воспринимаете информацию субъективно и склонны винить в своих неудачах других."},
    // Mercury's sign, kept in WorkIndex2 by the block, in Cancer, Scorpio or Pisces.
    {27, Full, [](S s) { return MercuryRetrograde(s) && (s.WorkIndex2 == kCancer || s.WorkIndex2 == kScorpio || s.WorkIndex2 == kPisces) && Por(s, kSaturn) && Por(s, kJupiter) && U(s, kMercury) > 13 && U(s, kPluto) > 9; },
     Doc6, "Возможно нарушение координации движений."},

    // The ruler of cusp 8, kept in WorkLord.
    {28, Always, [](S s) { return U(s, s.WorkLord) > 8 && Por(s, kUranus) && Por(s, kPluto) && Por(s, kMars) && Por(s, kRara) && A(s, kVenus) > A(s, kSaturn) && Dob(s, kVenus); },
     Doc5, "Романтические отношения на большом подъеме, эмоциональные и чувственные, но за бурным увлечением нередко следуют горькое отрезвление и проблемы в сексуальной жизни."},
    {29, Always, [](S s) { return Por(s, kRara) && Mutable(s) > Cardinal(s) && A(s, kMars) > A(s, kVenus) && Por(s, kVenus) && A(s, kSun) > 80 && C(s, kMars) > C(s, kMercury) && C(s, kMars) > C(s, kSaturn) && A(s, kMars) > 75 && U(s, kMars) > 13 && U(s, kPluto) > 9; },
     Doc8, "Огромное количество грубой энергии, ищущей выхода. Может найти выход в физической нагрузке, в безрассудных поступках, в раздражительности или в жажде первенства."},
    {30, After(29), [](S s) { return U(s, kMars) > 9 && C(s, kMars) > C(s, kSaturn); },
     Doc1, "Могут быть сильны животные инстинкты, воинственность, драчливость."},
    {31, Always, [](S s) { return s.YangSum.Number() > s.YinSum.Number() && C(s, kMars) > 45 && K(s, kMars) > K(s, kSaturn) && A(s, kMars) > 75; },
     Doc8, "Постоянный поиск очередного препятствия, которое должно быть преодолено, битвы, которую предстоит выиграть; без борьбы Вы быстро теряете интерес к делу."},
    {32, Always, [](S s) { return A(s, kPluto) > 65 && Dob(s, kSaturn) && A(s, kSaturn) > 70 && A(s, kMars) > 75 && Dob(s, kMars) && A(s, kRara) < 70; },
     Doc10, "Сильная воля, самостоятельность в решениях, энергичность. 'Делает себя сам'."},
    {33, After(32), [](S s) { return Earth(s) > Fire(s) && A(s, kSaturn) > 80 && Earth(s) > Water(s); },
     Doc10, "Прагматичность."},
    {34, Always, [](S s) { return C(s, kMars) < 0 && A(s, kMars) > 85 && Por(s, kSaturn) && K(s, kPluto) < 0 && U(s, kMars) > 16 && U(s, kPluto) > 8; },
     Doc1, "Бессилие, либо бесполезность усилий, неконструктивная активность и дисгармоничная агрессивность, которая порой выливается в резкость и грубость."},
    {35, Always, [](S s) { return A(s, kMars) < 40 && Por(s, kMars) && C(s, kSaturn) > C(s, kMars) && A(s, kRara) > A(s, kMars) && K(s, kMars) < 0 && A(s, kSun) < 35; },
     Doc1, "Некоторая вялость и несмелость, пониженная активность."},
    // Mars retrograde, lowered on entry.
    {36, Always, MarsRetrograde, Doc6, "Невозможность правильно оценивать свои возможности и рационально расходовать силы: Вы перегружаете себя, истощаетесь и часто оставляете начатое незавершенным."},
    {37, Always, [](S s) { return MarsRetrograde(s) && U(s, kMars) > 9 && U(s, kPluto) > 9; },
     Doc6, "Другое проявление указанного дисбаланса - это плохо осознаваемое желание властвовать и доказывать окружающим свое превосходство."},
    {38, Always, MarsRetrograde, Doc4, "Следует научиться правильно соотносить свое внутреннее состояние с требованиями реальности и бережно распределять свои силы."},
    {39, Always, [](S s) { return MarsRetrograde(s) && Por(s, kPluto) && Por(s, kSaturn) && Por(s, kMars) && C(s, kMars) < 0 && A(s, kMars) < 35 && C(s, kSaturn) < 0; },
     Doc6, "Из-за неправильного распределения сил и, как следствие, энергетической разбалансировки, могут развиваться хронические заболевания."},
    {40, After(39), [](S s) { return U(s, kPluto) > 9 && U(s, kSaturn) > 9 && Por(s, kRara); },
     Doc6, "Процесс восстановления идет очень медленно. Затяжные недуги, периодически повторяясь, надолго выбивают Вас из привычного ритма."},
    {41, Full, [](S s) { return MarsRetrograde(s) && A(s, kMars) > 75; },
     Doc6, "Из-за неправильного распределения сил и, как следствие, энергетической разбалансировки, могут развиваться заболевания, протекающие, как правило, остро и стремительно, а период выздоровления затягивается надолго."},
    {42, Full, [](S s) { return MarsRetrograde(s) && C(s, kSaturn) < -5 && U(s, kSaturn) > 9 && U(s, kPluto) > 8 && Por(s, kRara); },
     Doc6, "Затяжные недуги, периодически повторяясь в самое неподходящее время, изматывают организм и подтачивают Ваши силы."},
    {43, Full, [](S s) { return MarsRetrograde(s) && Por(s, kRara) && F(s, kMars) < 5 && Por(s, kNeptune); },
     Doc6, "Возможна некоторая непоследовательность в действиях, либо искаженное восприятие некоторых ситуаций, а апатия нередко наступает именно тогда, когда требуется активность."},
    {44, Full, [](S s) { return MarsRetrograde(s) && U(s, kMars) > 8 && C(s, kMars) < 0 && C(s, kPluto) < 0; },
     Doc6, "Вы ощущаете потребность в активном действии, но не можете реализовать ее из-за слабости и неуверенности в себе; агрессия тогда выходит из-под контроля и обращается либо вовне, либо на Вас самих."},
    {45, Full & After(44), [](S s) { return Por(s, kSaturn) && Por(s, kRara); },
     Doc6, "В последнем случае возможны затяжные воспалительные процессы, головные боли."},
    {46, Always, [](S s) { return JupiterStrong(s) && Dob(s, kJupiter) && K(s, kJupiter) > 0 && C(s, kJupiter) > 25 && Dob(s, kMercury); },
     Doc1, "Решение любой задачи обеспечивается необходимой помощью, поддержкой, ресурсами."},
    {47, After(46), [](S s) { return F(s, kSun) > 8 && Dob(s, kSaturn); },
     Doc1, "Удачливость и везение. Доброе расположение духа, уверенность, что все непременно устроится к лучшему: ее источником служит вера либо трезвое знание своих возможностей."},
    {48, After(46), [](S s) { return U(s, kPluto) > 8 && F(s, kJupiter) > 7 && U(s, kJupiter) > 8 && K(s, kJupiter) > 6 && Dob(s, kPluto); },
     Doc7, "В обществе - авторитетность, возможна авторитарность, развитое чувство социальной иерархии."},
    {49, Always, JupiterAfflicted, Doc11, "Приходящая извне помощь может вообще не восприниматься как таковая, и Вы отвергаете ее даже тогда, когда она действительно необходима."},
    {50, Always, JupiterAfflicted, Doc11, "Часто она может выглядеть как ситуация, сильно тормозящая работу, но именно это препятствие подталкивает Вас к лучшему результату."},
    {51, Always, [](S s) { return JupiterAfflicted(s) && Por(s, kMars) && Por(s, kSun) && Por(s, kNeptune) && U(s, kJupiter) > 6 && K(s, kJupiter) < 0; },
     Doc9, "Гордыня, высшая устремленность, но низшие проявления. Все кажется отвратительным, а люди и обстоятельства бесконечно далеки от желанного совершенства."},
    {52, After(51), [](S s) { return U(s, kJupiter) > 9 && U(s, kSun) > 9; },
     Doc9, "Социальный или религиозный фанатизм, полное игнорирование мнения окружающих и готовность подчинить их своей правде, косность взглядов и надменность."},
    // Jupiter retrograde, lowered on entry; Saturn is read before its own block lowers it.
    {53, Always, [](S s) { return JupiterRetrograde(s) && U(s, kSaturn) > 8 && C(s, kSaturn) < 0; },
     Doc12, "Неправильное согласование внутренней энергии с помощью, приходящей извне, порождает неудовлетворенность и желание отгородиться от мира."},
    {54, After(53), [](S s) { return K(s, kPluto) < -3 && Por(s, kVenus) && K(s, kSaturn) < -5 && Por(s, kRara) && U(s, kJupiter) > 8 && U(s, kPluto) > 13 && U(s, kSaturn) > 9; },
     Doc12, "Как следствие возможна полнота, тяжелые заболевания, опухоли, либо огромное количество забот и тревог."},
    {55, After(54), NoTest, Doc4, "Постоянно требуетe к себе внимания. В худшем случае могут проявляться зависть и злоба либо полное равнодушие к окружающим."},
    {56, Always, [](S s) { return JupiterRetrograde(s) && F(s, kJupiter) > 7; },
     Doc4, "В первой части жизни (до 36 лет) возможен дискомфорт от непонимания со стороны окружающих, позже приходит признание; если же этого не происходит, остаются обида, позиция жертвы и лень."},
    {57, Always, [](S s) { return JupiterRetrograde(s) && A(s, kSaturn) > 80; },
     Doc12, "Серьезная личность, склонная к самоанализу. Важнейший приоритет - безопасность, отсюда бережливость и умение организовать свою жизнь."},
    {58, After(57), NoTest, Doc12, "Сложности в реализации предоставляющихся возможностей, с другой стороны - умение сохранить то, что у Вас уже есть, и большая выносливость."},
    {59, Always, [](S s) { return JupiterRetrograde(s) && A(s, kSaturn) < 40; },
     Doc1, "Hе может увидеть причины возникновения той или иной проблемы, что порождает усталость и апатию."},
    {60, Always, [](S s) { return JupiterRetrograde(s) && Por(s, kVenus) && Por(s, kSun) && Por(s, kMercury) && C(s, kMercury) < 0 && K(s, kMercury) < -4 && U(s, kSaturn) > 8; },
     Doc11, "Чрезмерная самодостаточность, вплоть до противопоставления себя всему обществу. Четкие и жесткие убеждения, которые Вы почти никогда не пересматриваете."},
    // Saturn retrograde, lowered on entry.
    {61, Always, SaturnRetrograde, Doc12, "Вам кажется, что мир невнимателен к Вашим трудам и заслугам; отсюда беспокойство, подавленность и одни и те же ошибки, повторяемые годами."},
    {62, Always, [](S s) { return SaturnRetrograde(s) && Por(s, kSaturn) && Por(s, kMars); },
     Doc12, "Возможна плохая концентрация внимания, отсутствие силы воли, огромная зависимость от обстоятельств; Вам стоит научиться принимать внешние условия такими, какие они есть."},

    {63, Always, UranusStrong, Doc11, "Постоянная потребность в обновлении и видоизменении, способность к реформированию и преобразованию."},
    {64, Always, [](S s) { return UranusStrong(s) && Dob(s, kUranus); },
     Doc11, "Конструктивное реформаторство, способность к научной работе, изобретательству."},
    {65, Always, [](S s) { return UranusStrong(s) && s.UnfavPhenomenalAspects[kUranus].Number() > 3 && U(s, kUranus) > 16 && U(s, kChiron) > 8; },
     Doc11, "Неожиданная смена мнения или точки зрения, непредсказуемое поведение, склонность к эксцентричным поступкам, но при этом широкий кругозор и высокая специализация."},
    {66, Always, [](S s) { return A(s, kUranus) < 25 && C(s, kUranus) < 0 && K(s, kUranus) < 0 && K(s, kPluto) < 0 && F(s, kPluto) + U(s, kPluto) < 5; },
     Doc11, "Неспособность воспринимать новое, рутинная жизнь без изменений и просветлений."},
    {67, Always, [](S s) { return UranusAfflicted(s) && C(s, kUranus) < 0 && K(s, kUranus) < -5; },
     Doc11, "Нездоровый интерес ко всему новому, оригинальность ради оригинальности."},
    {68, Always, [](S s) { return UranusAfflicted(s) && U(s, kUranus) > 13 && U(s, kJupiter) > 9 && Por(s, kPluto) && U(s, kMars) > 8 && A(s, kUranus) > 65; },
     Doc11, "Анархизм, асоциальность."},
    // Kept as it stands inside its block: a kind Uranus never meets it.
    {69, Always, [](S s) { return UranusAfflicted(s) && Dob(s, kUranus) && A(s, kChiron) > 20 && Dob(s, kVenus) && Dob(s, kMercury); },
     Doc11, "Остроумие, неожиданные пути решения трудных вопросов, приветливость, дружелюбие."},
    {70, Always, [](S s) { return UranusAfflicted(s) && Por(s, kRara) && U(s, kSaturn) > 9 && C(s, kRara) < 0 && A(s, kRara) > A(s, kPluto); },
     Doc4, "Hаследие чувства неполноценности, приобретенного в раннем детстве и связанного с отсутствием отца либо с его пассивностью или деспотизмом."},
    {71, Always, [](S s) { return A(s, kUranus) > 65 && Retrograde(s, kUranus) && C(s, kUranus) > C(s, kSaturn); },
     Doc11, "Оригинальность и некоторая эксцентричность. Приходящие в голову идеи могут оказаться очень ценными, но требуют тщательной проработки."},
    {72, After(71), [](S s) { return A(s, kNeptune) > 65 && F(s, kNeptune) > 8; },
     Doc4, "Очень развитое воображение, особенно тонкое восприятие, мистические способности. Повышенная впечатлительность: то, что Вы почувствовали, легко принимаете за действительность."},
    {73, After(72), [](S s) { return U(s, kRara) > 13 && U(s, kUranus) > 19 && Por(s, kMercury) && U(s, kSaturn) > 18 && A(s, kNeptune) > 50 && Por(s, kVenus); },
     Doc4, "Часто есть желание уйти от реальности в свой внутренний мир и предпочесть удовольствия повседневному труду."},
    {74, Always, [](S s) { return Earth(s) > Fire(s) && Earth(s) > Air(s) && A(s, kNeptune) < 25 && A(s, kUranus) < 35 && K(s, kNeptune) < 0; },
     Doc9, "Духовный примитивизм, прагматичность и рациональность."},
    {75, Always, [](S s) { return U(s, kMars) > 7 && K(s, kMars) < 0 && K(s, kNeptune) < 0 && Por(s, kNeptune) && U(s, kPluto) > 8; },
     Doc9, "Низкие идеалы, подверженность чужому влиянию, фанатизм."},
    {76, Always, [](S s) { return Retrograde(s, kNeptune) && U(s, kMercury) > 13 && A(s, kMercury) > 90 && K(s, kNeptune) < -5 && U(s, kChiron) > F(s, kSun); },
     Doc12, "Hегативные моменты искажения реальности, в том числе внутренней (лживость перед собой и другими); исцелением служит уважение к внешнему миру и его законам."},
    {77, After(76), [](S s) { return Por(s, kSun); },
     Doc12, "Cложно проявлять свои качества, демонстрировать уже готовый результат и добиваться быстрого признания, поэтому Вы либо недооцениваете, либо переоцениваете себя."},
    {78, After(76), [](S s) { return Por(s, kSun) && U(s, kRara) > 13 && U(s, kSaturn) > 11; },
     Doc1, "Из-за неправильной самооценки бывает сложно 'найти себя', сформировать жизненные позиции."},
    {79, After(76), [](S s) { return std::fabs(K(s, kSaturn)) > 4 && A(s, kRahu) < 9; },
     Doc11, "Mогут быть сложности в социуме: у Bас собственный взгляд на вещи, не совпадающий с мнением большинства, и Вам нужна своя социальная ниша или ответственная работа."},
    {80, Always, [](S s) { return A(s, kUranus) > 50 && A(s, kPluto) > 75; },
     Doc11, "Большая скрытая энергия, магическая власть над людьми и обстоятельствами, обретенная через самоотречение; Ваши цели требуют сотрудничества с другими."},
    {81, After(80), [](S s) { return U(s, kPluto) > 18 && K(s, kLilith) > 9; },
     Doc11, "Вы можете быть озабочены благосостоянием больших масс людей, а можете проявлять и разрушительную сторону этой силы, неуклонно добиваясь желаемого."},
    {82, After(80), [](S s) { return A(s, kMercury) > 70 && U(s, kUranus) > 9 && K(s, kUranus) < 0; },
     Doc6, "Очень чувствительная, постоянно напряженная нервная система. Сильная реакция на мысли и настроения окружающих."},
    {83, Always, [](S s) { return !Pag(s, kJupiter) && Dob(s, kPluto) && A(s, kPluto) > 70 && F(s, kPluto) > 9 && Dob(s, kMars); },
     Doc11, "Способность организовывать и направлять коллективы людей, создавать систему и порядок; сильная воля и твердые убеждения."},
    {84, After(83), [](S s) { return F(s, kJupiter) > 5; },
     Doc8, "Лидерство в экстремальных ситуациях."},
    {85, Always, [](S s) { return A(s, kLilith) > A(s, kSelena) && A(s, kMercury) > 85 && K(s, kPluto) < -5 && U(s, kMars) > 8 && U(s, kUranus) > 9 && K(s, kLilith) > K(s, kSelena) && Por(s, kPluto); },
     Doc11, "Вампиризм, паразитирующий на коллективной энергии. Способность создавать напряжение в массах, сеять панику и подталкивать к бессмысленному бунту."},
    // Kept as it stands: the pass leaves Pluto's motion unclassified.
    {86, Always, [](S s) { return Retrograde(s, kPluto) && U(s, kPluto) > 7 && Por(s, kMars); },
     Doc12, "Глубокая трансформирующая способность, способность действовать более глубоко и тщательно, чем другие, и коренным образом преображать себя и обстоятельства."},
    {87, Always, [](S s) { return Dob(s, kVenus) && Dob(s, kSun) && F(s, kRara) > 8; },
     Doc4, "Гармоничные душевные качества, чувствительность к отношениям с окружающими людьми; Вы популярны и хорошо понимаете настроения толпы."},
    {88, After(87), [](S s) { return A(s, kRara) > 99; },
     Doc4, "Вы обладаете чувством эмоциональной безопасности, необходимо избегать зависимость от матери и ее оценок, чтобы сохранить самостоятельность чувств."},
    {89, Always, VenusDominant, Doc7, "Чрезвычайно важными для Вас являются отношения, основанные на любви и дружбе; у Вас сильная потребность в партнерстве."},
    {90, Always, [](S s) { return VenusDominant(s) && F(s, kVenus) > U(s, kMars) && F(s, kRara) > U(s, kPluto); },
     Doc7, "От партнера, с которым Вы готовы согласиться иметь дело, Вы ожидаете эмоционального контакта и живого отклика."},
    {91, Always, [](S s) { return VenusDominant(s) && F(s, kNeptune) > 6 && C(s, kNeptune) > 0 && A(s, kRara) > 80; },
     Doc5, "Потребность получать и излучать любовь. Красота является важным элементом Вашей жизни, у Вас обостренное чувство прекрасного."},
    {92, Always, [](S s) { return VenusDominant(s) && F(s, kMars) < 7 && A(s, kSun) < 80 && A(s, kUranus) < 50 && A(s, kMars) < 60; },
     Doc1, "Пассивность и нежелание быть на первых ролях, чтобы своими действиями не нарушить сложившуюся гармонию."},
    {93, Always, [](S s) { return VenusDominant(s) && K(s, kVenus) > 3 && F(s, kVenus) > 7 && A(s, kNeptune) > 60 && A(s, kJupiter) > A(s, kSaturn); },
     Doc5, "Музыка, искусство, развлечения оказывают сильное воздействие на Bac."},
    {94, Always, [](S s) { return VenusDominant(s) && U(s, kJupiter) < 4 && U(s, kSun) < 5 && Dob(s, kVenus); },
     Doc7, "Вы стараетесь быть полезным, не эгоистичным, цените доброту и отзывчивость в людях."},
    // Only after rule 94: the ruler of cusp 7, kept in TextBuffer for rule 95.
    {94, Always, NoTest, Doc7, "", {}, KeepCusp7Ruler},
    {95, After(94), [](S s) { const int r7 = KeptCusp7Ruler(s); return C(s, r7) > 45 && K(s, kRara) > 5 && K(s, kVenus) > 4 && Dob(s, kJupiter) && F(s, kVenus) > 9 && Dob(s, kRara) && Dob(s, r7); },
     Doc7, "Счастливый брак и долгая жизнь."},
    {96, Always, [](S s) { return A(s, kVenus) > 90 && Por(s, kVenus) && Dob(s, kRara); },
     Doc7, "Легко найти подходящего сексуального партнера, но отсутствие или сложности в сфере чувств."},
    // Venus retrograde, with no change on entry.
    {97, Always, [](S s) { return VenusRetrograde(s) && C(s, kRara) < 0 && Por(s, kLilith) && Por(s, kRara) && Por(s, kPluto) && U(s, kSaturn) > 9; },
     Doc1, "Плохая адаптация к внешним условиям, поскольку внимание обращено в себя; Вы охотно перекладываете вину на других и скрываете собственные недостатки."},
    {98, Always, [](S s) { return VenusRetrograde(s) && U(s, kUranus) > 11 && U(s, kMars) > 9 && Por(s, kSaturn) && Por(s, kJupiter); },
     Doc1, "Может отсутствовать чувство меры во всех проявлениях."},
    {99, Full, [](S s) { return VenusRetrograde(s) && Dob(s, kMercury) && Dob(s, kRara) && F(s, kVenus) > 9; },
     Doc3, "Впечатление внешнего благополучия. Вы кажетесь очень контактным и привлекательным, но со временем нарастает внутреннее напряжение и желание уединиться."},
    {100, Always, [](S s) { return VenusRetrograde(s) && Earth(s) > Fire(s) && Earth(s) > Water(s) && A(s, kMars) > 55 && Por(s, kMars) && U(s, kVenus) > 8 && Por(s, kJupiter) && K(s, kJupiter) < 0; },
     Doc2, "Возможен искаженный взгляд на необходимость приобретения тех или иных вещей, из-за чего Ваше отношение к деньгам может стать либо очень жадным, либо крайне"},
    {101, After(100), NoTest, Doc2, "расточительным."},
    {102, Always, [](S s) { return VenusRetrograde(s) && A(s, kUranus) > 65 && Por(s, kVenus); },
     Doc6, "Проблемы в выборе стиля одежды и с внешним видом: от чрезмерной придирчивости к мелочам до шокирующих крайностей."},
    {103, Always, [](S s) { return VenusRetrograde(s) && A(s, kUranus) > A(s, kSaturn) && C(s, kJupiter) < 0 && Por(s, kJupiter) && K(s, kJupiter) < 0 && U(s, kUranus) > 9 && A(s, kRahu) < 15 && K(s, kUranus) > K(s, kSaturn); },
     Doc1, "Социум игнорирует Вас. Со стороны может казаться, что Вы не чувствуете и не принимаете его норм."},
    {104, Always, [](S s) { return VenusRetrograde(s) && Por(s, kVenus) && K(s, kPluto) < 0 && C(s, kVenus) < 0 && K(s, kVenus) < 0 && K(s, kSaturn) < 0 && U(s, kChiron) > 9; },
     Doc7, "Возможны неверная оценка партнера и построение отношений с ним на контрастах: от полного неприятия до готовности все ему позволить."},

    {105, Always, SunDominant, Doc1, "Стремление быть значимым - главная движущая сила Вашей личности. Вы ищете возможности доминировать и пользоваться уважением."},
    {106, Always, [](S s) { return SunDominant(s) && K(s, kMercury) > 1; },
     Doc1, "Одни будут требовать уважения от других, другие будут удовлетворены самоуважением."},
    {107, Always, SunDominant, Doc1, "Большинство предпочтет иметь понемногу и того, и другого в разумном равновесии, а темперамент поможет удержать достигнутое положение."},
    {108, Always, [](S s) { return SunDominant(s) && A(s, kMars) > 70 && Por(s, kMars) && C(s, kMars) > C(s, kSaturn); },
     Doc8, "Активная и инициативная личность, часто ввязывается в различные истории, даже не имея такого намерения."},
    {109, Always, [](S s) { return U(s, kSun) < 4 && Dob(s, kJupiter) && Dob(s, kMars) && Dob(s, kMercury) && F(s, kVenus) > 8 && F(s, kRara) > U(s, kSaturn); },
     Doc1, "Постоянное везение и защита; спокойный характер, а также большое обаяние."},
    {110, After(109), [](S s) { return U(s, kVenus) > 9 && U(s, kMercury) > F(s, kSaturn) && Por(s, kRara); },
     Doc1, "Склонность к лени и самообману, а также к пассивному обману окружающих."},
    {111, Always, [](S s) { return U(s, kSun) > 9 && Por(s, kPluto) && Pag(s, kJupiter) && s.UnfavPhenomenalAspects[kPluto].Number() > 4 && U(s, kSaturn) > 5 && Por(s, kMars); },
     Doc1, "Удары судьбы, невозможность гармоничной реализации собственной воли. Следует быть предприимчивее, но и осторожнее."},
    {112, Always, [](S s) { return U(s, kSun) > 13 && U(s, kMars) > 13 && A(s, kSun) > 90 && U(s, kJupiter) > 8; },
     Doc1, "Тщеславие, эгоцентризм, стремление навязать всем свое мнение."},
    {113, Always, [](S s) { return A(s, kSun) < 35 && C(s, kMars) < 5 && C(s, kPluto) < 0; },
     Doc1, "Отсутствие активной жизненной позиции. Нежелание выделяться, привлекать к себе внимание."},
    {114, Always, [](S s) { return Por(s, kSaturn) && U(s, kRara) > 13 && K(s, kRara) < -4 && U(s, kSaturn) > 9 && C(s, kSaturn) < 0 && Por(s, kMercury); },
     Doc4, "Вероятны плохие отношения с матерью, тяжелое детство, препятствия с самых ранних лет, породившие комплексы и неуверенность в себе."},
    {115, Always, [](S s) { return A(s, kRara) > 86 && Por(s, kPluto) && U(s, kRara) > 13 && U(s, kMercury) > 9 && C(s, kRara) < 0 && K(s, kMercury) < 0 && Por(s, kSaturn); },
     Doc1, "Склонность к переменам настроения, меланхоличности, унынию, капризности, истеричности."},
    {116, Always, [](S s) { return C(s, kMercury) > C(s, kVenus) && A(s, kRara) > 70 && K(s, kRara) < 0 && U(s, kRara) != 8 && Por(s, kRara) && C(s, kRara) < 0 && K(s, kVenus) < 0 && Dob(s, kSun); },
     Doc1, "Внешне гармоничные, но неудовлетворительные для Bac ситуации (например, внешне благополучная семья, в которой нет душевного тепла)."},
    {117, Always, [](S s) { return C(s, kMercury) > 35 && F(s, kMercury) > U(s, kSaturn) && Dob(s, kRara) && Dob(s, kMercury) && Dob(s, kSun) && Dob(s, kSaturn); },
     Doc3, "Почти полный душевный комфорт практически в любых обстоятельствах. Способность легко учиться, хорошая память и умение слушать."},
    {118, Always, [](S s) { return Por(s, kRara) && U(s, kNeptune) > 13 && U(s, kSun) > 9; },
     Doc12, "Человеку кажется, что сам он хорош, но мешают внешние обстоятельства; он склонен видеть мир в розовом свете."},
    {119, Always, [](S s) { return U(s, kMercury) > 9 && A(s, kMercury) < 55 && K(s, kMercury) < -6; },
     Doc3, "Трудности с речью, оперативной памятью, обучением."},
    {120, Always, [](S s) { return A(s, kNeptune) > 45 && A(s, kSaturn) > 80 && Dob(s, kSaturn) && A(s, kUranus) > 45; },
     Doc12, "Cпособности к медитации."},
    {121, Always, [](S s) { return MercuryAfflicted(s) && A(s, kUranus) > 55 && C(s, kUranus) > C(s, kSaturn) && K(s, kUranus) > K(s, kSaturn) && A(s, kUranus) > A(s, kSaturn); },
     Doc3, "Оригинальное, иногда чересчур, мышление."},
    {122, Always, [](S s) { return MercuryAfflicted(s) && A(s, kMercury) > 99 && C(s, kMercury) > C(s, kVenus) && K(s, kSaturn) > 0 && A(s, kSaturn) > 85 && Dob(s, kSaturn) && F(s, kMercury) > 8 && Dob(s, kUranus); },
     Doc3, "Возможна тяга к точным наукам."},
    {123, Always, [](S s) { return MercuryAfflicted(s) && C(s, kSaturn) > C(s, kJupiter) && A(s, kSaturn) > A(s, kJupiter) && Por(s, kVenus) && Por(s, kSaturn) && Por(s, kPluto) && Por(s, kLilith) && U(s, kSaturn) > 13; },
     Doc3, "Hевозможность отвлечься от неприятных или тяжелых мыслей, 'зацикливание' на них."},
    {124, Always, [](S s) { return A(s, kMercury) > 99 && K(s, kMercury) > 5 && Dob(s, kUranus) && Dob(s, kSaturn) && Dob(s, kSun) && F(s, kMercury) > 9 && C(s, kMercury) > 9; },
     Doc3, "Ловкость в речах, контактах, ментальном общении. Легко учится и учит других; ум поверхностный, но блестящий."},
    {125, Always, [](S s) { return Cardinal(s) < 1 && A(s, kMercury) > A(s, kSaturn) && C(s, kMercury) > C(s, kSaturn) && A(s, kUranus) > 45 && A(s, kRara) > 90 && Mutable(s) > Cardinal(s) && Mutable(s) > Fixed(s) && A(s, kMercury) > 99 && Dob(s, kMercury) && C(s, kUranus) > C(s, kSaturn); },
     Doc10, "Общительность и контактность. Невозможность жить без общения. Журналисты, переводчики, продавцы, работники сферы обслуживания."},
    {126, Always, Rule126, Doc3, "Склонность к пустым разговорам. Интеллект может быть направлен не на добрые дела.'"},
    {127, Always, [](S s) { return K(s, kMercury) < 0 && Por(s, kVenus) && Por(s, kChiron) && Por(s, kSun) && A(s, kMercury) > 90 && A(s, kChiron) > 25 && U(s, kLilith) > 9 && U(s, kMercury) > 13 && U(s, kNeptune) > 9; },
     Doc12, "Болтливость, сплетничество. Склонность к разного рода махинациям, жульничеству, спекуляциям, коварство и изворотливость."},
    {128, Always, [](S s) { return K(s, kSaturn) < -3 && K(s, kMercury) < 0 && Por(s, kSaturn) && A(s, kMercury) < 50 && U(s, kMercury) > 8 && C(s, kMercury) < 0; },
     Doc3, "Трудности в восприятии новой информации, 'заторможенность'. Неумение общаться, а порой и нежелание вступать в контакт."},
    {129, Full, [](S s) { return Competitive(s) && C(s, kMars) > C(s, kSaturn) && Zone1(s) > Zone2(s) && A(s, kMars) > A(s, kSaturn) && A(s, kRara) < 55 && F(s, kMars) + U(s, kMars) > 9; },
     Doc10, "Ведущим мотивом Вашей деятельности всегда будет соревновательность, конфронтация, оппозиция как средство самоутверждения."},
    {130, Full, [](S s) { return Competitive(s) && U(s, kPluto) > 18 && U(s, kSun) > 9 && Por(s, kJupiter); },
     Doc10, "В негативном варианте - лидер, стремящийся возвыситься в собственных глазах за счет унижения партнеров."},
    {131, Always, [](S s) { return F(s, kJupiter) > 13 && Dob(s, kMars) && K(s, kJupiter) > 7 && Dob(s, kPluto) && A(s, kJupiter) > A(s, kSaturn); },
     Doc10, "Вы - неформальный лидер, авторитет признается без каких-либо усилий с Вашей стороны."},
    {132, Always, [](S s) { return K(s, kLilith) < 3 && Dob(s, kRara) && Dob(s, kVenus) && Dob(s, kMars) && A(s, kNeptune) > A(s, kMars) && K(s, kRara) > 0; },
     Doc4, "Физические инстинкты в значительной степени уже удовлетворены. Эмоции сравнительно легко поддаются контролю, а материальные удовольствия теряют прежнюю власть над Вами."},
    {133, After(132), [](S s) { return K(s, kMars) < 0 && C(s, kSaturn) > C(s, kVenus) && A(s, kSaturn) > A(s, kVenus) && A(s, kSaturn) > 95 && A(s, kMars) < 45; },
     Doc6, "Ослабевают привязанности, затухает детородная функция."},
    {134, Female & After(133), [](S s) { return A(s, kVenus) < 50 && K(s, kSaturn) > K(s, kVenus) && A(s, kMars) < 30; },
     Doc6, "Это может выражаться в форме фригидности."},
    // StrongFlag as the sidereal driver of the previous pass left it.
    {135, Male & After(133), [](S s) { return A(s, kPluto) < 35 && A(s, kMars) < 30 && s.StrongFlag[kMercury] > s.StrongFlag[kVenus]; },
     Doc6, "Это может выражаться в форме импотенции и, в дальнейшем, - бесплодия."},
    {136, After(133), [](S s) { return Earth(s) > Air(s) && U(s, kMercury) > 9 && U(s, kRara) > 9; },
     Doc6, "Употребление грубой пищи, особенно животного происхождения, может сопровождаться нарушением пищеварения; лечебное голодание Вам полезнее лекарств."},
    {137, Full, [](S s) { return EarthyMind(s) && F(s, kNeptune) < 3 && Fire(s) < 2 && A(s, kUranus) < 35 && Earth(s) > Fire(s) && Earth(s) > Water(s) && Earth(s) > Air(s) && A(s, kMercury) < 55; },
     Doc3, "Ум быстрый, но поверхостный и приземленный. Все мысли не выходят за пределы ближайшего окружения и повседневных забот."},
    {138, Full & After(137), [](S s) { return Por(s, kNeptune) && K(s, kLilith) - K(s, kSelena) > 5 && Mutable(s) > Fixed(s) && Mutable(s) > Cardinal(s); },
     Doc3, "Это, обычно, торговля, интриганы, сплетники и т.п."},
    {139, Full & After(137), [](S s) { return U(s, kChiron) > 13 && C(s, kChiron) > 25 && K(s, kLilith) > K(s, kSelena) && U(s, kJupiter) > 9 && A(s, kMercury) > 99; },
     Doc3, "Может быть квалифицированный вор, способный до мелочей продумывать операции по ограблению."},
    {140, Always, [](S s) { return Dob(s, kRara) && A(s, kSaturn) > 85 && F(s, kMercury) > 13 && A(s, kMercury) > 99 && K(s, kMercury) > 5 && Dob(s, kMercury); },
     Doc3, "Развитый глубокий интеллект, высокий уровень понимания, позволяющий систематизировать абстрактные идеи; Вы принадлежите к интеллектуальной элите."},
    {141, Always, [](S s) { return VenusKarmic(s) && A(s, kNeptune) > 50 && Dob(s, kRara) && Dob(s, kNeptune) && Dob(s, kJupiter) && Dob(s, kMars) && F(s, kVenus) > 7; },
     Doc5, "Искусство, культура, обаяние, нежность, справедливость, деятельность в различных общественных организациях."},
    {142, Always, [](S s) { return VenusKarmic(s) && K(s, kMercury) > 0 && C(s, kVenus) > 9 && A(s, kVenus) > A(s, kSaturn) && A(s, kNeptune) > 45; },
     Doc5, "Главная жизненная задача - поиск партнера, удовлетворяющего духовным интересам и разделяющего Ваши высшие устремления."},
    {143, Always, [](S s) { return MarsKarmic(s) && A(s, kNeptune) < 30 && A(s, kJupiter) < 50 && Mutable(s) > Cardinal(s) && A(s, kMercury) < 50; },
     Doc6, "Работа преимущественно физического характера."},
    {144, Always, [](S s) { return MarsKarmic(s) && U(s, kMars) > 9 && A(s, kMars) > 75 && F(s, kPluto) > 9 && C(s, kMars) > 45 && Zone1(s) > 4; },
     Doc8, "Склонность к агрессивным проявлениям ( служба в Армии, подразделениях охраны,"},
    {145, After(144), NoTest, Doc8, "непосредственное участие в боевых действиях )."},
    // The ruler of cusp 4, kept in WorkLord.
    {146, Always, Rule146, Doc4, "Развод или смерть одного из родителей в раннем детстве, жизнь в детском доме или тяжелые отношения в семье."},
    {147, Always, [](S s) { return A(s, kNeptune) > 65 && Dob(s, kVenus) && Dob(s, kNeptune) && A(s, kSun) > 99 && A(s, kUranus) > 70; },
     Doc9, "Вы являетесь проводником высшей гармонии, обладаете безошибочной интуицией, тонкими чувствами, музыкальными или художественными способностями."},
};
// clang-format on
static_assert(RulesInOrder(kRules));

// What the pass does between the rules: a retrograde block's lowering on
// entry, before its first rule, and the values kept for later rules.
struct BlockEntry {
  RuleNumber before;
  RuleTest when;  // none: every run
  RuleStep step;
};
// clang-format off
constexpr BlockEntry kEntries[] = {
    {17, MercuryRetrograde, [](ChartState& s) { Lower(s, kMercury); }},
    {27, MercuryRetrograde, [](ChartState& s) { s.WorkIndex2 = SignOfLongitude(s.BodyLongitude[kMercury].Number()); }},
    {28, NoTest, [](ChartState& s) { s.WorkLord = CuspRuler(s, 8); }},
    {36, MarsRetrograde, [](ChartState& s) { Lower(s, kMars); }},
    {53, JupiterRetrograde, [](ChartState& s) { Lower(s, kJupiter); }},
    {61, SaturnRetrograde, [](ChartState& s) { Lower(s, kSaturn); }},
    {146, NoTest, [](ChartState& s) { s.WorkLord = CuspRuler(s, 4); }},
};
// clang-format on

}  // namespace

std::span<const RuleRow> BodyStateRules() { return kRules; }

void InterpretBodyStates(ChartState& s, ChapterWriter& chapters) {
  if (!Russian(s)) return;
  const std::span<const RuleRow> rows = kRules;
  RuleCall call(s, chapters);
  size_t from = 0;
  for (const BlockEntry& entry : kEntries) {
    size_t to = from;
    while (to < rows.size() && rows[to].number < entry.before) ++to;
    call.Run(rows.subspan(from, to - from));
    if (!entry.when || entry.when(s)) entry.step(s);
    from = to;
  }
  call.Run(rows.subspan(from));
  NoteStatusMoment(StatusMoment::kAfterBodyStateLowering, s);
}

}  // namespace zorvic::patterns
