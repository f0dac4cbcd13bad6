// What the fuzz targets share: a scratch drive C: and input cut into pieces.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// A private directory mapped as drive C: (H: and Z: removed), made on the first call; its host
// path.
const std::string& scratch_drive();

// Writes `bytes` to a host file, replacing it.
void write_host_file(const std::string& path, std::string_view bytes);

// Stops the run with a message on standard error when `holds` is false.
void check(bool holds, const char* what);

// Input read from the front: bytes, then the rest.
class Input {
  public:
    Input(const uint8_t* data, size_t size) : rest_(reinterpret_cast<const char*>(data), size) {}
    uint8_t byte() {
        if (rest_.empty()) return 0;
        uint8_t b = static_cast<uint8_t>(rest_.front());
        rest_.remove_prefix(1);
        return b;
    }
    std::string_view rest() const { return rest_; }

  private:
    std::string_view rest_;
};

// Text cut at every `separator`.
std::vector<std::string_view> split(std::string_view text, char separator);

}  // namespace fuzz
