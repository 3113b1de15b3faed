// Each record's enum names its fields: an enumerator reaches the field of its own name, whatever the
// order of the layout's table, so that two enumerators swapped (Pushable for Pullable) cannot compile
// into a record that writes one flag for the other.
#include "compiler/layout.hpp"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string_view>
#include <utility>

namespace {

using namespace compiler;

// Every field of the layout of `Name` has a row, each enumerator the name of its field.
template <class Name>
void expectNamed(std::initializer_list<std::pair<Name, std::string_view>> rows) {
    // The value Name{} only picks the layout by its type; which enumerator it is does not matter.
    const Layout& layout = layoutOf(Name{});
    SCOPED_TRACE(layout.name);
    // A field added to the layout without a row here makes the two counts differ. The check does
    // not stop the function, so the rows are still compared and the failure can also show which
    // names moved.
    EXPECT_EQ(rows.size(), layout.fields.size());
    for (const auto& [name, field] : rows) {
        // An enumerator's value is the index of its field in the layout's table. Were Pushable and
        // Pullable swapped in the enum, the row of Pushable would reach the field "pullable" and
        // fail below.
        const auto index = static_cast<std::size_t>(name);
        // Guards the access on the next line against an enumerator past the table's end. A failure
        // here leaves only this function, so the test goes on with the next record's layout.
        ASSERT_LT(index, layout.fields.size()) << field;
        EXPECT_EQ(layout.fields[index].name, field);
    }
}

// Each call checks one enum against the layout of its own record. The order of the rows is free,
// because a row finds its field through its enumerator's value and not through its place in the
// list. The names on the right are written out by hand, so that they do not depend on the tables
// they are checked against.
TEST(Layout, EveryEnumeratorReachesTheFieldOfItsName) {
    using H = HeaderField;
    using R = RoomField;
    using N = NounField;
    using C = CreatureField;
    using K = CommandField;
    using M = MessageField;
    using I = IndexField;
    using F = FileField;
    // clang-format off
    expectNamed<HeaderField>({
        {H::Dialect, "dialect"}, {H::Signature, "signature"}, {H::Debug, "debug"}, {H::Freeze, "freeze"},
        {H::MillTime, "milltime"}, {H::Bold, "bold"}, {H::HaveMeta, "have_meta"}, {H::MarsFix, "mars_fix"},
        {H::IntroFirst, "intro_first"}, {H::BoxTitle, "box_title"}, {H::ScoreMode, "score_mode"},
        {H::StatusMode, "status_mode"}, {H::MaxLives, "max_lives"}, {H::MaxScore, "max_score"},
        {H::StartTime, "start_time"}, {H::DeltaTime, "delta_time"}, {H::Intro, "intro"}, {H::Title, "title"},
        {H::Instructions, "instructions"}, {H::TreasureRoom, "treasure_room"}, {H::StartRoom, "start_room"},
        {H::ResurrectionRoom, "resurrection_room"}, {H::FirstRoom, "first_room"}, {H::FirstNoun, "first_noun"},
        {H::FirstCreature, "first_creature"}, {H::FlagCount, "flag_count"}, {H::CounterCount, "counter_count"},
        {H::VariableCount, "variable_count"}, {H::BaseVerb, "base_verb"}, {H::PureAnswer, "pure_answer"},
        {H::RoomTitle, "room_title"}, {H::And, "and"}, {H::MetaVerb, "meta_verb"}, {H::Synonyms, "synonyms"},
        {H::Noun, "noun"}, {H::Adjective, "adjective"}, {H::Dummy, "dummy"},
        {H::SubroutineName, "subroutine_name"}, {H::ProSub, "pro_sub"}, {H::Hostile, "hostile"},
        {H::GetHostile, "get_hostile"}, {H::Disambiguate, "disambiguate"}, {H::All, "all"}, {H::IRun, "irun"},
        {H::Verbose, "verbose"}, {H::PureTime, "pure_time"},
        {H::PureObjectDescription, "pure_object_description"}, {H::ExitMessageBase, "exit_message_base"},
        {H::PureGrammar, "pure_grammar"}, {H::TwoCycle, "two_cycle"}, {H::PureAfter, "pure_after"},
        {H::MinimumVersion, "minimum_version"}, {H::FontStatus, "font_status"}, {H::RoomFlags, "room_flags"},
        {H::NounFlags, "noun_flags"}, {H::CreatureFlags, "creature_flags"},
        {H::RoomProperties, "room_properties"}, {H::NounProperties, "noun_properties"},
        {H::CreatureProperties, "creature_properties"}
    });
    // The record's type is named in the call because it cannot be deduced from nested braces. The
    // field names have to match letter for letter: "autoverb" and "killplayer" are single words,
    // unlike "synonym_verb". The dump shows rooms under these names, so a renamed field changes
    // its lines as well.
    expectNamed<RoomField>({
        {R::Help, "help"}, {R::Description, "description"}, {R::Special, "special"}, {R::Name, "name"},
        {R::FlagNounBits, "flag_noun_bits"}, {R::PixBits, "pix_bits"}, {R::Synonyms, "synonyms"},
        {R::SynonymVerb, "synonym_verb"}, {R::AutoVerb, "autoverb"}, {R::Exits, "exits"}, {R::Key, "key"},
        {R::Points, "points"}, {R::Light, "light"}, {R::Picture, "picture"},
        {R::InitialDescription, "initial_description"}, {R::Seen, "seen"}, {R::LockedDoor, "locked_door"},
        {R::End, "end"}, {R::Win, "win"}, {R::KillPlayer, "killplayer"}, {R::Unused, "unused"},
        {R::Class, "class"}
    });
    // Many of these fields are flags with similar names, such as Lockable and Locked or Pushable
    // and Pullable. A swap among them would still compile and write a plausible record, so only
    // the comparison of names shows it.
    expectNamed<NounField>({
        {N::Description, "description"}, {N::Text, "text"}, {N::Turn, "turn"}, {N::Push, "push"},
        {N::Pull, "pull"}, {N::Play, "play"}, {N::Short, "short"}, {N::Position, "position"},
        {N::Synonyms, "synonyms"}, {N::Name, "name"}, {N::Adjective, "adjective"},
        {N::NearbyNoun, "nearby_noun"}, {N::NumShots, "num_shots"}, {N::Points, "points"},
        {N::Weight, "weight"}, {N::Size, "size"}, {N::Key, "key"},
        {N::InitialDescription, "initial_description"}, {N::Picture, "picture"}, {N::Location, "location"},
        {N::Plural, "plural"}, {N::SomethingPositioned, "something_positioned"},
        {N::HasSynonyms, "has_synonyms"}, {N::Pushable, "pushable"}, {N::Pullable, "pullable"},
        {N::Turnable, "turnable"}, {N::Playable, "playable"}, {N::Readable, "readable"}, {N::On, "on"},
        {N::Closable, "closable"}, {N::Open, "open"}, {N::Lockable, "lockable"}, {N::Locked, "locked"},
        {N::Edible, "edible"}, {N::Wearable, "wearable"}, {N::Drinkable, "drinkable"},
        {N::Poisonous, "poisonous"}, {N::Movable, "movable"}, {N::Light, "light"}, {N::Shootable, "shootable"},
        {N::Win, "win"}, {N::Unused, "unused"}, {N::Global, "global"}, {N::RelatedName, "related_name"},
        {N::Class, "class"}, {N::FlagNumber, "flag_number"}, {N::Seen, "seen"}, {N::Proper, "proper"}
    });
    // Creatures share names such as "short", "synonyms" and "location" with nouns, but C::Short
    // and N::Short are values of different enums and may differ. Each is looked up in its own
    // layout.
    expectNamed<CreatureField>({
        {C::Description, "description"}, {C::Talk, "talk"}, {C::Ask, "ask"}, {C::Short, "short"},
        {C::Synonyms, "synonyms"}, {C::Name, "name"}, {C::Adjective, "adjective"}, {C::Location, "location"},
        {C::Weapon, "weapon"}, {C::Points, "points"}, {C::Counter, "counter"}, {C::Threshold, "threshold"},
        {C::TimeThreshold, "time_threshold"}, {C::TimeCounter, "time_counter"}, {C::Picture, "picture"},
        {C::InitialDescription, "initial_description"}, {C::HasSynonyms, "has_synonyms"},
        {C::GroupMember, "group_member"}, {C::Hostile, "hostile"}, {C::Unused, "unused"},
        {C::Global, "global"}, {C::Gender, "gender"}, {C::Class, "class"}, {C::FlagNumber, "flag_number"},
        {C::Seen, "seen"}, {C::Proper, "proper"}
    });
    // TokenOffset and TokenCount together say which part of the token block belongs to a command:
    // with the two swapped, an offset of 0 and a count of 5 would be read as an empty list at
    // token 5.
    expectNamed<CommandField>({
        {K::TokenOffset, "token_offset"}, {K::Actor, "actor"}, {K::Verb, "verb"}, {K::Noun, "noun"},
        {K::Object, "object"}, {K::Preposition, "preposition"}, {K::TokenCount, "token_count"},
        {K::NounAdjective, "noun_adjective"}, {K::ObjectAdjective, "object_adjective"},
        {K::NounObject, "noun_object"}, {K::ObjectObject, "object_object"}
    });
    // With a single row this passes only if the layout has exactly one field and M::Text is 0.
    expectNamed<MessageField>({
        {M::Text, "text"}
    });
    // Every block is found through these four fields. The dump tests also patch an entry by its
    // bytes, the offset from byte 0 and the size from byte 4, so a change of this record's layout
    // has to be carried over to them.
    expectNamed<IndexField>({
        {I::Offset, "offset"}, {I::Size, "size"}, {I::Count, "count"}, {I::RecordSize, "record_size"}
    });
    // Some names here differ only in their last digit, as LineEnd1 and LineEnd2 or Reserved1 and
    // Reserved2 do, so each of them has a row of its own.
    expectNamed<FileField>({
        {F::Signature, "signature"}, {F::VersionOwner, "version_owner"}, {F::Version, "version"},
        {F::ExtensionOwner, "extension_owner"}, {F::Extension, "extension"}, {F::LineEnd1, "line_end_1"},
        {F::LineEnd2, "line_end_2"}, {F::FallbackExtension, "fallback_extension"},
        {F::Reserved1, "reserved_1"}, {F::Reserved2, "reserved_2"}
    });
    // clang-format on
}

}  // namespace
