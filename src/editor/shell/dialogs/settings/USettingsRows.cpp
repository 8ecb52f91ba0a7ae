#include "editor/shell/dialogs/settings/USettingsRows.h"

#include "controls/base/UDock.h"
#include "controls/values/UVLabel.h"

TControl& AddSettingsRow(QWidget& page, int height) {
    auto* row = new TControl(&page);
    row->resize(page.width(), height);
    Dock(*row, TAlign::Top);
    return *row;
}

TVLabel& AddRowCaption(QWidget& row, const QString& caption) {
    auto* label = new TVLabel(&row);
    label->SetAutoSize(false);
    label->SetCaption(caption);
    label->SetLayout(Qt::AlignVCenter);
    label->SetHoverContrast(0);
    // A caption is not a value to click, so it has no underline.
    label->SetLineVisible(false);
    Dock(*label, TAlign::Client);
    return *label;
}

void AddSettingsHeading(QWidget& page, const QString& caption) {
    const bool isFirst = !page.findChild<QWidget*>();
    if (!isFirst) AddSettingsRow(page, 16);
    TVLabel& label = AddRowCaption(AddSettingsRow(page), caption);
    TControlFont font = label.Font();
    font.Bold = true;
    label.SetFont(font);
}

TVLabel* AddRowNumber(QWidget& row, const QString& name, const QString& caption, const QString& unit, int min, int max,
                      int width) {
    AddRowCaption(row, caption);
    auto* label = new TVLabel(&row, name);
    label->SetAutoSize(false);
    label->SetEditable(true);
    label->SetLayout(Qt::AlignVCenter);
    label->SetUnitType(unit);
    label->SetHint(QString("Value between %1 - %2").arg(min).arg(max));
    label->NumbersOnly = true;
    label->Min = min;
    label->Max = max;
    label->resize(width, 0);
    Dock(*label, TAlign::Right, {0, 4, 0, 4});
    return label;
}

int ValueOf(const TVLabel* label) {
    return label->Caption().toInt();
}

void SetValue(TVLabel* label, int value) {
    label->SetCaption(QString::number(value));
}
