#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/input.h"
#include "platform/key_map.h"
#include "platform/system.h"
#include "tests/platform/shell.h"

namespace platform {
namespace {

TEST(Keys, BoundKeysNameTheirAction) {
    struct Case {
        SDL_Keycode key;
        const char* action;
    };
    const Case cases[] = {
        {SDLK_SPACE, "fire"},
        {SDLK_RETURN, "fire"},
        {SDLK_KP_ENTER, "fire"},
        {SDLK_1, "speed_1"},
        {SDLK_KP_1, "speed_1"},
        {SDLK_2, "speed_2"},
        {SDLK_KP_2, "speed_2"},
        {SDLK_4, "speed_4"},
        {SDLK_KP_4, "speed_4"},
        {SDLK_ESCAPE, "ui_cancel"},
        {SDLK_3, ""},
        {SDLK_a, ""},
        {SDLK_LEFT, "aim_left"},
        {SDLK_RIGHT, "aim_right"},
        {SDLK_UP, ""},
    };
    for (const Case& k : cases) EXPECT_EQ(key_event_for(k.key, KMOD_NONE, true, false).action, k.action) << k.key;

    const KeyEvent held = key_event_for(SDLK_SPACE, KMOD_LSHIFT, true, true);
    EXPECT_TRUE(held.repeat);
    EXPECT_TRUE(held.shift);
    EXPECT_FALSE(key_event_for(SDLK_SPACE, KMOD_NONE, false, false).pressed);
    EXPECT_TRUE(key_event_for(SDLK_v, KMOD_LCTRL, true, false).ctrl);
    EXPECT_EQ(key_event_for(SDLK_BACKSPACE, KMOD_NONE, true, false).key, Key::backspace);
    EXPECT_EQ(key_event_for(SDLK_SPACE, KMOD_NONE, true, false).key, Key::space);
}

// Ctrl+Q (Cmd+Q on a Mac) quits; Q alone is only a letter.
TEST(Keys, CtrlQQuits) {
    EXPECT_EQ(key_event_for(SDLK_q, KMOD_LCTRL, true, false).action, "quit");
    EXPECT_EQ(key_event_for(SDLK_q, KMOD_RGUI, true, false).action, "quit");
    EXPECT_EQ(key_event_for(SDLK_q, KMOD_NONE, true, false).action, "");
    EXPECT_EQ(key_event_for(SDLK_q, KMOD_LSHIFT, true, false).action, "");
}

TEST(Keys, F11AndAltEnterToggleFullscreenButEnterAloneFires) {
    EXPECT_TRUE(is_fullscreen_toggle(SDLK_F11, KMOD_NONE));
    EXPECT_TRUE(is_fullscreen_toggle(SDLK_RETURN, KMOD_LALT));
    EXPECT_TRUE(is_fullscreen_toggle(SDLK_KP_ENTER, KMOD_RALT));
    EXPECT_FALSE(is_fullscreen_toggle(SDLK_RETURN, KMOD_NONE));
    EXPECT_FALSE(is_fullscreen_toggle(SDLK_SPACE, KMOD_LALT));
}

TEST(System, ClocksAndRandomSource) {
    const auto now =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    EXPECT_NEAR(static_cast<double>(wall_ms()), static_cast<double>(now), 1000);
    const std::int64_t t0 = tick_ms();
    SDL_Delay(20);
    EXPECT_GE(tick_ms() - t0, 15);

    double lo = 1, hi = 0;
    for (int i = 0; i < 1000; ++i) {
        const double u = random_unit();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
        lo = std::min(lo, u);
        hi = std::max(hi, u);
    }
    EXPECT_LT(lo, 0.05);
    EXPECT_GT(hi, 0.95);
}

TEST(System, WithoutADisplayTheClipboardIsEmptyAndNothingHeld) {
    ASSERT_FALSE(SDL_WasInit(SDL_INIT_VIDEO));
    EXPECT_EQ(clipboard_text().text, std::nullopt);
    EXPECT_FALSE(clipboard_text().too_large);
    EXPECT_FALSE(set_clipboard_text("export text"));
    EXPECT_FALSE(primary_held());
}

TEST(System, ClipboardKeepsWhatWasWritten) {
    // SDL's dummy video driver keeps a clipboard of its own.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
    EXPECT_TRUE(set_clipboard_text("UEVHRkFMTA=="));
    EXPECT_EQ(clipboard_text().text, "UEVHRkFMTA==");
    std::optional<std::string> read;  // the desktop answers a Paste button's read at once
    read_clipboard([&read](const ClipboardText& got) { read = got.text; });
    EXPECT_EQ(read, "UEVHRkFMTA==");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// On a real X server a clipboard of 2 MB comes in pieces, which SDL does not read:
// the clipboard then says it is too large, not that it is empty, and a small text
// still comes through. The test runs itself again under Xvfb to look.
TEST(System, AClipboardTooLargeToHandOverIsToldFromAnEmptyOne) {
    if (std::getenv("PEGFALL_CLIPBOARD_UNDER_X")) {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        // xclip may return before it owns the clipboard: its text is in place once
        // `ready` holds, looked at every tenth of a second for five seconds at most.
        const auto put = [](const std::string& text_from, const std::string& ready) {
            return std::system((text_from + " | xclip -selection clipboard -i && for i in $(seq 50); do " + ready +
                                " && exit 0; sleep 0.1; done; exit 1")
                                   .c_str());
        };
        ASSERT_EQ(put("printf UEVHRkFMTA==", "[ \"$(xclip -o -selection clipboard)\" = UEVHRkFMTA== ]"), 0);
        const ClipboardText small = clipboard_text();
        EXPECT_EQ(small.text, "UEVHRkFMTA==");
        EXPECT_FALSE(small.too_large);
        // xclip itself reads a large text whole, in its pieces.
        ASSERT_EQ(put("head -c 2000000 /dev/zero | tr '\\0' a",
                      "[ \"$(xclip -o -selection clipboard | wc -c)\" -eq 2000000 ]"),
                  0);
        const ClipboardText large = clipboard_text();
        EXPECT_EQ(large.text, std::nullopt);
        EXPECT_TRUE(large.too_large);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return;
    }
    if (!on_path("xvfb-run") || !on_path("xclip")) GTEST_SKIP() << "needs xvfb-run and xclip";
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // The X libraries keep a little memory to the end, which is not ours to check here.
    EXPECT_EQ(run("xvfb-run -a env -u SDL_VIDEODRIVER PEGFALL_CLIPBOARD_UNDER_X=1 ASAN_OPTIONS=detect_leaks=0 " + self +
                  " --gtest_filter=System." + test + " >/dev/null 2>&1"),
              0);
}

}  // namespace
}  // namespace platform
