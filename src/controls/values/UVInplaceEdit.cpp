#include "controls/values/UVInplaceEdit.h"

#include <QKeyEvent>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <utility>

#include "controls/base/UCancelMode.h"

void TVInplaceEdit::Execute(QObject& owner, QWidget& parent, const QRect& rect, const TInplaceEditOptions& options,
                            TEvent<const QString&> callback) {
    auto* edit = new TVInplaceEdit(parent, options, std::move(callback));
    connect(&owner, &QObject::destroyed, edit, [edit] {
        edit->FCallback = nullptr;
        edit->deleteLater();
    });
    edit->setGeometry(rect);
    edit->show();
    edit->setFocus();
}

TVInplaceEdit::TVInplaceEdit(QWidget& parent, const TInplaceEditOptions& options, TEvent<const QString&> callback)
    : QLineEdit(options.Value, &parent),
      FCallback(std::move(callback)),
      FPreviousFocus(parent.window()->focusWidget()) {
    setObjectName("InplaceEdit");
    setFocusPolicy(Qt::ClickFocus);
    setFrame(options.UseStyle);
    setAlignment(options.Alignment | Qt::AlignVCenter);
    setFont(options.Font.ToQt());

    QPalette colors = palette();
    colors.setColor(QPalette::Text, ToQColor(options.Font.Color));
    colors.setColor(QPalette::Base, ToQColor(options.BackgroundColor));
    setPalette(colors);

    if (options.NumbersOnly) setValidator(new QRegularExpressionValidator(QRegularExpression("[-0-9]*"), this));
    if (options.AutoSelect) selectAll();
}

bool TVInplaceEdit::event(QEvent* event) {
    if (const auto* notice = TCancelModeEvent::From(*event)) {
        if (notice->Sender != this) Dismiss();
        return true;
    }
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    return QLineEdit::event(event);
}

void TVInplaceEdit::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: Commit(); break;
        case Qt::Key_Escape: Dismiss(); break;
        default: QLineEdit::keyPressEvent(event);
    }
    // A view behind the box must not act on the keys that the box has no use for.
    event->accept();
}

void TVInplaceEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (event->reason() == Qt::ActiveWindowFocusReason) {
        // A window that is being destroyed loses its activation too, and then nobody is left to call.
        QTimer::singleShot(0, this, [this] { Commit(); });
    } else if (event->reason() != Qt::PopupFocusReason) {
        Commit();
    }
}

void TVInplaceEdit::hideEvent(QHideEvent* event) {
    if (event->spontaneous()) return;
    FCallback = nullptr;
    deleteLater();
}

void TVInplaceEdit::Commit() {
    const auto callback = FCallback;
    Dismiss();
    callback(text());
}

void TVInplaceEdit::Dismiss() {
    FCallback = nullptr;
    if (window()->focusWidget() == this && FPreviousFocus && FPreviousFocus->isVisible()) FPreviousFocus->setFocus();
    clearFocus();
    hide();
    deleteLater();
}

QRect WidenedForEditing(QRect rect, int minWidth, Qt::Alignment alignment) {
    const int missing = std::max(minWidth - rect.width(), 0);
    if (alignment.testFlag(Qt::AlignRight)) return rect.adjusted(-missing, 0, 0, 0);
    if (alignment.testFlag(Qt::AlignHCenter)) return rect.adjusted(-missing / 2, 0, missing / 2, 0);
    return rect.adjusted(0, 0, missing, 0);
}
