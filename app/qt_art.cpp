/*
 * Keeps code-drawn pictures in a name-keyed registry that starts with one built-in plus-sign tile.
 * add_art inserts or replaces an entry, and find_art looks names up as string_views through the
 * transparent comparator. paint_art maps a picture's natural box onto any target, and render_art
 * rasterizes it through paint_art. The registry is a function-local static, built on its first
 * use.
 */
#include "app/qt_art.h"

#include <map>
#include <set>

#include <QPainter>

namespace pelorn::qt {
namespace {

// A light square tile bearing a red plus sign.
void paint_tile_add(QPainter& p, const QSizeF& s)
{
    // Inset by half a pixel so the 1-pixel border falls inside the box: a 64x64 tile gets a 63x63
    // rectangle from (0.5, 0.5).
    const QRectF tile(0.5, 0.5, s.width() - 1, s.height() - 1);
    p.setPen(QPen(QColor(0x9a, 0x94, 0x86), 1));
    p.setBrush(QColor(0xf6, 0xf2, 0xe6));
    p.drawRoundedRect(tile, s.width() * 0.08, s.height() * 0.08);

    const double w = s.width(), h = s.height();
    const double arm = 0.30, bar = 0.07;    // half-length and half-thickness, as fractions of the tile
    const QColor red(0xd0, 0x10, 0x10);
    // For w = 64, the horizontal bar starts at 12.8 and is 38.4 wide, so it ends at 51.2.
    p.fillRect(QRectF(w * (0.5 - arm), h * (0.5 - bar), w * 2 * arm, h * 2 * bar), red);
    p.fillRect(QRectF(w * (0.5 - bar), h * (0.5 - arm), w * 2 * bar, h * 2 * arm), red);
}

std::map<std::string, Art, std::less<>>& registry()
{
    static std::map<std::string, Art, std::less<>> arts = [] {
        std::map<std::string, Art, std::less<>> m;
        m["tile-add"] = Art{QSizeF(64, 64), paint_tile_add};
        return m;
    }();
    return arts;
}

}  // namespace

void add_art(const std::string& name, QSizeF size, ArtPainter paint)
{
    registry()[name] = Art{size, std::move(paint)};
}

const Art* find_art(std::string_view name)
{
    auto& arts = registry();
    auto it = arts.find(name);
    return it == arts.end() ? nullptr : &it->second;
}

bool paint_art(QPainter& painter, std::string_view name, const QRectF& target)
{
    const Art* art = find_art(name);
    if (!art) {
        // Once per name: a layout names a picture nobody has drawn yet.
        static std::set<std::string, std::less<>> reported;
        // emplace reports false for a name already seen, so each name warns only once.
        if (reported.emplace(name).second) qWarning("pelorn: no picture named \"%.*s\"", int(name.size()), name.data());
        return false;
    }
    // An empty natural size would divide by zero in the scale below.
    if (art->size.isEmpty() || target.isEmpty()) return false;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(target.topLeft());
    // A 64x64 picture drawn into a 128x32 target scales by 2 across and 0.5 down.
    painter.scale(target.width() / art->size.width(), target.height() / art->size.height());
    art->paint(painter, art->size);
    painter.restore();
    return true;
}

QImage render_art(std::string_view name, QSize size, qreal device_pixel_ratio)
{
    if (!find_art(name) || size.isEmpty()) return {};
    // A 64x64 request at ratio 2.0 gives 128x128 device pixels. The ratio set on the next line
    // keeps painting in logical units.
    QImage image(size * device_pixel_ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(device_pixel_ratio);
    image.fill(Qt::transparent);
    QPainter p(&image);
    paint_art(p, name, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

}  // namespace pelorn::qt
