// A small box that asks the user to wait while the main thread works.
#pragma once

#include <functional>

#include "controls/dialogs/UDialog.h"

class TVProgressBox : public TDialog {
public:
    /// Runs `work` once the box is on screen. What it throws reaches the caller, after the box has closed.
    static void Execute(const QString& info, const std::function<void()>& work);

private:
    explicit TVProgressBox(const QString& info);

    void Paint(QPainter& painter) override;
    void closeEvent(QCloseEvent* event) override;
};
