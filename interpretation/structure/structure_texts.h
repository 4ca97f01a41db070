#pragma once
// The texts of the cosmogram driver and of the structure rules: headings,
// labels, the lines on the main window and the sentences, as they are
// written (UTF-8 here, cp1251 in the files).

#include <string_view>

namespace zorvic::structure_texts {

inline constexpr std::string_view kElementsLabel = "   С Т И Х И И: ";
inline constexpr std::string_view kEarthLabel = " ЗЕМЛЯ ";
inline constexpr std::string_view kAirLabel = "ВОЗДУХ ";
inline constexpr std::string_view kWaterLabel = " ВОДА ";
inline constexpr std::string_view kFireDominantHeading = " Выделенная СТИХИЯ - ОГОНЬ ";
inline constexpr std::string_view kEarthDominantHeading = " Выделенная СТИХИЯ - ЗЕМЛЯ  ";
inline constexpr std::string_view kAirDominantHeading = " Выделенная СТИХИЯ - ВОЗДУХ  ";
inline constexpr std::string_view kWaterDominantHeading = " Выделенная СТИХИЯ - ВОДА   ";
inline constexpr std::string_view kFireWeakestHeading = "ОГОНЬ - самая слабая СТИХИЯ";
inline constexpr std::string_view kEarthWeakestLine = "ЗЕМЛЯ - самая слабая СТИХИЯ";
inline constexpr std::string_view kCardinalCrossHeading =
    "ВЫДЕЛЕННОЕ  НАЧАЛО в КРЕСТАХ - ЯН, ВЫДЕЛЕННЫЙ КРЕСТ - КАРДИНАЛЬНЫЙ ;";
inline constexpr std::string_view kFixedCrossHeading =
    " ВЫДЕЛЕННОЕ НАЧАЛО в  КРЕСТАХ - ИНЬ, ВЫДЕЛЕННЫЙ КРЕСТ - ФИКСИРОВАННЫЙ ";
inline constexpr std::string_view kMutableCrossHeading =
    " ВЫДЕЛЕННОЕ НАЧАЛО в  КРЕСТАХ - ДЭН, ВЫДЕЛЕННЫЙ КРЕСТ - МУТАБЕЛЬНЫЙ ";
inline constexpr std::string_view kZoneYinLine = " ВЫДЕЛЕННОЕ НАЧАЛО в ЗОНАХ - ИНЬ ";
inline constexpr std::string_view kZoneDenLine = " ВЫДЕЛЕННОЕ НАЧАЛО в ЗОНАХ - ДЭН";
inline constexpr std::string_view kWeakestZoneYangLine = "САМАЯ СЛАБАЯ ЗОНА - ЯН  ";
inline constexpr std::string_view kWeakestZoneYinLine = "САМАЯ СЛАБАЯ ЗОНА - ИНЬ ";
inline constexpr std::string_view kWeakestZoneDenLine = "САМАЯ СЛАБАЯ ЗОНА - ДЭН ";
inline constexpr std::string_view kQuadrantsLabel = " К В А Д Р А Н Т Ы:";
inline constexpr std::string_view kQuadrant1Label = "1 - детство";
inline constexpr std::string_view kQuadrant2Label = "2 - юность ";
inline constexpr std::string_view kQuadrant3Label = "3 -зрелость";
inline constexpr std::string_view kQuadrant4Label = "4 -старость";
inline constexpr std::string_view kQuadrantsYangLine = " ВЫДЕЛЕННОЕ НАЧАЛО в КВАДРАНТАХ - ЯН";
inline constexpr std::string_view kQuadrantsYinLine = " ВЫДЕЛЕННОЕ НАЧАЛО в КВАДРАНТАХ - ИНЬ";
inline constexpr std::string_view kQuadrant1WeakestLine = "ОГОНЬ,1-й - самый слабый КВАДРАНТ";
inline constexpr std::string_view kSouthLabel = " ЮГ";
inline constexpr std::string_view kNorthLabel = " СЕВЕР";
inline constexpr std::string_view kNorthDominantHeading = "ВЫДЕЛЕННОЕ НАЧАЛО В ПОЛУСФЕРАХ ЮГ-СЕВЕР - ИНЬ";
inline constexpr std::string_view kSouthDominantHeading = "ВЫДЕЛЕННОЕ НАЧАЛО В ПОЛУСФЕРАХ ЮГ-СЕВЕР - ЯН";
inline constexpr std::string_view kCoreYangHeading = " ДОМИНИРУЮЩЕЕ ЯДРО в КОСМОГРАММЕ - ЯН";
inline constexpr std::string_view kCoreYinHeading = "  ДОМИНИРУЮЩЕЕ ЯДРО в КОСМОГРАММЕ - ИНЬ";
inline constexpr std::string_view kCoreDenLine = " ДОМИНИРУЮЩЕЕ ЯДРО в КОСМОГРАММЕ - ДЭН";
inline constexpr std::string_view kWeakestYinHeading = " САМОЕ СЛАБОЕ НАЧАЛО в КОСМОГРАММЕ - ИНЬ";
inline constexpr std::string_view kWeakestYangHeading = " САМОЕ СЛАБОЕ НАЧАЛО в КОСМОГРАММЕ - ЯН";
inline constexpr std::string_view kWeakestDenHeading = " САМОЕ СЛАБОЕ НАЧАЛО в КОСМОГРАММЕ - ДЭН";
inline constexpr std::string_view kElementsNeutralHeading = " ВЫДЕЛЕННОЕ НАЧАЛО в СТИХИЯХ - ДЭН";
inline constexpr std::string_view kDoriphoryLabel = "Дорифорий ";
inline constexpr std::string_view kCharioteerLabel = " Возничий ";
inline constexpr std::string_view kWeakFireText =
    "Вам может недоставать активности. Вы нередко предпочитаете, чтобы первый шаг делали другие, и охотнее поддерживаете чужое начинание, чем беретесь за дело сами.";
inline constexpr std::string_view kWeakWaterText =
    "Вам может недоставать чувствительности, эмоциональности, глубины. Трудно сочувствовать, сопереживать.";
inline constexpr std::string_view kWeakAirText =
    "Вам не хватает коммуникабельности, нет особой потребности общаться. Бывает трудно связывать между собой разнородные идеи, а уму порой недостает легкости и живого любопытства.";
inline constexpr std::string_view kWeakEarthText =
    "Вам может недоставать устойчивости, твердости, практичности, поэтому работа с формой и материалом, требующая терпения и точного расчета, дается Вам с трудом.";
inline constexpr std::string_view kSouthText =
    "У Вас есть возможности как pефоpматоpа, так и пpодолжателя, поэтому Вы способны и бережно продолжить начатое до Вас дело, и основать нечто совершенно новое.";
inline constexpr std::string_view kConcentrationText =
    "Вам приходится концентрировать внимание на решении сразу нескольких важных проблем.";
inline constexpr std::string_view kCloseDoriphoryText =
    "Живущий по высокой программе рано осознает свои творческие возможности и ярко проявляет их на протяжении всей жизни.";
inline constexpr std::string_view kSpeechText =
    "Невозможность словами выражать свои мысли, из-за которой окружающим Вы можете казаться неотесанным и скучным собеседником, склонным говорить лишь о себе.";
inline constexpr std::string_view kLateCreativityText = "Позднее раскрытие творческих способностей.";
inline constexpr std::string_view kFalseSearchText =
    "Вы в постоянном поиске, но направления этого поиска часто ложны, и немало усилий уходит впустую: можно так и не понять, в чем Ваше истинное призвание.";
inline constexpr std::string_view kEarlyCreativityText = "Раннее осознание своего творческого начала.";
inline constexpr std::string_view kLifelongSearchText =
    "Вы всю жизнь будете себя искать, не находя окончательного смысла своего пути, либо обретете его и реализуетесь лишь в зрелые годы.";
inline constexpr std::string_view kSevereErrorsText =
    "Возможность тяжелых ошибок, искажается восприятие. Духовное прозрение приходит к Вам только через страдание или глубокий внутренний кризис.";
inline constexpr std::string_view kDualityText = "Двойственность, колебания, неустойчивость.";
inline constexpr std::string_view kCreativeBreakText = "Творческий разрыв.";
inline constexpr std::string_view kBlockedEnergyText =
    "Затрудненность выхода творческой энергии, что приводит к развитию комплексов.";
inline constexpr std::string_view kLowPathText =
    "Опасность скатывания на низкий путь. Пороки могут проявляться даже в творчестве.";
inline constexpr std::string_view kFireIdeaText =
    "Часто Вами владеет энергетическая идея, а не умственная: она зажигает других людей или вызывает у них столь же бурное неприятие.";
inline constexpr std::string_view kWaterStrongText =
    "Стихия Воды, самая сильная в Вашей Космограмме, говорит о коренных потребностях в защищенности, в том, чтобы вбирать в себя все, что сохраняет жизнь, и ощущать свою принадлежность к кругу близких.";
inline constexpr std::string_view kWaterPersonText =
    "Типичный человек воды эмоционален: в нем постоянно идет внутренняя перестройка, а глубокие чувства он редко показывает окружающим.";
inline constexpr std::string_view kWaterMysteryText =
    "Элемент тайны, непостижимого имманентно присущ стихии воды; с ним связана та творческая свобода, которая отличает духовных учителей, оккультистов, психологов и воспитателей.";
inline constexpr std::string_view kAirActivityText =
    "Принцип Вашей активности переносится на более тонкий, ментальный план: подобно лектору, Вы охотно передаете другим знания и сведения.";
inline constexpr std::string_view kAirPrismText =
    "Вы воспринимаете мир опосредованно, через призму своих ментальных представлений, и порой понятие о предмете значит для Вас больше, чем сам предмет.";
inline constexpr std::string_view kEarthActiveText =
    "Стихия Земли, самая активная в Вашей Космограмме, воплощает уже сложившиеся формы, как материальные, так и идеальные, и Вы готовы стоять на их защите.";
inline constexpr std::string_view kFixedCrossText =
    "Вы сначала привлекаете внимание на себя, а затем события сразу начинают развиваться по задуманному Вами плану.";
inline constexpr std::string_view kMutableCrossText = "Ваш подход к жизни в основном приспособленческий и ментальный.";
inline constexpr std::string_view kEastText =
    "Ваше назначение - выделиться из общей массы, найти собственный путь вне принятых норм и нести за этот выбор полную ответственность.";
inline constexpr std::string_view kLonerText = "В худшем случае - одиночка в жизни.";
inline constexpr std::string_view kSouthPotentialText =
    "Вы будете стремиться максимально проявить свой потенциал, возглавить какое-либо движение, сделать нечто заметное для всего мира.";
inline constexpr std::string_view kLifeSumText =
    "При подведении жизненного итога окажется, что все было сделано для других, а для себя Вы так ничего и не сберегли.";
inline constexpr std::string_view kHoardText =
    "Стремление поменьше отдавать, побольше накапливать. Вы неохотно делитесь нажитым, и о Ваших скрытых сбережениях близкие могут узнать лишь после Вашей смерти.";
inline constexpr std::string_view kThinkingHeading = "Форма мышления или сознания:";
inline constexpr std::string_view kChildThinkingText =
    "Вы можете считать, что все события закручиваются вокруг Вас: мышление остается детским, мир воспринимается как игра, и примерно до 21 года окружающие прощают Вам такую позицию.";
inline constexpr std::string_view kChildhoodFullText =
    "В случае полноценного развития до 21 года лучшие детские черты - непосредственность и открытость - сохранятся у Вас на всю жизнь, иначе грозит притупление чувств и интересов.";
inline constexpr std::string_view kYouthCyclesText =
    "Заложить светлые циклы надо в юности. В эти годы Вам особенно нужно найти наставника, получить образование и выбрать профессию.";
inline constexpr std::string_view kYouthBefore42Text =
    "Если Вы реализуете себя до 42 лет, в Вашем характере закрепятся лучшие юношеские черты: увлеченность и жажда нового.";
inline constexpr std::string_view kEgoismText =
    "Задача этого воплощения - избавиться от излишнего эгоизма. Вам важно научиться смотреть на мир с точки зрения других людей.";
inline constexpr std::string_view kMaturityText =
    "Вы психологически сориентированы на зрелость. Рассудительность проявляется у Вас уже в детстве, и зрелые годы будут плодотворными, если в юности Вас не собьют с пути.";
inline constexpr std::string_view kMaturitySyndromeText =
    "В худшем случае, если Вы неправильно съориентировались в молодости, возникает синдром зрелости: Вам кажется, что все уже достигнуто, и это ведет к назидательности, высокомерию и консерватизму.";
inline constexpr std::string_view kEndText = "Вы всегда и во всем видите конец.";
inline constexpr std::string_view kPessimismText =
    "В худшем случае развивается пессимизм, мрачность, рано наступает старость, и внутренний рост останавливается.";
inline constexpr std::string_view kWisdomText =
    "Вам свойственна умудренность, прозрение. В лучшем случае Вы постигаете высший смысл жизни.";
inline constexpr std::string_view kEarlyWisdomText =
    "Мудрость прoявляется с детства. Максимально Вы развиваетесь в старости.";
inline constexpr std::string_view kPeaceBalanceText =
    "Вас вынуждают решать проблемы мира и равновесия, учиться объективности и искусству партнерских отношений.";
inline constexpr std::string_view kContradictoryText = "Hатура противоречивая, резкая, непредсказуемая.";
inline constexpr std::string_view kConcentratedLifeText = "Сконцентpиpованная жизнь, подчиненная какой-то идее.";
inline constexpr std::string_view kWholePersonText =
    "Вы цельный человек, упоpно пpоявляющийся во всем своем многообpазии.";
inline constexpr std::string_view kAlchemyText =
    "Вас можно назвать 'алхимической лабоpатоpией'. Тайные внутренние силы сплавляют в Вас противоположные черты и выковывают нового человека.";
inline constexpr std::string_view kRealisationText = "Моменты pеализации наступают пpиблизительно в 19, 38 и 57 лет.";
inline constexpr std::string_view kEmotionText =
    "Серьезно разговаривать, рационально объяснить, доказать Вам что-либо бесполезно: Вы следуете эмоциональным импульсам, и тому, кто хочет с Вами договориться, нужно прежде создать хороший психологический настрой:";
inline constexpr std::string_view kEmotionFemaleText =
    " пригласить в ресторан, что-то подарить, поговорить на приятную для нее тему.";
inline constexpr std::string_view kEmotionOtherText = " обеспечить душевный комфорт.";
inline constexpr std::string_view kDeceivedText =
    "Даже если Вас кто-то несколько раз обманывал, подставлял, Вы продолжаете иметь с ним дело, пока атмосфера общения остается для Вас приятной.";
inline constexpr std::string_view kDriftText =
    "Вы плывете по воле волн, не задумываясь о последствиях, и решения принимаете по принципу «хочу - не хочу».";
inline constexpr std::string_view kOutsideImpulseText =
    "Вы в жизни ориентируетесь не на разум, не на интуицию, а на толчок извне, который подскажет, как поступить.";
inline constexpr std::string_view kCircumstancesText =
    "Вы будете считать, что обстоятельства должны сами помочь Вам принять какое-то решение.";
inline constexpr std::string_view kOftenContradictoryText = "Hатура противоречивая, резкая, часто непредсказуемая.";
inline constexpr std::string_view kUnreliableText =
    "Вы чрезвычайно противоречивы, ненадежны, обладаете незаурядными способностями.";
inline constexpr std::string_view kFireLabel = "AGNY ";

// Every heading and label, for the check of the texts.
// clang-format off
inline constexpr std::string_view kHeadings[] = {
    kElementsLabel,
    kEarthLabel,
    kAirLabel,
    kWaterLabel,
    kFireDominantHeading,
    kEarthDominantHeading,
    kAirDominantHeading,
    kWaterDominantHeading,
    kFireWeakestHeading,
    kEarthWeakestLine,
    kCardinalCrossHeading,
    kFixedCrossHeading,
    kMutableCrossHeading,
    kZoneYinLine,
    kZoneDenLine,
    kWeakestZoneYangLine,
    kWeakestZoneYinLine,
    kWeakestZoneDenLine,
    kQuadrantsLabel,
    kQuadrant1Label,
    kQuadrant2Label,
    kQuadrant3Label,
    kQuadrant4Label,
    kQuadrantsYangLine,
    kQuadrantsYinLine,
    kQuadrant1WeakestLine,
    kSouthLabel,
    kNorthLabel,
    kNorthDominantHeading,
    kSouthDominantHeading,
    kCoreYangHeading,
    kCoreYinHeading,
    kCoreDenLine,
    kWeakestYinHeading,
    kWeakestYangHeading,
    kWeakestDenHeading,
    kElementsNeutralHeading,
    kDoriphoryLabel,
    kCharioteerLabel,
    kFireLabel,
};
// clang-format on

}  // namespace zorvic::structure_texts
