// The real game in a 1280 x 720 window at the corner of a fresh 1280 x 800 Xvfb
// screen, for the tests that play it as a player would. The test either hands the
// session shell steps to run once the window is up ($W is the window, $P the game),
// or drives it itself with x() while the game runs, watching the files the game
// writes (its save, its control map) and the screen.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <string>
#include <system_error>

#include "tests/platform/shell.h"
#include "tests/platform/xvfb_screen.h"

namespace xvfb {

namespace fs = std::filesystem;
using platform::on_path;
using platform::run;

// Where the window tests cannot run; empty when they can.
inline std::string missing_tools() {
    return on_path("xvfb-run") && on_path("xdotool") ? "" : "needs xvfb-run and xdotool";
}

// xvfb-run may return while its server still removes the screen's file.
inline void remove_folder(const fs::path& dir) {
    std::error_code error;
    for (int attempt = 0; attempt < 3 && fs::remove_all(dir, error) == std::uintmax_t(-1); ++attempt) ::usleep(200000);
}

// Whether most of the board's corner of the screen shows the board's dark blue, which
// neither an empty screen nor the X root's grey pattern has.
inline bool board_drawn(const Screen& screen) {
    int blue = 0, all = 0;
    for (int y = 0; y < std::min(720, screen.height); y += 4)
        for (int x = 0; x < std::min(900, screen.width); x += 4) {
            const std::uint32_t c = screen.rgb[std::size_t(y) * screen.width + x];
            const int r = c >> 16 & 0xff, b = c & 0xff;
            ++all;
            if (b > r + 12 && b > 18) ++blue;
        }
    return all > 0 && 2 * blue > all;
}

class Session {
public:
    // A folder of its own per test and process, so tests may run side by side.
    explicit Session(const std::string& name)
        : dir(fs::temp_directory_path() / ("pegfall-" + name + "-" + std::to_string(::getpid()))) {
        remove_folder(dir);
        fs::create_directories(data);
        fs::create_directories(frames);
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    // A game still running (a failed check left it) is stopped, not waited for.
    ~Session() {
        if (_game.valid()) {
            if (ready()) x("kill $P");
            _game.wait();
        }
        remove_folder(dir);
    }

    const fs::path dir;
    const fs::path data = dir / "data";      // the game's data folder: its save
    const fs::path frames = dir / "frames";  // Xvfb_screen0, the live screen

    // Starts the game; `environment` goes before it ("NAME=value ..."). Returns once
    // the window stands at the screen's corner with the focus and the game has drawn
    // its board there (a loaded machine may take a minute over its first frames);
    // `steps` run from then on, and the session then waits for the game to end.
    void start(const std::string& steps = "", const std::string& environment = "") {
        const fs::path script = dir / "session.sh";
        std::ofstream(script)
            // The real window, not the tests' dummy video driver; the X libraries keep a
            // little memory to the end, which is not ours to check here.
            << "env -u SDL_VIDEODRIVER ASAN_OPTIONS=detect_leaks=0 PEGFALL_DATA_DIR=" << data.string() << " "
            << environment << " " << PEGFALL_APP_PATH << " & P=$!\n"
            << "W=$(xdotool search --sync --onlyvisible --name '^Pegfall$' | head -n 1)\n"
            << "xdotool windowmove --sync $W 0 0 windowfocus --sync $W\n"
            << "echo \"export DISPLAY='$DISPLAY' XAUTHORITY='$XAUTHORITY' W=$W P=$P\" > " << _env.string()
            << ".part\nmv " << _env.string() << ".part " << _env.string() << "\n"
            << "while [ ! -f " << _drawn.string() << " ]; do sleep 0.05; done\n"
            << steps << "\nwait $P\n";
        // The timeout only ends a game that hangs: a whole session on a machine
        // loaded many times over its processors may take minutes.
        const std::string command = "timeout 900 xvfb-run -a -s '-screen 0 1280x800x24 -fbdir " + frames.string() +
                                    "' sh " + script.string() + " >" + (dir / "log.txt").string() + " 2>&1";
        _game = std::async(std::launch::async, [command] { return run(command); });
        wait_until([this] { return ready() && board_drawn(screen()); }, 120);
        std::ofstream(_drawn) << "\n";
    }

    bool ended() const { return _game.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }

    // Waits until `done` holds, looking every tenth of a second; false once the game
    // ended or `seconds` passed on the clock without it.
    bool wait_until(const std::function<bool()>& done, double seconds) const {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < deadline) {
            if (done()) return true;
            if (ended()) return done();
            ::usleep(100000);
        }
        return done();
    }

    // The window is up (it may still be drawing its first frames).
    bool ready() const { return fs::exists(_env); }

    // A shell command run on the game's screen while it runs, with $W and $P.
    int x(const std::string& command) const {
        return run("{ . " + _env.string() + "; " + command + "; } >>" + (dir / "log.txt").string() + " 2>&1");
    }
    // The same, for what it prints.
    std::string x_output(const std::string& command) const {
        const fs::path out = dir / "x_output.txt";
        run("{ . " + _env.string() + "; " + command + "; } >" + out.string() + " 2>>" + (dir / "log.txt").string());
        return read_file(out);
    }

    // The exit status of the session: the game's own once it has ended.
    int finish() { return _game.get(); }

    std::string log() const { return read_file(dir / "log.txt"); }
    Screen screen() const { return Screen::read(frames / "Xvfb_screen0"); }

private:
    const fs::path _env = dir / "session.env";
    const fs::path _drawn = dir / "drawn";
    std::future<int> _game;
};

}  // namespace xvfb
