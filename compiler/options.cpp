// The game's one-line options and VERSION, the title and instructions files, and the game header they
// give.
#include <algorithm>

#include "compiler/compiling.hpp"
#include "language/source_reading.hpp"
#include "language/verbs.hpp"
#include "language/words.hpp"

namespace compiler {
namespace {

using language::GameOption;

constexpr int kDefaultLives = 3;
constexpr int kDefaultTreasureRoom = 2;
constexpr int kDefaultStartRoom = 2;
constexpr int kStartTime = 1200;
constexpr int kDeltaTime = 5;
constexpr int kLatestTime = 2400;
constexpr int kMostScoreOption = 8;
constexpr int kMostStatusOption = 5;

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

// A time of day: 0 to 2400, else 0 with a warning.
int timeOf(Compiling& compiling, std::int64_t value, Place place) {
    if (value >= 0 && value <= kLatestTime) return static_cast<int>(value);
    compiling.diagnostics().warning(place, "Value out of range for time.");
    return 0;
}

}  // namespace

void readOption(Compiling& compiling, const Line& line, const KeywordSplit& split) {
    const language::GameOptionFacts* facts = language::findGameOption(split.keyword);
    if (facts == nullptr) return;
    Settings& settings = compiling.settings;
    std::optional<std::int64_t> number;
    if (facts->types != 0) {
        number = compiling.valueOf(readNumberOrLabel(split.rest), facts->types, line.place,
                                   "Expected label or number, found nothing.");
        if (!number) number = 0;
    }
    const int value = static_cast<int>(number.value_or(0));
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
            constexpr int kModes[] = {0, 4, 3, 1};
            if (value < 1 || value > 4)
                return compiling.diagnostics().error(line.place, "Invalid 1.83 STATUS_LINE option.");
            settings.statusMode = kModes[value - 1];
            return;
        }
        case GameOption::StartingTime:
            settings.startTime = timeOf(compiling, value, line.place);
            return;
        case GameOption::DeltaTime:
        case GameOption::RandomTime:
            settings.deltaTime = timeOf(compiling, value, line.place);
            return;
        case GameOption::Hours:
            settings.startTime = settings.startTime.value_or(0) % 100 + 100 * value;
            return;
        case GameOption::Minutes:
            settings.startTime = settings.startTime.value_or(0) / 100 * 100 + value;
            return;
        case GameOption::AmTime:
            return;
        case GameOption::PmTime:
            settings.startTime = settings.startTime.value_or(0) + 1200;
            return;
        case GameOption::LongString:
            settings.longString = true;
            return;
    }
}

void resetForVersion(Compiling& compiling) {
    Settings& settings = compiling.settings;
    settings.maxLives.reset();
    settings.introFirst.reset();
    settings.titleBox.reset();
    settings.startTime.reset();
    settings.deltaTime.reset();
}

void readTitleFile(Compiling& compiling) {
    const auto& file = compiling.source.title;
    if (!file || compiling.titleGiven) return;
    std::vector<std::string> lines;
    std::string_view bytes = file->bytes;
    while (!bytes.empty()) {
        std::size_t end = 0;
        while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r' && bytes[end] != '\x1a') ++end;
        const std::string_view text = bytes.substr(0, end);
        if (text.starts_with("END OF FILE")) break;
        lines.push_back(withTabsAsBlanks(text));
        if (end >= bytes.size() || bytes[end] == '\x1a') break;
        bytes.remove_prefix(end +
                            (bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n' ? 2 : 1));
    }
    while (!lines.empty() && lines.back().size() <= 1) lines.pop_back();
    const TextPlace place = compiling.game.descriptions.add(lines);
    compiling.game.header.set(HeaderField::Title, place.start, 0);
    compiling.game.header.set(HeaderField::Title, place.size, 1);
}

void finishHeader(Compiling& compiling) {
    GameHeader& header = compiling.game.header;
    const ObjectRanges& ranges = compiling.ranges;
    Values& values = *compiling.values;
    const Settings& settings = compiling.settings;
    const Dialect dialect = settings.dialect;
    const bool masterish = dialect == Dialect::Masters || dialect == Dialect::Magx ||
                           (dialect == Dialect::Default && compiling.objectsLabelled);
    using enum HeaderField;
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
    header.set(MaxScore, settings.maxScore.value_or(0) == 0 ? compiling.points : *settings.maxScore);
    const bool noTime = dialect == Dialect::V183;
    header.set(StartTime, settings.startTime.value_or(noTime ? 0 : kStartTime));
    header.set(DeltaTime, settings.deltaTime.value_or(noTime ? 0 : kDeltaTime));
    header.set(TreasureRoom, settings.treasureRoom.value_or(kDefaultTreasureRoom));
    int start = settings.startRoom.value_or(kDefaultStartRoom);
    if (ranges.lastRoom >= ranges.firstRoom && (start < ranges.firstRoom || start > ranges.lastRoom)) {
        compiling.diagnostics().add(Severity::Warning, "Invalid value for STARTING_ROOM; set to first room.");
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
    for (std::size_t i = 0; i < std::size(kOptions); ++i) {
        header.set(static_cast<HeaderField>(static_cast<int>(PureAnswer) + static_cast<int>(i)), kOptions[i]);
    }
    const int roomTitle = dialect == Dialect::Default ? (compiling.objectsLabelled ? 0 : 1)
                          : masterish                 ? 0
                                                      : 2;
    header.set(RoomTitle, roomTitle);
    if (dialect == Dialect::Magx) {
        for (const HeaderField field : {PureAnswer, And, MetaVerb, Disambiguate, All}) header.set(field, 0);
    }
    header.set(ExitMessageBase, ranges.exitMessageBase);
    header.set(PureGrammar, dialect == Dialect::Magx ? 0 : 1);
    const bool classicCycle = dialect != Dialect::V183 && dialect != Dialect::Magx;
    header.set(TwoCycle, dialect == Dialect::V183 ? 1 : 0);
    header.set(PureAfter, classicCycle ? 1 : 0);
    header.set(Signature, values.signature());
}

}  // namespace compiler
