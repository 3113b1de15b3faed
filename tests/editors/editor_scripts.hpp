#pragma once

#include <string>
#include <vector>

// The whole dialogues of the noun and the creature editor as scripts, one entry a question in the order
// of the screen, which their own tests and the tests of every editor vary. Every key question is answered
// with x, a key that none of them names.

namespace editors_testing {

namespace noun {

/// The dialogue of noun 201.
std::vector<std::string> otherKeysScript();

/// Entries of that script.
enum Entry {
    kMove = 7,
    kClosable,
    kClosed,
    kLockable,
    kLocked,
    kEdible,
    kDrinkable,
    kPoisonous,
    kPushable,
    kPlayable,
    kPullable,
    kTurnable,
    kLight,
    kOn,
    kPoints,
    kGameWon,
    kShoot,
    kWear,
    kPosition,
    kOneOrMore,
    kPlayDescription,
    kNounDescription = kPlayDescription + 5,
};

/// The file's lines before the key questions.
inline constexpr const char* kHead =
    "NOUN 201\r\nlamp\r\nbrass\r\nA brass lamp.\r\nSIZE 2\r\nWEIGHT 1\r\nLOCATION 12\r\n";
/// The noun description closed at once.
inline constexpr const char* kNounDescriptionBlock = "\r\nNOUN_DESCR 201\r\nEND_NOUN_DESCR\r\n\r\n";

}  // namespace noun

namespace creature {

/// The dialogue of creature 301.
std::vector<std::string> otherKeysScript();

/// Entries of that script.
enum Entry {
    kLocation = 4,
    kWeapon,
    kHostile,
    kTurnLimit,
    kPoints,
    kGroup,
    kGender,
    kOtherNames,
    kDescription
};

/// The file's lines before the key questions.
inline constexpr const char* kHead = "CREATURE 301\r\ntroll\r\nugly\r\nAn ugly troll.\r\nLOCATION  7\r\n";

}  // namespace creature

}  // namespace editors_testing
