#include "app/qt_game_art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QTransform>

#include "app/qt_art.h"

namespace pelorn::qt {
namespace {

constexpr double kPi = std::numbers::pi;

// A small counter-based generator with a fixed seed per picture: the standard distributions
// are not pinned bit-for-bit across libraries, and the pictures must be the same every run.
class Rng {
public:
    explicit Rng(std::uint32_t seed) : state_(seed) {}

    std::uint32_t next()
    {
        std::uint32_t z = (state_ += 0x9e3779b9u);
        z = (z ^ (z >> 16)) * 0x85ebca6bu;
        z = (z ^ (z >> 13)) * 0xc2b2ae35u;
        return z ^ (z >> 16);
    }
    double unit() { return next() / 4294967296.0; }
    double range(double lo, double hi) { return lo + (hi - lo) * unit(); }
    bool chance(double p) { return unit() < p; }

private:
    std::uint32_t state_;
};

QColor with_alpha(QColor c, int alpha)
{
    c.setAlpha(std::clamp(alpha, 0, 255));
    return c;
}

// Wood grain costs milliseconds a tile and the views repaint often, so grained pictures are
// kept as images at the device resolution they were drawn at: blitted one to one, they are
// exactly as sharp as the vectors. Rotated or oversized targets are drawn directly.
void paint_cached(QPainter& p, const std::string& key, const QSizeF& s, const ArtPainter& draw)
{
    const QTransform t = p.deviceTransform();
    const QSize pixels(int(std::lround(s.width() * std::abs(t.m11()))), int(std::lround(s.height() * std::abs(t.m22()))));
    constexpr int kLargest = 4096;
    if (t.type() > QTransform::TxScale || pixels.isEmpty() || pixels.width() > kLargest || pixels.height() > kLargest) {
        draw(p, s);
        return;
    }
    using Key = std::tuple<std::string, int, int>;
    static std::map<Key, QImage> cache;
    Key k{key, pixels.width(), pixels.height()};
    auto it = cache.find(k);
    if (it == cache.end()) {
        // Drawn before it goes in: the cover draws cached tiles while its own image is made.
        QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter q(&image);
            q.setRenderHint(QPainter::Antialiasing);
            q.scale(pixels.width() / s.width(), pixels.height() / s.height());
            draw(q, s);
        }
        // The layouts use a handful of sizes; a resized window must not grow this for ever.
        if (cache.size() >= 64) cache.clear();
        it = cache.emplace(std::move(k), std::move(image)).first;
    }
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(QPointF(0, 0), s), it->second);
    p.restore();
}

ArtPainter cached(std::string key, ArtPainter draw)
{
    return [key = std::move(key), draw = std::move(draw)](QPainter& p, const QSizeF& s) { paint_cached(p, key, s, draw); };
}

// ---------------------------------------------------------------------------------------------
// Wood

struct Wood {
    QColor base_a, base_b, base_c;     // the diagonal gradient under the grain
    QColor streak_light, streak_dark;  // fine grain lines
    double spacing;                    // mean gap between grain lines, in picture pixels
    double width;                      // mean grain line width
    double light_share;                // how many of the lines are light
    int alpha_lo, alpha_hi;            // grain line opacity range
    double pores;                      // pore dashes per square of one grain spacing
};

// Dark walnut: the board's dark squares and the backgrounds behind the board.
const Wood kWalnut{QColor(0x3c, 0x28, 0x1a), QColor(0x2a, 0x1b, 0x11), QColor(0x36, 0x24, 0x17),
                   QColor(0x86, 0x5c, 0x3c), QColor(0x10, 0x09, 0x05), 3.2, 1.0, 0.45, 28, 100, 0.03};

// Pale maple: the light squares that carry the operation signs.
const Wood kMaple{QColor(0xf7, 0xee, 0xda), QColor(0xee, 0xe1, 0xc4), QColor(0xf4, 0xea, 0xd3),
                  QColor(0xff, 0xfb, 0xf0), QColor(0xc0, 0xa2, 0x72), 3.6, 0.8, 0.35, 14, 44, 0.01};

