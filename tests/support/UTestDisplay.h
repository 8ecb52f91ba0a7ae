// A private X server with a window manager, named by DISPLAY for as long as the object lives.
#pragma once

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
