// A record and stop button with a level bar. Esc stops it.
#pragma once

#include "controls/transport/URunButton.h"

/// `OnStart` fires for every start, also one made by code.
class TVButtonRec : public TRunButton {
public:
    explicit TVButtonRec(QWidget* parent = nullptr, const QString& name = {});

    bool Recording() const { return IsRunning(); }
    void SetRecording(bool recording) { recording ? Start() : Stop(); }

    /// The bar's share of the button's width, from 0 to 1.
    float Level() const { return FLevel; }
    void SetLevel(float level);

    void SetIconRec(const QString& glyph);
    void SetIconStop(const QString& glyph) { Change(FIconStop, glyph); }
    void SetHoverFontColor(TColor color) { Change(FHoverFontColor, color); }

protected:
    void Start() override;
    bool TakesKey(int key) const override { return key == Qt::Key_Escape && Recording(); }
    void Paint(QPainter& painter) override;
    void AdjustBounds() override;

private:
    QString FIconRec;
    QString FIconStop;
    float FLevel = 0;
    TColor FHoverFontColor = kBlack;
};
