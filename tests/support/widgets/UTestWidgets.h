// Finding widgets by the names they have in the program.
#pragma once

#include <QApplication>
#include <QWidget>

#include "platform/base/UError.h"

/// The descendant with that object name, or null.
QWidget* FindWidget(const QWidget& parent, const QString& name);

/// The descendant with that object name and type. Throws when there is none.
template <class T = QWidget>
T& Find(const QWidget& parent, const QString& name) {
    if (T* widget = dynamic_cast<T*>(FindWidget(parent, name))) return *widget;
    throw EError(QString("No widget \"%1\" of the wanted type.").arg(name));
}

/// The visible window of that type, or null.
template <class T>
T* FindWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (T* window = dynamic_cast<T*>(widget); window && window->isVisible()) return window;
    }
    return nullptr;
}