// Fills r with wood grain running left to right. The lines share one slow flow so they run
// together as real grain does, each with its own small waver.
void paint_grain(QPainter& p, const QRectF& r, std::uint32_t seed, const Wood& w)
{
    Rng rng(seed);
    p.save();
    p.setClipRect(r, Qt::IntersectClip);

    QLinearGradient base(r.topLeft(), r.bottomRight());
    base.setColorAt(0.0, w.base_a);
    base.setColorAt(0.55, w.base_b);
    base.setColorAt(1.0, w.base_c);
    p.fillRect(r, base);

    // Wavelengths as on a board-sized plank, so a small tile shows a calm stretch of grain.
    const double plank = std::max(r.width(), 280.0);
    const double flow_k1 = 2 * kPi / (plank * rng.range(0.9, 1.4));
    const double flow_k2 = 2 * kPi / (plank * rng.range(0.3, 0.5));
    const double flow_p1 = rng.range(0, 2 * kPi), flow_p2 = rng.range(0, 2 * kPi);
    const double flow_a1 = w.spacing * rng.range(1.6, 2.6), flow_a2 = w.spacing * rng.range(0.5, 1.0);
    auto flow = [&](double x, double y) {
        const double v = (y - r.top()) / r.height();
        return flow_a1 * std::sin(flow_k1 * (x - r.left()) + flow_p1 + 2.1 * v) +
               flow_a2 * std::sin(flow_k2 * (x - r.left()) + flow_p2 + 5.3 * v);
    };
    const double step = std::max(2.0, r.width() / 48);

    auto grain_line = [&](double y0, double amplitude) {
        const double k = 2 * kPi / (plank * rng.range(0.15, 0.6));
        const double phase = rng.range(0, 2 * kPi);
        auto at = [&](double x) { return QPointF(x, y0 + flow(x, y0) + amplitude * std::sin(k * x + phase)); };
        QPainterPath line(at(r.left() - step));
        for (double x = r.left(); x <= r.right() + step; x += step) line.lineTo(at(x));
        return line;
    };

    p.setBrush(Qt::NoBrush);
    // Broad soft bands give the figure; the fine lines go over them.
    const double margin = w.spacing * 4;
    for (double y = r.top() - margin; y < r.bottom() + margin; y += w.spacing * rng.range(5, 11)) {
        const bool light = rng.chance(0.5);
        QPen pen(with_alpha(light ? w.streak_light : w.streak_dark, int(rng.range(10, 28))),
                 w.spacing * rng.range(2.0, 4.5));
        p.setPen(pen);
        p.drawPath(grain_line(y, w.spacing * rng.range(0.3, 1.2)));
    }
    for (double y = r.top() - margin; y < r.bottom() + margin; y += w.spacing * rng.range(0.45, 1.55)) {
        const bool light = rng.chance(w.light_share);
        QPen pen(with_alpha(light ? w.streak_light : w.streak_dark, int(rng.range(w.alpha_lo, w.alpha_hi))),
                 w.width * rng.range(0.35, 1.7));
        pen.setCapStyle(Qt::RoundCap);
        p.setPen(pen);
        p.drawPath(grain_line(y, w.spacing * rng.range(0.0, 0.5)));
    }

    // Pores: short dark dashes along the grain.
    const int pores = int(r.width() * r.height() / (w.spacing * w.spacing) * w.pores);
    std::vector<QLineF> dashes;
    dashes.reserve(std::size_t(std::max(pores, 0)));
    for (int i = 0; i < pores; ++i) {
        const double x = rng.range(r.left(), r.right()), y = rng.range(r.top(), r.bottom());
        const double len = w.spacing * rng.range(0.4, 1.2);
        const double dy = flow(x + len, y) - flow(x, y);
        dashes.emplace_back(x, y, x + len, y + dy);
    }
    p.setPen(QPen(with_alpha(w.streak_dark, (w.alpha_lo + w.alpha_hi) / 2), w.width * 0.7, Qt::SolidLine, Qt::RoundCap));
    p.drawLines(dashes.data(), int(dashes.size()));
    p.restore();
}

