// An underlined value with its unit, which a click can turn into an edit box.
#pragma once

#include "controls/base/UControl.h"

class TVLabel : public TControl {
public:
    static constexpr int MinEditWidth = 40;

    explicit TVLabel(QWidget* parent = nullptr, const QString& name = {});

    /// Drawn right after the caption, and not edited.
    void SetUnitType(const QString& unitType);
    /// Left, right or `AlignHCenter`. A right-aligned label keeps its right edge when it sizes itself.
    void SetAlignment(Qt::Alignment alignment) { Change(FAlignment, alignment); }
    /// Top, bottom or `AlignVCenter`.
    void SetLayout(Qt::Alignment layout) { Change(FLayout, layout); }
    bool Editable() const { return FEditable; }
    void SetEditable(bool editable);
    /// Without it an editable label is underlined only under the pointer.
    void SetLineVisible(bool lineVisible) { Change(FLineVisible, lineVisible); }
    void SetLineColor(TColor color) { Change(FLineColor, color); }
    void SetHoverContrast(int contrast) { Change(FHoverContrast, contrast); }

    /// An edit that is not an integer is dropped; one that is, is clamped to `Min`..`Max` when `Min` < `Max`.
    bool NumbersOnly = false;
    int Min = 0;
    int Max = 0;
    bool AutoSelect = true;

    /// The user's edit has become the caption.
    TEvent<> OnEdit;
    /// On the left press.
    TEvent<> OnClick;

protected:
    void Paint(QPainter& painter) override;
    void AdjustBounds() override;
    void MouseDown(const QMouseEvent& event) override;

private:
    QString Text() const { return Caption() + FUnitType; }
    QRect TextRect() const;
    void OpenEditor();
    void EditDone(QString text);

    QString FUnitType;
    Qt::Alignment FAlignment = Qt::AlignLeft;
    Qt::Alignment FLayout = Qt::AlignTop;
    bool FEditable = false;
    bool FLineVisible = true;
    TColor FLineColor = 0xC08000;
    int FHoverContrast = 20;
};
