#include "platform/drawing/raster/UPathPieces.h"

#include <array>
#include <cmath>

#include "platform/base/UNumbers.h"

namespace {

// Halving this often brings the largest float down to a pixel.
constexpr int kMaxCurveSplits = 128;

/// A cubic, or a line whose control points are its ends.
struct TPiece {
    std::array<QPointF, 4> Points;
    bool IsCurve = false;

    static TPiece Line(QPointF from, QPointF to) { return {{from, from, to, to}}; }
    QPointF Start() const { return Points[0]; }
    QPointF End() const { return Points[3]; }

    /// The lowest and the highest coordinates of its points.
    std::pair<QPointF, QPointF> Corners() const {
        const auto& [a, b, c, d] = Points;
        const auto [left, right] = std::minmax({a.x(), b.x(), c.x(), d.x()});
        const auto [top, bottom] = std::minmax({a.y(), b.y(), c.y(), d.y()});
        return {{left, top}, {right, bottom}};
    }

    bool Enters(const QRectF& window) const {
        const auto [low, high] = Corners();
        return high.x() > window.left() && low.x() < window.right() && high.y() > window.top() &&
               low.y() < window.bottom();
    }

    /// Of a curve, an estimate between its chord and its control polygon.
    double Length() const {
        const auto between = [this](int from, int to) { return QLineF(Points[from], Points[to]).length(); };
        return (between(0, 3) + between(0, 1) + between(1, 2) + between(2, 3)) / 2;
    }

    void AppendTo(QPainterPath& path) const {
        IsCurve ? path.cubicTo(Points[1], Points[2], End()) : path.lineTo(End());
    }
};

using TFigure = std::vector<TPiece>;

/// Cuts where the line crosses the lines through the window's edges.
void AddLine(TFigure& figure, QPointF a, QPointF b, const QRectF& window) {
    const auto cutAt = [&](QPointF cut) {
        AddLine(figure, a, cut, window);
        AddLine(figure, cut, b, window);
    };
    const auto crosses = [](double from, double to, double edge) {
        return std::min(from, to) < edge && edge < std::max(from, to);
    };
    for (const double x : {window.left(), window.right()})
        if (crosses(a.x(), b.x(), x)) return cutAt({x, std::lerp(a.y(), b.y(), (x - a.x()) / (b.x() - a.x()))});
    for (const double y : {window.top(), window.bottom()})
        if (crosses(a.y(), b.y(), y)) return cutAt({std::lerp(a.x(), b.x(), (y - a.y()) / (b.y() - a.y())), y});
    figure.push_back(TPiece::Line(a, b));
}

/// Halves until each piece misses the window or is no larger than it.
void AddCurve(TFigure& figure, const TPiece& curve, const QRectF& window, int splitsLeft) {
    const auto [low, high] = curve.Corners();
    const bool small = std::max(high.x() - low.x(), high.y() - low.y()) <= std::max(window.width(), window.height());
    if (small || !curve.Enters(window)) return figure.push_back(curve);
    if (splitsLeft == 0) return AddLine(figure, curve.Start(), curve.End(), window);

    const auto& [a, b, c, d] = curve.Points;
    const QPointF ab = (a + b) / 2, bc = (b + c) / 2, cd = (c + d) / 2;
    const QPointF abc = (ab + bc) / 2, bcd = (bc + cd) / 2, middle = (abc + bcd) / 2;
    AddCurve(figure, {{a, ab, abc, middle}, true}, window, splitsLeft - 1);
    AddCurve(figure, {{middle, bcd, cd, d}, true}, window, splitsLeft - 1);
}

/// The figures of `path`, none empty, in pieces that lie either in or near the window or wholly to one side of it.
std::vector<TFigure> CutFigures(const QPainterPath& path, const QRectF& window, TOpenFigures openFigures) {
    std::vector<TFigure> figures;
    const auto point = [&](int index) -> QPointF { return path.elementAt(index); };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        if (element.isMoveTo()) figures.emplace_back();
        if (element.isLineTo()) AddLine(figures.back(), point(i - 1), point(i), window);
        if (element.isCurveTo())
            AddCurve(figures.back(), {{point(i - 1), point(i), point(i + 1), point(i + 2)}, true}, window,
                     kMaxCurveSplits);
    }
    std::erase_if(figures, [](const TFigure& figure) { return figure.empty(); });
    if (openFigures == TOpenFigures::Close)
        for (TFigure& figure : figures) AddLine(figure, figure.back().End(), figure.front().Start(), window);
    return figures;
}

}  // namespace

bool LiesWithin(const QRectF& rect, const QRectF& window) {
    return rect.left() >= window.left() && rect.right() <= window.right() && rect.top() >= window.top() &&
           rect.bottom() <= window.bottom();
}

QPainterPath ConfinedPath(const QPainterPath& path, const QRectF& window, TOpenFigures openFigures) {
    if (LiesWithin(path.controlPointRect(), window)) return path;

    // Pressing what lies outside onto the window's edge changes no winding number inside.
    const auto pressed = [&](QPointF point) {
        return QPointF(Clamp(point.x(), window.left(), window.right()),
                       Clamp(point.y(), window.top(), window.bottom()));
    };
    QPainterPath result;
    result.setFillRule(path.fillRule());
    for (const TFigure& figure : CutFigures(path, window, openFigures)) {
        result.moveTo(pressed(figure.front().Start()));
        for (const TPiece& piece : figure) {
            if (piece.Enters(window)) {
                result.lineTo(piece.Start());
                piece.AppendTo(result);
            }
            result.lineTo(pressed(piece.End()));
        }
    }
    return result;
}

std::vector<TPathStretch> VisibleStretches(const QPainterPath& path, const QRectF& window) {
    if (LiesWithin(path.controlPointRect(), window)) return {{path}};

    std::vector<TPathStretch> stretches;
    for (const TFigure& figure : CutFigures(path, window, TOpenFigures::Keep)) {
        double distance = 0;
        bool wasVisible = false;
        for (const TPiece& piece : figure) {
            const bool visible = piece.Enters(window);
            if (visible && !wasVisible) stretches.push_back({QPainterPath(piece.Start()), distance});
            if (visible) piece.AppendTo(stretches.back().Path);
            distance += piece.Length();
            wasVisible = visible;
        }
    }
    return stretches;
}
