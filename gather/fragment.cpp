/*
 * Builds the fragment of one object file: the bytes are copied into a string that the fragment
 * owns a share of, and the reader for its kind then fills in the lines, the findings and what is
 * left to check.
 */
#include "gather/fragment.hpp"

#include "gather/command_reader.hpp"
#include "gather/room_reader.hpp"
#include "gather/text_readers.hpp"
#include "gather/thing_readers.hpp"

namespace gather {

Fragment readFragment(FragmentKind kind, std::string_view file, std::optional<long> number,
                      std::string_view bytes, std::string_view numberText) {
    Fragment fragment{
        .kind = kind, .file = std::string(file), .number = number, .numberText = std::string(numberText)};
    // The caller's buffer may go as soon as this returns, so no line may point into it.
    fragment.bytes = std::make_shared<const std::string>(bytes);
    bytes = *fragment.bytes;  // the lines are read where the fragment keeps them
    // A kind without a case here would come back with its bytes but without lines or findings.
    switch (kind) {
        case FragmentKind::GameInfo:
            readGameInfo(fragment, bytes);
            break;
        case FragmentKind::Title:
            readTitle(fragment, bytes);
            break;
        case FragmentKind::Room:
            readRoom(fragment, bytes);
            break;
        case FragmentKind::Noun:
            readNoun(fragment, bytes);
            break;
        case FragmentKind::Creature:
            readCreature(fragment, bytes);
            break;
        case FragmentKind::Message:
            readMessage(fragment, bytes);
            break;
        case FragmentKind::Command:
            readCommand(fragment, bytes);
            break;
    }
    return fragment;
}

}  // namespace gather
