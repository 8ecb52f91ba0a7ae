// The flat button: a text, a glyph or a picture of its owner's, momentary or latching in a radio group.
#pragma once

#include "controls/base/UControl.h"

class QAction;

class TVButton : public TControl {
public:
    explicit TVButton(QWidget* parent = nullptr, const QString& name = {});

    bool Down() const { return FDown; }
    /// Only a button in a group stays down, so set the group first. It releases the others of its parent and group.
    void SetDown(bool down);

    /// 0 is no group.
    int GroupIndex() const { return FGroupIndex; }
    void SetGroupIndex(int groupIndex);

    /// Whether a second click releases the button.
    bool AllowAllUp() const { return FAllowAllUp; }
    void SetAllowAllUp(bool allowAllUp) { FAllowAllUp = allowAllUp; }

    /// A click triggers the action, and the button is enabled while the action is.
    void SetAction(QAction& action);

    /// `Qt::AlignLeft`, `Qt::AlignHCenter` or `Qt::AlignRight`.
    void SetAlignment(Qt::Alignment alignment) { Change(FAlignment, alignment); }
    void SetHoverContrast(int contrast) { Change(FHoverContrast, contrast); }
    void SetHoverFontColor(TColor color) { Change(FHoverFontColor, color); }
    void SetDownColor(TColor color) { Change(FDownColor, color); }
    void SetDownFontColor(TColor color) { Change(FDownFontColor, color); }
    void SetBorderWidth(int width) { Change(FBorderWidth, width); }
    void SetBorderColor(TColor color) { Change(FBorderColor, color); }

    /// Fires when the left button goes down, not when it comes up.
    TEvent<> OnClick;
    /// Draws in place of the caption. The painter has the caption's font and colour.
    TEvent<QPainter&, const QRect&> OnPaint;

protected:
    void Paint(QPainter& painter) override;
    void MouseDown(const QMouseEvent& event) override;
    void AdjustBounds() override;

private:
    TColor FaceColor() const;
    TColor CaptionColor() const;
    QRect CaptionRect() const;

    int FHoverContrast = 5;
    TColor FHoverFontColor = kBlack;
    TColor FDownColor = 0x0080FF;
    TColor FDownFontColor = kBlack;
    bool FDown = false;
    bool FAllowAllUp = false;
    int FGroupIndex = 0;
    int FBorderWidth = 0;
    TColor FBorderColor = kWhite;
    Qt::Alignment FAlignment = Qt::AlignHCenter;
};
