// Pictures drawn in code, by name: the layouts name a picture, the views ask for it here.
// Each picture draws itself in its own box (its natural size, in logical pixels) and is scaled
// as vectors to wherever it goes, so it stays crisp at any size and on high-DPI screens.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <QImage>
#include <QRectF>
#include <QSizeF>

class QPainter;

namespace pelorn::qt {

// Draws into the rectangle (0, 0, size) of the picture's own box.
using ArtPainter = std::function<void(QPainter&, const QSizeF& size)>;

struct Art {
    QSizeF size;
    ArtPainter paint;
};

// Adds (or replaces) a picture. The built-in pictures are there from the start.
void add_art(const std::string& name, QSizeF size, ArtPainter paint);
const Art* find_art(std::string_view name);

// Draws the picture stretched over target; false (and nothing drawn) when there is no such picture.
bool paint_art(QPainter& painter, std::string_view name, const QRectF& target);

// The picture as an image of size logical pixels at the given device pixel ratio (null when unknown).
QImage render_art(std::string_view name, QSize size, qreal device_pixel_ratio = 1.0);

}  // namespace pelorn::qt
