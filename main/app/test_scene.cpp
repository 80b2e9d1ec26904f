/*
 * Animates a sample scene from one clock that frame advances, and answers clicks with a ripple and
 * a short sound. Pointer presses and the fire key both lead to click, which adds to the ripple
 * list that frame draws, ages and prunes. start must run before the first frame, as it loads the
 * fonts and makes the ball picture.
 */
#include "main/app/test_scene.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

using namespace platform;

namespace {

constexpr double PI = std::numbers::pi;

// A soft glowing ball, made pixel by pixel like the game's peg sprites.
Picture make_disc(int side, Color c) {
    Image image(side, side);
    const double half = side / 2.0;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // The distance runs from the pixel's centre, hence the 0.5, as a share of the half
            // side. The body is solid up to 0.58 and fades out by 0.62; the glow reaches zero at
            // 1, so the corners stay clear.
            const double d = std::hypot(x + 0.5 - half, y + 0.5 - half) / half;
            const double body = std::clamp((0.62 - d) / 0.04, 0.0, 1.0);
            const double glow = d < 1 ? 0.5 * (1 - d) * (1 - d) : 0.0;
            // The highlight is centred up and to the left of the middle. Multiplying it by `body`
            // below keeps it off the glow.
            const double light = std::clamp(1 - std::hypot(x + 0.5 - half * 0.75, y + 0.5 - half * 0.7) / half, 0.0, 1.0);
            image.set_pixel(x, y, with_alpha(mix(c, WHITE, 0.6 * light * body), std::max(body, glow)));
        }
    }
    return Picture(std::move(image));
}

}  // namespace

void TestScene::start(Window& window) {
    _window = &window;
    _size = window.size();
    _disc = make_disc(64, hex("#4a97f0"));
    _title = game_font(700);
    _body = game_font(500);
}

void TestScene::click(Vec2 at) {
    _ripples.push_back({at, 0});
    // The voices and the sound are made once, on the first click.
    if (!_voices) {
        _voices = std::make_unique<AudioVoices>(12);
        // A tenth of a second of a 660 Hz tone, which decays to about 2% by the end. The peak of
        // 20000 stays inside the 16-bit range.
        for (int i = 0; i < AudioVoices::RATE / 10; ++i) {
            const double t = static_cast<double>(i) / AudioVoices::RATE;
            _click_sound.push_back(static_cast<std::int16_t>(std::sin(2 * PI * 660 * t) * std::exp(-t * 40) * 20000));
        }
    }
    // The first idle voice takes the sound. When none is idle the click is silent, but its ripple
    // still shows.
    for (int v = 0; v < _voices->voice_count(); ++v) {
        if (_voices->playing(v)) continue;
        _voices->play(v, _click_sound.data(), _click_sound.size(), 0.3);
        break;
    }
}

void TestScene::pointer(const PointerEvent& e) {
    if (e.kind == PointerKind::press && e.primary) click(e.pos);
}

void TestScene::key(const KeyEvent& e) {
    // Key repeats are dropped, so holding the fire key gives one click.
    if (!e.pressed || e.repeat) return;
    if (e.action == "ui_cancel" && _window) _window->request_close();
    if (e.action == "fire") click(_size * 0.5);
}

void TestScene::frame(double dt, Canvas& canvas) {
    // The cap keeps the animation from leaping after a long stall; the frame rate below uses the
    // uncapped time.
    _clock += std::min(dt, 0.1);
    // The first reading is taken whole, and later ones count for 5%: at 60 fps, one frame of 0.05
    // s brings the figure to 58. A zero dt is skipped, as it cannot be divided by.
    if (dt > 0) _fps = _fps == 0 ? 1 / dt : _fps * 0.95 + 0.05 / dt;
    const double w = _size.x, h = _size.y;
    const Vec2 centre{w / 2, h / 2};

    canvas.fill_rect({0, 0, w, h}, hex("#0f1530"));
    const Vec2 wall[4] = {{0, 0}, {w, 0}, {w, h * 0.4}, {0, h * 0.4}};
    // Colours match the corners by index, so the tint fades from half opaque at the top to nothing
    // at 40% of the height.
    const Color sky[4] = {rgb255(60, 70, 160, 0.5), rgb255(160, 60, 120, 0.5), TRANSPARENT, TRANSPARENT};
    canvas.fill_polygon(wall, sky);

    // A ring of balls turning about the centre, drawn under one rotation.
    canvas.push();
    canvas.translate(centre);
    canvas.rotate(_clock * 0.4);
    for (int i = 0; i < 24; ++i) {
        const double a = 2 * PI * i / 24;
        const Vec2 p{std::cos(a) * h * 0.32, std::sin(a) * h * 0.32};
        // Taking off 18 centres the 36-unit picture on its point.
        canvas.picture(_disc, {p.x - 18, p.y - 18, 36, 36});
    }
    // Later drawing uses window coordinates, so the shift and rotation must be undone here.
    canvas.pop();
    for (int i = 0; i < 60; ++i) {
        const double a = _clock * 0.8 + i * 0.37;
        canvas.fill_circle({centre.x + std::cos(a) * (60 + i * 4), centre.y + std::sin(a * 1.3) * (40 + i * 2)}, 3 + i % 4,
                           mix(hex("#ffd54a"), hex("#ff5b6e"), i / 60.0));
    }

    // A wave in two colours and three arcs that chase each other.
    std::vector<Vec2> wave;
    std::vector<Color> shades;
    for (int i = 0; i <= 80; ++i) {
        wave.push_back({w * 0.1 + w * 0.8 * i / 80, h * 0.82 + std::sin(_clock * 2 + i * 0.25) * 24});
        shades.push_back(mix(hex("#7fe3ff"), hex("#ff8c42"), i / 80.0));
    }
    canvas.polyline(wave, shades, 3);
    for (int i = 0; i < 3; ++i) {
        // The arcs start a third of a turn apart (about 2.09 radians) and span 1.4, which leaves
        // gaps of about 0.69.
        const double a0 = _clock * 1.6 + i * 2 * PI / 3;
        canvas.arc(centre, h * 0.2, a0, a0 + 1.4, 24, with_alpha(WHITE, 0.8), 3);
    }
    for (auto& r : _ripples) {
        r.age += std::min(dt, 0.1);
        canvas.arc(r.at, 10 + r.age * 120, 0, 2 * PI, 48, with_alpha(hex("#ffd54a"), 1 - r.age / 0.6), 2);
    }
    // A ripple lives 0.6 seconds, in which its radius grows from 10 to 82.
    std::erase_if(_ripples, [](const Ripple& r) { return r.age >= 0.6; });

    const std::string title = "Pegfall";
    const double size = std::min(96.0, h * 0.12);
    canvas.text(_title, size, title, {centre.x - _title.width(title, size) / 2, h * 0.16 + size * 0.5}, hex("#ffd54a"),
                {rgb255(40, 20, 0), size * 0.06});
    const std::string line = "Platform test scene \u2014 click, Space, F11, Esc \u221e \u2713";
    canvas.text(_body, 20, line, {centre.x - _body.width(line, 20) / 2, h * 0.16 + size * 0.5 + 34}, hex("#e6eaff"));
    char fps[32];
    std::snprintf(fps, sizeof fps, "%.0f fps", _fps);
    canvas.text(_body, 16, fps, {12, h - 12}, hex("#9aa6d6"));
}
