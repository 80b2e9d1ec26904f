// One game per data folder, with real processes: a second game started on a folder
// another writer holds says that the game is already running, exits 1 and changes
// nothing; a running game refuses the tool's saving commands; and a game whose save
// cannot be read at all does not start on it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/platform/shell.h"
#include "tests/platform/xvfb_session.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> names(const fs::path& dir) {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(dir)) found.push_back(entry.path().filename().string());
    std::sort(found.begin(), found.end());
    return found;
}

bool wait_for(const std::function<bool()>& done, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        ::usleep(50000);
    }
    return true;
}

// A command run by the shell as a process of this test's own, killed and waited for
// when the test ends.
class Background {
public:
    explicit Background(const std::string& command) : _pid(::fork()) {
        if (_pid == 0) {
            ::execl("/bin/sh", "sh", "-c", ("exec " + command).c_str(), nullptr);
            ::_exit(127);
        }
    }
    ~Background() {
        if (_pid <= 0) return;
        ::kill(_pid, SIGKILL);
        ::waitpid(_pid, nullptr, 0);
    }
    Background(const Background&) = delete;
    Background& operator=(const Background&) = delete;

private:
    pid_t _pid;
};

class OneGame : public ::testing::Test {
protected:
    const fs::path dir = fs::temp_directory_path() / ("pegfall-one-game-" + std::to_string(::getpid()));
    const fs::path data = dir / "data";
    const fs::path shot = dir / "shot.png";
    const fs::path err = dir / "err.txt";
    const std::string tool = PEGFALL_TOOL_PATH;
    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(data);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Whether some process holds the folder's lock now.
    bool held() const { return run("flock -n " + (data / "pegfall.lock").string() + " true") != 0; }
    // The game drawing `frames` frames offscreen on the data folder, its error output in err.
    std::string game(int frames) const {
        return "env PEGFALL_DATA_DIR=" + data.string() + " " + PEGFALL_APP_PATH + " --screenshot " + shot.string() +
               " --size 320x200 --frames " + std::to_string(frames) + " 2>" + err.string();
    }
};

TEST_F(OneGame, ASecondGameOnAHeldFolderSaysSoAndChangesNothing) {
    if (!on_path("flock")) GTEST_SKIP() << "needs flock";
    const Background writer(tool + " state hammer " + data.string() + " >/dev/null");
    ASSERT_TRUE(wait_for([&] { return held() && fs::exists(data / "save.json"); }, 60));
    EXPECT_EQ(run(game(3)), 1);
    EXPECT_NE(read_file(err).find("Pegfall is already running"), std::string::npos) << read_file(err);
    EXPECT_FALSE(fs::exists(shot));
    for (const std::string& name : names(data))
        EXPECT_TRUE(name == "pegfall.lock" || name.starts_with("save.json")) << name;
}

TEST_F(OneGame, ARunningGameRefusesTheToolsSavingCommands) {
    if (!on_path("flock")) GTEST_SKIP() << "needs flock";
    const Background running(game(1000000));
    ASSERT_TRUE(wait_for([&] { return held(); }, 120)) << read_file(err);
    std::string said;
    EXPECT_EQ(run(tool + " state hammer " + data.string() + " >/dev/null 2>" + (dir / "tool.txt").string()), 1);
    said = read_file(dir / "tool.txt");
    EXPECT_NE(said.find("Pegfall is running on"), std::string::npos) << said;
    EXPECT_FALSE(fs::exists(data / "save.json"));
}

// Reading the memory of the process itself from its start is an I/O error, for root
// too: the save is left as it is, a link still, and the game ends at once.
TEST_F(OneGame, AGameDoesNotStartOnASaveItCannotRead) {
    fs::create_symlink("/proc/self/mem", data / "save.json");
    EXPECT_EQ(run(game(3)), 1);
    EXPECT_NE(read_file(err).find("Pegfall did not start"), std::string::npos) << read_file(err);
    EXPECT_TRUE(fs::is_symlink(data / "save.json"));
    EXPECT_EQ(names(data), (std::vector<std::string>{"pegfall.lock", "save.json"}));
}

// In a window the second start also puts the message in a box, where the X server
// can draw one (SDL's box needs an X font that a bare Xvfb may lack); the error
// output has it either way.
TEST(OneGameWindow, ASecondWindowSaysTheGameIsAlreadyRunning) {
    if (const std::string missing = xvfb::missing_tools(); !missing.empty()) GTEST_SKIP() << missing;
    xvfb::Session game("one-game-window");
    game.start();
    const fs::path err = game.dir / "second.txt";
    game.x("( env -u SDL_VIDEODRIVER ASAN_OPTIONS=detect_leaks=0 PEGFALL_DATA_DIR=" + game.data.string() + " " +
           PEGFALL_APP_PATH + " 2>" + err.string() + "; echo $? > " + (game.dir / "second.status").string() +
           " ) & B=''; for i in $(seq 50); do B=$(xdotool search --onlyvisible --name 'already running' | head -n 1); "
           "[ -n \"$B\" ] || [ -f " +
           (game.dir / "second.status").string() +
           " ] && break; sleep 0.1; done; "
           "[ -z \"$B\" ] || xdotool windowfocus --sync $B key Return; wait");
    EXPECT_EQ(read_file(game.dir / "second.status"), "1\n") << game.log();
    EXPECT_NE(read_file(err).find("Pegfall is already running"), std::string::npos) << read_file(err);
    // The first game plays on, and saves and quits as ever.
    game.x("xdotool key ctrl+q");
    EXPECT_EQ(game.finish(), 0) << game.log();
    EXPECT_TRUE(fs::exists(game.data / "save.json"));
}

}  // namespace
}  // namespace platform
