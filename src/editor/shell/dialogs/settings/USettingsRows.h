// The rows that the pages of the Settings dialog are stacked from.
#pragma once

#include <QString>

class QWidget;
class TControl;
class TVLabel;

/// An empty row, docked below the others.
TControl& AddSettingsRow(QWidget& page, int height = 32);

/// A plain text that fills what is left of `row`.
TVLabel& AddRowCaption(QWidget& row, const QString& caption);

void AddSettingsHeading(QWidget& page, const QString& caption);

/// A caption and, at the right of `row`, an editable whole number between `min` and `max` with its unit.
TVLabel* AddRowNumber(QWidget& row, const QString& name, const QString& caption, const QString& unit, int min, int max,
                      int width);

int ValueOf(const TVLabel* label);
void SetValue(TVLabel* label, int value);
