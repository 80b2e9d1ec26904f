// Reads outside JSON text (a save file, an import) into an ordered object in time
// proportional to its length: keys keep the place where they first appear and a
// repeated key takes its later value, a number too large for a double (1e400)
// reads as null so that it costs only its own key, and nesting deeper than a save
// ever has is refused. Throws nothing but std::bad_alloc, when memory runs out.
#pragma once

#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Save {

std::optional<nlohmann::ordered_json> read_json(std::string_view text, int max_depth);

// Adds a key that `object` does not hold yet at its end, without searching for it.
void append_new_key(nlohmann::ordered_json& object, const std::string& key, nlohmann::ordered_json value);

}  // namespace Save
