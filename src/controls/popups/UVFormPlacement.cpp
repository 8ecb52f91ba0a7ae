#include "controls/popups/UVFormPlacement.h"

#include <array>

namespace {

/// Between the window's edge and the outline, and again between the outline and the content.
constexpr int kInset = 2;

TVFormPlace Opposite(TVFormPlace place) {
    return static_cast<TVFormPlace>((place + 2) % 4);
}

std::array<TVFormPosition, 3> PositionsToTry(TVFormPosition wanted) {
    if (wanted == positionLeft) return {positionLeft, positionRight, positionMiddle};
    if (wanted == positionRight) return {positionRight, positionLeft, positionMiddle};
    return {positionMiddle, positionLeft, positionRight};
}

QMargins ArrowMargins(TVFormPlace place) {
    const auto depthFor = [&](TVFormPlace side) { return place == side ? TVFormPlacement::kArrowDepth : 0; };
    return {depthFor(placeRight), depthFor(placeBelow), depthFor(placeLeft), depthFor(placeAbove)};
}

struct TSpan {
    int Start;
    int Length;
};

/// The form's extent along the anchor's side: around `center`, or from it forwards or backwards. A centred form keeps
/// its whole length, odd or even, so that the frame inside it gets all the room that it asked for.
TSpan SpanAlong(int center, int length, TVFormPosition position, TVFormPosition forwards) {
    if (position == positionMiddle) return {center - length / 2, length};
    return {position == forwards ? center : center - length, length};
}

}  // namespace

std::optional<TVFormPlacement> TVFormPlacement::FirstThatFits(const QRect& anchor, QSize content,
                                                              const QRect& area) const {
    for (const TVFormPlace place : {Place, Opposite(Place)}) {
        for (const TVFormPosition position : PositionsToTry(Position)) {
            const TVFormPlacement candidate{place, position};
            if (area.contains(candidate.GetPlaceRect(anchor, content))) return candidate;
        }
    }
    return std::nullopt;
}

QRect TVFormPlacement::GetPlaceRect(const QRect& anchor, QSize content) const {
    const QSize size = content.grownBy(ArrowMargins(Place) + kInset);
    if (Place == placeAbove || Place == placeBelow) {
        const TSpan x = SpanAlong(anchor.x() + anchor.width() / 2, size.width(), Position, positionLeft);
        const int top = anchor.y() + (Place == placeAbove ? -size.height() : anchor.height());
        return {x.Start, top, x.Length, size.height()};
    }
    const TVFormPosition downwards = Place == placeRight ? positionRight : positionLeft;
    const TSpan y = SpanAlong(anchor.y() + anchor.height() / 2, size.height(), Position, downwards);
    const int left = anchor.x() + (Place == placeLeft ? -size.width() : anchor.width());
    return {left, y.Start, size.width(), y.Length};
}

QPolygon TVFormPlacement::GetShapePoints(QSize form) const {
    const QMargins margins = ArrowMargins(Place) + kInset;
    const int l = margins.left();
    const int t = margins.top();
    const int r = form.width() - margins.right();
    const int b = form.height() - margins.bottom();
    const int x = l + (r - l) / 2;
    const int y = t + (b - t) / 2;
    constexpr int d = kArrowDepth;
    constexpr int s = kArrowWidth / 2;

    // clang-format off
    const QList<QPoint> shapes[4][3] = {
        {{{l, t}, {r, t}, {r, b}, {x + s, b}, {x, b + d}, {x - s, b}, {l, b}},
         {{l, t}, {r, t}, {r, b}, {l + s, b}, {l, b + d}},
         {{l, t}, {r, t}, {r, b + d}, {r - s, b}, {l, b}}},
        {{{l, t}, {r, t}, {r, b}, {l, b}, {l, y + s}, {l - d, y}, {l, y - s}},
         {{l, t}, {r, t}, {r, b}, {l - d, b}, {l, b - s}},
         {{l - d, t}, {r, t}, {r, b}, {l, b}, {l, t + s}}},
        {{{l, t}, {x - s, t}, {x, t - d}, {x + s, t}, {r, t}, {r, b}, {l, b}},
         {{l, t - d}, {l + s, t}, {r, t}, {r, b}, {l, b}},
         {{l, t}, {r - s, t}, {r, t - d}, {r, b}, {l, b}}},
        {{{l, t}, {r, t}, {r, y - s}, {r + d, y}, {r, y + s}, {r, b}, {l, b}},
         {{l, t}, {r + d, t}, {r, t + s}, {r, b}, {l, b}},
         {{l, t}, {r, t}, {r, b - s}, {r + d, b}, {l, b}}}};
    // clang-format on
    return shapes[Place][Position];
}

QMargins TVFormPlacement::Padding() const {
    return ArrowMargins(Place) + 2 * kInset;
}
