// A path as a row of cells behind a home glyph. A click cuts the path back to that cell.
#pragma once

#include <any>
#include <vector>

#include "controls/base/UControl.h"

class TVBreadcrumb : public TControl {
public:
    /// The index of the home cell; levels count from 0.
    static constexpr int kHome = -1;
    static constexpr int kNoMaxWidth = -1;

    explicit TVBreadcrumb(QWidget* parent = nullptr, const QString& name = {});

    void Clear() { CutBackTo(kHome); }
    void Push(const QString& text, std::any object = {}) { Insert(Level(), text, std::move(object)); }
    void Insert(int index, const QString& text, std::any object = {});

    /// The number of levels.
    int Level() const { return static_cast<int>(FItems.size()); }
    /// The pointer that the last level carries. Null without levels, and when it carries no `T*`.
    template <class T>
    T* ItemObject() const {
        T* const* object = FItems.empty() ? nullptr : std::any_cast<T*>(&FItems.back().Object);
        return object ? *object : nullptr;
    }

    /// Every level's text followed by "/".
    QString Path() const;
    /// The final "/" may be left out.
    void SetPath(const QString& path);

    void SetItemPadding(int padding);
    void SetMaxWidth(int width);
    void SetIconHome(const QString& glyph);
    void SetIconHomeFont(const TControlFont& font);
    void SetIconChevron(const QString& glyph) { Change(FIconChevron, glyph); }
    void SetIconChevronFont(const TControlFont& font) { Change(FIconChevronFont, font); }
    void SetItemColor(TColor color) { Change(FItemColor, color); }
    void SetItemHoverFontColor(TColor color) { Change(FItemHoverFontColor, color); }
    void SetItemLastColor(TColor color) { Change(FItemLastColor, color); }
    void SetItemLastFontColor(TColor color) { Change(FItemLastFontColor, color); }

    /// Where the cell shows. When the row is too long, the first cells lie left of the bar.
    QRect CellRect(int index) const;

    /// Only after a click; `Level` and `ItemObject` tell where it led.
    TEvent<> OnSelect;

protected:
    void Paint(QPainter& painter) override;
    void AdjustBounds() override;
    void MouseDown(const QMouseEvent& event) override;
    void MouseMove(const QMouseEvent& event) override;
    void MouseLeave() override { SetHoverIndex(kNoCell); }

private:
    static constexpr int kNoCell = -2;

    struct TLevel {
        QString Text;
        std::any Object;
    };

    int CellWidth(int index) const;
    /// Of the cells before `index`.
    int WidthBefore(int index) const;
    int WithinMaxWidth(int width) const;
    int ScrollOffset() const;
    int CellAt(int x) const;
    bool IsClickable(int index) const { return index >= kHome && index < Level() - 1; }

    void SetHoverIndex(int index);
    void CutBackTo(int index);
    void LevelsChanged();
    TColor TextColor(int index) const;
    void PaintHome(QPainter& painter) const;
    void PaintLevel(QPainter& painter, int index) const;

    std::vector<TLevel> FItems;
    int FItemPadding = 10;
    int FMaxWidth = kNoMaxWidth;
    QString FIconHome;
    QString FIconChevron;
    TControlFont FIconHomeFont = TControlFont::Icons(FontSizeOfPoints(14), kGray);
    TControlFont FIconChevronFont = TControlFont::Icons(FontSizeOfPoints(12), kGray);
    TColor FItemColor = kWhite;
    TColor FItemHoverFontColor = kBlack;
    TColor FItemLastColor = 0xFF8C2E;
    TColor FItemLastFontColor = kWhite;
    int FHoverIndex = kNoCell;
};
