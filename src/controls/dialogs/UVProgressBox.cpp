#include "controls/dialogs/UVProgressBox.h"

#include <QCloseEvent>
#include <QTimer>
#include <future>

#include "controls/base/UControlPaint.h"

namespace {

/// Time for the window to be mapped and painted before the work blocks the event loop.
constexpr int kStartDelayMs = 50;
constexpr QSize kSize(229, 56);
constexpr int kTextMargin = 23;

}  // namespace

void TVProgressBox::Execute(const QString& info, const std::function<void()>& work) {
    // The task holds on to an exception until the box is gone.
    std::packaged_task<void()> task(work);
    std::future<void> outcome = task.get_future();
    bool hasStarted = false;
    {
        TVProgressBox box(info);
        QTimer::singleShot(kStartDelayMs, &box, [&] {
            hasStarted = true;
            task();
            box.hide();
        });
        box.ShowModal();
    }
    // No event loop runs once the program is told to quit.
    if (!hasStarted) task();
    outcome.get();
}

TVProgressBox::TVProgressBox(const QString& info) : TDialog(Qt::Dialog | Qt::FramelessWindowHint) {
    SetColor(0xFEB519);
    SetFont({.Color = kWhite});
    SetCaption(info);
    setFixedSize(kSize.expandedTo({Font().TextWidth(info) + 2 * kTextMargin, 0}));
}

void TVProgressBox::Paint(QPainter& painter) {
    PaintText(painter, rect().adjusted(kTextMargin, 0, 0, 0), Caption(), Font());
}

void TVProgressBox::closeEvent(QCloseEvent* event) {
    event->ignore();
}
