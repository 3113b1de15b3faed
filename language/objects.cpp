/*
 * Answers look-ups over the constexpr tables of the object kinds, body keywords, description
 * blocks and game options. Body keywords go through an index built on the first call; the two
 * smaller tables are scanned in order. Results point into the tables themselves, so callers never
 * free them.
 */
#include "language/objects.hpp"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "language/words.hpp"

namespace language {

std::string objectFileName(ObjectKind kind, std::string_view number) {
    const ObjectKindFacts& facts = objectKind(kind);
    // A fixed name wins and the number is ignored: Title gives "game.ttl" whatever was answered.
    if (!facts.fixedName.empty()) return std::string(facts.fixedName);
    return std::string(facts.filePrefix).append(number).append(facts.extension);
}

std::string openingLine(ObjectKind kind, std::string_view number) {
    return std::string(objectKind(kind).keyword).append(" ").append(number);
}

const ObjectKeyword* findObjectKeyword(std::string_view name, BodyKinds kind) {
    // The keywords of each name, looked up by a hash of it: a game's every body line asks.
    static const auto index = [] {
        // A name can have several rows: CLASS has one for rooms and one for nouns and creatures,
        // with different operand types.
        std::unordered_map<std::string, std::vector<const ObjectKeyword*>, CaselessHash, CaselessEqual> made;
        for (const ObjectKeyword& keyword : kObjectKeywords)
            made[std::string(keyword.name)].push_back(&keyword);
        return made;
    }();
    const auto found = index.find(name);
    if (found == index.end()) return nullptr;
    for (const ObjectKeyword* keyword : found->second) {
        // For CLASS in a noun's body, the room row fails (1 & 2 is 0) and the next matches (6 & 2
        // is 2).
        if ((keyword->kinds & kind) != 0) return keyword;
    }
    return nullptr;
}

bool isObjectKeyword(std::string_view name) {
    return findObjectKeyword(name, body::All) != nullptr;
}

const DescriptionBlock* findDescriptionBlock(std::string_view keyword) {
    const auto found = std::ranges::find_if(
        kDescriptionBlocks, [&](const DescriptionBlock& block) { return sameWord(block.keyword, keyword); });
    // The iterator of a built-in array is a plain pointer, so it is returned as it is.
    return found == std::end(kDescriptionBlocks) ? nullptr : found;
}

const GameOptionFacts* findGameOption(std::string_view name) {
    const auto found = std::ranges::find_if(
        kGameOptions, [&](const GameOptionFacts& option) { return sameWord(option.name, name); });
    return found == std::end(kGameOptions) ? nullptr : found;
}

}  // namespace language
