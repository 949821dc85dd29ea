// Runs a fuzz target over the files of its seed corpus once, as an ordinary test: the sanitizer
// builds made with any compiler then check every seed without libFuzzer. The first argument is
// the seed folder, which must hold files, so that a corpus that went missing cannot pass
// unnoticed; the others are folders of inputs that found a fault, which most targets do not have
// (a missing one is no input). Every file is fed in name order.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

int main(int argc, char* argv[])
{
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);

    std::vector<std::filesystem::path> files;
    for (int i = 1; i < argc; ++i)
    {
        std::error_code error;
        if (i > 1 && !std::filesystem::exists(argv[i], error) && !error)
            continue;
        const size_t before = files.size();
        for (const auto& entry : std::filesystem::directory_iterator(argv[i], error))
        {
            if (entry.is_regular_file())
                files.push_back(entry.path());
        }
        if (error)
        {
            std::fprintf(stderr, "Unable to read %s: %s\n", argv[i], error.message().c_str());
            return 1;
        }
        if (i == 1 && files.empty())
        {
            std::fprintf(stderr, "No seeds to replay in %s\n", argv[i]);
            return 1;
        }
        std::sort(files.begin() + static_cast<std::ptrdiff_t>(before), files.end());
    }
    if (files.empty())
    {
        std::fprintf(stderr, "No seeds to replay\n");
        return 1;
    }

    for (const auto& path : files)
    {
        std::ifstream in(path, std::ios::binary);
        if (!in)
        {
            std::fprintf(stderr, "Unable to open %s\n", path.c_str());
            return 1;
        }
        const std::vector<char> bytes{std::istreambuf_iterator<char>(in),
                                      std::istreambuf_iterator<char>()};
        std::printf("%s (%zu bytes)\n", path.filename().c_str(), bytes.size());
        std::fflush(stdout);
        // libFuzzer never passes a null pointer, not even for an empty input.
        static const uint8_t kEmpty = 0;
        LLVMFuzzerTestOneInput(
            bytes.empty() ? &kEmpty : reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    }
    std::printf("%zu inputs replayed\n", files.size());
    return 0;
}
