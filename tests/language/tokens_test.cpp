/*
 * Pins down the table of tokens and the kinds of their arguments. The first tests put answers and
 * pairs of answers through checkArgument and checkRange; others walk categories() and check that
 * names, arguments, meanings and screen texts agree with one another; the last ones look tokens up
 * by name. A token added to the table is covered by the walks at once, but the counts and lists of
 * names written out here have to be changed by hand.
 */
#include "language/tokens.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

namespace {

using language::ArgumentCheck;
using language::ArgumentKind;
using language::checkArgument;

TEST(CheckArgument, TakesWholeNumbersInsideTheKindsRanges) {
    struct Case {
        ArgumentKind kind;
        const char* answer;
        ArgumentCheck expected;
    };
    constexpr auto kTaken = ArgumentCheck::Taken;
    constexpr auto kOut = ArgumentCheck::OutOfRange;
    constexpr auto kNotWhole = ArgumentCheck::NotWholeNumber;
    // The form of an answer is judged apart from its range. A leading minus belongs to a whole
    // number, so "-2" is out of range, while a plus, a space or a point makes the answer no whole
    // number. Digits too many for an integer are still a whole number out of range, and leading
    // zeros do not matter. Ranges can have gaps: Location takes 399 and 1000 but neither 400 nor
    // 999, and Exit takes 0 and 2 but not 1. CommandText refuses only the empty answer; a single
    // space passes.
    const Case cases[] = {
        {ArgumentKind::Room, "", ArgumentCheck::Empty},
        {ArgumentKind::Room, "2", kTaken},
        {ArgumentKind::Room, "199", kTaken},
        {ArgumentKind::Room, "007", kTaken},
        {ArgumentKind::Room, "1", kOut},
        {ArgumentKind::Room, "200", kOut},
        {ArgumentKind::Room, "-2", kOut},
        {ArgumentKind::Room, "99999999999999999999", kOut},
        {ArgumentKind::Room, "abc", kNotWhole},
        {ArgumentKind::Room, " 2", kNotWhole},
        {ArgumentKind::Room, "2 ", kNotWhole},
        {ArgumentKind::Room, "2.0", kNotWhole},
        {ArgumentKind::Noun, "200", kTaken},
        {ArgumentKind::Noun, "299", kTaken},
        {ArgumentKind::Noun, "300", kOut},
        {ArgumentKind::Creature, "300", kTaken},
        {ArgumentKind::Creature, "299", kOut},
        {ArgumentKind::Object, "200", kTaken},
        {ArgumentKind::Object, "399", kTaken},
        {ArgumentKind::Object, "400", kOut},
        {ArgumentKind::Location, "0", kTaken},
        {ArgumentKind::Location, "1", kTaken},
        {ArgumentKind::Location, "399", kTaken},
        {ArgumentKind::Location, "1000", kTaken},
        {ArgumentKind::Location, "400", kOut},
        {ArgumentKind::Location, "999", kOut},
        {ArgumentKind::Location, "1001", kOut},
        {ArgumentKind::Location, "-1", kOut},
        {ArgumentKind::RoomOrObject, "2", kTaken},
        {ArgumentKind::RoomOrObject, "1", kOut},
        {ArgumentKind::RoomObjectOrPlayer, "1", kTaken},
        {ArgumentKind::RoomObjectOrPlayer, "1000", kOut},
        {ArgumentKind::RoomObjectPlayerOrWorn, "1000", kTaken},
        {ArgumentKind::RoomObjectPlayerOrWorn, "0", kOut},
        {ArgumentKind::RoomObjectPlayerOrWorn, "400", kOut},
        {ArgumentKind::Message, "1", kTaken},
        {ArgumentKind::Message, "250", kTaken},
        {ArgumentKind::Message, "251", kOut},
        {ArgumentKind::Question, "25", kTaken},
        {ArgumentKind::Question, "26", kOut},
        {ArgumentKind::Flag, "0", kOut},
        {ArgumentKind::Flag, "255", kTaken},
        {ArgumentKind::Flag, "256", kOut},
        {ArgumentKind::Counter, "0", kTaken},
        {ArgumentKind::Counter, "51", kOut},
        {ArgumentKind::Variable, "50", kTaken},
        {ArgumentKind::VariableLocation, "51", kOut},
        {ArgumentKind::Direction, "0", kOut},
        {ArgumentKind::Direction, "12", kTaken},
        {ArgumentKind::Direction, "13", kOut},
        {ArgumentKind::Exit, "0", kTaken},
        {ArgumentKind::Exit, "1", kOut},
        {ArgumentKind::Exit, "2", kTaken},
        {ArgumentKind::Exit, "200", kOut},
        // The compiler reads no sign: -3 would be 3.
        {ArgumentKind::Number, "-3", kOut},
        {ArgumentKind::Number, "0", kTaken},
        // AGT keeps numbers in 16 bits.
        {ArgumentKind::Number, "-32768", kOut},
        {ArgumentKind::Number, "32767", kTaken},
        {ArgumentKind::Number, "32768", kOut},
        {ArgumentKind::Number, "-32769", kOut},
        {ArgumentKind::Number, "99999999999", kOut},
        {ArgumentKind::Number, "123456789012345678901234567890", kOut},
        {ArgumentKind::Number, "-123456789012345678901234567890", kOut},
        {ArgumentKind::Number, "-", kNotWhole},
        {ArgumentKind::Number, "--3", kNotWhole},
        {ArgumentKind::Number, "+3", kNotWhole},
        {ArgumentKind::Number, "3-", kNotWhole},
        {ArgumentKind::Number, "1e3", kNotWhole},
        {ArgumentKind::Number, "", ArgumentCheck::Empty},
        {ArgumentKind::CommandText, "get lamp", kTaken},
        {ArgumentKind::CommandText, " ", kTaken},
        {ArgumentKind::CommandText, "", ArgumentCheck::Empty},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(language::argumentKind(c.kind).name) + " \"" + c.answer + "\"");
        EXPECT_EQ(checkArgument(c.kind, c.answer), c.expected);
    }
}