// A raised edge: light along the top and left, shade along the bottom and right.
void paint_bevel(QPainter& p, const QRectF& r, double depth, const QColor& light, const QColor& dark)
{
    const QPointF a = r.topLeft(), b = r.topRight(), c = r.bottomRight(), d = r.bottomLeft();
    const QPointF ia = a + QPointF(depth, depth), ib = b + QPointF(-depth, depth);
    const QPointF ic = c + QPointF(-depth, -depth), id = d + QPointF(depth, -depth);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    p.drawPolygon(QPolygonF{a, b, ib, ia});
    p.setBrush(with_alpha(light, light.alpha() * 3 / 4));
    p.drawPolygon(QPolygonF{a, ia, id, d});
    p.setBrush(dark);
    p.drawPolygon(QPolygonF{d, id, ic, c});
    p.setBrush(with_alpha(dark, dark.alpha() * 3 / 4));
    p.drawPolygon(QPolygonF{b, c, ic, ib});
    p.restore();
}

void paint_outline(QPainter& p, const QRectF& r, const QColor& colour, double width)
{
    p.save();
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    const double h = width / 2;
    p.drawRect(r.adjusted(h, h, -h, -h));
    p.restore();
}

// ---------------------------------------------------------------------------------------------
// Tiles

enum class Sign { add, sub, mul, div };

void paint_dark_tile(QPainter& p, const QSizeF& s, std::uint32_t seed)
{
    const QRectF r(QPointF(0, 0), s);
    paint_grain(p, r, seed, kWalnut);
    const double u = std::min(s.width(), s.height());
    paint_bevel(p, r, u * 0.055, QColor(0xff, 0xe6, 0xc8, 34), QColor(0, 0, 0, 95));
    paint_outline(p, r, QColor(0x0c, 0x07, 0x04, 200), u * 0.018);
}

void paint_light_tile(QPainter& p, const QSizeF& s, std::uint32_t seed)
{
    const QRectF r(QPointF(0, 0), s);
    paint_grain(p, r, seed, kMaple);
    const double u = std::min(s.width(), s.height());
    paint_bevel(p, r, u * 0.055, QColor(0xff, 0xff, 0xff, 150), QColor(0x6a, 0x48, 0x22, 80));
    paint_outline(p, r, QColor(0x4a, 0x33, 0x1e, 170), u * 0.018);
}

// The sign's outline, centred in s. Built from rounded bars so every tile shows the same
// strokes whatever fonts the machine has.
QPainterPath sign_path(Sign sign, const QSizeF& s)
{
    const double u = std::min(s.width(), s.height());
    const double arm = 0.27 * u, half = 0.068 * u, round = half * 0.5;
    auto bar = [&](double half_w, double half_h) {
        QPainterPath q;
        q.addRoundedRect(QRectF(-half_w, -half_h, 2 * half_w, 2 * half_h), round, round);
        return q;
    };
    QPainterPath path;
    switch (sign) {
    case Sign::add: path = bar(arm, half).united(bar(half, arm)); break;
    case Sign::sub: path = bar(arm, half); break;
    case Sign::mul: {
        // A diagonal cross looks smaller than an upright one of the same arms.
        const double a = arm * 1.08;
        path = QTransform().rotate(45).map(bar(a, half).united(bar(half, a)));
        break;
    }
    case Sign::div: {
        const double dot = 0.075 * u, gap = 0.19 * u;
        path = bar(arm, half * 0.92);
        QPainterPath dots;
        dots.addEllipse(QPointF(0, -gap), dot, dot);
        dots.addEllipse(QPointF(0, gap), dot, dot);
        path = path.united(dots);
        break;
    }
    }
    return QTransform::fromTranslate(s.width() / 2, s.height() / 2).map(path);
}

