// The programs' message box: a text over a row of flat buttons.
#pragma once

#include <vector>

#include "controls/dialogs/UDialog.h"

enum class TMessageType { Warning, Error, Information, Confirmation, Custom };

enum class TModalResult { None, Ok, Cancel, Abort, Retry, Ignore, Yes, No, Close, Help, TryAgain, Continue };

/// The caption of the button that gives this result.
QString CaptionOf(TModalResult result);

/// An error box with Ok, for a report that comes as a text alone, such as a refusal of the desktop.
void ShowErrorMessage(const QString& message);

class TVMessageBox : public TDialog {
public:
    /// The buttons stand from right to left, and Enter presses the first. Returns the one pressed, or `None` when the
    /// box was closed another way.
    static TModalResult Execute(const QString& message, TMessageType type,
                                const std::vector<TModalResult>& buttons = {TModalResult::Ok});

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    TVMessageBox(const QString& message, TMessageType type);

    void AddText(const QString& message);
    void AddButton(TModalResult value);
    void Press(TModalResult value);

    TControl* pnlButtons;
    TModalResult FDefault = TModalResult::None;
    TModalResult FResult = TModalResult::None;
};
