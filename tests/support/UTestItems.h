// A plain item for tests of the movie model, which has no concrete items of its own but groups.
#pragma once

#include "model/boxes/UVBoxResizeContent.h"
#include "model/groups/UVGroup.h"

/// A filled box that can be resized, split and trimmed. It is stored as a `mediaRectangle`.
class TTestBox : public TVBoxResizeContent {
public:
    /// Lets documents that hold test boxes be opened.
    static void Register() { RegisterClass(mediaRectangle, Make<TTestBox>); }

    TTestBox();

    TColor Color = kRed;

    QString DefaultTitle() const override { return QStringLiteral("Box"); }
    void PaintContentTo(TD2DCanvas& canvas, const TMatrix& m) override;
    void Open(const TDocument& doc, bool loadResources) override;
    TDocument Save() const override;
    void Assign(const TVMedia& source) override;
};

/// A box of 200 by 100 at the origin, with transitions that take no time. Also registers the class.
TTestBox& AddBox(TVGroup& group, float a = 0, float b = 1000, float y = 0);

/// Appends a linear action that moves the item's origin to `target`.
TVAction& AddMove(TVActionContent& item, float a, float b, TPointF target);

/// What `paint` draws on white.
QImage Painted(QSize size, const std::function<void(TD2DCanvas&)>& paint);

/// The group's children at its playhead, on white, with the origin at the centre of the image.
QImage PaintGroup(TVGroup& group, QSize size = {400, 300});
