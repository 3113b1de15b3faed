#pragma once

#include <string>

#include "kit/file_system.hpp"

namespace testing_support {

/// The machine's file system, but the Nth line write (counted over all files, from 1) fails with a
/// chosen error number, and so does every write after it.
class FaultyFileSystem final : public kit::FileSystem {
public:
    FaultyFileSystem(int failingWrite, int error) : failingWrite_(failingWrite), error_(error) {}

    Created create(std::string_view name) override;
    std::int64_t freeSpace() override { return real_.freeSpace(); }
    std::string currentDirectory() override { return real_.currentDirectory(); }
    bool makeDirectory(std::string_view name) override { return real_.makeDirectory(name); }
    bool removeDirectory(std::string_view name) override { return real_.removeDirectory(name); }
    bool changeDirectory(std::string_view name) override { return real_.changeDirectory(name); }

private:
    friend class FaultySink;
    kit::PosixFileSystem real_;
    int failingWrite_;
    int error_;
    int writes_ = 0;
};

}  // namespace testing_support
