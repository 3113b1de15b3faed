// Fuzz target: the dump of an AGX game file (gather --dump-agx) on bytes from anywhere. Never a crash nor
// a hang: bytes that are no AGX file say why; those that are one are dumped, every block named.
#include <cstdint>
#include <string_view>

#include "compiler/compiler.hpp"
#include "fuzz/fuzz_input.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto problem = compiler::whyNoAgxFile(bytes);
    const std::string dump = compiler::dumpAgx(bytes);
    fuzzing::require(!dump.empty(), "the dump says something");
    fuzzing::require(!problem || dump.starts_with("not an AGX file: "), "bytes that are no AGX file say why");
    return 0;
}
