/*
 * Carries out the basic screen, keyboard and object file operations by passing them on to the
 * console and the file system. What is written appears in the window and colours last set on the
 * console, so those calls come first. An object file is opened, written line by line and then
 * closed; a failure at any of these steps goes through fileFailure, which writes a message and
 * throws, so callers get no error value to test.
 */
#include "kit/kit.hpp"

#include <cerrno>
#include <cstdio>

#include "kit/stops.hpp"

namespace kit {

bool sortsAfterZero(std::string_view answer) {
    // "0" is one character, so the answer sorts after it when its first code is above '0', or when it is
    // '0' followed by anything at all.
    if (answer.empty()) return false;
    // Where char is signed, a code above 127 would be negative and wrongly sort before '0'. "00"
    // and "5" pass, while "0" and "-5" do not, since '-' is 45 and '0' is 48.
    const auto first = static_cast<unsigned char>(answer.front());
    return first > '0' || (first == '0' && answer.size() > 1);
}

void Kit::clearArea(Rect area, Colour background) {
    console_.setBackground(number(background));
    console_.setWindow(area);
    console_.clearWindow();
}

void Kit::clearScreen(Colour background) {
    clearArea(kWholeScreen, background);
}

void Kit::drawPanel(Rect panel, Colour background, Colour foreground) {
    // The shadow goes first because the panel covers all of it but a strip at the right and
    // bottom; clearing the panel last also leaves the panel as the window.
    clearArea(panel.shifted(1, 1), Colour::Black);
    setForeground(foreground);
    clearArea(panel, background);
}

void Kit::openTextArea(Rect area) {
    console_.setWindow(area);
    console_.clearWindow();
}

void Kit::setForeground(Colour foreground) {
    console_.setForeground(number(foreground));
}

void Kit::writeLine(std::string_view text) {
    console_.write(text);
    console_.write("\r\n");
}

void Kit::writeText(std::string_view text) {
    console_.write(text);
}

void Kit::writeBlankLine() {
    console_.write("\r\n");
}

void Kit::writeSpacerLine() {
    console_.write(" \r\n");
}

Answer Kit::askLine() {
    return console_.readLine();
}

std::uint8_t Kit::askKey() {
    return console_.readKey();
}

void Kit::enterTextBlock(ObjectFile& file, char addKey, char closeKey, bool spaceFirst) {
    for (;;) {
        const auto key = askKey();
        // The close key is tested first, so it wins if both keys are the same.
        if (key == static_cast<std::uint8_t>(closeKey)) return;
        if (key != static_cast<std::uint8_t>(addKey)) continue;
        if (spaceFirst) writeText(" ");
        writeFileLine(file, askLine());
    }
}

ObjectFile Kit::openObjectFile(std::string_view name) {
    auto created = files_.create(name);
    if (!created.sink) fileFailure(FileOperation::Create, created.error, 0);
    return ObjectFile(std::move(created.sink));
}

void Kit::writeFileLine(ObjectFile& file, std::string_view text) {
    std::string line(text);
    line += "\r\n";
    // A file that was never opened or is already closed has no sink, which is reported as code
    // 103.
    if (!file.sink_) fileFailure(FileOperation::Write, EBADF, file.lines_ + 1);
    // The count rises only after a successful write, so the message names the line that failed,
    // counted from 1.
    if (const int error = file.sink_->write(line)) fileFailure(FileOperation::Write, error, file.lines_ + 1);
    ++file.lines_;
}

void Kit::writeKeywordLine(ObjectFile& file, std::string_view keyword, std::string_view answer) {
    std::string line(keyword);
    line += answer;
    writeFileLine(file, line);
}

void Kit::closeObjectFile(ObjectFile& file) {
    // Taking the sink out first leaves the file not open even when closing fails; a second close
    // then ends with code 103.
    auto sink = std::move(file.sink_);
    if (!sink) fileFailure(FileOperation::Close, EBADF, file.lines_);
    if (const int error = sink->close()) fileFailure(FileOperation::Close, error, file.lines_);
}

void Kit::fileFailure(FileOperation operation, int error, int line) {
    const int code = failureCode(error, operation != FileOperation::Create);
    // The location names the operation and the line of the file that it was writing.
    char message[64];
    std::snprintf(message, sizeof message, "Runtime error %d at %04X:%04X.\r\n", code,
                  static_cast<unsigned>(operation), static_cast<unsigned>(line & 0xFFFF));
    console_.write(message);
    console_.present();
    throw RuntimeErrorStop{code};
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
