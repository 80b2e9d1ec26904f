// Any save text: never a crash, and a state that loads writes back to a text that
// loads as the same state.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/save.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto state = Save::deserialize(text);
    if (!state) return 0;
    const std::string written = Save::serialize(*state);
    const auto again = Save::deserialize(written);
    if (!again || Save::serialize(*again) != written) std::abort();
    return 0;
}