TEST(Categories, AreTheFiveOfTheMenuWithTheirTokens) {
    struct Expected {
        char key;
        const char* title;
        std::size_t tokens;
    };
    // The rows stand in the order of categories(), since the loop below pairs them by index.
    // Adding a token to a category changes its count here.
    const Expected expected[] = {
        {'n', "Noun Conditions", 81},  // OR and the 80 conditions
        {'p', "Player Actions.", 18},
        {'i', "Item/noun Actions.", 23},
        {'m', "Miscellaneous Action Tokens.", 22},
        {'f', "Flag & Counter Control.", 26},
    };
    const auto categories = language::categories();
    // This has to stop the test, because the loop runs to the size of categories and would read
    // past the end of expected if there were more of them.
    ASSERT_EQ(categories.size(), std::size(expected));
    for (std::size_t i = 0; i < categories.size(); ++i) {
        SCOPED_TRACE(expected[i].title);
        EXPECT_EQ(categories[i].key, expected[i].key);
        EXPECT_EQ(categories[i].title, expected[i].title);
        EXPECT_EQ(categories[i].tokens.size(), expected[i].tokens);
        // The addresses are compared: the lookup must return the element of categories() itself,
        // not an equal copy.
        EXPECT_EQ(language::categoryForKey(static_cast<std::uint8_t>(expected[i].key)), &categories[i]);
    }
    // Keys match in lower case only, so the capitals of all five are among those refused.
    const std::uint8_t otherKeys[] = {'N', 'P', 'I', 'M', 'F', 'q', 'x', 0, 1, 255};
    for (const auto key : otherKeys) {
        // The braces turn the key into an int, so that a failure prints a number; a std::uint8_t
        // would be printed as a character.
        EXPECT_EQ(language::categoryForKey(key), nullptr) << int{key};
    }
}

// The key has to be one of the five of the menu, because the result of categoryForKey is used
// without a test for null. The names keep the order of the table.
std::vector<std::string> conditionsOf(char key) {
    std::vector<std::string> names;
    for (const auto& token : language::categoryForKey(static_cast<std::uint8_t>(key))->tokens) {
        if (token.condition) names.emplace_back(token.name);
    }
    return names;
}

