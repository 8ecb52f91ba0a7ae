// A small captioned button that a canvas item carries while it is selected.
#pragma once

#include "foundation/bus/UCursorTypes.h"
#include "foundation/canvas/UD2DGraphicsObjects.h"
#include "model/handles/UVFittings.h"
#include "platform/base/UEvent.h"
#include "platform/base/UObserver.h"

class TD2DCanvas;
class TVActionContent;

struct TVControlSettings {
    /// White glyphs of the icon font.
    static TD2DFont DefaultFont();

    bool Visible = true;
    QString Caption = QStringLiteral("S");
    float Width = 24;
    float Height = 24;
    TD2DFont Font = DefaultFont();
    TColor Color = kSelectionColor;
    /// The change of luminance under the mouse.
    int HoverContrast = -20;
    TCursor Cursor = cursorSurfaceHandle;
    int Tag = 0;

    /// The anchor, in the item's space. The button stands above it and to its right.
    std::function<TPointF()> GetterPoint;
    TEvent<> ClickNotify;
};

class TVControl : public TVControlSettings, public TObservable {
public:
    using TSettings = TVControlSettings;

    TVControl(TVActionContent& media, TSettings settings) : TSettings(std::move(settings)), FMedia(media) {}

    TVActionContent& Media() const { return FMedia; }
    TPointF Point() const { return GetterPoint ? GetterPoint() : TPointF{}; }
    /// In the view, before it is turned with the item.
    TRectF Rect(const TMatrix& m) const;
    void Click() const { ClickNotify(); }

    bool TestHit(TPointF point, const TMatrix& m) const;
    /// Replaces the transform of the canvas.
    void PaintTo(TD2DCanvas& canvas, const TMatrix& m, bool hit, bool hover) const;

    /// Of the visibility and the font's colour and size.
    void Clone();
    void RestoreClone();

private:
    TVActionContent& FMedia;
    bool FCloneVisible = false;
    TColor FCloneFontColor = kBlack;
    int FCloneFontHeight = 0;
};

using TVControlCollection = TVFittings<TVControl, TVActionContent>;
