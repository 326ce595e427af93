// The pictures of the intro, the main menu and the loading screen: backgrounds, the intro animation, the
// three titles, the main menu's own buttons and the loading bar; the local debug record "CXDebug" and the
// time endpoints "Config/NetTime".
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Figure.h"
#include "SceneArt.h"

namespace assetgen {
using items::ItemCategory;

namespace {

const Rgb kRose = Hex(0xff7fae), kCoral = Hex(0xff9a8a), kLilac = Hex(0xc9b6f2), kMint = Hex(0x8fe0c8);
const Rgb kGold = Hex(0xffd166);

double Clamp01(double t) {
    return t < 0 ? 0 : t > 1 ? 1 : t;
}
// Overshoots a little and settles: the pop of something appearing.
double EaseOutBack(double t) {
    const double c = 1.70158, u = t - 1;
    return 1 + (c + 1) * u * u * u + c * u * u;
}

// A vertical gradient over the rectangle (y up: `top` at y1).
void VerticalGradient(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb bottom, Rgb top) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(g, 0, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_pattern_add_color_stop_rgba(g, 1, top.r, top.g, top.b, top.a);
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// A four-pointed twinkle.
void Sparkle(cairo_t* cr, double x, double y, double r, Rgb colour) {
    Star(cr, x, y, r, r * 0.28, 4);
    Set(cr, colour);
    cairo_fill(cr);
}

// Soft dots, hearts and twinkles scattered from a fixed seed (the same picture on every run).
void Scatter(cairo_t* cr, double w, double h, int count, unsigned seed, double alpha) {
    unsigned s = seed;
    auto next = [&s] {
        s = s * 1103515245u + 12345u;
        return static_cast<double>((s >> 8) & 0xffff) / 65535.0;
    };
    const Rgb colours[] = {kRose, kLilac, kMint, kGold, Hex(0x9fd0ff)};
    for (int i = 0; i < count; ++i) {
        const double x = (next() - 0.5) * w, y = (next() - 0.5) * h, r = 6 + next() * 16;
        const Rgb c = WithAlpha(colours[i % 5], alpha);
        switch (i % 3) {
            case 0:
                Ellipse(cr, x, y, r, r);
                Set(cr, c);
                cairo_fill(cr);
                break;
            case 1:
                Heart(cr, x, y, r);
                Set(cr, c);
                cairo_fill(cr);
                break;
            default:
                Sparkle(cr, x, y, r, WithAlpha(kWhite, alpha + 0.2));
                break;
        }
    }
}

// Text drawn as a logo in a y-down surface: a soft shadow, a wide white rim, a rose line and a warm gradient
// fill, centred on (x, y) and shrunk to fit `maxWidth`.
void LogoText(cairo_t* cr, const std::string& text, const char* face, double x, double y, double size,
              double maxWidth) {
    cairo_save(cr);
    cairo_select_font_face(cr, face, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    if (e.width > maxWidth) {
        size *= maxWidth / e.width;
        cairo_set_font_size(cr, size);
        cairo_text_extents(cr, text.c_str(), &e);
    }
    const double ox = x - (e.width / 2 + e.x_bearing), oy = y - (e.height / 2 + e.y_bearing);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    auto path = [&](double dx, double dy) {
        cairo_new_path(cr);
        cairo_move_to(cr, ox + dx, oy + dy);
        cairo_text_path(cr, text.c_str());
    };
    path(0, size * 0.08);
    Set(cr, Hex(0x8a3a66, 0.22));
    cairo_set_line_width(cr, size * 0.34);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    path(0, 0);
    Set(cr, kWhite);
    cairo_set_line_width(cr, size * 0.3);
    cairo_stroke(cr);
    path(0, 0);
    Set(cr, Hex(0xe0508a));
    cairo_set_line_width(cr, size * 0.1);
    cairo_stroke_preserve(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, oy + e.y_bearing, 0, oy + e.y_bearing + e.height);
    cairo_pattern_add_color_stop_rgb(g, 0, 1, 0.72, 0.84);
    cairo_pattern_add_color_stop_rgb(g, 1, 1, 0.45, 0.55);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

// The girl of the logo, dressed, as the editor's line-up shows her.
fig::Look LogoGirl() {
    fig::Look look = fig::DefaultLook(true, 0, 0, 0);
    look.rows[ItemCategory::Shirt] = 3;
    look.rows[ItemCategory::Pants2] = 1;
    look.rows[ItemCategory::Shoes] = 2;
    look.rows[ItemCategory::AccHairband] = 1;
    return look;
}

fig::Look MenuBoy() {
    fig::Look look = fig::DefaultLook(false, 21, 41, 13);
    look.rows[ItemCategory::Shirt] = 5;
    look.rows[ItemCategory::Pants] = 3;
    look.rows[ItemCategory::Shoes] = 4;
    return look;
}

// --- intro ---

// 2 s at 12 frames a second; each frame is kept decoded while the intro runs, so they stay small.
constexpr int kIntroFrames = 24;
constexpr double kIntroFps = 12;
constexpr int kIntroSize = 480;

void IntroBackground(cairo_t* cr) {
    VerticalGradient(cr, -360, -640, 360, 640, Hex(0xf3e8ff), Hex(0xffe6f0));
    Scatter(cr, 720, 1280, 42, 7, 0.35);
}

// One frame of the intro: the heart pops, the girl appears in it, the name drops in letter by letter and
// the twinkles come last.
void IntroFrame(cairo_t* cr, const Pack& pack, double t) {
    const double heart = EaseOutBack(Clamp01(t / 0.3));
    if (heart > 0.01) {
        auto path = [heart](cairo_t* k) { Heart(k, 0, 60, 190 * heart); };
        Shaded(cr, path, kRose, kWhite, 10, 0, 8);
        const double girl = Clamp01((t - 0.2) / 0.25);
        if (girl > 0) {
            cairo_save(cr);
            path(cr);
            cairo_clip(cr);
            Set(cr, WithAlpha(Hex(0xfff4fa), girl));
            cairo_paint(cr);
            // The head and shoulders rise into the window of the heart.
            const double rise = (1 - EaseOutBack(girl)) * 90;
            cairo_push_group(cr);
            fig::DrawFigure(cr, pack, LogoGirl(), 0, -150 - rise, 1.05);
            cairo_pop_group_to_source(cr);
            cairo_paint_with_alpha(cr, girl);
            cairo_restore(cr);
            Stroke(cr, path, kWhite, 10);
        }
    }

    // The name, each letter falling into place in turn.
    const std::string name = "PeloraStory";
    cairo_save(cr);
    cairo_scale(cr, 1, -1);  // text reads upright in the y-up frame
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 74);
    cairo_text_extents_t whole;
    cairo_text_extents(cr, name.c_str(), &whole);
    double x = -whole.width / 2 - whole.x_bearing;
    for (size_t i = 0; i < name.size(); ++i) {
        const std::string letter(1, name[i]);
        cairo_text_extents_t e;
        cairo_text_extents(cr, letter.c_str(), &e);
        const double k = Clamp01((t - 0.45 - 0.03 * static_cast<double>(i)) / 0.12);
        if (k > 0) {
            const double y = 225 - (1 - EaseOutBack(k)) * 60;
            cairo_new_path(cr);
            cairo_move_to(cr, x, y);
            cairo_text_path(cr, letter.c_str());
            Set(cr, WithAlpha(kWhite, k));
            cairo_set_line_width(cr, 14);
            cairo_stroke_preserve(cr);
            Set(cr, WithAlpha(i < 6 ? Hex(0xe0508a) : Hex(0x8a63d2), k));
            cairo_fill(cr);
        }
        x += e.x_advance;
    }
    cairo_restore(cr);

    const double twinkle = Clamp01((t - 0.6) / 0.4);
    if (twinkle > 0) {
        const double spots[][3] = {{-215, 190, 26}, {205, 215, 20}, {-190, -40, 16},
                                   {215, 10, 28},   {-95, 260, 14}, {120, 280, 18}};
        for (size_t i = 0; i < 6; ++i) {
            const double phase = twinkle * 6 + static_cast<double>(i);
            const double r = spots[i][2] * (0.55 + 0.45 * std::sin(phase * 2.1)) * Clamp01(twinkle * 3);
            Sparkle(cr, spots[i][0], spots[i][1], r, i % 2 ? kGold : kWhite);
        }
    }
}

bool WriteIntro(const Pack& pack, const std::filesystem::path& out) {
    bool ok = true;
    {
        Canvas bg(720, 1280);
        IntroBackground(bg.cr);
        ok &= WritePng(bg.surface, out / "UI/Intro/Background.png");
    }
    nlohmann::ordered_json frames = nlohmann::ordered_json::array();
    for (int f = 0; f < kIntroFrames; ++f) {
        Canvas cv(kIntroSize, kIntroSize);
        cairo_scale(cv.cr, kIntroSize / 600.0,
                    kIntroSize / 600.0);  // the frame is drawn on a 600-unit square
        IntroFrame(cv.cr, pack, static_cast<double>(f) / (kIntroFrames - 1));
        const std::string name = "Intro" + Id(f);
        ok &= WritePng(cv.surface, out / "UI/Intro" / (name + ".png"));
        frames.push_back(name);
    }
    nlohmann::ordered_json animation{{"name", "Intro"}, {"fps", kIntroFps}, {"frames", frames}};
    return ok && WriteText(out / "UI/Intro/Intro.json", animation.dump(1) + "\n");
}

// --- main menu ---

bool WriteTitles(const std::filesystem::path& out) {
    struct Title {
        const char* file;
        const char* text;
    };
    // Korean, Japanese, and the default (English) title of the game.
    const Title titles[] = {
        {"TitleK", "펠로라 스토리"}, {"TitleJ", "ペローラストーリー"}, {"TitleE", "Pelora Story"}};
    bool ok = true;
    for (const Title& title : titles) {
        auto s = NewSurface(620, 260);
        cairo_t* cr = cairo_create(s.get());
        LogoText(cr, title.text, "WenQuanYi Micro Hei", 310, 140, 104, 540);
        // A crown over the first letter and two twinkles.
        cairo_translate(cr, 0, 260);
        cairo_scale(cr, 1, -1);
        Star(cr, 560, 200, 22, 7, 4);
        Set(cr, kGold);
        cairo_fill(cr);
        Sparkle(cr, 60, 60, 16, kWhite);
        Heart(cr, 590, 70, 16);
        Set(cr, kRose);
        cairo_fill(cr);
        cairo_destroy(cr);
        ok &= WritePng(s.get(), out / "UI/Main" / (std::string(title.file) + ".png"));
    }
    return ok;
}

void MenuBackground(cairo_t* cr, const Pack& pack) {
    // Wall, a window with the sky behind the title, curtains, the floor and a round rug.
    VerticalGradient(cr, -360, -200, 360, 640, Hex(0xf2e4ff), Hex(0xffe3ee));
    Scatter(cr, 720, 840, 26, 11, 0.25);
    cairo_save(cr);
    cairo_translate(cr, 0, 250);  // the window stands behind the title
    auto arch = [](cairo_t* k) {
        cairo_move_to(k, -230, -130);
        cairo_line_to(k, -230, 90);
        cairo_arc(k, 0, 90, 230, M_PI, 0);
        cairo_line_to(k, 230, -130);
        cairo_close_path(k);
    };
    cairo_save(cr);
    arch(cr);
    cairo_clip(cr);
    VerticalGradient(cr, -230, -130, 230, 320, Hex(0xe4f4ff), Hex(0x9fd0ff));
    for (auto [x, y, r] : {std::array<double, 3>{-120, 170, 34}, {100, 110, 44}, {140, 240, 26}}) {
        Set(cr, WithAlpha(kWhite, 0.85));
        Ellipse(cr, x, y, r * 1.6, r * 0.7);
        cairo_fill(cr);
        Ellipse(cr, x + r * 0.5, y + r * 0.4, r, r * 0.75);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    Stroke(cr, arch, kWhite, 16);
    Stroke(cr, arch, Hex(0xe8c8e0), 4);
    // Curtains drawn back to both sides, from the top of the wall.
    for (double side : {-1.0, 1.0}) {
        FillStroke(
            cr,
            [side](cairo_t* k) {
                cairo_move_to(k, side * 250, 400);
                cairo_curve_to(k, side * 200, 250, side * 260, 40, side * 235, -160);
                cairo_line_to(k, side * 370, -160);
                cairo_line_to(k, side * 370, 400);
                cairo_close_path(k);
            },
            Hex(0xffc4da), Hex(0xf08ab4), 4);
    }
    cairo_restore(cr);
    VerticalGradient(cr, -360, -640, 360, -200, Hex(0xe9c2a8), Hex(0xf6dcc8));
    for (double y = -260; y > -640; y -= 70) {
        Set(cr, WithAlpha(Hex(0xd9ab90), 0.6));
        cairo_rectangle(cr, -360, y, 720, 3);
        cairo_fill(cr);
    }
    Shaded(
        cr, [](cairo_t* k) { Ellipse(k, 0, -265, 290, 70); }, Hex(0xfff0f6), Hex(0xf3a6c8), 6, 0, 6, false);
    fig::DrawFigure(cr, pack, LogoGirl(), -125, -85, 0.86);
    fig::DrawFigure(cr, pack, MenuBoy(), 125, -85, 0.86);
}

SurfacePtr PlayButton() {
    Canvas cv(380, 160);
    auto pill = [](cairo_t* k) { RoundRect(k, -180, -68, 360, 136, 68); };
    Set(cv.cr, Hex(0x8a3a66, 0.2));
    RoundRect(cv.cr, -180, -78, 360, 136, 68);
    cairo_fill(cv.cr);
    Shaded(cv.cr, pill, kRose, kWhite, 8, 0, 8);
    FillStroke(
        cv.cr,
        [](cairo_t* k) {
            cairo_move_to(k, -26, 40);
            cairo_line_to(k, 44, 0);
            cairo_line_to(k, -26, -40);
            cairo_close_path(k);
        },
        kWhite, kWhite, 12);
    Sparkle(cv.cr, -110, 18, 18, kWhite);
    Sparkle(cv.cr, 110, -14, 14, Hex(0xfff3c4));
    return Keep(cv.surface);
}

SurfacePtr AdvertIcon() {
    // The icon of another game of the maker: a cat's face on a mint tile, with a notification dot.
    Canvas cv(140, 140);
    Shaded(
        cv.cr, [](cairo_t* k) { RoundRect(k, -60, -60, 120, 120, 28); }, kMint, kWhite, 6, 0, 6);
    auto head = [](cairo_t* k) {
        cairo_move_to(k, -36, 10);
        cairo_line_to(k, -30, 42);
        cairo_line_to(k, -12, 26);
        cairo_line_to(k, 12, 26);
        cairo_line_to(k, 30, 42);
        cairo_line_to(k, 36, 10);
        cairo_curve_to(k, 40, -30, -40, -30, -36, 10);
        cairo_close_path(k);
    };
    Shaded(cv.cr, head, Hex(0xffd9a8), kInk, 3.5, 3, 3, false);
    for (double x : {-14.0, 14.0}) {
        Ellipse(cv.cr, x, 4, 4.5, 6);
        Set(cv.cr, kInk);
        cairo_fill(cv.cr);
    }
    Heart(cv.cr, 0, -8, 5);
    Set(cv.cr, kRose);
    cairo_fill(cv.cr);
    Ellipse(cv.cr, 46, 46, 13, 13);
    Set(cv.cr, Hex(0xff5a6e));
    cairo_fill(cv.cr);
    return Keep(cv.surface);
}

SurfacePtr Badge() {
    // The publisher badge: a crown on a lilac pill.
    Canvas cv(124, 68);
    Shaded(
        cv.cr, [](cairo_t* k) { RoundRect(k, -58, -28, 116, 56, 28); }, kLilac, kWhite, 4, 0, 4);
    FillStroke(
        cv.cr,
        [](cairo_t* k) {
            cairo_move_to(k, -26, -14);
            cairo_line_to(k, -30, 14);
            cairo_line_to(k, -14, 2);
            cairo_line_to(k, 0, 20);
            cairo_line_to(k, 14, 2);
            cairo_line_to(k, 30, 14);
            cairo_line_to(k, 26, -14);
            cairo_close_path(k);
        },
        kGold, Hex(0xc98a1e), 3);
    return Keep(cv.surface);
}

SurfacePtr DebugIcon() {
    // A ladybird on a plate: the debug button of test runs.
    Canvas cv(84, 84);
    Shaded(
        cv.cr, [](cairo_t* k) { Ellipse(k, 0, 0, 38, 38); }, Hex(0xfffafc), Hex(0x8fc8a0), 4, 0, 4);
    Ellipse(cv.cr, 0, 16, 9, 8);
    Set(cv.cr, kInk);
    cairo_fill(cv.cr);
    Shaded(
        cv.cr, [](cairo_t* k) { Ellipse(k, 0, -4, 20, 22); }, Hex(0xf05a5a), kInk, 3, 2, 2, false);
    Stroke(
        cv.cr,
        [](cairo_t* k) {
            cairo_move_to(k, 0, 18);
            cairo_line_to(k, 0, -26);
        },
        kInk, 2.5);
    for (auto [x, y] : {std::pair{-9.0, 2.0}, {9.0, 2.0}, {-8.0, -14.0}, {8.0, -14.0}}) {
        Ellipse(cv.cr, x, y, 3.5, 3.5);
        Set(cv.cr, kInk);
        cairo_fill(cv.cr);
    }
    return Keep(cv.surface);
}

SurfacePtr QuitButton() {
    // Leaving the game: an open door with an arrow stepping out, on the pack's round button plate.
    Canvas cv(112, 112);
    Set(cv.cr, Hex(0x000000, 0.12));
    Ellipse(cv.cr, 0, -4, 50, 50);
    cairo_fill(cv.cr);
    Shaded(
        cv.cr, [](cairo_t* k) { Ellipse(k, 0, 0, 50, 50); }, Hex(0xfffafc), kRose, 4, 0, 4);
    const Rgb ink = Hex(0xe0608f);
    Stroke(
        cv.cr, [](cairo_t* k) { RoundRect(k, -26, -26, 32, 52, 4); }, ink, 6);
    FillStroke(
        cv.cr,
        [](cairo_t* k) {
            cairo_move_to(k, -26, -26);
            cairo_line_to(k, -8, -18);
            cairo_line_to(k, -8, 32);
            cairo_line_to(k, -26, 26);
            cairo_close_path(k);
        },
        ink, ink, 3);
    Stroke(
        cv.cr,
        [](cairo_t* k) {
            cairo_move_to(k, 8, 0);
            cairo_line_to(k, 30, 0);
            cairo_move_to(k, 20, 11);
            cairo_line_to(k, 31, 0);
            cairo_line_to(k, 20, -11);
        },
        ink, 6);
    return Keep(cv.surface);
}

bool WriteMainMenu(const Pack& pack, const std::filesystem::path& out) {
    Canvas bg(720, 1280);
    MenuBackground(bg.cr, pack);
    bool ok = WritePng(bg.surface, out / "UI/Main/Background.png");
    ok &= WriteTitles(out);
    ok &= WritePng(PlayButton().get(), out / "UI/Main/Play.png");
    ok &= WritePng(AdvertIcon().get(), out / "UI/Main/AdGame.png");
    ok &= WritePng(Badge().get(), out / "UI/Main/Badge.png");
    ok &= WritePng(DebugIcon().get(), out / "UI/Main/Debug.png");
    ok &= WritePng(QuitButton().get(), out / "UI/Main/Quit.png");
    return ok;
}

// --- loading ---

void LoadingBackground(cairo_t* cr, const Pack& pack) {
    VerticalGradient(cr, -360, -640, 360, 640, Hex(0xffe6f0), Hex(0xeee4ff));
    Scatter(cr, 720, 1280, 36, 23, 0.3);
    // A clothes rail with shirts of the pack on hangers: the wardrobe being opened.
    Stroke(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, -280, 230);
            cairo_line_to(k, 280, 230);
        },
        Hex(0xb89ad8), 12);
    const auto& shirts = pack.Of(ItemCategory::Shirt).items;
    for (int i = 0; i < 4 && static_cast<size_t>(i) < shirts.size(); ++i) {
        const double x = -195 + i * 130;
        Stroke(
            cr,
            [x](cairo_t* k) {
                cairo_arc(k, x, 238, 10, M_PI, M_PI * 2.6);
                cairo_move_to(k, x, 228);
                cairo_line_to(k, x - 50, 195);
                cairo_line_to(k, x + 50, 195);
                cairo_close_path(k);
            },
            Hex(0x8a7aa0), 4);
        if (auto shirt = pack.Picture(shirts[static_cast<size_t>(i) * 2].row.sCode)) {
            const double w = cairo_image_surface_get_width(shirt.get()),
                         h = cairo_image_surface_get_height(shirt.get());
            const double k = 120 / std::max(w, h);
            DrawSurface(cr, shirt.get(), x, 135, w * k, h * k);
        }
    }
    fig::DrawFigure(cr, pack, LogoGirl(), 0, -150, 0.7);
}

bool WriteLoading(const Pack& pack, const std::filesystem::path& out) {
    Canvas bg(720, 1280);
    LoadingBackground(bg.cr, pack);
    bool ok = WritePng(bg.surface, out / "UI/Loading/Background.png");

    // The bar: its inside, the candy-striped fill tile, and the rim drawn over the fill so that the fill's
    // square ends disappear behind the rounded inner corners.
    Canvas back(520, 44);
    RoundRect(back.cr, -260, -22, 520, 44, 22);
    Set(back.cr, Hex(0xf7d3e2));
    cairo_fill(back.cr);
    ok &= WritePng(back.surface, out / "UI/Loading/BarBack.png");

    auto stripe = NewSurface(32, 32);
    cairo_t* s = cairo_create(stripe.get());
    Set(s, kRose);
    cairo_paint(s);
    Set(s, Hex(0xffa8c8));
    for (double x = -32; x < 64; x += 16) {
        cairo_move_to(s, x, 32);
        cairo_line_to(s, x + 8, 32);
        cairo_line_to(s, x + 40, 0);
        cairo_line_to(s, x + 32, 0);
        cairo_close_path(s);
    }
    cairo_fill(s);
    cairo_destroy(s);
    ok &= WritePng(stripe.get(), out / "UI/Loading/BarStripe.png");

    Canvas rim(520, 44);
    cairo_set_fill_rule(rim.cr, CAIRO_FILL_RULE_EVEN_ODD);
    RoundRect(rim.cr, -260, -22, 520, 44, 22);
    RoundRect(rim.cr, -254, -16, 508, 32, 16);
    Set(rim.cr, kWhite);
    cairo_fill(rim.cr);
    cairo_set_fill_rule(rim.cr, CAIRO_FILL_RULE_WINDING);
    Stroke(
        rim.cr, [](cairo_t* k) { RoundRect(k, -258, -20, 516, 40, 20); }, Hex(0xf08ab4), 2.5);
    ok &= WritePng(rim.surface, out / "UI/Loading/BarFrame.png");
    return ok;
}

}  // namespace

bool WriteSceneArt(const Pack& pack, const std::filesystem::path& out) {
    bool ok = WriteIntro(pack, out);
    ok &= WriteMainMenu(pack, out);
    ok &= WriteLoading(pack, out);
    // The local debug record of development runs (--dev): the debug menu is allowed there, test mode is not.
    ok &= WriteText(out / "CXDebug.json", "{\"_IsMenu\": true, \"_IsPingce\": false}\n");
    // The time endpoints whose "Date" header tells the game the true date (the game's own defaults).
    ok &= WriteText(out / "Config/NetTime.json",
                    "{\"dateUrls\": [\n"
                    "  \"https://www.google.com/generate_204\",\n"
                    "  \"https://www.cloudflare.com/cdn-cgi/trace\",\n"
                    "  \"https://detectportal.firefox.com/success.txt\"\n"
                    "]}\n");
    return ok;
}

}  // namespace assetgen
