// Dialog bodies and rich labels parse any text: tags open and close in any order,
// values are anything, and nothing of the input is lost or invented.
#include <cstdint>
#include <string>
#include <string_view>

#include "kit/markup.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto runs = kit::parse_markup(text);
    std::size_t total = 0;
    for (const auto& r : runs) {
        if (r.text.empty() && !r.picture) __builtin_trap();
        total += r.text.size();
    }
    // Runs carry at most the input's characters (tags and escapes are taken out).
    if (total > size) __builtin_trap();
    return 0;
}
