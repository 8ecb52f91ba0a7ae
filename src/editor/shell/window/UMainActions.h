// The commands of the main window, with their shortcuts, and the one rule that enables them.
#pragma once

#include <QAction>
#include <deque>

/// Whether keys are text now: a stock text field has the focus, or a text on the canvas is being edited.
bool IsTyping();

class TMainActions {
public:
    explicit TMainActions(QWidget& window) : FWindow(window) {}

    /// All commands are off during a dialog, an export, playback, sketching and typing.
    void Update();

private:
    QAction& Add(const QString& name, const QString& caption, const QKeySequence& shortcut = {});

    QWidget& FWindow;
    std::deque<QAction> FActions;

public:
    QAction& FileNewBlank = Add("FileNewBlank", "New Blank Movie", Qt::CTRL | Qt::Key_N);
    QAction& FileNewRecord = Add("FileNewRecord", "Record and create new movie");
    QAction& FileOpen = Add("FileOpen", "Open", Qt::CTRL | Qt::Key_O);
    QAction& FileSave = Add("FileSave", "FSave", Qt::CTRL | Qt::Key_S);
    QAction& FileSaveAs = Add("FileSaveAs", "Save As");
    QAction& FileImport = Add("FileImport", "Import", Qt::CTRL | Qt::Key_I);
    QAction& FileExport = Add("FileExport", "Export", Qt::CTRL | Qt::Key_E);
    QAction& ActionRecordScreen = Add("ActionRecordScreen", "Record Screen", Qt::CTRL | Qt::Key_F1);
    /// Its Ctrl+F2 is a global hot key.
    QAction& ActionTakeScreenshot = Add("ActionTakeScreenshot", "Take Screenshot");
    QAction& ActionFreehandAnimation = Add("ActionFreehandAnimation", "Freehand Animation", Qt::CTRL | Qt::Key_F3);
    QAction& EditUndo = Add("EditUndo", "Undo", Qt::CTRL | Qt::Key_Z);
    QAction& EditRedo = Add("EditRedo", "Redo", Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    QAction& EditCopy = Add("EditCopy", "Copy", Qt::CTRL | Qt::Key_C);
    QAction& EditCut = Add("EditCut", "Cut", Qt::CTRL | Qt::Key_X);
    QAction& EditPaste = Add("EditPaste", "Paste", Qt::CTRL | Qt::Key_V);
    QAction& EditDelete = Add("EditDelete", "Delete", Qt::Key_Delete);
    QAction& EditSelectAll = Add("EditSelectAll", "Select All", Qt::CTRL | Qt::Key_A);
    QAction& EditDuplicate = Add("EditDuplicate", "Duplicate", Qt::CTRL | Qt::Key_D);
};
