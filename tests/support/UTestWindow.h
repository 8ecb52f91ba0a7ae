// A real window of one colour on the test display.
#pragma once

#include <QPainter>
#include <QRasterWindow>

#include "platform/desktop/UDesktopWindows.h"
#include "support/UTestSupport.h"

class TTestWindow : public QRasterWindow {
public:
    TTestWindow(const QRect& geometry, TColor color, Qt::WindowFlags flags = Qt::Window) : FColor(color) {
        setFlags(flags);
        setGeometry(geometry);
        show();
        EXPECT_TRUE(WaitUntil([this] { return FIsPainted; }));
    }

    TWindowId Id() const { return static_cast<TWindowId>(winId()); }

private:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(QRect({}, size()), ToQColor(FColor));
        FIsPainted = true;
    }

    TColor FColor;
    bool FIsPainted = false;
};
