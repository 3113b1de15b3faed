#include "compiler/top_level.hpp"

#include <deque>

#include "language/name_index.hpp"
#include "language/words.hpp"

namespace compiler {
namespace {

using language::ObjectKind;

// clang-format off
constexpr TopLevelKeyword kTopLevel[] = {
    {"ROOM", TopLevel::Object, "room", ObjectKind::Room},
    {"NOUN", TopLevel::Object, "noun", ObjectKind::Noun},
    {"CREATURE", TopLevel::Object, "creature", ObjectKind::Creature},
    {"STANDARD", TopLevel::Text, "standard", ObjectKind::Room, GameText::Standard},
    {"TITLE", TopLevel::Text, "title", ObjectKind::Room, GameText::Title},
    {"INTRODUCTION", TopLevel::Text, "introduction", ObjectKind::Room, GameText::Introduction},
    {"INTRO", TopLevel::Text, "intro", ObjectKind::Room, GameText::Introduction},
    {"INSTRUCTIONS", TopLevel::Text, "instructions", ObjectKind::Room, GameText::Instructions},
    {"VERB", TopLevel::Verbs, "verb"},
    {"VERBS", TopLevel::Verbs, "verb"},
    {"SYNONYMS", TopLevel::Verbs, "verb"},
    {"COMMAND", TopLevel::Command, "command"},
    {"AFTER", TopLevel::After, "after"},
    {"FLAG", TopLevel::Declaration, "flag"},
    {"VARIABLE", TopLevel::Declaration, "variable"},
    {"COUNTER", TopLevel::Declaration, "counter"},
    {"SUBROUTINES", TopLevel::List, "subroutine"},
    {"STRINGS", TopLevel::List, "strings"},
    {"PICTURES", TopLevel::List, "pictures"},
    {"SOUNDS", TopLevel::List, "sounds"},
    {"FONTS", TopLevel::List, "fonts"},
    {"ROOM_PIX", TopLevel::List, "room_pix"},
    {"GLOBAL_NOUNS", TopLevel::List, "global_nouns"},
    {"FLAG_NOUNS", TopLevel::List, "flag_nouns"},
    {"VOCABULARY", TopLevel::List, "vocabulary"},
    {"CONFIG", TopLevel::List, "config"},
    {"OBJFLAG", TopLevel::List, "objflag"},
    {"PROP", TopLevel::List, "prop"},
    {"QUESTION", TopLevel::Question, "question"},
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
        for (const language::DescriptionBlock& block : language::kDescriptionBlocks) {
            const auto& keyword = made_.emplace_back(TopLevelKeyword{.name = block.keyword,
                                                                     .kind = TopLevel::Text,
                                                                     .block = blockName(block.keyword),
                                                                     .object = block.owner,
                                                                     .description = &block});
            index_.add(keyword.name, keyword);
        }
        for (const language::GameOptionFacts& option : language::kGameOptions) {
            index_.add(option.name,
                       made_.emplace_back(TopLevelKeyword{.name = option.name, .kind = TopLevel::Option}));
        }
    }

    const TopLevelKeyword* find(std::string_view name) const { return index_.find(name); }

  private:
    std::string_view blockName(std::string_view keyword) {
        return names_.emplace_back(language::lowerCase(keyword));
    }

    std::deque<TopLevelKeyword> made_;
    std::deque<std::string> names_;
    language::NameIndex<TopLevelKeyword> index_;
};

}  // namespace

const TopLevelKeyword* findTopLevel(std::string_view name) {
    static const TopLevelIndex index;
    return index.find(name);
}

}  // namespace compiler