TEST(Categories, ConditionsAreTheNounConditionsAndTheTestsOfFlagsCountersAndVariables) {
    const auto nouns = language::categoryForKey('n')->tokens;
    EXPECT_EQ(nouns[0].name, "OR");
    EXPECT_FALSE(nouns[0].condition);
    EXPECT_EQ(nouns[0].argumentCount(), 0);
    // OR, the first entry, is the one token of this category that is no condition, which makes 80
    // conditions of 81 tokens.
    EXPECT_EQ(conditionsOf('n').size(), nouns.size() - 1);
    // Comparing whole vectors fixes the order of the names as well as the set, so moving a token
    // within its category also fails here.
    EXPECT_EQ(conditionsOf('f'),
              (std::vector<std::string>{"FlagON", "FlagOFF", "CounterEquals", "CounterGT", "CounterLT",
                                        "VariableEquals", "VariableGT", "VariableLT", "CompareVariables",
                                        "VariableChance"}));
    EXPECT_TRUE(conditionsOf('p').empty());
    EXPECT_TRUE(conditionsOf('i').empty());
    EXPECT_TRUE(conditionsOf('m').empty());
}

TEST(Categories, TheGroupActionsEndThePlayerActions) {
    const auto actions = language::categoryForKey('p')->tokens;
    // last(3) requires at least three elements, so a shorter list has to stop the test first.
    ASSERT_GE(actions.size(), 3u);
    const auto group = actions.last(3);
    EXPECT_EQ(group[0].name, "AddToGroup");
    EXPECT_EQ(group[0].arguments[0], ArgumentKind::Creature);
    EXPECT_EQ(group[1].name, "RemoveFromGroup");
    EXPECT_EQ(group[1].arguments[0], ArgumentKind::Creature);
    EXPECT_EQ(group[2].name, "MoveTheGroup");
    // The whole group moves to a place, so this argument is a Location, while the two tokens
    // before it take a Creature.
    EXPECT_EQ(group[2].arguments[0], ArgumentKind::Location);
    for (const auto& token : group) {
        SCOPED_TRACE(std::string(token.name));
        EXPECT_EQ(token.argumentCount(), 1);
        EXPECT_FALSE(token.condition);
    }
}

// The names of the tokens of every category that have the mark.
std::vector<std::string> tokensWith(bool language::Token::*mark) {
    std::vector<std::string> names;
    for (const auto& category : language::categories()) {
        for (const auto& token : category.tokens) {
            // The mark is a pointer to a member, so the same walk serves range, stops or another
            // bool of Token.
            if (token.*mark) names.emplace_back(token.name);
        }
    }
    return names;
}

TEST(Categories, RangesAndTheTokensAfterWhichNothingRuns) {
    // Both lists follow the order of the categories and of the tokens within them, not the
    // alphabet.
    EXPECT_EQ(tokensWith(&language::Token::range),
              (std::vector<std::string>{"GoToRandomRoom", "RandomMessage", "GetNumberInput"}));
    EXPECT_EQ(tokensWith(&language::Token::stops),
              (std::vector<std::string>{"RedirectTo", "WinGame", "EndGame", "QuitThisCMD", "QuitAllCMDs"}));
    for (const auto& category : language::categories()) {
        for (const auto& token : category.tokens) {
            if (token.range) {
                // The two ends of a range are compared with each other as numbers, which makes
                // sense only if both are of the same kind.
                EXPECT_EQ(token.arguments[0], token.arguments[1]) << token.name;
            }
        }
    }
}

