// DrawnIcon: icons and pictures drawn by code at the size and device pixel ratio they are shown
// at, so none is ever an enlarged small pixmap.
#include "DrawnIcon.h"

#include "Canvas.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {

namespace {

// Turns one paint function into whatever icon picture is asked for. Painting in any mode but
// disabled runs the function directly on the caller's painter. Disabled painting and pixmap
// requests go through a small store of finished pictures, which DrawnPixmap fills and the
// application's style greys. The store belongs to one engine, so a clone starts with an empty one.
class DrawnIconEngine : public QIconEngine {
public:
    explicit DrawnIconEngine(PicturePainter paint) : paint_(std::move(paint)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        if (mode != QIcon::Disabled) {
            Draw(*painter, rect);
            return;
        }
        // Greying needs a finished pixmap, so the painter's horizontal scale is taken as its
        // ratio, and never below 1.
        const double ratio = std::max(1.0, painter->deviceTransform().m11());
        painter->drawPixmap(rect, Picture(rect.size(), ratio, QIcon::Disabled));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }

    // `size` is in device pixels here.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override {
        if (size.isEmpty()) return {};
        const double ratio = scale > 0 && std::isfinite(scale) ? scale : 1.0;
        // A request for 48 device pixels at scale 1.5 becomes 32 logical pixels. The lower bound
        // matters for tiny requests: 1 pixel at scale 3 would round to 0.
        const QSize logical(std::max(1, static_cast<int>(std::lround(size.width() / ratio))),
                            std::max(1, static_cast<int>(std::lround(size.height() / ratio))));
        // Active and selected icons share the normal picture and its kept entry.
        return Picture(logical, ratio, mode == QIcon::Disabled ? QIcon::Disabled : QIcon::Normal);
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        return {{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}};
    }
    QString key() const override { return QStringLiteral("platform::DrawnIcon"); }
    QIconEngine* clone() const override { return new DrawnIconEngine(paint_); }
    bool isNull() override { return !paint_; }

private:
    // The picture at a logical size and ratio, normal or greyed: drawn once and kept, since a
    // button asks for its pixmap on every repaint. A few sizes at a few ratios are all a
    // program shows; beyond that the oldest go.
    QPixmap Picture(QSize logical, double ratio, QIcon::Mode mode) {
        for (const Kept& kept : kept_)
            if (kept.logical == logical && kept.ratio == ratio && kept.mode == mode)
                return kept.picture;
        QPixmap picture = DrawnPixmap(logical, ratio, paint_);
        if (mode == QIcon::Disabled) picture = Greyed(picture);
        constexpr std::size_t MaxKept = 16;
        // The front entry is the one added first; a hit does not move an entry back, so a picture
        // in frequent use can go too.
        if (kept_.size() >= MaxKept) kept_.erase(kept_.begin());
        kept_.push_back({logical, ratio, mode, picture});
        return picture;
    }

    void Draw(QPainter& painter, const QRectF& box) const {
        if (!paint_) return;
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        paint_(painter, box);
        painter.restore();
    }

    static QPixmap Greyed(const QPixmap& picture) {
        // Styles exist only with a QApplication; under any other application object, or none, the
        // picture stays ungreyed.
        const QStyle* style = qobject_cast<QApplication*>(QCoreApplication::instance())
                                  ? QApplication::style()
                                  : nullptr;
        if (!style) return picture;
        QStyleOption option;
        QPixmap greyed = style->generatedIconPixmap(QIcon::Disabled, picture, &option);
        // Without the source's ratio the greyed pixmap could show at a different logical size.
        greyed.setDevicePixelRatio(picture.devicePixelRatio());
        return greyed;
    }

    PicturePainter paint_;
    struct Kept {
        QSize logical;
        double ratio;
        QIcon::Mode mode;
        QPixmap picture;
    };
    std::vector<Kept> kept_;
};

} // namespace

QIcon DrawnIcon(PicturePainter paint) {
    // The QIcon takes ownership of the engine.
    return QIcon(new DrawnIconEngine(std::move(paint)));
}

QPixmap DrawnPixmap(QSize logicalSize, double ratio, const PicturePainter& paint) {
    // Written as a negation so that NaN is caught along with zero and negative ratios.
    if (!(ratio > 0) || !std::isfinite(ratio)) ratio = 1.0;
    const QSize device(std::max(1, ToDevicePixels(logicalSize.width(), ratio)),
                       std::max(1, ToDevicePixels(logicalSize.height(), ratio)));
    QPixmap picture(device);
    picture.fill(Qt::transparent);
    // Set before the painter is opened, so that it works in logical coordinates. The box is then
    // derived from the real pixel size and fills the pixmap even where rounding changed it.
    picture.setDevicePixelRatio(ratio);
    if (paint) {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        paint(painter, QRectF(QPointF(0, 0), picture.deviceIndependentSize()));
    }
    return picture;
}

} // namespace platform
