// A private X server with a window manager, named by DISPLAY for as long as the object lives.
#pragma once

#include <QRect>
#include <optional>

#include "support/UTestProcess.h"

class TTestDisplay {
public:
    static constexpr int kWidth = 1920;
    static constexpr int kHeight = 1080;

    TTestDisplay();
    ~TTestDisplay();

private:
    TChildProcess FServer;
    std::optional<TChildProcess> FWindowManager;
};

/// Real pointer and key input on that display: `XDoTool("mousemove 10 20 click 1")`.
QByteArray XDoTool(const QString& command);

/// Where the X server has the window, read as another program reads it: in root coordinates, without the window
/// manager's frame. `window` is an id as xdotool gives it.
QRect ServerWindowRect(const QString& window);
