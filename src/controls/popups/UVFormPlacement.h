// Where a pop-up form goes beside its anchor, and the shape with the arrow that it has there.
#pragma once

#include <QMargins>
#include <QPolygon>
#include <QRect>
#include <optional>

/// The side of the anchor.
enum TVFormPlace { placeAbove, placeRight, placeBelow, placeLeft };

/// The end of the form at which the arrow sits.
enum TVFormPosition { positionMiddle, positionLeft, positionRight };

struct TVFormPlacement {
    static constexpr int kArrowDepth = 7;
    static constexpr int kArrowWidth = 15;

    TVFormPlace Place = placeAbove;
    TVFormPosition Position = positionMiddle;

    /// The first placement that lies inside `area`: this one, the others on this side, then those on the opposite side.
    std::optional<TVFormPlacement> FirstThatFits(const QRect& anchor, QSize content, const QRect& area) const;

    /// The bounds of a form with a content of that size.
    QRect GetPlaceRect(const QRect& anchor, QSize content) const;

    /// The outline inside a form of that size.
    QPolygon GetShapePoints(QSize form) const;

    /// What keeps the content clear of the outline and the arrow.
    QMargins Padding() const;

    bool operator==(const TVFormPlacement&) const = default;
};
