#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "kit/console.hpp"
#include "kit/file_system.hpp"

namespace kit {

/// The text file written for one object, made by `ObjectFiles::open`: written line by line, each line
/// ended by CR LF and written through at once, then closed. A write or a close that fails ends the
/// program with the runtime error stop: "Runtime error <code> at <operation>:<line>." on the console,
/// the lines before it on disk.
class ObjectFile {
  public:
    ObjectFile(ObjectFile&&) noexcept = default;
    ObjectFile& operator=(ObjectFile&&) noexcept = default;

    bool isOpen() const { return sink_ != nullptr; }
    /// How many lines have been written.
    int lines() const { return lines_; }

    /// Writes the text as one line; the empty text gives an empty line.
    void writeLine(std::string_view text);
    /// The keyword (which carries its own separator) followed at once by the answer, as one line.
    void writeKeywordLine(std::string_view keyword, std::string_view answer);
    /// Writes each text as one line: an old file's lines as they stood.
    void writeLines(std::span<const std::string> texts);
    void close();

  private:
    friend class ObjectFiles;
    ObjectFile(std::unique_ptr<FileSink> sink, Console& console)
        : sink_(std::move(sink)), console_(&console) {}

    std::unique_ptr<FileSink> sink_;
    Console* console_;
    int lines_ = 0;
};

/// The object-file writer of the dialogues, beside the screen kit: opens each object file in the current
/// directory of its file system, and tells the failures of the files it opens on its console.
class ObjectFiles {
  public:
    ObjectFiles(FileSystem& files, Console& console) : files_(files), console_(console) {}

    /// Creates the file in the current directory, or empties it (its old version kept by the file
    /// system). A create that fails ends the program with the runtime error stop.
    ObjectFile open(std::string_view name);
    /// Reads the file in the current directory whole, as the file system reads it: an object's old file,
    /// whose answers an editor offers again.
    FileSystem::Read read(std::string_view name) { return files_.read(name); }
    /// The file system the files are written in, whose current directory the main menu's tools change.
    FileSystem& fileSystem() { return files_; }

  private:
    FileSystem& files_;
    Console& console_;
};

/// The failure code of the runtime error stop for a failed file operation's error number:
/// 3 path not found, 4 too many open files, 5 access denied (also a name that is not a regular file,
/// kNotARegularFile or EISDIR, and any other error of a create), 32 sharing violation (the file is open
/// in another program, EWOULDBLOCK), 101 disk write error (also any other error of a write or close),
/// 103 file not open, 150 disk write-protected, 152 drive not ready.
int failureCode(int error, bool writing);

}  // namespace kit
