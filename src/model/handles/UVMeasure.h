// A dimension line with a caption, drawn beside a selected canvas item.
#pragma once

#include <QString>
#include <functional>

#include "model/handles/UVFittings.h"
#include "platform/drawing/UGeometry.h"

class TD2DCanvas;
class TVActionContent;

/// The caption of a width keeps this far from the corners, where the height has its own.
constexpr float kWidthCaptionMargin = 24;

/// Lengths are pixels of the view.
struct TVMeasureSettings {
    bool Visible = true;
    /// How far the line lies beside its two points: above them when it runs from left to right.
    int Margin = 4;
    int LineWidth = 1;
    TColor LineColor = kSelectionColor;
    bool LineVisible = true;
    bool LineVisibleWhenNoCaption = true;
    TColor CaptionColor = kSelectionColor;
    float CaptionOpacity = 0.6f;
    /// The room that the caption wants on each side.
    float CaptionMargin = 0;

    /// In the item's space.
    std::function<TPointF()> GetterPoint1;
    std::function<TPointF()> GetterPoint2;
    std::function<QString()> GetterCaption;
};

class TVMeasure : public TVMeasureSettings {
public:
    using TSettings = TVMeasureSettings;

    TVMeasure(TVActionContent& media, TSettings settings) : TSettings(std::move(settings)), FMedia(media) {}

    TPointF Point1() const { return GetterPoint1 ? GetterPoint1() : TPointF{}; }
    TPointF Point2() const { return GetterPoint2 ? GetterPoint2() : TPointF{}; }
    QString Caption() const { return GetterCaption ? GetterCaption() : QString(); }

    /// Nothing without a caption. Replaces the transform of the canvas.
    void PaintTo(TD2DCanvas& canvas, const TMatrix& m) const;

private:
    TVActionContent& FMedia;
};

using TVMeasureCollection = TVFittings<TVMeasure, TVActionContent>;

/// "300px"
QString PixelCaption(float length);