void paint_sign(QPainter& p, const QSizeF& s, Sign sign)
{
    const double u = std::min(s.width(), s.height());
    const QPainterPath path = sign_path(sign, s);
    p.save();
    p.setPen(Qt::NoPen);
    // A soft offset shade lifts the sign off the wood.
    p.fillPath(path.translated(u * 0.018, u * 0.028), QColor(0x50, 0x22, 0x0c, 70));
    const QRectF box = path.boundingRect();
    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    fill.setColorAt(0.0, QColor(0xe8, 0x2a, 0x24));
    fill.setColorAt(1.0, QColor(0xb0, 0x0c, 0x10));
    p.fillPath(path, fill);
    p.strokePath(path, QPen(QColor(0x6a, 0x06, 0x08, 200), u * 0.014));
    p.restore();
}

void paint_sign_tile(QPainter& p, const QSizeF& s, Sign sign)
{
    paint_light_tile(p, s, 0x51a7u + 97u * std::uint32_t(sign));
    paint_sign(p, s, sign);
}

void paint_blank_tile(QPainter& p, const QSizeF& s) { paint_dark_tile(p, s, 0xb1a2u); }

std::string sign_tile_name(Sign sign)
{
    switch (sign) {
    case Sign::add: return "tile-add";
    case Sign::sub: return "tile-sub";
    case Sign::mul: return "tile-mul";
    case Sign::div: return "tile-div";
    }
    return {};
}

// ---------------------------------------------------------------------------------------------
// Backgrounds

void paint_vignette(QPainter& p, const QRectF& r, int alpha)
{
    QRadialGradient g(r.center(), std::hypot(r.width(), r.height()) / 2);
    g.setColorAt(0.0, QColor(0, 0, 0, 0));
    g.setColorAt(0.6, QColor(0, 0, 0, 0));
    g.setColorAt(1.0, QColor(0, 0, 0, alpha));
    p.fillRect(r, g);
}

void paint_texture(QPainter& p, const QSizeF& s)
{
    const QRectF r(QPointF(0, 0), s);
    paint_grain(p, r, 0x7e27u, kWalnut);
    paint_vignette(p, r, 90);
}

void paint_dark_texture(QPainter& p, const QSizeF& s) { paint_dark_tile(p, s, 0xd7e1u); }

// ---------------------------------------------------------------------------------------------
// The cover: the empty board with its signs, shown over the board while no game runs.

// Each board row's signs on its dark squares, left to right; the pattern repeats every four rows.
constexpr std::array<std::array<Sign, 4>, 4> kRowSigns{{
    {Sign::add, Sign::sub, Sign::div, Sign::mul},
    {Sign::sub, Sign::add, Sign::mul, Sign::div},
    {Sign::div, Sign::mul, Sign::add, Sign::sub},
    {Sign::mul, Sign::div, Sign::sub, Sign::add},
}};

void paint_cover(QPainter& p, const QSizeF& s)
{
    const QRectF r(QPointF(0, 0), s);
    paint_grain(p, r, 0xc0e7u, kWalnut);

    const double margin = std::min(s.width(), s.height()) * 0.016;
    const QRectF board = r.adjusted(margin, margin, -margin, -margin);
    const double pitch_x = board.width() / 8, pitch_y = board.height() / 8;
    const double gap = std::min(pitch_x, pitch_y) * 0.028;
    const QSizeF tile(64, 64);
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 8; ++column) {
            const QRectF square(board.left() + column * pitch_x + gap / 2, board.top() + (7 - row) * pitch_y + gap / 2,
                                pitch_x - gap, pitch_y - gap);
            p.save();
            p.translate(square.topLeft());
            p.scale(square.width() / tile.width(), square.height() / tile.height());
            // The board's own tiles, so the cover lifts off the same picture.
            if ((row + column) % 2 == 1) {
                const Sign sign = kRowSigns[std::size_t(row % 4)][std::size_t(column / 2)];
                paint_cached(p, sign_tile_name(sign), tile, [sign](QPainter& q, const QSizeF& z) { paint_sign_tile(q, z, sign); });
            } else {
                paint_cached(p, "tile-blank", tile, paint_blank_tile);
            }
            p.restore();
        }
    }
    paint_vignette(p, r, 60);

    // A soft pool of light in the middle: the board looks at rest, and dark lettering laid
    // over this picture (the splash puts its title there) stays readable.
    QRadialGradient wash(r.center(), std::hypot(s.width(), s.height()) * 0.42);
    wash.setColorAt(0.0, QColor(0xff, 0xf3, 0xd8, 80));
    wash.setColorAt(0.6, QColor(0xff, 0xf3, 0xd8, 35));
    wash.setColorAt(1.0, QColor(0xff, 0xf3, 0xd8, 0));
    p.fillRect(r, wash);
}

