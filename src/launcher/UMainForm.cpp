#include "launcher/UMainForm.h"

#include <QAction>
#include <QDate>
#include <QFileDialog>
#include <QScreen>

#include "controls/application/UBrand.h"
#include "controls/base/UDock.h"
#include "controls/buttons/UGlyphButton.h"
#include "controls/buttons/UVFormButton.h"
#include "controls/dialogs/UVMessageBox.h"
#include "controls/frames/URecentFrame.h"
#include "controls/values/UVLabel.h"
#include "foundation/settings/UVApp.h"
#include "launcher/UVConfig.h"
#include "platform/base/UAttempt.h"
#include "platform/desktop/UShell.h"
#include "resources/UGlyphs.h"

namespace launcher {
namespace {

constexpr QSize kClientSize(427, 462);
constexpr int kHeaderHeight = 132;
constexpr double kLogoScale = 1.5;
constexpr int kSideMargin = 56;
constexpr int kStartHeight = 50;
constexpr int kHelpHeight = 38;
constexpr int kFooterHeight = 36;
constexpr int kGap = 8;
constexpr int kGroupGap = 22;

constexpr TColor kRecordColor = MakeColor(226, 54, 44);
constexpr TColor kMovieColor = MakeColor(11, 124, 196);
constexpr TColor kHelpColor = 0xF2F2F2;
constexpr TColor kHelpFontColor = 0x444444;

constexpr const char* kTutorialPath = "/helpcenter/tutorials/Getting-started-Getting-oriented-to-the-Interface.html";

TVButton& AddStartButton(QWidget& parent, const QString& name, QChar glyph, const QString& caption, TColor color) {
    auto& button = *new TGlyphButton(&parent, name, glyph, caption);
    button.SetLook(color, {.Size = 16, .Color = kWhite}, 10);
    button.resize(button.width(), kStartHeight);
    return button;
}

TVButton& AddHelpButton(QWidget& parent, const QString& name, QChar glyph, const QString& caption) {
    auto& button = *new TGlyphButton(&parent, name, glyph, caption);
    button.SetLook(kHelpColor, {.Size = 13, .Color = kHelpFontColor}, -10);
    button.resize(button.width(), kHelpHeight);
    return button;
}

void DockRow(QWidget& row, int gapAbove) {
    Dock(row, TAlign::Top, {kSideMargin, gapAbove, kSideMargin, 0});
}

QString FooterNotice() {
    QString host = TVApp::WebHost();
    if (host.startsWith("www.")) host = host.section('.', 1);
    return QString("\u00A9 %1 %2").arg(QDate::currentDate().year()).arg(host.isEmpty() ? "Wrenfold" : host);
}

void AddShowOnLaunch(QWidget& footer) {
    auto& button = *new TVButton(&footer, "btShowOnLaunch");
    button.SetCaption(kGlyphPin);
    button.SetHint("Show on launch");
    button.SetFont(TControlFont::Icons(18, kSilver));
    button.SetHoverContrast(-10);
    button.SetDownColor(kWhite);
    button.SetDownFontColor(kMovieColor);
    button.SetGroupIndex(1);
    button.SetAllowAllUp(true);
    button.SetDown(VConfig().ShowOnLaunch);
    button.OnClick = [&button] { VConfig().ShowOnLaunch = button.Down(); };
    button.resize(kFooterHeight, kFooterHeight);
    Dock(button, TAlign::Left);
}

}  // namespace

TMainForm::TMainForm() : TControl(nullptr, "MainForm") {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle("Clipwright");
    setFixedSize(kClientSize);
    move(screen()->availableGeometry().center() - rect().center());
    SetColor(kWhite);
    SetPadding({0, kHeaderHeight, 0, 0});

    AddStartButtons();
    AddOpenRow();
    AddHelpButtons();
    AddFooter();
}

void TMainForm::AddStartButtons() {
    TVButton& record = AddStartButton(*this, "btnRecord", kGlyphCamcorder, "Record your screen", kRecordColor);
    record.OnClick = [this] { RunRecorder(); };
    DockRow(record, 0);

    TVButton& blank = AddStartButton(*this, "btnBlank", kGlyphMovieHome, "Create blank movie", kMovieColor);
    blank.OnClick = [this] { RunEditor("-blank"); };
    DockRow(blank, kGap);
}

void TMainForm::AddOpenRow() {
    auto& fileOpen = *new QAction("&Open...", this);
    fileOpen.setShortcut(Qt::CTRL | Qt::Key_O);
    connect(&fileOpen, &QAction::triggered, this, [this] { FileOpen(); });
    addAction(&fileOpen);

    auto& row = *new TControl(this, "pnlOpen");
    row.resize(row.width(), kStartHeight);
    TVButton& open = AddStartButton(row, "btnOpen", kGlyphFolder, "Open", kMovieColor);
    open.SetAction(fileOpen);
    open.SetHint("Opens an existing file");
    open.setAccessibleName(open.Caption());
    Dock(open, TAlign::Client);
    AddRecentButton(row);
    DockRow(row, kGap);
}

void TMainForm::AddRecentButton(QWidget& row) {
    auto& button = *new TVFormButton(&row, "btfrmRecent");
    button.SetCaption(kGlyphRecent);
    button.SetHint("Recent movies");
    button.SetColor(kMovieColor);
    button.SetFont(TControlFont::Icons(22, kWhite));
    button.SetHoverFontColor(kWhite);
    button.SetHoverContrast(10);
    button.OnDropDown = [this](TVForm& form) {
        TRecentFrame::Execute(form, VConfig().RecentMovies()).SetParams({}, [this](const QString& movie) {
            RunEditor(movie);
        });
    };
    button.resize(kStartHeight, kStartHeight);
    button.setHidden(VConfig().RecentMovies().isEmpty());
    Dock(button, TAlign::Right, {1, 0, 0, 0});
}

void TMainForm::AddHelpButtons() {
    TVButton& support = AddHelpButton(*this, "btnSupport", kGlyphHelp, "Help Center");
    support.OnClick = [] { OpenWebsite(kHelpCenterPath); };
    DockRow(support, kGroupGap);

    TVButton& tutorial = AddHelpButton(*this, "btnTutorial", kGlyphInformation, "Getting Oriented to the Interface");
    tutorial.OnClick = [] { OpenWebsite(kTutorialPath); };
    DockRow(tutorial, kGap);
}

void TMainForm::AddFooter() {
    auto& footer = *new TControl(this, "pnlFooter");
    footer.resize(width(), kFooterHeight);
    Dock(footer, TAlign::Bottom, {kGap, 0, kGap, kGap});
    AddShowOnLaunch(footer);

    auto& notice = *new TVLabel(&footer, "lbFooter");
    notice.SetCaption(FooterNotice());
    notice.SetLineVisible(false);
    notice.SetLayout(Qt::AlignVCenter);
    notice.SetFont({.Color = kSilver});
    notice.setCursor(Qt::PointingHandCursor);
    notice.move(footer.rect().center() - notice.rect().center());
    notice.OnMouseEnter = [&notice] { notice.SetFont({.Color = kBlack}); };
    notice.OnMouseLeave = [&notice] { notice.SetFont({.Color = kSilver}); };
    notice.OnClick = [] { OpenWebsite(kHomePath); };
}

void TMainForm::FileOpen() {
    QFileDialog dialog(this, "Open", VApp().DirMyMovies(), "QPX Files (*.qpx)");
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix("qpx");
    if (dialog.exec() == QDialog::Accepted) RunEditor(dialog.selectedFiles().first());
}

void TMainForm::RunRecorder() {
    RunProgram(VApp().RecorderFileName(), {});
}

void TMainForm::RunEditor(const QString& parameter) {
    RunProgram(VApp().EditorFileName(), {parameter});
}

void TMainForm::RunProgram(const QString& program, const QStringList& arguments) {
    if (QString error; Attempt(error, [&] { StartProgram(program, arguments); })) {
        close();
    } else {
        TVMessageBox::Execute(error, TMessageType::Error);
    }
}

void TMainForm::Paint(QPainter& painter) {
    QRect logo({}, LogoSize() * kLogoScale);
    logo.moveCenter({width() / 2, kHeaderHeight / 2});
    PaintLogo(painter, logo);
}

}  // namespace launcher
