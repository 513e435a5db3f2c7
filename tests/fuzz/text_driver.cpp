#include "tests/fuzz/text_driver.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// In memory where the machine has it: the files are synced on every write, and
// a disk would hold the fuzzer to a few hundred inputs a second.
fs::path baseFolder()
{
    std::error_code error;
    return fs::is_directory("/dev/shm", error) ? fs::path("/dev/shm") : fs::temp_directory_path();
}

const fs::path& folder()
{
    static const fs::path path = baseFolder() / ("zg_fuzz_" + std::to_string(::getpid()));
    return path;
}

void removeFolder()
{
    std::error_code ignored;
    fs::remove_all(folder(), ignored);
}

}  // namespace

std::string fuzzFileWith(const std::string& text)
{
    fs::create_directories(folder());
    const fs::path file = folder() / "input";
    std::ofstream(file, std::ios::binary) << text;
    return file.string();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzText(std::string(reinterpret_cast<const char*>(data), size));
    // Nothing of one input is left for the next, nor after the run.
    removeFolder();
    return 0;
}
