/*
 * Converts between twips and pixels through the primary screen's logical DPI, and between 96-DPI
 * picture pixels, twips and HIMETRIC at fixed ratios. Most conversions round through nearest or
 * nearest64; twipsToPixelsHalfEven uses the current rounding mode, and the AtLeast pair round up.
 */
#include "platform/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {
constexpr double kTwipsPerInch = 1440.0;
constexpr double kHimetricPerPicturePixel = 2540.0 / 96.0;

double twipsPerPixel(double dpi) {
    // A DPI that is not positive falls back to 15 twips a pixel; otherwise 96 DPI gives 1440 / 96
    // = 15, and 120 DPI gives 12.
    return dpi > 0 ? kTwipsPerInch / dpi : kDesignTwipsPerPixel; // a 96-DPI screen, when there is none
}

const QScreen* screen() {
    // Without a GUI application object there is no screen to ask, so the callers use the design
    // ratio.
    return qGuiApp ? QGuiApplication::primaryScreen() : nullptr;
}

// The one rounding rule.
int nearest(double value) {
    return qRound(value);
}

qint64 nearest64(double value) {
    return qRound64(value);
}
} // namespace

double twipsPerPixelX() {
    const QScreen* s = screen();
    return s ? twipsPerPixel(s->logicalDotsPerInchX()) : kDesignTwipsPerPixel;
}

double twipsPerPixelY() {
    const QScreen* s = screen();
    return s ? twipsPerPixel(s->logicalDotsPerInchY()) : kDesignTwipsPerPixel;
}

int twipsToPixels(int twips) {
    return nearest(twips / twipsPerPixelX());
}

int twipsToPixelsY(int twips) {
    return nearest(twips / twipsPerPixelY());
}

int pixelsToTwips(int pixels) {
    return nearest(pixels * twipsPerPixelX());
}

int pixelsToTwipsY(int pixels) {
    return nearest(pixels * twipsPerPixelY());
}

int twipsToPixelsHalfEven(double twips) {
    // The default rounding mode, which the program never changes: halves to even.
    const double number = std::nearbyint(twips / twipsPerPixelX());
    // A NaN would make the cast undefined, so it gives 0; infinities and values beyond int's range
    // are clamped first.
    if (std::isnan(number))
        return 0;
    return static_cast<int>(
        std::clamp(number, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max())));
}

QRect twipsToPixels(const TwipsRect& r) {
    return QRect(twipsToPixels(r.left), twipsToPixelsY(r.top), twipsToPixels(r.width),
                 twipsToPixelsY(r.height));
}

TwipsRect pixelsToTwips(const QRect& r) {
    return TwipsRect{pixelsToTwips(r.left()), pixelsToTwipsY(r.top()), pixelsToTwips(r.width()),
                     pixelsToTwipsY(r.height())};
}

int twipsToPixelsAtLeast(int twips) {
    // At 96 DPI, 91 twips is 6.07 pixels: rounding to the nearest gives 6 (only 90 twips), while
    // this gives 7.
    return qCeil(twips / twipsPerPixelX());
}

int twipsToPixelsAtLeastY(int twips) {
    return qCeil(twips / twipsPerPixelY());
}

qint64 picturePixelsToTwips(qint64 pixels) {
    return pixels * kDesignTwipsPerPixel;
}

qint64 twipsToPicturePixels(qint64 twips) {
    return nearest64(double(twips) / kDesignTwipsPerPixel);
}

qint64 picturePixelsToHimetric(qint64 pixels) {
    // For example, 96 picture pixels give 2540 HIMETRIC (one inch), and 1 pixel is 26.46, rounded
    // to 26.
    return nearest64(double(pixels) * kHimetricPerPicturePixel);
}

qint64 himetricToPicturePixels(qint64 himetric) {
    return nearest64(double(himetric) / kHimetricPerPicturePixel);
}
