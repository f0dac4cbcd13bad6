// Run-length data of any bytes decodes into exactly the room given, and any pixels survive an
// encoding and decoding unchanged.
#include <vector>

#include "fuzz/fuzz_kit.h"
#include "platform/pcx.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input(data, size);
    const size_t room = (size_t{input.byte()} << 8 | input.byte()) % 4097;
    const size_t width = 1 + input.byte() % 200;
    const std::string_view rest = input.rest();
    const auto* bytes = reinterpret_cast<const uint8_t*>(rest.data());

    // Exactly `room` bytes, so that a write past them is caught.
    std::vector<uint8_t> out(room, 0xAA);
    const size_t used = platform::pcx_decode(bytes, rest.size(), out.data(), out.size());
    fuzz::check(used <= rest.size(), "no more input used than given");

    const size_t height = rest.size() / width;
    if (height == 0) return 0;
    const std::vector<uint8_t> code = platform::pcx_encode(bytes, width, height);
    std::vector<uint8_t> back(width * height, 0);
    const size_t read = platform::pcx_decode(code.data(), code.size(), back.data(), back.size());
    fuzz::check(read == code.size(), "the whole encoding decodes");
    fuzz::check(std::equal(back.begin(), back.end(), bytes), "pixels come back unchanged");
    return 0;
}
