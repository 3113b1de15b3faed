/*
 * Wraps the sinks of the real file system so that one counter in their owner sees the writes to
 * all files; the owner must outlive them.
 */
#include "tests/support/faulty_file_system.hpp"

namespace testing_support {

class FaultySink final : public kit::FileSink {
public:
    FaultySink(std::unique_ptr<kit::FileSink> real, FaultyFileSystem& owner)
        : real_(std::move(real)), owner_(owner) {}

    int write(std::string_view bytes) override {
        // With failingWrite_ at 3, writes 1 and 2 reach the real sink; later ones return error_
        // without touching it.
        if (++owner_.writes_ >= owner_.failingWrite_) return owner_.error_;
        return real_->write(bytes);
    }
    int close() override { return real_->close(); }

private:
    std::unique_ptr<kit::FileSink> real_;
    FaultyFileSystem& owner_;
};

kit::FileSystem::Created FaultyFileSystem::create(std::string_view name) {
    auto created = real_.create(name);
    // A failed create has no sink and passes through with its error.
    if (created.sink) created.sink = std::make_unique<FaultySink>(std::move(created.sink), *this);
    return created;
}

}  // namespace testing_support
