// pegfall [--screenshot FILE [--frames N] [--size WxH]]
// Without --screenshot the game opens its window; with it, N frames (60) are drawn
// offscreen at W x H (1280 x 720) and the last one is written to FILE as a PNG: a
// fresh game in a temporary data folder, or the game saved in PEGFALL_DATA_DIR.
#include <charconv>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "main/app/game_app.h"
#include "main/app/scratch_data_dir.h"
#include "platform/app.h"

namespace {

struct Options {
    std::string screenshot;
    int frames = 60;
    int width = 1280;
    int height = 720;
};

bool parse_int(std::string_view text, int& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && out > 0;
}

bool parse_size(std::string_view text, int& w, int& h) {
    const auto x = text.find('x');
    return x != std::string_view::npos && parse_int(text.substr(0, x), w) && parse_int(text.substr(x + 1), h) &&
           w <= 16384 && h <= 16384;
}

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool has_value = i + 1 < argc;
        if (arg == "--screenshot" && has_value) {
            o.screenshot = argv[++i];
        } else if (arg == "--frames" && has_value) {
            if (!parse_int(argv[++i], o.frames)) return false;
        } else if (arg == "--size" && has_value) {
            if (!parse_size(argv[++i], o.width, o.height)) return false;
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        std::fprintf(stderr, "usage: pegfall [--screenshot FILE [--frames N] [--size WxH]]\n");
        return 2;
    }
    int status = 0;
    {
        const bool shot = !options.screenshot.empty();
        const auto data = shot ? std::make_unique<ScratchDataDir>() : nullptr;
        GameApp game;
        status = shot ? platform::run_offscreen(game, options.width, options.height, options.frames, options.screenshot)
                      : platform::run_window(game);
    }
    platform::shut_down();
    return status;
}
