#pragma once

#include <memory>
#include <utility>

#include "kit/file_system.hpp"

namespace kit {

/// The text file written for one object: created or emptied, written line by line, each line ended by
/// CR LF and written through at once, then closed. Made and written only through the `Kit`.
class ObjectFile {
  public:
    ObjectFile() = default;
    ObjectFile(ObjectFile&&) noexcept = default;
    ObjectFile& operator=(ObjectFile&&) noexcept = default;

    bool isOpen() const { return sink_ != nullptr; }
    /// How many lines have been written.
    int lines() const { return lines_; }

  private:
    friend class Kit;
    explicit ObjectFile(std::unique_ptr<FileSink> sink) : sink_(std::move(sink)) {}

    std::unique_ptr<FileSink> sink_;
    int lines_ = 0;
};

}  // namespace kit
