// The game's one-line options and VERSION, the title and instructions files, and the game header they
// give.
#include <algorithm>
#include <iterator>

#include "compiler/compiling.hpp"
#include "language/source_reading.hpp"
#include "language/verbs.hpp"
#include "language/words.hpp"

namespace compiler {
namespace {

using language::GameOption;

// The lives given when the source sets none, except that finishHeader gives a single life under
// 1.83 and MAGX.
constexpr int kDefaultLives = 3;
constexpr int kDefaultTreasureRoom = 2;
constexpr int kDefaultStartRoom = 2;
// Written to DeltaTime when neither option that sets the step was met since the last VERSION line;
// under 1.83 the fallback is 0 instead.
constexpr int kDeltaTime = 5;
// The header keeps a time as hours times 100 plus minutes, so adding 1200 turns a morning time
// into the afternoon one: 130 becomes 1330.
constexpr int kNoon = 1200;
constexpr int kHoursOfAMorning = 12;
// Both limits are inclusive: a score option of 8 is taken and 9 is refused, a status option of 5
// is taken and 6 refused.
constexpr int kMostScoreOption = 8;
constexpr int kMostStatusOption = 5;

/// One of the interpreter's options that a CONFIG line sets: its name sets the field to `set`, the name
/// after NO_ to `cleared`.
struct ConfigOption {
    std::string_view name;
    HeaderField field;
    // Some names state the opposite of their field, so this may be 0: ROOMTITLE writes 0 and
    // NO_ROOMTITLE writes 1.
    int set;
    // This need not be the other one of 0 and 1, which is why both values are kept: NO_FIXED_FONT
    // writes 2.
    int cleared;
};

// clang-format off
constexpr ConfigOption kConfigOptions[] = {
    {"PURE_ANSWER", HeaderField::PureAnswer, 1, 0},
    {"ROOMTITLE", HeaderField::RoomTitle, 0, 1},
    {"FIX_MULTINOUN", HeaderField::And, 0, 1},
    {"FIX_METAVERB", HeaderField::MetaVerb, 0, 1},
    {"PURE_SYNONYM", HeaderField::Synonyms, 1, 0},
    {"ADJ_NOUN", HeaderField::Adjective, 0, 1},
    {"PURE_DUMMY", HeaderField::Dummy, 1, 0},
    {"PRONOUN_SUBS", HeaderField::ProSub, 0, 1},
    {"BLOCK_HOSTILE", HeaderField::Hostile, 1, 0},
    {"GET_HOSTILE", HeaderField::GetHostile, 1, 0},
    {"SMART_DISAMBIG", HeaderField::Disambiguate, 0, 1},
    {"EXPAND_ALL", HeaderField::All, 0, 1},
    {"IRUN", HeaderField::IRun, 1, 0},
    {"VERBOSE", HeaderField::Verbose, 1, 0},
    {"CONST_TIME", HeaderField::PureTime, 0, 1},
    {"CHECK_GRAMMAR", HeaderField::PureGrammar, 0, 1},
    {"PURE_AFTER", HeaderField::PureAfter, 0, 1},
    {"SLASH_BOLD", HeaderField::Bold, 1, 0},
    {"DEBUG", HeaderField::Debug, 1, 0},
    {"FIXED_FONT", HeaderField::FontStatus, 1, 2},
};
// clang-format on

// The options that VERSION sets to its dialect's values, undoing a CONFIG line above it.
constexpr HeaderField kVersionOptions[] = {
    HeaderField::PureAnswer,   HeaderField::RoomTitle, HeaderField::And,         HeaderField::MetaVerb,
    HeaderField::Dummy,        HeaderField::ProSub,    HeaderField::Hostile,     HeaderField::GetHostile,
    HeaderField::Disambiguate, HeaderField::All,       HeaderField::PureGrammar, HeaderField::PureAfter,
};

// Gives the number that finishHeader writes as the header's Dialect. Without a VERSION the choice
// rests on how the source names its objects: with labels it gets 16000, the same as MASTERS, and
// without them 3500, the same as CLASSIC.
int dialectCode(const Compiling& compiling) {
    switch (compiling.settings.dialect) {
        case Dialect::Default:
            return compiling.objectsLabelled ? 16000 : 3500;
        case Dialect::Magx:
            return 20000;
        case Dialect::Classic:
            return 3500;
        case Dialect::Gags:
            return 0;
        case Dialect::Masters:
            return 16000;
        case Dialect::V183:
            return 8300;
    }
    return 3500;
}

}  // namespace

namespace {

// The options that refuse a negative argument (one past 31 bits reads so), by the compiler's name of each.
std::optional<std::string_view> negativeRefusedAs(GameOption option) {
    // The names are the wording of the message that readOption prints, not the keywords of the
    // source. An option that yields nullopt here takes a negative argument without this error.
    switch (option) {
        case GameOption::MaxLives:
            return "Max Lives";
        case GameOption::MaximumScore:
            return "Max Score";
        case GameOption::ScoreOption:
            return "Score_Option";
        case GameOption::StatusOption:
            return "Status_Option";
        case GameOption::StatusLine:
            return "Status_Line(1.83)";
        default:
            return std::nullopt;
    }
}

}  // namespace

// Evaluates the option's argument, if it takes one, and stores the result in the settings;
// finishHeader later turns these into header fields. Because the settings are overwritten in
// place, the last line for an option wins, and a VERSION line below it can clear some of them
// again. A keyword that names no game option is passed over without a message.
void readOption(Compiling& compiling, const Line& line, const KeywordSplit& split) {
    const language::GameOptionFacts* facts = language::findGameOption(split.keyword);
    if (facts == nullptr) return;
    Settings& settings = compiling.settings;
    std::optional<std::int64_t> number;
    // Options with no operand types are plain switches, so whatever follows their keyword is not
    // evaluated.
    if (facts->types != 0) {
        number = compiling.valueOf(readNumberOrLabel(split.rest), facts->types, line.place,
                                   "Expected label or number, found nothing.");
        // An argument that gives no value counts as 0 and the option still takes effect: a maximum
        // score without a number is stored as 0, for which finishHeader uses the sum of the
        // points.
        if (!number) number = 0;
    }
    // The value is cut to 32 bits before the checks below, so 3000000000 becomes -1294967296 and
    // is reported as negative.
    const int value = static_cast<int>(number.value_or(0));
    // Reporting does not end the reading: the switch below still runs with the same value and may
    // add a message of its own.
    if (const auto name = negativeRefusedAs(facts->option); name && value < 0) {
        compiling.diagnostics().error(line.place,
                                      "Negative argument to option '" + std::string(*name) + "'.");
    }
    switch (facts->option) {
        case GameOption::NoDebug:
            settings.debug = false;
            return;
        case GameOption::Freeze:
            settings.freeze = true;
            return;
        case GameOption::MilitaryTime:
            settings.militaryTime = true;
            return;
        case GameOption::IntroFirst:
            settings.introFirst = true;
            return;
        case GameOption::TitleBox:
            settings.titleBox = true;
            return;
        case GameOption::NoTitleBox:
            settings.titleBox = false;
            return;
        case GameOption::MaxLives:
            settings.maxLives = value;
            return;
        // The score is kept twice: finishHeader reads the one in the settings, while the model
        // also holds the place of the line that gave it.
        case GameOption::MaximumScore:
            settings.maxScore = value;
            compiling.model.maximumScore = value;
            compiling.model.maximumScorePlace = line.place;
            return;
        case GameOption::StartingRoom:
            settings.startRoom = value;
            return;
        case GameOption::ResurrectionRoom:
            settings.resurrectionRoom = value;
            return;
        case GameOption::TreasureRoom:
            settings.treasureRoom = value;
            return;
        case GameOption::ScoreOption:
            // A refused value returns before the assignment, so the mode from an earlier line or
            // the default stays in force.
            if (value > kMostScoreOption)
                return compiling.diagnostics().error(line.place,
                                                     "Argument to option 'Score_Option' is too big.");
            settings.scoreMode = value;
            return;
        case GameOption::StatusOption:
            if (value > kMostStatusOption)
                return compiling.diagnostics().error(line.place,
                                                     "Argument to option 'Status_Option' is too big.");
            settings.statusMode = value;
            return;
        case GameOption::StatusLine: {
            // Translates the arguments 1 to 4 of the 1.83 option to the modes that STATUS_OPTION
            // uses: 1 gives 0, 2 gives 4, 3 gives 3 and 4 gives 1.
            constexpr int kModes[] = {0, 4, 3, 1};
            // This test does not return, so an argument of 5 gets two messages, this one and the
            // general one below, and leaves the mode as it was.
            if (value > 4)
                compiling.diagnostics().error(line.place,
                                              "Argument to option 'Status_Line(1.83)' is too big.");
            if (value < 1 || value > 4)
                return compiling.diagnostics().error(line.place, "Invalid 1.83 STATUS_LINE option.");
            settings.statusMode = kModes[value - 1];
            return;
        }
        // The time is kept as an AGT compiler keeps it: hours of the morning or of the afternoon, which
        // AM_TIME and PM_TIME take as the hours of a twelve-hour clock.
        case GameOption::StartingTime:
            // 1330 splits into 13 hours and 30 minutes; the afternoon flag is set and the hours
            // drop to 1. finishHeader puts them together again as 100 + 30 + 1200 = 1330.
            settings.hours = value / 100;
            settings.minutes = value % 100;
            settings.afternoon = settings.hours >= kHoursOfAMorning;
            if (*settings.afternoon) settings.hours -= kHoursOfAMorning;
            return;
        case GameOption::DeltaTime:
        // Both options write the same field, so whichever comes later in the source replaces the
        // other.
        case GameOption::RandomTime:
            settings.deltaTime = value;
            return;
        case GameOption::Hours:
            // The hour is stored as given; it is reduced to the twelve-hour clock when an AM_TIME
            // or PM_TIME line follows.
            settings.hours = value;
            return;
        case GameOption::Minutes:
            settings.minutes = value;
            return;
        case GameOption::AmTime:
        case GameOption::PmTime:
            // Twelve o'clock counts as hour 0 of its half of the day: HOURS 12 with PM_TIME gives
            // 0 + 1200, noon, and with AM_TIME gives 0, midnight. The hours must already be set,
            // since an HOURS line further down is not reduced.
            settings.hours %= kHoursOfAMorning;
            settings.afternoon = facts->option == GameOption::PmTime;
            return;
        case GameOption::LongString:
            settings.longString = true;
            return;
    }
}

// Collects the block's options as header values in settings.config instead of writing the header,
// because finishHeader first fills in the dialect's defaults and then lays these over them. A
// later line for the same field replaces the earlier value.
void readConfig(Compiling& compiling, SourceStream& stream, const TopLevelKeyword& keyword) {
    stream.open(keyword.block);
    while (auto line = stream.next()) {
        if (closesBlock(stream, *line, keyword.block)) break;
        if (isSilent(line->text)) continue;
        const std::string processed = language::processedLine(line->text);
        std::string_view word = language::firstWord(processed);
        // The length test keeps a bare NO_ whole, so that it is looked up, and reported, under its
        // own name and not as an empty one.
        const bool cleared = word.size() > 3 && language::sameWord(word.substr(0, 3), "NO_");
        if (cleared) word.remove_prefix(3);
        const auto option = std::ranges::find_if(
            kConfigOptions, [&](const ConfigOption& known) { return language::sameWord(known.name, word); });
        // An unknown name costs a warning and just that line; the rest of the block is still read.
        if (option == std::end(kConfigOptions)) {
            compiling.diagnostics().warning(line->place, "Unrecognized configuration option.");
            continue;
        }
        // Debug shares settings.debug with the NoDebug option, so the later of the two lines
        // decides. It stays out of the config map, whose entries would override that setting in
        // finishHeader.
        if (option->field == HeaderField::Debug) {
            compiling.settings.debug = !cleared;
        } else {
            compiling.settings.config[option->field] = cleared ? option->cleared : option->set;
        }
    }
    stream.close();
}

// Compares with the names a VERSION line may give. Dialect::Default has no name here, so a source
// cannot go back to it once a VERSION line has chosen another.
std::optional<Dialect> dialectNamed(std::string_view word) {
    struct Named {
        std::string_view name;
        Dialect dialect;
    };
    constexpr Named kDialects[] = {{"MAGX", Dialect::Magx},
                                   {"CLASSIC", Dialect::Classic},
                                   {"GAGS", Dialect::Gags},
                                   {"MASTERS", Dialect::Masters},
                                   {"1.83", Dialect::V183}};
    for (const Named& named : kDialects) {
        if (language::sameWord(named.name, word)) return named.dialect;
    }
    return std::nullopt;
}

// Switches the dialect and clears the settings whose defaults depend on it, so finishHeader can
// supply those of the new dialect. Order in the source therefore matters: lives, title box or
// times set above a VERSION line are lost, while the rooms, the maximum score and the score and
// status modes stay. The clearing happens even when the word names no known dialect.
void readVersion(Compiling& compiling, std::string_view rest) {
    Settings& settings = compiling.settings;
    if (const auto dialect = dialectNamed(language::firstWord(rest))) settings.dialect = *dialect;
    // Erasing the entry, instead of storing a value, lets the default from finishHeader show
    // through. Options missing from the list, such as IRUN, VERBOSE and SLASH_BOLD, outlive the
    // VERSION line.
    for (const HeaderField field : kVersionOptions) settings.config.erase(field);
    settings.maxLives.reset();
    settings.introFirst.reset();
    settings.titleBox.reset();
    settings.hours = 0;
    settings.minutes = 0;
    settings.afternoon.reset();
    settings.deltaTime.reset();
}

namespace {

// A file's lines as the compiler reads the title and instructions files: each tab five blanks and no NUL,
// up to a Ctrl-Z or the end.
std::vector<std::string> fileLines(std::string_view bytes) {
    std::vector<std::string> lines;
    while (!bytes.empty()) {
        std::size_t end = 0;
        while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r' && bytes[end] != '\x1a') ++end;
        std::string line = withTabsAsBlanks(bytes.substr(0, end));
        std::erase(line, '\0');
        lines.push_back(std::move(line));
        // Leaves after the last line. A file that ends in a line break gives no extra empty line,
        // since the loop finds no bytes left, but a Ctrl-Z right after that break does add one.
        if (end >= bytes.size() || bytes[end] == '\x1a') break;
        // A carriage return with a line feed after it is one break of two characters, and either
        // of them alone is a break of one. "A\r\nB" thus gives two lines, while "A\n\rB" gives
        // three, the middle one empty.
        bytes.remove_prefix(end +
                            (bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n' ? 2 : 1));
    }
    return lines;
}

// A header text takes two slots of one field: where it starts among the descriptions, and its
// size.
void setText(GameHeader& header, HeaderField field, TextPlace place) {
    header.set(field, place.start, 0);
    header.set(field, place.size, 1);
}

}  // namespace

// Must run after the second pass, which sets titleGiven and instructionsGiven when the source
// itself has such a text. That text then wins over the file; an empty block in the source does not
// count, and the file replaces it.
void readTextFiles(Compiling& compiling) {
    GameFile& game = compiling.game;
    // The instructions file as it stands, every line kept.
    if (const auto& file = compiling.source.instructions; file && !compiling.instructionsGiven)
        setText(game.header, HeaderField::Instructions, game.descriptions.add(fileLines(file->bytes)));
    // The title file up to a line that begins END OF FILE, its last lines of one character or none left out.
    const auto& file = compiling.source.title;
    if (!file || compiling.titleGiven) return;
    std::vector<std::string> lines = fileLines(file->bytes);
    // The mark must stand in capitals at the very start of the line. Without one the search yields
    // the end of the lines, and the erase below removes nothing.
    const auto end =
        std::ranges::find_if(lines, [](const std::string& line) { return line.starts_with("END OF FILE"); });
    lines.erase(end, lines.end());
    // Trailing lines of no character or one are dropped, but the first line stays.
    while (lines.size() > 1 && lines.back().size() <= 1) lines.pop_back();
    setText(game.header, HeaderField::Title, game.descriptions.add(lines));
}

// Builds the header in layers: values from the settings, ranges and declared counts, then the
// dialect's defaults for the interpreter's options, then the CONFIG lines on top. It relies on
// readSecondPass having run, since that creates the values dereferenced here and adds up the
// points.
void finishHeader(Compiling& compiling) {
    GameHeader& header = compiling.game.header;
    const ObjectRanges& ranges = compiling.ranges;
    Values& values = *compiling.values;
    const Settings& settings = compiling.settings;
    const Dialect dialect = settings.dialect;
    // True for MASTERS and MAGX, and for a game without VERSION whose objects have labels, the
    // same case to which dialectCode gives 16000.
    const bool masterish = dialect == Dialect::Masters || dialect == Dialect::Magx ||
                           (dialect == Dialect::Default && compiling.objectsLabelled);
    using enum HeaderField;
    // After the using enum, a bare Dialect is the header field, while Dialect before a double
    // colon still names the enum of dialects.
    header.set(Dialect, dialectCode(compiling));
    header.set(Debug, settings.debug ? 1 : 0);
    header.set(Freeze, settings.freeze ? 1 : 0);
    header.set(MillTime, settings.militaryTime ? 1 : 0);
    header.set(HaveMeta, compiling.game.commands.empty() ? 0 : 1);
    header.set(IntroFirst, settings.introFirst.value_or(dialect == Dialect::V183) ? 1 : 0);
    header.set(BoxTitle, settings.titleBox.value_or(masterish) ? 1 : 0);
    header.set(ScoreMode, settings.scoreMode);
    header.set(StatusMode, settings.statusMode);
    const bool oneLife = dialect == Dialect::V183 || dialect == Dialect::Magx;
    header.set(MaxLives, settings.maxLives.value_or(oneLife ? 1 : kDefaultLives));
    // A maximum of 0 counts as not given, so both cases take the sum of the objects' points.
    header.set(MaxScore, settings.maxScore.value_or(0) == 0 ? compiling.points : *settings.maxScore);
    // Without any time option, 1.83 gets a start time of 0 and a step of 0, and the other dialects
    // 1200 and 5.
    const bool noTime = dialect == Dialect::V183;
    // The hours and minutes of the morning, or of the afternoon: by default noon, midnight under 1.83.
    header.set(StartTime,
               100 * settings.hours + settings.minutes + (settings.afternoon.value_or(!noTime) ? kNoon : 0));
    header.set(DeltaTime, settings.deltaTime.value_or(noTime ? 0 : kDeltaTime));
    header.set(TreasureRoom, settings.treasureRoom.value_or(kDefaultTreasureRoom));
    int start = settings.startRoom.value_or(kDefaultStartRoom);
    // A game without rooms starts in room 2 without a word.
    if (ranges.lastRoom >= ranges.firstRoom && (start < ranges.firstRoom || start > ranges.lastRoom)) {
        compiling.diagnostics().add(Severity::Warning, "Invalid value for STARTING_ROOM; set to first room.");
        // The number is corrected before it is used below, so the header, the model and the
        // default resurrection room agree on the same room.
        start = ranges.firstRoom;
    }
    header.set(StartRoom, start);
    compiling.model.startRoom = start;
    header.set(ResurrectionRoom, settings.resurrectionRoom.value_or(start));
    header.set(FirstRoom, ranges.firstRoom);
    header.set(FirstNoun, ranges.firstNoun);
    header.set(FirstCreature, ranges.firstCreature);
    header.set(FlagCount, values.flagCount());
    header.set(CounterCount, values.counterCount());
    header.set(VariableCount, values.variableCount());
    header.set(BaseVerb, language::kBuiltInVerbs);
    // The interpreter's options: 1 true, 0 false, 2 its own default.
    constexpr int kOptions[] = {1, 1, 2, 2, 2, 2, 2, 0, 0, 0, 1, 1, 2, 2, 2, 2, 2, 1};
    // The values are matched by position, the first going to PureAnswer and the rest to the fields
    // numbered after it. Reordering HeaderField, or putting a field in between, would send them to
    // the wrong options.
    for (std::size_t i = 0; i < std::size(kOptions); ++i) {
        header.set(static_cast<HeaderField>(static_cast<int>(PureAnswer) + static_cast<int>(i)), kOptions[i]);
    }
    // The default dialect is settled first, by labels; after that masterish can mean just MASTERS
    // or MAGX, which get 0, and CLASSIC, GAGS and 1.83 get 2.
    const int roomTitle = dialect == Dialect::Default ? (compiling.objectsLabelled ? 0 : 1)
                          : masterish                 ? 0
                                                      : 2;
    header.set(RoomTitle, roomTitle);
    // Has to follow the table above, which has already set PureAnswer to 1.
    if (dialect == Dialect::Magx) {
        for (const HeaderField field : {PureAnswer, And, MetaVerb, Disambiguate, All}) header.set(field, 0);
    }
    const UserAttributes& attributes = compiling.game.attributes;
    constexpr HeaderField kFlags[] = {RoomFlags, NounFlags, CreatureFlags};
    constexpr HeaderField kProperties[] = {RoomProperties, NounProperties, CreatureProperties};
    // The index stands for rooms, nouns and creatures in that order, both in these arrays and in
    // the attributes.
    for (std::size_t kind = 0; kind < std::size(kFlags); ++kind) {
        header.set(kFlags[kind], attributes.flagBytes(kind));
        header.set(kProperties[kind], attributes.propertyCounts[kind]);
    }
    header.set(MinimumVersion, attributes.used ? 1 : 0);
    header.set(ExitMessageBase, ranges.exitMessageBase);
    header.set(PureGrammar, dialect == Dialect::Magx ? 0 : 1);
    const bool classicCycle = dialect != Dialect::V183 && dialect != Dialect::Magx;
    // Set for 1.83, and for a game in which hasAfter is on whatever its dialect.
    header.set(TwoCycle, dialect == Dialect::V183 || compiling.hasAfter ? 1 : 0);
    header.set(PureAfter, classicCycle ? 1 : 0);
    // 1.83 reads backslash codes in texts, as bold among them.
    header.set(Bold, dialect == Dialect::V183 ? 1 : 0);
    // Comes after the defaults so that the author's choice wins: PURE_ANSWER under MAGX turns the
    // 0 written above back into 1.
    for (const auto& [field, value] : settings.config) header.set(field, value);
    header.set(Signature, values.signature());
}

}  // namespace compiler
