// A short-lived edit box that opens over a text, hands back what was typed and removes itself.
#pragma once

#include <QLineEdit>
#include <QPointer>

#include "controls/base/UControlFont.h"
#include "platform/base/UEvent.h"

struct TInplaceEditOptions {
    QString Value;
    /// Only digits and the minus sign can be typed.
    bool NumbersOnly = false;
    /// Otherwise the caret starts at the end.
    bool AutoSelect = true;
    /// With a border.
    bool UseStyle = true;
    Qt::Alignment Alignment = Qt::AlignLeft;
    TControlFont Font;
    TColor BackgroundColor = kWhite;
};

/// Enter and the loss of the focus commit. Esc, a click on another control and the owner's death discard.
class TVInplaceEdit : public QLineEdit {
public:
    /// `rect` is in the coordinates of `parent`. `callback` gets the text as typed, at most once.
    static void Execute(QObject& owner, QWidget& parent, const QRect& rect, const TInplaceEditOptions& options,
                        TEvent<const QString&> callback);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    TVInplaceEdit(QWidget& parent, const TInplaceEditOptions& options, TEvent<const QString&> callback);

    void Commit();
    void Dismiss();

    TEvent<const QString&> FCallback;
    QPointer<QWidget> FPreviousFocus;
};

/// `rect`, widened to `minWidth` on the side that its text does not cling to.
QRect WidenedForEditing(QRect rect, int minWidth, Qt::Alignment alignment);
