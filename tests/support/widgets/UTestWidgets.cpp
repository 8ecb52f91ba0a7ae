#include "support/widgets/UTestWidgets.h"

QWidget* FindWidget(const QWidget& parent, const QString& name) {
    return parent.findChild<QWidget*>(name);
}
