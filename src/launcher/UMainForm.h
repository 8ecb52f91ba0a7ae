// The start page: it starts the recorder or the editor, and then closes.
#pragma once

#include <QStringList>

#include "controls/base/UControl.h"

namespace launcher {

class TMainForm : public TControl {
public:
    TMainForm();

private:
    void AddStartButtons();
    void AddOpenRow();
    void AddRecentButton(QWidget& row);
    void AddHelpButtons();
    void AddFooter();

    void FileOpen();
    void RunRecorder();
    void RunEditor(const QString& parameter);
    /// A program that cannot start is reported, and the page stays open.
    void RunProgram(const QString& program, const QStringList& arguments);

    void Paint(QPainter& painter) override;
};

}  // namespace launcher
