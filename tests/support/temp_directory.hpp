#pragma once

#include <filesystem>
#include <string>

namespace testing_support {

/// A fresh directory that is the current directory for the lifetime of the object; removed afterwards.
class TempDirectory {
  public:
    TempDirectory();
    ~TempDirectory();
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
    std::filesystem::path previous_;
};

/// The bytes of a file, or "<missing>" when it cannot be read.
std::string readFile(const std::filesystem::path& path);

}  // namespace testing_support
