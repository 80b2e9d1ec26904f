// A game killed in the middle of a save: whatever moment SIGKILL lands, save.json
// is still there and holds either the state before that save or the one it wrote,
// and the next writer clears away the temporary file it left. While one writer runs
// on a folder, a second is refused and writes nothing.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "game/file_io.h"
#include "game/save.h"
#include "tests/tool_run.h"

namespace {

namespace fs = std::filesystem;

constexpr int KILLS = 200;
// Long enough for a few saves after the first, which already proves the loop runs.
constexpr int MAX_KILL_DELAY_US = 12000;

// `pegfall-tool state hammer DIR`, its standard output on a pipe.
struct Hammer {
    pid_t pid = -1;
    int out = -1;
};

Hammer start_hammer(const fs::path& dir) {
    int fds[2];
    if (::pipe(fds) != 0) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(fds[1], STDOUT_FILENO);
        ::close(fds[0]);
        ::close(fds[1]);
        ::execl(PEGFALL_TOOL_PATH, PEGFALL_TOOL_PATH, "state", "hammer", dir.c_str(), nullptr);
        ::_exit(127);
    }
    ::close(fds[1]);
    return {pid, fds[0]};
}

// Reads from the pipe until it holds a whole line or, with `to_end`, until it closes.
bool read_more(int fd, std::string& text, bool to_end) {
    char buf[4096];
    while (to_end || text.find('\n') == std::string::npos) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 20000) <= 0) return false;
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) return false;
        if (n == 0) return to_end;
        text.append(buf, static_cast<std::size_t>(n));
    }
    return true;
}

// The last count the hammer reported whole: its save was on disk by then.
double last_reported(const std::string& text) {
    const auto end = text.rfind('\n');
    const auto start = text.rfind('\n', end - 1);
    return std::stod(text.substr(start == std::string::npos ? 0 : start + 1, end));
}

std::string text_of(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The folder's files and sizes, to show what a kill left behind.
std::string listing(const fs::path& dir) {
    std::string files;
    for (const auto& entry : fs::directory_iterator(dir))
        files += " " + entry.path().filename().string() + " (" + std::to_string(entry.file_size()) + " bytes)";
    return files;
}

TEST(SaveKill, EveryKillLeavesTheOldOrTheNewSave) {
    const fs::path dir = fs::temp_directory_path() / ("pegfall-save-kill-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delay_us(0, MAX_KILL_DELAY_US);

    double before = 0;  // the count of the save on disk before this run
    for (int kill = 0; kill < KILLS; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        const Hammer hammer = start_hammer(dir);
        ASSERT_GT(hammer.pid, 0);
        std::string said;
        ASSERT_TRUE(read_more(hammer.out, said, false)) << "the hammer never saved";
        // What an earlier, killed hammer left half-written is gone: only this one's own.
        const std::string own = ".tmp-" + std::to_string(hammer.pid) + "-";
        for (const auto& entry : fs::directory_iterator(dir)) {
            const std::string name = entry.path().filename().string();
            if (FileIo::is_temp_name(name)) {
                EXPECT_NE(name.find(own), std::string::npos) << "left behind: " << name;
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delay_us(random)));
        ::kill(hammer.pid, SIGKILL);
        int status = 0;
        ::waitpid(hammer.pid, &status, 0);
        ASSERT_TRUE(read_more(hammer.out, said, true));
        ::close(hammer.out);
        ASSERT_TRUE(WIFSIGNALED(status)) << said;

        const double reported = last_reported(said);
        ASSERT_GT(reported, before);
        const auto saved = Save::deserialize(text_of(dir / "save.json"));
        ASSERT_TRUE(saved.has_value()) << "save.json is missing or broken:" << listing(dir);
        const double on_disk = saved->wallet.coins;
        // Reported is on disk; the one after it may have landed before its line was printed.
        ASSERT_TRUE(on_disk == reported || on_disk == reported + 1) << on_disk << " after " << reported;
        before = on_disk;
    }
    for (const auto& entry : fs::directory_iterator(dir))
        EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos) << entry.path();
    fs::remove_all(dir);
}

// Two writers on one folder erase each other's progress: while one runs, another
// that would write there (the game, or the tool's commands that save) says so and
// leaves, its exit status 1, the running one's saves going on untouched. Killed, the
// first lets the folder go at once.
TEST(OneWriter, ASecondWriterOnTheFolderIsRefusedAndWritesNothing) {
    const fs::path dir = fs::temp_directory_path() / ("pegfall-one-writer-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const Hammer first = start_hammer(dir);
    ASSERT_GT(first.pid, 0);
    std::string said;
    ASSERT_TRUE(read_more(first.out, said, false)) << "the first writer never saved";

    const std::string folder = "'" + dir.string() + "'";
    for (const std::string& second : {"state hammer " + folder, "soak --hours 0.01 " + folder}) {
        const tool_run::ToolRun refused = tool_run::run(second, "", true);
        EXPECT_EQ(refused.status, 1) << second;
        EXPECT_NE(refused.out.find("Pegfall is running on"), std::string::npos) << second << ": " << refused.out;
        EXPECT_NE(refused.out.find("nothing was written"), std::string::npos) << refused.out;
    }
    // The first writer's count goes on from where it was, every save its own.
    said.clear();
    ASSERT_TRUE(read_more(first.out, said, false));
    const double reported = last_reported(said);
    ::kill(first.pid, SIGKILL);
    ::waitpid(first.pid, nullptr, 0);
    ::close(first.out);
    const auto saved = Save::deserialize(text_of(dir / "save.json"));
    ASSERT_TRUE(saved);
    EXPECT_GE(saved->wallet.coins, reported);
    EXPECT_EQ(saved->stats.shots, saved->wallet.coins) << "a second writer's save is on disk";

    const Hammer next = start_hammer(dir);
    ASSERT_GT(next.pid, 0);
    std::string next_said;
    EXPECT_TRUE(read_more(next.out, next_said, false)) << "the folder stayed held after its writer was killed";
    ::kill(next.pid, SIGKILL);
    ::waitpid(next.pid, nullptr, 0);
    ::close(next.out);
    fs::remove_all(dir);
}

}  // namespace
