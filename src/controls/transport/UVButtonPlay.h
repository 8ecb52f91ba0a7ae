// A play and stop button with an arc for the progress. Space toggles it.
#pragma once

#include "controls/transport/URunButton.h"

/// `OnStart` comes only from the user. The button stops when the pop-up that holds it closes.
class TVButtonPlay : public TRunButton {
public:
    explicit TVButtonPlay(QWidget* parent = nullptr, const QString& name = {}) : TRunButton(parent, name) {}

    bool Playing() const { return IsRunning(); }
    void SetPlaying(bool playing);

    int Progress() const { return FProgress; }
    void SetProgress(int progress) { Change(FProgress, progress); }
    void SetProgressMin(int min) { Change(FProgressMin, min); }
    void SetProgressMax(int max) { Change(FProgressMax, max); }

    void SetShowProgress(bool show) { Change(FShowProgress, show); }
    void SetShowCircle(bool show) { Change(FShowCircle, show); }
    void SetArcWidth(int width) { Change(FArcWidth, width); }
    void SetArcColor(TColor color) { Change(FArcColor, color); }
    void SetCircleColor(TColor color) { Change(FCircleColor, color); }
    void SetIconColor(TColor color) { Change(FIconColor, color); }
    void SetHoverIconColor(TColor color) { Change(FHoverIconColor, color); }

protected:
    void Start() override;
    bool TakesKey(int key) const override { return key == Qt::Key_Space; }
    void Paint(QPainter& painter) override;
    void hideEvent(QHideEvent* event) override;

private:
    void PaintRing(QPainter& painter, QPointF center, double radius) const;
    void PaintSymbol(QPainter& painter, QPointF center, double radius) const;

    int FProgress = 0;
    int FProgressMin = 0;
    int FProgressMax = 100;
    bool FShowProgress = true;
    bool FShowCircle = true;
    int FArcWidth = 2;
    TColor FArcColor = kBlack;
    TColor FCircleColor = kSilver;
    TColor FIconColor = kBlack;
    TColor FHoverIconColor = kBlack;
};