TEST(CheckRange, RefusesARangeFromHighToLow) {
    struct Case {
        const char* token;
        const char* first;
        const char* second;
        bool refused;
    };
    // Only a first number greater than the second is refused: equal ends pass, though the message
    // speaks of smaller. Signs count, so 10 to -5 and -3 to -7 are refused and -5 to 10 is not.
    // Tone 440 10 runs from high to low as well, but Tone has no range mark and its arguments are
    // left alone.
    const Case cases[] = {
        {"RandomMessage", "2", "1", true},
        {"RandomMessage", "1", "1", false},
        {"RandomMessage", "1", "2", false},
        {"GoToRandomRoom", "14", "12", true},
        {"GoToRandomRoom", "12", "14", false},
        {"GetNumberInput", "10", "-5", true},
        {"GetNumberInput", "-5", "10", false},
        {"GetNumberInput", "-3", "-7", true},
        // Not both numbers: the arguments' own check tells of them.
        {"RandomMessage", "abc", "1", false},
        {"RandomMessage", "2", "", false},
        // Two arguments but no range.
        {"Tone", "440", "10", false},
        {"SendToItem", "250", "201", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.token) + " " + c.first + " " + c.second);
        // The token is dereferenced at once, so each name in the table above must be one that
        // findToken knows.
        const auto verdict = language::checkRange(*language::findToken(c.token), c.first, c.second);
        // A pair that is not refused must give the default verdict, with no message left to look
        // at.
        if (!c.refused) {
            EXPECT_EQ(verdict, language::Verdict{});
            continue;
        }
        EXPECT_EQ(verdict.severity, language::Severity::Error);
        // The message repeats the token and both answers as they were given; only its beginning is
        // fixed here.
        EXPECT_TRUE(verdict.message.starts_with("First argument of range should be smaller than second: " +
                                                std::string(c.token) + " " + c.first + " " + c.second))
            << verdict.message;
    }
}

TEST(Categories, TokensAreNamedOnceAndTheirArgumentsHaveNoGaps) {
    // One set serves all the categories, because findToken searches by name alone: of two tokens
    // with the same name, one could not be reached.
    std::set<std::string_view> names;
    for (const auto& category : language::categories()) {
        for (const auto& token : category.tokens) {
            SCOPED_TRACE(std::string(token.name));
            EXPECT_TRUE(names.insert(token.name).second) << "named twice";
            EXPECT_FALSE(token.meaning.empty());
            // A gap is a second argument without a first. Code that reads the first
            // argumentCount() entries of arguments would then miss the one in use.
            const bool gap =
                token.arguments[0] == ArgumentKind::None && token.arguments[1] != ArgumentKind::None;
            EXPECT_FALSE(gap);
            // A token takes one cell for itself and one for each argument, so a token with two
            // arguments takes three.
            EXPECT_EQ(token.cells(), 1 + token.argumentCount());
        }
    }
}

// The kind names that a meaning uses, as written: runs of capitals, digits and the signs of kind names
// ("OBJ", "ROOM/OBJ", "VAR"); words such as NOUN and OBJECT name no kind and are passed over.
std::vector<std::string> kindNamesIn(std::string_view meaning) {
    std::set<std::string, std::less<>> kinds;
    // The enumerators from Room to CommandText must have consecutive values, because the loop
    // steps by adding 1. A kind placed outside these two would be passed over here and in the test
    // of the screen texts.
    for (auto kind = ArgumentKind::Room; kind <= ArgumentKind::CommandText;
         kind = static_cast<ArgumentKind>(static_cast<int>(kind) + 1)) {
        const std::string_view name = language::argumentKind(kind).name;
        // A name is cut at its bracket, so VAR(room) is entered as VAR. Without a bracket find
        // gives npos and substr keeps the whole name.
        kinds.emplace(name.substr(0, name.find('(')));
    }
    std::vector<std::string> named;
    std::string word;
    // The added space ends the last word, which would otherwise be lost when a meaning ends in a
    // kind name.
    for (const char c : std::string(meaning) + ' ') {
        // The casts are needed because these functions are undefined for negative values, which a
        // plain char can hold.
        if (std::isupper(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) ||
            c == '#' || c == '/') {
            word += c;
            continue;
        }
        // The whole run has to match: ROOM/OBJ is looked up as one name and does not count as ROOM
        // and OBJ.
        if (kinds.contains(word)) named.push_back(word);
        word.clear();
    }
    return named;
}

