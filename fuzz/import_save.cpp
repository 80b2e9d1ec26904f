// Any pasted export text: never a crash, and an accepted import exports to a text
// that imports as the same state.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/save.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto state = Save::import_save(text);
    if (!state) return 0;
    const auto again = Save::import_save(Save::export_save(*state));
    if (!again || Save::serialize(*again) != Save::serialize(*state)) std::abort();
    return 0;
}
