/*
 * Creates, writes and closes an object's file through the sink its file system hands out, and
 * turns a failed step into one console message and a thrown stop. Writing and closing test the
 * sink first, so a file already closed fails as EBADF, code 103. The line count rises only after a
 * write succeeds, so a failing write reports the count plus one.
 */
#include "kit/object_file.hpp"

#include <cerrno>
#include <cstdio>
#include <string>

#include "kit/stops.hpp"

namespace kit {
namespace {

enum class FileOperation { Create = 1, Write = 2, Close = 3 };

[[noreturn]] void fileFailure(Console& console, FileOperation operation, int error, int line) {
    // The flag matters only for errors the table does not list: 5 for a create, 101 for a write or
    // close.
    const int code = failureCode(error, operation != FileOperation::Create);
    // The location names the operation and the line of the file that it was writing.
    char message[64];
    // Both parts of the location are hexadecimal: a full disk at the tenth line gives "Runtime
    // error 101 at 0002:000A."
    std::snprintf(message, sizeof message, "Runtime error %d at %04X:%04X.\r\n", code,
                  static_cast<unsigned>(operation), static_cast<unsigned>(line & 0xFFFF));
    console.write(message);
    console.present();
    throw RuntimeErrorStop{code};
}

}  // namespace

void ObjectFile::writeLine(std::string_view text) {
    std::string line(text);
    line += "\r\n";
    if (!sink_) fileFailure(*console_, FileOperation::Write, EBADF, lines_ + 1);
    if (const int error = sink_->write(line)) fileFailure(*console_, FileOperation::Write, error, lines_ + 1);
    ++lines_;
}

void ObjectFile::writeKeywordLine(std::string_view keyword, std::string_view answer) {
    std::string line(keyword);
    line += answer;
    writeLine(line);
}

void ObjectFile::writeLines(std::span<const std::string> texts) {
    for (const std::string& text : texts) writeLine(text);
}

void ObjectFile::close() {
    // Moved out before anything can fail, so the file counts as not open even when its close
    // fails.
    auto sink = std::move(sink_);
    if (!sink) fileFailure(*console_, FileOperation::Close, EBADF, lines_);
    if (const int error = sink->close()) fileFailure(*console_, FileOperation::Close, error, lines_);
}

ObjectFile ObjectFiles::open(std::string_view name) {
    auto created = files_.create(name);
    if (!created.sink) fileFailure(console_, FileOperation::Create, created.error, 0);
    return ObjectFile(std::move(created.sink), console_);
}

int failureCode(int error, bool writing) {
    switch (error) {
        case ENOENT:
        case ENOTDIR:
        case ENAMETOOLONG:
        case ELOOP:
        case EINVAL:
        case EILSEQ:
            return 3;
        case EMFILE:
        case ENFILE:
            return 4;
        case EACCES:
        case EPERM:
        case EISDIR:
        case EEXIST:
        case ETXTBSY:
            return 5;
        case EWOULDBLOCK:
            return 32;
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
        case EIO:
            return 101;
        case EROFS:
            return 150;
        case EBADF:
            return 103;
        case ENXIO:
        case ENODEV:
        case ENOMEDIUM:
            return 152;
        default:
            return writing ? 101 : 5;
    }
}

}  // namespace kit