TEST(Categories, EveryKindThatAMeaningNamesIsOneOfTheTokensArguments) {
    for (const auto& category : language::categories()) {
        for (const auto& token : category.tokens) {
            SCOPED_TRACE(std::string(token.name) + ": " + std::string(token.meaning));
            // With a space at each end, every name can be searched for as a whole word, the first
            // and last included. OBJ is therefore not found inside ROOM/OBJ, where a slash stands
            // before it.
            const std::string arguments = " " + language::argumentNames(token) + " ";
            for (const std::string& kind : kindNamesIn(token.meaning)) {
                // The one meaning whose EXIT is the verb, beside ENTER, and no argument.
                if (token.name == "VerbIsDirection" && kind == "EXIT") continue;
                // VAR in a meaning stands for VAR(room) and the others.
                const bool taken = arguments.find(" " + kind + " ") != std::string::npos ||
                                   arguments.find(" " + kind + "(") != std::string::npos;
                EXPECT_TRUE(taken) << kind << " is named but is none of the arguments" << arguments;
            }
        }
    }
}

TEST(ArgumentKinds, TextsFitTheirScreens) {
    // The questions go into a text area of 71 columns, the notices into one of 59; a line that filled
    // its area would leave an empty line after it.
    for (auto kind = ArgumentKind::Room; kind <= ArgumentKind::CommandText;
         kind = static_cast<ArgumentKind>(static_cast<int>(kind) + 1)) {
        const auto& info = language::argumentKind(kind);
        SCOPED_TRACE(std::string(info.name));
        // Each kind must get its own entry back; this fails if the entries and the enumerators
        // fall out of step.
        EXPECT_EQ(info.kind, kind);
        EXPECT_TRUE(info.question.starts_with(" " + std::string(info.name) + ": ")) << "names its kind";
        EXPECT_LE(info.question.size(), 70u);
        EXPECT_LE(info.hint.size(), 70u);
        EXPECT_LE(info.takes.size(), 58u);
        // The fixed words of this notice take 37 characters with the full stop, which leaves at
        // most 21 for the name of a kind.
        EXPECT_LE(("That number is outside the range of " + std::string(info.name) + ".").size(), 58u);
        if (info.accepts == language::Accepts::NumberInRanges) {
            // A kind that takes numbers in ranges but lists no range could accept no number at
            // all.
            EXPECT_GT(info.rangeCount, 0);
        }
        if (info.accepts != language::Accepts::Text) {
            // Only the kinds that accept text may leave this notice empty.
            EXPECT_FALSE(info.takes.empty());
        }
    }
}

}  // namespace

namespace {

TEST(FindToken, FindsEveryTokenByItsNameInAnyCase) {
    for (const auto& category : language::categories()) {
        // The loop has to bind by reference: the expectations below compare the address of the
        // table's token, and a copy would have another.
        for (const auto& token : category.tokens) {
            SCOPED_TRACE(std::string(token.name));
            std::string upper(token.name);
            std::string lower(token.name);
            // toupper returns an int and needs a value in the range of unsigned char, hence the
            // cast on the way in and the one on the way out.
            for (auto& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            EXPECT_EQ(language::findToken(token.name), &token);
            EXPECT_EQ(language::findToken(upper), &token);
            EXPECT_EQ(language::findToken(lower), &token);
        }
    }
    EXPECT_EQ(language::findToken("Atlocation")->name, "AtLocation");
    EXPECT_EQ(language::findToken("isLOCATED")->arguments[1], ArgumentKind::Location);
}

TEST(FindToken, FindsNothingForOtherWords) {
    // NOT and DoneWithTurn are in no category; near misses are not taken for a token.
    const char* const others[] = {"",
                                  "NOT",
                                  "donewithturn",
                                  "AtLocationX",
                                  "AtLocatio",
                                  "At Location",
                                  " AtLocation",
                                  "AtLocation ",
                                  "PrintMessage 12"};
    for (const char* other : others) {
        // The quotes in the message make the empty word and the words with a space at either end
        // visible. Those spaces matter, since findToken does not trim its word.
        EXPECT_EQ(language::findToken(other), nullptr) << '"' << other << '"';
    }
}

}  // namespace
