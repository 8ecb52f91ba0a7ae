#include "controls/dialogs/UVMessageBox.h"

#include <QKeyEvent>
#include <QPlainTextEdit>

#include "controls/base/UDock.h"
#include "controls/buttons/UVButton.h"

namespace {

constexpr const char* kTitles[] = {"Warning", "Error", "Information", "Confirmation", "Message"};
constexpr const char* kCaptions[] = {"",    "OK", "Cancel", "Abort", "Retry",    "Ignore",
                                     "Yes", "No", "Close",  "Help",  "TryAgain", "Continue"};

constexpr QSize kSize(388, 233);
constexpr QSize kButtonSize(85, 32);

}  // namespace

QString CaptionOf(TModalResult result) {
    return kCaptions[static_cast<int>(result)];
}

void ShowErrorMessage(const QString& message) {
    TVMessageBox::Execute(message, TMessageType::Error);
}

TModalResult TVMessageBox::Execute(const QString& message, TMessageType type,
                                   const std::vector<TModalResult>& buttons) {
    TVMessageBox box(message, type);
    for (const TModalResult value : buttons) box.AddButton(value);
    box.ShowModal();
    return box.FResult;
}

TVMessageBox::TVMessageBox(const QString& message, TMessageType type) : pnlButtons(new TControl(this, "pnlButtons")) {
    setWindowTitle(kTitles[static_cast<int>(type)]);
    setFixedSize(kSize);
    SetColor(kWhite);
    SetPadding(10);
    pnlButtons->resize(kButtonSize);
    Dock(*pnlButtons, TAlign::Bottom);
    AddText(message);
}

// Unlike a label, this breaks a long path anywhere and scrolls a long list of them.
void TVMessageBox::AddText(const QString& message) {
    auto* lbText = new QPlainTextEdit(message, this);
    lbText->setObjectName("lbText");
    lbText->setFrameShape(QFrame::NoFrame);
    lbText->setTextInteractionFlags(Qt::NoTextInteraction);
    lbText->setFocusPolicy(Qt::NoFocus);
    lbText->setContextMenuPolicy(Qt::NoContextMenu);
    lbText->viewport()->setCursor(Qt::ArrowCursor);
    lbText->document()->setDocumentMargin(0);
    lbText->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    lbText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Dock(*lbText, TAlign::Client, {10, 10, 10, 0});
}

void TVMessageBox::AddButton(TModalResult value) {
    const QString caption = CaptionOf(value);
    auto* button = new TVButton(pnlButtons, "bt" + caption);
    button->resize(kButtonSize);
    button->SetCaption(caption);
    button->SetColor(AdjustLuma(Color(), -15));
    button->SetHoverContrast(-10);
    button->OnClick = [this, value] { Press(value); };
    Dock(*button, TAlign::Right, {1, 0, 0, 0});
    // Callers put first the answer they expect most, or the one that is safe to give without reading.
    if (FDefault == TModalResult::None) FDefault = value;
}

void TVMessageBox::Press(TModalResult value) {
    FResult = value;
    close();
}

void TVMessageBox::keyPressEvent(QKeyEvent* event) {
    const bool isEnter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (isEnter && FDefault != TModalResult::None && !event->isAutoRepeat()) {
        Press(FDefault);
    } else {
        TDialog::keyPressEvent(event);
    }
}
