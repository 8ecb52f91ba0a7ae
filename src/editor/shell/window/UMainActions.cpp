#include "editor/shell/window/UMainActions.h"

#include <QApplication>

#include "editor/views/surface/UVSurface.h"
#include "editor/views/timeline/UVTimeline.h"
#include "foundation/text/editor/UVTextEditor.h"

bool IsTyping() {
    const QWidget* focus = QApplication::focusWidget();
    return VTextEditor().Active() || (focus && (focus->inherits("QLineEdit") || focus->inherits("QPlainTextEdit")));
}

void TMainActions::Update() {
    // An export hides the window.
    const bool isEnabled = FWindow.isVisible() && !QApplication::activeModalWidget() && !IsTyping() &&
                           !VTimeline().Playing() && !VSurface().Sketch();
    for (QAction& action : FActions) action.setEnabled(isEnabled);
}

QAction& TMainActions::Add(const QString& name, const QString& caption, const QKeySequence& shortcut) {
    QAction& action = FActions.emplace_back(caption);
    action.setObjectName(name);
    action.setShortcut(shortcut);
    FWindow.addAction(&action);
    return action;
}
