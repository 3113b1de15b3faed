/*
 * Maps a top-level keyword's name to a record of what it opens or declares. A fixed table gives
 * the language's own keywords, and the index's constructor makes further records from the
 * description blocks and the game options, so that one lookup covers all three sources. The index
 * is built once, at the first call of findTopLevel, and later calls only search it. Alternative
 * spellings are rows of their own: VERB, VERBS and SYNONYMS share the kind Verbs and the block
 * name "verb".
 */
#include "compiler/top_level.hpp"

#include <deque>

#include "language/name_index.hpp"
#include "language/words.hpp"

namespace compiler {
namespace {

using language::ObjectKind;
namespace operand = language::operand;

// clang-format off
constexpr TopLevelKeyword kTopLevel[] = {
    {"ROOM", TopLevel::Object, "room", ObjectKind::Room},
    {"NOUN", TopLevel::Object, "noun", ObjectKind::Noun},
    {"CREATURE", TopLevel::Object, "creature", ObjectKind::Creature},
    {"STANDARD", TopLevel::Text, "standard", ObjectKind::Room, GameText::Standard, nullptr,
     operand::StandardMessage},
    {"TITLE", TopLevel::Text, "title", ObjectKind::Room, GameText::Title},
    {"INTRODUCTION", TopLevel::Text, "introduction", ObjectKind::Room, GameText::Introduction},
    {"INTRO", TopLevel::Text, "intro", ObjectKind::Room, GameText::Introduction},
    {"INSTRUCTIONS", TopLevel::Text, "instructions", ObjectKind::Room, GameText::Instructions},
    {"VERB", TopLevel::Verbs, "verb"},
    {"VERBS", TopLevel::Verbs, "verb"},
    {"SYNONYMS", TopLevel::Verbs, "verb"},
    {"COMMAND", TopLevel::Command, "command"},
    {"AFTER", TopLevel::After, "after"},
    {"FLAG", TopLevel::Declaration, "flag", {}, {}, nullptr, operand::Flag},
    {"VARIABLE", TopLevel::Declaration, "variable", {}, {}, nullptr, operand::Variable},
    {"COUNTER", TopLevel::Declaration, "counter", {}, {}, nullptr, operand::Counter},
    {"SUBROUTINES", TopLevel::List, "subroutine", {}, {}, nullptr, operand::Subroutine, ListKind::Subroutines},
    {"STRINGS", TopLevel::List, "strings", {}, {}, nullptr, operand::String, ListKind::Strings},
    {"PICTURES", TopLevel::List, "pictures", {}, {}, nullptr, operand::Picture, ListKind::Files},
    {"SOUNDS", TopLevel::List, "sounds", {}, {}, nullptr, operand::Song, ListKind::Files},
    {"FONTS", TopLevel::List, "fonts", {}, {}, nullptr, operand::Font, ListKind::Files},
    {"ROOM_PIX", TopLevel::List, "room_pix", {}, {}, nullptr, operand::RoomPicture, ListKind::RoomPictures},
    {"GLOBAL_NOUNS", TopLevel::List, "global_nouns", {}, {}, nullptr, 0, ListKind::GlobalNouns},
    {"FLAG_NOUNS", TopLevel::List, "flag_nouns", {}, {}, nullptr, operand::RoomFlag, ListKind::FlagNouns},
    {"VOCABULARY", TopLevel::List, "vocabulary", {}, {}, nullptr, 0, ListKind::Vocabulary},
    {"CONFIG", TopLevel::List, "config", {}, {}, nullptr, 0, ListKind::Config},
    {"OBJFLAG", TopLevel::List, "objflag", {}, {}, nullptr, operand::ObjectFlag, ListKind::ObjectFlags},
    {"PROP", TopLevel::List, "prop", {}, {}, nullptr, operand::ObjectProperty, ListKind::Properties},
    {"QUESTION", TopLevel::Question, "question", {}, {}, nullptr, operand::Question},
    {"ANSWER", TopLevel::Question, "answer"},
    {"PREPOSITION", TopLevel::Preposition},
    {"PREP", TopLevel::Preposition},
    {"LABEL", TopLevel::Label},
    {"VERSION", TopLevel::Version},
    {"REM", TopLevel::Remark},
};
// clang-format on

class TopLevelIndex {
  public:
    TopLevelIndex() {
        for (const TopLevelKeyword& keyword : kTopLevel) index_.add(keyword.name, keyword);
        // A record made here leaves `text` at its default, GameText::Description, and carries a
        // pointer to the block itself, so the reader of a Text keyword can tell it from STANDARD
        // or TITLE, whose `description` is null.
        for (const language::DescriptionBlock& block : language::kDescriptionBlocks) {
            // The record must be in made_ before it is indexed, since find hands out pointers to
            // records and a temporary would be gone by then.
            const auto& keyword = made_.emplace_back(TopLevelKeyword{.name = block.keyword,
                                                                     .kind = TopLevel::Text,
                                                                     .block = blockName(block.keyword),
                                                                     .object = block.owner,
                                                                     .description = &block});
            index_.add(keyword.name, keyword);
        }
        // An option takes one line and opens no block, so its block name stays empty and only the
        // name and kind are set.
        for (const language::GameOptionFacts& option : language::kGameOptions) {
            index_.add(option.name,
                       made_.emplace_back(TopLevelKeyword{.name = option.name, .kind = TopLevel::Option}));
        }
    }

    const TopLevelKeyword* find(std::string_view name) const { return index_.find(name); }

  private:
    // Returns a view of the string just stored in names_, so the lower-case name lives as long as
    // the index does.
    std::string_view blockName(std::string_view keyword) {
        return names_.emplace_back(language::lowerCase(keyword));
    }

    // Both are deques because appending to one leaves its existing elements where they are. In a
    // vector, growth would move the records that are already indexed, and short strings, whose
    // characters may lie inside the string object, would leave their views dangling.
    std::deque<TopLevelKeyword> made_;
    std::deque<std::string> names_;
    language::NameIndex<TopLevelKeyword> index_;
};

}  // namespace

const TopLevelKeyword* findTopLevel(std::string_view name) {
    // Initialised on the first call, which the language makes safe between threads; the pointers
    // returned stay valid until the program's static objects are destroyed.
    static const TopLevelIndex index;
    return index.find(name);
}

}  // namespace compiler