// ---------------------------------------------------------------------------------------------
// The setup dialog's border tile: a small glazed tile, pale blue with a four-petal flower.
// The dialog lays these overlapping at uneven steps, so each one is complete in itself.

void paint_dialog_tile(QPainter& p, const QSizeF& s)
{
    const double w = s.width(), h = s.height(), u = std::min(w, h);
    const QRectF r(0, 0, w, h);
    const QPointF c = r.center();
    p.save();

    QLinearGradient glaze(r.topLeft(), r.bottomRight());
    glaze.setColorAt(0.0, QColor(0xe6, 0xf5, 0xfd));
    glaze.setColorAt(1.0, QColor(0xb4, 0xdc, 0xf4));
    p.fillRect(r, glaze);

    const QColor deep(0x1f, 0x6a, 0xac), mid(0x4e, 0x9c, 0xd8), pale(0xf6, 0xfc, 0xff);

    // An inner frame line with a small diamond in each corner.
    const double inset = u * 0.12;
    const QRectF inner = r.adjusted(inset, inset, -inset, -inset);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(with_alpha(mid, 170), u * 0.025));
    p.drawRect(inner);
    p.setPen(Qt::NoPen);
    p.setBrush(deep);
    const double d = u * 0.055;
    for (const QPointF& k : {inner.topLeft(), inner.topRight(), inner.bottomLeft(), inner.bottomRight()})
        p.drawPolygon(QPolygonF{k + QPointF(0, -d), k + QPointF(d, 0), k + QPointF(0, d), k + QPointF(-d, 0)});

    // Four petals on the diagonals, then a white eye and a deep centre.
    const double petal_len = u * 0.20, petal_w = u * 0.11;
    for (int i = 0; i < 4; ++i) {
        p.save();
        p.translate(c);
        p.rotate(45 + 90 * i);
        QPainterPath petal;
        petal.moveTo(0, 0);
        petal.cubicTo(petal_w, -petal_len * 0.35, petal_w * 0.8, -petal_len, 0, -petal_len * 1.25);
        petal.cubicTo(-petal_w * 0.8, -petal_len, -petal_w, -petal_len * 0.35, 0, 0);
        p.setBrush(mid);
        p.setPen(QPen(deep, u * 0.022));
        p.drawPath(petal);
        p.restore();
    }
    // Small leaves on the axes, between the petals.
    p.setPen(Qt::NoPen);
    p.setBrush(with_alpha(deep, 200));
    for (int i = 0; i < 4; ++i) {
        p.save();
        p.translate(c);
        p.rotate(90 * i);
        p.drawEllipse(QPointF(0, -u * 0.20), u * 0.035, u * 0.06);
        p.restore();
    }
    p.setBrush(pale);
    p.setPen(QPen(deep, u * 0.02));
    p.drawEllipse(c, u * 0.075, u * 0.075);
    p.setPen(Qt::NoPen);
    p.setBrush(deep);
    p.drawEllipse(c, u * 0.032, u * 0.032);

    // A glazed edge: a light rim and a darker outline so overlapping tiles stay distinct.
    paint_bevel(p, r, u * 0.035, QColor(255, 255, 255, 170), QColor(0x1a, 0x50, 0x80, 70));
    paint_outline(p, r, QColor(0x2a, 0x6c, 0xa4, 210), u * 0.025);
    p.restore();
}

// ---------------------------------------------------------------------------------------------
// The splash window's own background: a deep blue gradient with a board fading into it.

