// The list that slides down from a combo box.
#pragma once

#include "controls/base/UWheelNotches.h"
#include "controls/popups/UPopup.h"

class TVComboBox;

class TVComboBoxDropDownForm : public TPopup {
public:
    /// Shows the list and returns at once. Null for a box without items.
    static TVComboBoxDropDownForm* Execute(TVComboBox& comboBox);

    /// The first row shown.
    int Offset() const { return FOffset; }
    /// Where the text of a row goes.
    QRect RowRect(int index) const;
    QRect ThumbRect() const;

private:
    struct TThumbDrag {
        int StartOffset;
        int StartY;
    };

    explicit TVComboBoxDropDownForm(TVComboBox& comboBox);

    QRect BoundsUnderBox() const;
    void SlideDown();

    int ItemCount() const;
    int VisibleCount() const { return height() / FItemHeight; }
    /// Empty while all rows are shown.
    QRect ScrollbarRect() const;
    /// The scroll bar's pixels per row.
    double ThumbScale() const;
    int RowAt(QPoint point) const;

    void SetOffset(int offset);
    void Skim(int index);
    void Select(int index);
    bool Search(const QString& prefix);
    void Type(const QString& text);

    void Paint(QPainter& painter) override;
    void PaintRow(QPainter& painter, int index) const;
    void MouseDown(const QMouseEvent& event) override;
    void MouseMove(const QMouseEvent& event) override;
    void MouseUp(const QMouseEvent& event) override;
    void MouseLeave() override;
    void Closing() override;
    bool event(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    /// Valid while `HasOpener()`.
    TVComboBox& FComboBox;
    int FItemHeight;
    int FInititalIndex;
    int FOffset = 0;
    int FHoverIndex;
    std::optional<TThumbDrag> FThumbDrag;
    QString FSearch;
    TWheelNotches FWheel;
};
