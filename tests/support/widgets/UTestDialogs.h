// Playing the user's part in modal windows. The object is made before the call that opens the window and blocks.
#pragma once

#include <QTimer>
#include <functional>
#include <vector>

#include "controls/dialogs/UVMessageBox.h"
#include "support/widgets/UTestWidgets.h"

/// Runs `action` once, from the event loop, when `find` first returns a window. The test fails if that never happens.
class [[nodiscard]] TWhenShown {
public:
    TWhenShown(std::function<QWidget*()> find, std::function<void(QWidget&)> action);
    ~TWhenShown();

private:
    QTimer FPoll;
};

/// `const auto user = WhenShown<TSettingsDialog>([](auto& dialog) { Click(Find(dialog, "btOk")); });`
template <class T>
TWhenShown WhenShown(std::function<void(T&)> action) {
    return {FindWindow<T>, [action](QWidget& window) { action(static_cast<T&>(window)); }};
}

/// Answers every message box that opens while it lives, and keeps what they said.
class TMessageAnswerer {
public:
    /// The buttons to press, in turn. `None` presses Esc, as it does for any box after the last answer.
    explicit TMessageAnswerer(std::vector<TModalResult> answers = {});

    QStringList Titles;
    QStringList Messages;

private:
    void Answer(TVMessageBox& box);

    std::vector<TModalResult> FAnswers;
    QTimer FPoll;
};
