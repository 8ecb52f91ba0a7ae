#include "controls/popups/UPopup.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <ranges>

namespace {

constexpr int kDeleteRetryMs = 100;

}  // namespace

TPopup::TPopup(QObject& opener) : FOpener(&opener), FLoopLevel(thread()->loopLevel()) {
    setWindowFlags(Qt::Popup);
    connect(&opener, &QObject::destroyed, this, [this] { LoseOpener(); });
}

void TPopup::Open(const QRect& bounds) {
    setGeometry(bounds);
    if (!FIsClosed) show();
}

void TPopup::DoClose() {
    if (std::exchange(FIsClosed, true)) return;
    deleteLater();
    CloseInnerPopups();
    // Replayed, the press that closes a pop-up on its opener would open it again. Qt clears this at every mouse event.
    setAttribute(Qt::WA_NoMouseReplay);
    if (FOpener) LeaveHoveredChildren();
    hide();
    if (FOpener) Closing();
    if (FOpener) OnClosed();
}

bool TPopup::event(QEvent* event) {
    if (event->type() != QEvent::DeferredDelete) return TControl::event(event);
    DeleteWhenIdle();
    return true;
}

void TPopup::closeEvent(QCloseEvent*) {
    DoClose();
}

void TPopup::mousePressEvent(QMouseEvent* event) {
    Covers(event->pos()) ? TControl::mousePressEvent(event) : DoClose();
}

bool TPopup::eventFilter(QObject*, QEvent* event) {
    return event->type() == QEvent::Leave || event->type() == QEvent::FocusOut || event->type() == QEvent::Hide;
}

// The system says nothing to them when their window goes, but previews that follow the pointer must end.
void TPopup::LeaveHoveredChildren() {
    for (QWidget* child : findChildren<QWidget*>()) {
        if (!child->underMouse()) continue;
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(child, &leave);
    }
}

void TPopup::LoseOpener() {
    FOpener = nullptr;
    // Hiding ends previews, edits and playback, whose handlers belong to what has just died.
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
    DoClose();
}

void TPopup::CloseInnerPopups() {
    std::vector<QPointer<TPopup>> inner;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* popup = dynamic_cast<TPopup*>(window);
        if (popup && isAncestorOf(dynamic_cast<QWidget*>(popup->FOpener))) inner.emplace_back(popup);
    }
    for (const auto& popup : inner) {
        if (popup) FOpener ? popup->DoClose() : popup->LoseOpener();
    }
}

// An event loop deeper than the one the pop-up opened in may be that of a dialog which one of its handlers waits for.
void TPopup::DeleteWhenIdle() {
    if (thread()->loopLevel() > FLoopLevel) {
        QTimer::singleShot(kDeleteRetryMs, this, [this] { DeleteWhenIdle(); });
    } else {
        delete this;
    }
}

TPopupPause::TPopupPause() {
    while (auto* popup = dynamic_cast<TPopup*>(QApplication::activePopupWidget())) {
        FInnermostFirst.emplace_back(popup);
        popup->hide();
    }
}

TPopupPause::~TPopupPause() {
    for (const auto& popup : FInnermostFirst | std::views::reverse) {
        if (popup && !popup->IsClosed()) popup->show();
    }
}

QRect WorkAreaNear(QPoint point) {
    const auto distance = [&](const QScreen* screen) {
        return (MovedInside({point, QSize(1, 1)}, screen->geometry()).topLeft() - point).manhattanLength();
    };
    return std::ranges::min(QGuiApplication::screens(), {}, distance)->availableGeometry();
}

QRect MovedInside(QRect bounds, const QRect& area) {
    bounds.moveRight(std::min(bounds.right(), area.right()));
    bounds.moveBottom(std::min(bounds.bottom(), area.bottom()));
    bounds.moveTo(std::max(bounds.left(), area.left()), std::max(bounds.top(), area.top()));
    return bounds;
}
