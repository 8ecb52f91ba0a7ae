#include "support/widgets/UTestDialogs.h"

#include <QPlainTextEdit>
#include <QWindow>

#include "support/UTestSupport.h"
#include "support/widgets/UTestInput.h"

namespace {

constexpr int kPollMs = 2;

/// A window that is closed before the window manager has dealt with it confuses the order of the focus.
bool IsOnScreen(const QWidget* window) {
    return window && window->windowHandle()->isExposed();
}

}  // namespace

TWhenShown::TWhenShown(std::function<QWidget*()> find, std::function<void(QWidget&)> action) {
    FPoll.callOnTimeout([this, find, action] {
        QWidget* window = find();
        if (!IsOnScreen(window)) return;
        FPoll.stop();
        action(*window);
    });
    FPoll.start(kPollMs);
}

TWhenShown::~TWhenShown() {
    EXPECT_FALSE(FPoll.isActive()) << "The window never opened.";
}

TMessageAnswerer::TMessageAnswerer(std::vector<TModalResult> answers) : FAnswers(std::move(answers)) {
    FPoll.callOnTimeout([this] {
        auto* box = dynamic_cast<TVMessageBox*>(QApplication::activeModalWidget());
        if (IsOnScreen(box)) Answer(*box);
    });
    FPoll.start(kPollMs);
}

void TMessageAnswerer::Answer(TVMessageBox& box) {
    const auto turn = static_cast<std::size_t>(Messages.size());
    const TModalResult answer = turn < FAnswers.size() ? FAnswers[turn] : TModalResult::None;
    Titles << box.windowTitle();
    Messages << Find<QPlainTextEdit>(box, "lbText").toPlainText();

    if (QWidget* button = FindWidget(box, "bt" + CaptionOf(answer))) return Click(*button);
    EXPECT_EQ(answer, TModalResult::None) << "No such button under: " << Messages.last();
    PressKey(box, Qt::Key_Escape);
}
