// JSON text as the save file, the export and the tool print it: compact, keys in
// insertion order, numbers in the shortest form that reads back as the same
// 64-bit value, laid out the way JavaScript prints numbers.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace JsonText {

// JavaScript's Number-to-text: "3", "0.1", "1e+21", "1.5e-7", "-0" prints "0",
// "NaN", "Infinity", "-Infinity".
std::string js_number(double v);

// Compact JSON; non-finite numbers are written as null, as JSON.stringify does.
std::string dump(const nlohmann::ordered_json& value);

}  // namespace JsonText