void paint_splash(QPainter& p, const QSizeF& s)
{
    const QRectF r(QPointF(0, 0), s);
    p.save();
    p.setClipRect(r, Qt::IntersectClip);

    QLinearGradient base(r.topLeft(), r.bottomRight());
    base.setColorAt(0.0, QColor(0x0c, 0x1e, 0x3c));
    base.setColorAt(0.6, QColor(0x16, 0x4a, 0x6e));
    base.setColorAt(1.0, QColor(0x1c, 0x6a, 0x80));
    p.fillRect(r, base);

    // A tilted board whose squares fade out towards the top left.
    const double sq = s.height() / 6.5;
    const QPointF origin(s.width() * 0.70, s.height() * 0.52);
    const double far = std::hypot(s.width(), s.height());
    p.save();
    p.translate(origin);
    p.rotate(-18);
    p.setPen(Qt::NoPen);
    for (int row = -4; row < 4; ++row) {
        for (int column = -4; column < 4; ++column) {
            const QRectF cell(column * sq, row * sq, sq, sq);
            const QPointF at = QTransform().rotate(-18).map(cell.center()) + origin;
            const double fade = std::clamp(1.0 - std::hypot(at.x() - s.width(), at.y() - s.height()) / far * 1.4, 0.0, 1.0);
            const bool dark = (row + column) % 2 != 0;
            p.setBrush(QColor(255, 255, 255, int((dark ? 12 : 40) * fade)));
            p.drawRect(cell.adjusted(0.5, 0.5, -0.5, -0.5));
        }
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 40), 1.0));
    p.drawRect(QRectF(-4 * sq, -4 * sq, 8 * sq, 8 * sq));

    // A red and a blue piece facing each other across the board.
    auto chip = [&](int row, int column, QColor colour) {
        const QPointF c((column + 0.5) * sq, (row + 0.5) * sq);
        const double radius = sq * 0.36;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 70));
        p.drawEllipse(c + QPointF(sq * 0.05, sq * 0.07), radius, radius);
        QRadialGradient body(c - QPointF(radius * 0.35, radius * 0.35), radius * 1.4);
        body.setColorAt(0.0, colour.lighter(150));
        body.setColorAt(1.0, colour.darker(130));
        p.setBrush(body);
        p.setPen(QPen(colour.darker(180), sq * 0.03));
        p.drawEllipse(c, radius, radius);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(with_alpha(colour.lighter(170), 160), sq * 0.025));
        p.drawEllipse(c, radius * 0.62, radius * 0.62);
    };
    chip(-1, -2, QColor(0xc8, 0x1e, 0x1e));
    chip(0, 1, QColor(0x1e, 0x4e, 0xc8));
    p.restore();

    // A soft glow behind where the title sits.
    QRadialGradient glow(QPointF(s.width() * 0.38, s.height() * 0.40), s.width() * 0.45);
    glow.setColorAt(0.0, QColor(0x9c, 0xd8, 0xff, 60));
    glow.setColorAt(1.0, QColor(0x9c, 0xd8, 0xff, 0));
    p.fillRect(r, glow);
    p.restore();
}

}  // namespace

void add_game_art()
{
    add_art("texture", QSizeF(496, 490), cached("texture", paint_texture));
    add_art("cover", QSizeF(594, 549), cached("cover", paint_cover));
    add_art("tile-blank", QSizeF(64, 64), cached("tile-blank", paint_blank_tile));
    for (Sign sign : {Sign::add, Sign::sub, Sign::mul, Sign::div})
        add_art(sign_tile_name(sign), QSizeF(64, 64),
                cached(sign_tile_name(sign), [sign](QPainter& p, const QSizeF& s) { paint_sign_tile(p, s, sign); }));
    add_art("dark-texture", QSizeF(71, 65), cached("dark-texture", paint_dark_texture));
    add_art("dialog-tile", QSizeF(64, 64), paint_dialog_tile);
    add_art("splash", QSizeF(326, 163), paint_splash);
}

}  // namespace pelorn::qt
