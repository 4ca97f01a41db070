#pragma once
// The texts of the strength driver: the Alcocoden's label on the main
// window, the words of the kindness marks and the royal-status line of the
// statistics file, and the sentences of its two blocks (UTF-8 here, cp1251
// in the files). Some hold Latin look-alike letters; they are kept.

#include <string_view>

namespace zorvic::strength_texts {

// clang-format off
inline constexpr std::string_view kAlcocodenLabel = "Aлькокоден ";
inline constexpr std::string_view kFirstBlock1 = "Талант, но суждения часто парадоксальны, постоянная распыленность и противоречия, и потому многие Ваши планы и проекты так и остаются пустыми замыслами.";
inline constexpr std::string_view kFirstBlock2 = "Cначала вроде бы многое удается, но из-за постоянных противоречий Вы растрачиваете достигнутое и в итоге рискуете остаться ни с чем.";
inline constexpr std::string_view kFirstBlock3 = "Постоянные поиски большой и чистой любви, Вы вечно что-то ищете и так и не находите желаемого, хотя порою Вам везет, и один случайный поворот событий способен изменить всю Вашу жизнь.";
inline constexpr std::string_view kFirstBlock4 = "Любую информацию Вы воспринимаете очень бурно, даже болезненно";
inline constexpr std::string_view kFirstBlock5 = "Нереализованные возможности в жизни и опасности.";
inline constexpr std::string_view kFirstBlock6 = "Постоянное везение, любые неудачи преодолеваются легко.";
inline constexpr std::string_view kFirstBlock7 = "У Вас есть возможность стать сильной личностью, а может быть, Вы уже от природы наделены твердым, волевым характером.";
inline constexpr std::string_view kFirstBlock8 = "Вам везет в жизни, но Вы недовольны своей судьбой";
inline constexpr std::string_view kFirstBlock9 = "Комплексы устойчивы и развиваются, собранный потенциал - тормоз эволюционного развития.";
inline constexpr std::string_view kKindWords = " ДОБPЫЙ";
inline constexpr std::string_view kAfflictedWords = " ПОPАЖЕHHЫЙ";
inline constexpr std::string_view kRoyalStatus = " ИМЕЕТ КОРОЛЕВСКИЙ СТАТУС";
inline constexpr std::string_view kSecondBlock1 = "Сильная, деятельная, знающая себя личность.";
inline constexpr std::string_view kSecondBlock2 = "Вы дружелюбный, общительный, хорошие интеллектуальные способности.";
inline constexpr std::string_view kSecondBlock3 = "Вы честолюбивы, стремитесь сделать карьеру, постоянно сталкиваетесь с кризисными ситуациями в профессиональных, общественных и семейных делах, и каждое препятствие Вам приходится преодолевать собственными силами.";
inline constexpr std::string_view kSecondBlock4 = "Гармоническое самовыражение в творческих, артистических поисках, в искусстве, образовании, религии и философии; Вам легко дается созидательный труд, ведущий к исполнению Ваших желаний.";
inline constexpr std::string_view kSecondBlock5 = "Постоянная забота о взаимоотношениях и участие в разрешении трудностей между личностями.";
inline constexpr std::string_view kSecondBlock6 = "Нет нацеленности на выполнение эволюционной программы. Путей к ее осуществлению у Вас много, однако нередко Вы продолжаете жить по программе, унаследованной из прошлого.";
inline constexpr std::string_view kSecondBlock7 = "Если Вы придерживаетесь своей программы развития, то всегда ощущаете поддержку. Из любой, казалось бы, безвыходной ситуации Вам удается выбраться без потерь, словно высшие силы берегут Вас для главной задачи.";
inline constexpr std::string_view kSecondBlock8 = "Постоянные удары судьбы. Злой рок, преследует за отступление от своего пути.";
inline constexpr std::string_view kSecondBlock9 = "Негативный кармический опыт, если будете его использовать, неизбежна расплата и жестокие удары судьбы, поэтому Вам важно не повторять ошибок прошлого.";
inline constexpr std::string_view kSecondBlock10 = "Романтические, эмоциональные и чувственные отношения - в большом почете, однако на этом пути Вас могут ожидать разочарования и трудности в интимной сфере.";
inline constexpr std::string_view kSecondBlock11 = "Огромное количество грубой энергии, ищущей выхода. Она находит его в физическом труде, опрометчивых поступках, раздражении и гневе или в инициативе и честолюбии; Вы стремитесь проявить себя быстро и энергично.";
inline constexpr std::string_view kSecondBlock12 = "Могут быть сильны животные инстинкты, воинственность, драчливость.";
inline constexpr std::string_view kSecondBlock13 = "Постоянный поиск очередного препятствия, которое должно быть преодолено; жизнь представляется Вам сражением, в котором непременно нужно победить.";
inline constexpr std::string_view kSecondBlock14 = "Самостоятельность в решениях, энергичность. 'Делает себя сам'.";
inline constexpr std::string_view kSecondBlock15 = "Прагматичность.";
inline constexpr std::string_view kSecondBlock16 = "Бессилие, либо бесполезность усилий, неконструктивная активность и агрессивность, наглость и хамство.";
inline constexpr std::string_view kSecondBlock17 = "Некоторая вялость и несмелость, пониженная активность.";
inline constexpr std::string_view kSecondBlock18 = "Решение любой задачи обеспечивается необходимой помощью, поддержкой, ресурсами. Вам сопутствуют удача и бодрость духа, а уверенность в благополучном исходе рождается из веры или из доверия к собственным силам.";
inline constexpr std::string_view kSecondBlock19 = "В обществе - авторитетность, возможна авторитарность, развитое чувство социальной иерархии.";
inline constexpr std::string_view kSecondBlock20 = "Гордыня, устремленность к высотам при низших проявлениях. Все вокруг может казаться Вам отталкивающим и недостойным Ваших идеалов.";
inline constexpr std::string_view kSecondBlock21 = "Социальный или религиозный фанатизм, полное игнорирование мнения окружающих, привычка диктовать всем свою позицию, консерватизм и высокомерие.";
// clang-format on

}  // namespace zorvic::strength_texts
