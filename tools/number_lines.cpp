/*
 * Parses each argument as a whole number text, passes it to the caller's formatter and prints the
 * result before looking at the next one.
 */
#include "tools/number_lines.h"

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace ToolCommands {

namespace {

// The whole argument as a number; "nan", "inf" and "-inf" are numbers too.
std::optional<double> parse_number(const std::string& text) {
    // strtod reads nothing from an empty text and leaves end at its start, which the length test
    // below would accept as 0.
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

int print_number_lines(const char* command, const std::vector<std::string>& args, std::string (*format)(double)) {
    if (args.empty()) {
        std::fprintf(stderr, "usage: pegfall-tool %s VALUE...\n", command);
        return 2;
    }
    // Lines already printed stay printed: for "5 x 7" the output has the line for 5, then the
    // error, and 7 is not reached.
    for (const std::string& arg : args) {
        const auto value = parse_number(arg);
        if (!value) {
            std::fprintf(stderr, "pegfall-tool %s: not a number: %s\n", command, arg.c_str());
            return 1;
        }
        std::printf("%s\n", format(*value).c_str());
    }
    return 0;
}

}  // namespace ToolCommands
