/*
 * Turns an object's old file into lines that its editor can take one after another, and tells the
 * author which of them no question will offer. In readOldObject the bytes come from oldBytes and
 * are split by language::readBack; a problem found there gives a notice and no object. The title
 * goes through oldBytes as well, but is only cut into lines. Later, takeBlock finds and removes a
 * description block from the lines still left.
 */
#include "old_files/old_object.hpp"

#include <algorithm>
#include <cerrno>

#include "kit/file_system.hpp"
#include "language/read_back.hpp"
#include "language/words.hpp"

namespace old_files {
namespace {

using language::ObjectKind;

// The old file's bytes: nothing when there is none or it is no regular file, which the create that follows
// refuses as it always did; nothing after a notice, and the editor's screen drawn again, when it cannot be
// read, or is a symbolic link, which the create keeps as a numbered copy without following it.
std::optional<std::string> oldBytes(kit::Kit& ui, kit::ObjectFiles& files, kit::DisplayScheme scheme,
                                    std::string_view name, ObjectKind kind,
                                    const std::function<void()>& redraw) {
    kit::FileSystem::Read read = files.read(name);
    if (read.bytes) return std::move(read.bytes);
    // These three errors pass without a notice. The caller gets the same empty result as after
    // one, so it cannot tell the cases apart.
    if (read.error != ENOENT && read.error != EISDIR && read.error != kit::kNotARegularFile) {
        const std::string_view why =
            read.error == ELOOP ? "it is a symbolic link, which is not followed" : "it cannot be read";
        ui.showUnreadableNotice(scheme, name, why, language::objectKind(kind).name);
        redraw();
    }
    return std::nullopt;
}

// The lines that are not empty and stand outside every description block of the kind.
std::vector<std::string> linesOutsideBlocks(std::span<const std::string> lines, ObjectKind kind) {
    std::vector<std::string> outside;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const language::DescriptionBlock* block =
            language::findDescriptionBlock(language::firstWord(lines[i]));
        // The keyword of another kind's block opens nothing here, so its lines are listed like
        // plain ones.
        if (block != nullptr && block->owner == kind) {
            while (i + 1 < lines.size() && !language::closesBlock(lines[i + 1], block->keyword)) ++i;
            // The inner loop stops just before the closing line; this step reaches it and the for
            // loop's step passes it. With the opening at 0 and the closing at 3, i goes to 2, 3
            // and then 4. A block that is never closed runs to the end of the lines.
            ++i;
        } else if (!lines[i].empty()) {
            outside.push_back(lines[i]);
        }
    }
    return outside;
}

// Lists the body's lines before those after the END_ line, so that the notice follows the order of
// the file.
std::vector<std::string> linesNotAsked(const OldObject& old, ObjectKind kind, const kit::LineTest& asked) {
    const auto body = old.body.left();
    // A body may hold fewer lines than the kind's header, and a subspan that starts past the end
    // is undefined.
    const auto header =
        std::min<std::size_t>(static_cast<std::size_t>(language::objectKind(kind).headerLines), body.size());
    std::vector<std::string> kept;
    for (const std::string& line : body.subspan(header)) {
        if (!line.empty() && !asked(line)) kept.push_back(line);
    }
    for (std::string& line : linesOutsideBlocks(old.after.left(), kind)) kept.push_back(std::move(line));
    return kept;
}

}  // namespace

std::optional<OldObject> readOldObject(kit::Kit& ui, kit::ObjectFiles& files, kit::DisplayScheme scheme,
                                       ObjectKind kind, std::string_view number, const kit::LineTest& asked,
                                       const std::function<void()>& redraw) {
    const std::string name = language::objectFileName(kind, number);
    const auto bytes = oldBytes(ui, files, scheme, name, kind, redraw);
    if (!bytes) return std::nullopt;
    // For a room a missing closing line is no problem: closed is then false and nothing stands in
    // after.
    language::ReadBack read = language::readBack(kind, *bytes, kind != ObjectKind::Room);
    if (!read.problem.empty()) {
        ui.showUnreadableNotice(scheme, name, read.problem, language::objectKind(kind).name);
        redraw();
        return std::nullopt;
    }
    OldObject old{.number = std::move(read.number),
                  .body = kit::OldLines(std::move(read.body)),
                  .closed = read.closed,
                  .after = kit::OldLines(std::move(read.after))};
    // The lines are only looked at, through a const reference, so those listed are still in the
    // object returned.
    if (const std::vector<std::string> kept = linesNotAsked(old, kind, asked); !kept.empty()) {
        ui.showKeptLinesNotice(scheme, name, kept);
        redraw();
    }
    return old;
}

std::optional<std::vector<std::string>> readOldTitle(kit::Kit& ui, kit::ObjectFiles& files,
                                                     kit::DisplayScheme scheme) {
    const ObjectKind kind = ObjectKind::Title;
    const auto bytes = oldBytes(ui, files, scheme, language::objectKind(kind).fixedName, kind, [] {});
    if (!bytes) return std::nullopt;
    return language::fileLines(*bytes);
}

std::optional<kit::OldLines::Block> takeBlock(kit::OldLines& lines, std::string_view opening,
                                              bool emptyLinesAround) {
    // The places count from the first line still left, so no line may be taken between this search
    // and takeBlockAt.
    const auto place = language::findBlock(lines.left(), opening, emptyLinesAround);
    if (!place) return std::nullopt;
    return lines.takeBlockAt(place->opening, place->closing, emptyLinesAround);
}

}  // namespace old_files
