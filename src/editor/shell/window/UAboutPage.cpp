#include "editor/shell/window/UAboutPage.h"

#include <QIcon>

#include "controls/base/UControlPaint.h"
#include "controls/base/UDock.h"
#include "controls/dialogs/UVMessageBox.h"
#include "editor/shell/window/UMainMenu.h"
#include "editor/shell/window/UWindowLook.h"
#include "platform/desktop/UShell.h"
#include "resources/UGlyphs.h"

namespace {

constexpr const char* kCheckCaption = "Check for updates";
constexpr TColor kNewVersionColor = 0x1326F2;

/// The logo, and the version beside it.
class TAboutBox : public TControl {
public:
    explicit TAboutBox(QWidget* parent) : TControl(parent, "pbxAbout") { resize(width(), kLogoSide + kMargin); }

private:
    static constexpr int kMargin = 12;
    static constexpr int kLogoSide = 48;
    static constexpr int kHoverContrast = 10;

    void Paint(QPainter& painter) override {
        FillRect(painter, rect(), HoverColor(kHoverContrast));
        FLogo.paint(&painter, {kMargin, 0, kLogoSide, kLogoSide});
        PaintText(painter, rect().adjusted(2 * kMargin + kLogoSide, kMargin, 0, 0), TVUpdater::CurrentVersion(),
                  {.Size = kCommandFontSize, .Color = kGray}, Qt::AlignLeft | Qt::AlignTop);
    }

    QIcon FLogo{":/LOGO"};
};

}  // namespace

TAboutPage::TAboutPage(TVNotebook* notebook, const QString& webHost)
    : TVNotebookPage(notebook, "pageAbout"),
      FWebHost(webHost),
      FUpdater(webHost),
      FSubscription([this](const TVSender&, TVMessage message) {
          if (message == messageUpdaterChecking) ShowCheckRunning();
          if (message == messageUpdaterChecked) ShowCheckResult();
      }) {
    auto* pbxAbout = new TAboutBox(this);
    pbxAbout->OnMouseDown = [this](const QMouseEvent& event) {
        if (event.button() == Qt::LeftButton) OpenWebPage("/");
    };
    Dock(*pbxAbout, TAlign::Top, {0, 8, 0, 0});

    AddLink("btnHome", kGlyphHome, "Home", "/");
    AddLink("btnSupport", kGlyphHelp, "Help Center", "/helpcenter/");
    AddLink("btnFeedback", kGlyphItemCaption, "Submit a ticket", "/support-contact.html");
    btnCheckUpdates = AddButton("btnCheckUpdates", kGlyphRestore, kCheckCaption);
    btnCheckUpdates->OnClick = [this] { FUpdater.Available() ? OpenWebPage("/changelog.html") : FUpdater.Check(); };
}

TVButton* TAboutPage::AddButton(const QString& name, QChar glyph, const QString& caption) {
    TVButton* button = AddMenuItem(*this, name, glyph, caption);
    button->setEnabled(!FWebHost.isEmpty());
    return button;
}

void TAboutPage::AddLink(const QString& name, QChar glyph, const QString& caption, const QString& path) {
    AddButton(name, glyph, caption)->OnClick = [this, path] { OpenWebPage(path); };
}

void TAboutPage::OpenWebPage(const QString& path) const {
    if (!FWebHost.isEmpty()) OpenUrl(WebAddress(FWebHost, path), ShowErrorMessage);
}

void TAboutPage::ShowCheckRunning() {
    btnCheckUpdates->SetCaption("Checking for updates...");
    btnCheckUpdates->setEnabled(false);
}

void TAboutPage::ShowCheckResult() {
    btnCheckUpdates->setEnabled(true);
    if (FUpdater.Available()) {
        btnCheckUpdates->SetCaption(QString("Get new version (%1)").arg(FUpdater.ServerVersion()));
        btnCheckUpdates->SetColor(AdjustLuma(Color(), 3));
        btnCheckUpdates->SetFont(btnCheckUpdates->Font().WithColor(kNewVersionColor));
    } else if (FUpdater.Checked()) {
        btnCheckUpdates->hide();
    } else {
        btnCheckUpdates->SetCaption(kCheckCaption);
    }
}
