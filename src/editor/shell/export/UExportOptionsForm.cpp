#include "editor/shell/export/UExportOptionsForm.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>

#include "controls/base/UControlPaint.h"
#include "controls/buttons/UVFormButton.h"
#include "controls/combo/UVComboBox.h"
#include "controls/pages/UVBulletNavigation.h"
#include "controls/pages/UVNotebook.h"
#include "controls/values/UVLabel.h"
#include "editor/shell/dialogs/settings/USettingsRows.h"
#include "editor/shell/window/UWindowLook.h"
#include "editor/views/panels/pickers/UStandardResolutions.h"
#include "model/movie/UVMovie.h"
#include "platform/base/UNumbers.h"
#include "resources/UGlyphs.h"

namespace {

constexpr QSize kFormSize(305, 383);
constexpr int kSideMargin = 16;
constexpr TColor kValueColor = 0xC08000;
constexpr TColor kGrayText = 0x808080;
constexpr int kListWidth = 200;
// The rows of the format notebook, in the order of the movie's formats.
enum TFormatPage { pageMP4, pageWEBM, pageWMV, pageGIF, pagePNG };

TVLabel& AddPageTitle(QWidget& page, const QString& caption) {
    TVLabel& label = AddRowCaption(AddSettingsRow(page, 48), caption);
    label.SetFont(label.Font().WithColor(kInkColor));
    return label;
}

TVComboBox* AddCombo(QWidget& page, const QString& name, const QStringList& items) {
    auto* combo = new TVComboBox(&AddSettingsRow(page, 36), name);
    combo->SetAutoSize(false);
    combo->SetFont(combo->Font().WithColor(kValueColor));
    combo->SetIconChevron(kGlyphChevronDown);
    combo->ListWidth = kListWidth;
    combo->ListItemPadding = {10, 8, 10, 8};
    combo->ListItemSelectedFontColor = 0x0080FF;
    combo->SetItems(items);
    Dock(*combo, TAlign::Client, {0, 4, 0, 4});
    return combo;
}

/// A caption with an editable number on its right.
TVLabel* AddNumber(QWidget& page, const QString& name, const QString& caption, const QString& unit, int min, int max) {
    TVLabel* label = AddRowNumber(AddSettingsRow(page), name, caption, unit, min, max, 80);
    label->SetAlignment(Qt::AlignRight);
    return label;
}

/// A plain panel docked below the others, which holds rows of its own.
TControl* AddPanel(QWidget& page, const QString& name, int height) {
    TControl& panel = AddSettingsRow(page, height);
    panel.setObjectName(name);
    return &panel;
}

}  // namespace

int KeepAspectHeight(int width, int movieWidth, int movieHeight) {
    const float ratio = static_cast<float>(movieWidth) / static_cast<float>(movieHeight);
    return Round(static_cast<float>(width) / ratio);
}

bool TExportOptionsForm::Execute(TVMovie& movie) {
    TExportOptionsForm form(movie);
    form.LoadFromMovie();
    form.ShowModal();
    return form.FPublished;
}

TExportOptionsForm::TExportOptionsForm(TVMovie& movie) : FMovie(movie) {
    setObjectName("ExportOptionsForm");
    setWindowTitle("Export");
    setFixedSize(kFormSize);
    SetColor(kWhite);

    ntbPages = new TVNotebook(this, "ntbPages");
    AddFooter();
    Dock(*ntbPages, TAlign::Client, {kSideMargin, 8, kSideMargin, 0});
    AddFormatPage(*new TVNotebookPage(ntbPages, "pageFormat"));
    AddDimensionsPage(*new TVNotebookPage(ntbPages, "pageDimensions"));
    AddPlayerPage(*new TVNotebookPage(ntbPages, "pagePlayer"));
    ShowPage(1);
}

void TExportOptionsForm::AddFooter() {
    auto* footer = new TControl(this, "pnlFooter");
    footer->resize(kFormSize.width(), 48);
    Dock(*footer, TAlign::Bottom);

    btPublish = new TVButton(footer, "btPublish");
    btPublish->SetAutoSize(false);
    btPublish->SetCaption("Publish");
    btPublish->SetColor(0xF0A722);
    btPublish->SetFont(Font().WithColor(kWhite));
    btPublish->SetHoverFontColor(kWhite);
    btPublish->SetHoverContrast(-20);
    btPublish->resize(85, 35);
    Dock(*btPublish, TAlign::Right, {0, 6, 6, 7});
    btPublish->OnClick = [this] {
        raise();
        FPublished = true;
        close();
    };

    Navigation = new TVBulletNavigation(footer, "Navigation");
    Navigation->SetAutoSize(true);
    Navigation->OnSelect = [this](int bullet) { ShowPage(bullet); };
}

void TExportOptionsForm::AddFormatPage(TVNotebookPage& page) {
    AddPageTitle(page, "Select the file format for your final movie");
    QStringList titles;
    for (const TVFormat* format : FMovie.Formats().Items()) titles << format->Title();
    cbFormat = AddCombo(page, "cbFormat", titles);
    cbFormat->OnCustomDrawText = [this](QPainter& painter, TVComboBoxRow& row) {
        const QString& hint = FMovie.Formats().Items()[row.Index]->Hint();
        if (!hint.isEmpty())
            PaintText(painter, row.Rect.adjusted(0, 0, -10, 0), hint, row.Font.WithColor(kGrayText),
                      Qt::AlignRight | Qt::AlignVCenter);
    };
    cbFormat->OnSelect = [this](int index) {
        if (!FLoading) ShowFormat(index);
    };

    ntbFormats = new TVNotebook(&AddSettingsRow(page, 2 * 32 + 8), "ntbFormats");
    Dock(*ntbFormats, TAlign::Client, {0, 8, 0, 0});
    const auto addVideo = [this](const QString& name, TVLabel*& quality, TVLabel*& frameRate) {
        auto* sub = new TVNotebookPage(ntbFormats, "page" + name);
        quality = AddNumber(*sub, "lb" + name + "Quality", "Quality", "%", 1, 100);
        frameRate = AddNumber(*sub, "lb" + name + "FrameRate", "Frame Rate", "fps", 1, 60);
    };
    addVideo("MP4", lbMP4Quality, lbMP4FrameRate);
    addVideo("WEBM", lbWEBMQuality, lbWEBMFrameRate);
    addVideo("WMV", lbWMVQuality, lbWMVFrameRate);
    lbGIFFrameRate =
        AddNumber(*new TVNotebookPage(ntbFormats, "pageGIF"), "lbGIFFrameRate", "Frame Rate", "fps", 1, 60);
    new TVNotebookPage(ntbFormats, "pagePNG");

    lbNotice = new QLabel(&AddSettingsRow(page, 96));
    lbNotice->setObjectName("lbNotice");
    lbNotice->setTextFormat(Qt::PlainText);
    lbNotice->setWordWrap(true);
    lbNotice->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lbNotice->setStyleSheet(QString("color: #%1").arg(ToQColor(kGrayText).rgb() & 0xFFFFFF, 6, 16, QChar('0')));
    Dock(*lbNotice, TAlign::Client, {0, 8, 0, 0});
}

void TExportOptionsForm::AddDimensionsPage(TVNotebookPage& page) {
    AddPageTitle(page, "Select dimensions for your movie");
    cbCustomDimensions = AddCombo(page, "cbCustomDimensions", {"Default", "Custom"});
    cbCustomDimensions->OnSelect = [this](int index) { pnlCustomDimensions->setVisible(index == 1); };

    pnlCustomDimensions = AddPanel(page, "pnlCustomDimensions", 4 * 32 + 16);
    lbCustomWidth = AddNumber(*pnlCustomDimensions, "lbCustomWidth", "Width", "px", 10, 4096);
    lbCustomHeight = AddNumber(*pnlCustomDimensions, "lbCustomHeight", "Height", "px", 10, 4096);
    lbCustomWidth->OnEdit = lbCustomHeight->OnEdit = [this] { UpdateSizeDescription(); };
    lbCustomSizeDescription = &AddRowCaption(AddSettingsRow(*pnlCustomDimensions), "");
    lbCustomSizeDescription->setObjectName("lbCustomSizeDescription");
    lbCustomSizeDescription->SetFont(lbCustomSizeDescription->Font().WithColor(kGrayText));

    TControl& buttons = AddSettingsRow(*pnlCustomDimensions, 40);
    btnCustomReset = NewGlyphButton(&buttons, "btnCustomReset", kGlyphRestore, "Reset", 32);
    btnCustomReset->OnClick = [this] {
        SetValue(lbCustomWidth, FMovie.Width());
        SetValue(lbCustomHeight, FMovie.Height());
        UpdateSizeDescription();
    };
    Dock(*btnCustomReset, TAlign::Left, {0, 4, 4, 4});
    btCustomKeepAspectRatio = NewGlyphButton(&buttons, "btCustomKeepAspectRatio", kGlyphLink, "Keep aspect ratio", 32);
    btCustomKeepAspectRatio->OnClick = [this] {
        SetValue(lbCustomHeight, KeepAspectHeight(ValueOf(lbCustomWidth), FMovie.Width(), FMovie.Height()));
        UpdateSizeDescription();
    };
    Dock(*btCustomKeepAspectRatio, TAlign::Left, {0, 4, 4, 4});
    btnPreset = new TVFormButton(&buttons, "btnPreset");
    btnPreset->SetCaption("Standards");
    btnPreset->SetColor(15395562);
    btnPreset->resize(100, 0);
    btnPreset->FormColor = 16579836;
    btnPreset->FormPlace = placeBelow;
    btnPreset->OnDropDown = [this](TVForm& form) {
        THelperStandardResolutions::Execute(form, ValueOf(lbCustomWidth), ValueOf(lbCustomHeight),
                                            [this](int width, int height) {
                                                SetValue(lbCustomWidth, width);
                                                SetValue(lbCustomHeight, height);
                                                UpdateSizeDescription();
                                            });
    };
    Dock(*btnPreset, TAlign::Right, {0, 4, 0, 4});
}

void TExportOptionsForm::AddPlayerPage(TVNotebookPage& page) {
    AddPageTitle(page, "Decide whether to publish with an HTML5 player");
    cbPlayer = AddCombo(page, "cbPlayer", {"None", "HTML5"});
    cbPlayer->OnSelect = [this](int) { UpdatePlayerPanel(); };

    pnlPlayer = AddPanel(page, "pnlPlayer", 3 * 36 + 8);
    AddRowCaption(AddSettingsRow(*pnlPlayer, 24), "Play button");
    cbPlayButton = AddCombo(*pnlPlayer, "cbPlayButton", {"Yes", "No"});
    AddRowCaption(AddSettingsRow(*pnlPlayer, 24), "At end");
    cbPlayerAtEndAction =
        AddCombo(*pnlPlayer, "cbPlayerAtEndAction", {"Stop", "Stop + Replay button", "Loop", "Go To URL"});
    cbPlayerAtEndAction->OnSelect = [this](int) { UpdatePlayerPanel(); };
    edPlayerAtEndURL = new QLineEdit(&AddSettingsRow(*pnlPlayer, 32));
    edPlayerAtEndURL->setObjectName("edPlayerAtEndURL");
    edPlayerAtEndURL->setPlaceholderText("http://");
    Dock(*edPlayerAtEndURL, TAlign::Client, {0, 4, 0, 4});
}

void TExportOptionsForm::LoadFromMovie() {
    FLoading = true;
    TVFormatCollection& formats = FMovie.Formats();
    cbFormat->SetItemIndex(formats.Index);
    SetValue(lbMP4Quality, Round(formats.MP4().Quality * 100));
    SetValue(lbWEBMQuality, Round(formats.WEBM().Quality * 100));
    SetValue(lbWMVQuality, Round(formats.WMV().Quality * 100));
    SetValue(lbMP4FrameRate, Round(formats.MP4().FrameRate));
    SetValue(lbWEBMFrameRate, Round(formats.WEBM().FrameRate));
    SetValue(lbWMVFrameRate, Round(formats.WMV().FrameRate));
    SetValue(lbGIFFrameRate, Round(formats.GIF().FrameRate));
    ShowFormat(formats.Index);

    const TVMovieCustom& custom = FMovie.Custom();
    cbCustomDimensions->SetItemIndex(custom.Enabled ? 1 : 0);
    pnlCustomDimensions->setVisible(custom.Enabled);
    SetValue(lbCustomWidth, custom.Width);
    SetValue(lbCustomHeight, custom.Height);
    UpdateSizeDescription();

    const TVMoviePlayer& player = FMovie.Player();
    cbPlayer->SetItemIndex(player.Enabled ? 1 : 0);
    cbPlayButton->SetItemIndex(player.PlayBtn ? 0 : 1);
    cbPlayerAtEndAction->SetItemIndex(player.AtEndAction);
    edPlayerAtEndURL->setText(player.AtEndURL);
    UpdatePlayerPanel();
    FLoading = false;
    // The window shows the quality and the frame rates rounded, and a close writes them back so: a close that
    // changes nothing writes what it would write now.
    FUnchanged = WrittenBack();
}

void TExportOptionsForm::SaveToMovie() const {
    // A close that would write back only what the window was given, rounded as it shows it, leaves the movie as it
    // is: neither its values nor its mark change.
    if (WrittenBack() == FUnchanged) return;
    WriteBack(FMovie.Formats(), FMovie.Custom(), FMovie.Player());
    FMovie.SetModified();
}

std::array<TDocument, 3> TExportOptionsForm::WrittenBack() const {
    // On copies, so that the movie stays as it is until the window closes.
    TVFormatCollection formats;
    formats.Open(FMovie.Formats().Save());
    TVMovieCustom custom = FMovie.Custom();
    TVMoviePlayer player = FMovie.Player();
    WriteBack(formats, custom, player);
    return {formats.Save(), custom.Save(), player.Save()};
}

void TExportOptionsForm::WriteBack(TVFormatCollection& formats, TVMovieCustom& custom, TVMoviePlayer& player) const {
    formats.Index = cbFormat->ItemIndex();
    formats.MP4().Quality = static_cast<float>(ValueOf(lbMP4Quality)) / 100;
    formats.WEBM().Quality = static_cast<float>(ValueOf(lbWEBMQuality)) / 100;
    formats.WMV().Quality = static_cast<float>(ValueOf(lbWMVQuality)) / 100;
    formats.MP4().FrameRate = static_cast<float>(ValueOf(lbMP4FrameRate));
    formats.WEBM().FrameRate = static_cast<float>(ValueOf(lbWEBMFrameRate));
    formats.WMV().FrameRate = static_cast<float>(ValueOf(lbWMVFrameRate));
    formats.GIF().FrameRate = static_cast<float>(ValueOf(lbGIFFrameRate));

    custom.Enabled = cbCustomDimensions->ItemIndex() == 1;
    custom.Width = ValueOf(lbCustomWidth);
    custom.Height = ValueOf(lbCustomHeight);

    player.Enabled = cbPlayer->ItemIndex() == 1;
    player.PlayBtn = cbPlayButton->ItemIndex() == 0;
    player.AtEndAction = static_cast<TAtEndAction>(std::max(0, cbPlayerAtEndAction->ItemIndex()));
    player.AtEndURL = edPlayerAtEndURL->text();
}

void TExportOptionsForm::ShowFormat(int index) {
    const auto& items = FMovie.Formats().Items();
    if (index < 0 || index >= std::ssize(items)) return;
    ntbFormats->SetActivePage(ntbFormats->GetPage(index));
    lbNotice->setText(items[index]->Notice());
    Navigation->SetBulletCount(items[index]->CanHavePlayer() ? 3 : 2);
    const QWidget& footer = *Navigation->parentWidget();
    Navigation->move((footer.width() - Navigation->width()) / 2, (footer.height() - Navigation->height()) / 2);
    if (Navigation->BulletIndex() > Navigation->BulletCount()) ShowPage(1);
}

void TExportOptionsForm::ShowPage(int page) {
    Navigation->SetBulletIndex(page);
    ntbPages->SetActivePage(ntbPages->GetPage(page - 1));
}

void TExportOptionsForm::UpdateSizeDescription() {
    lbCustomSizeDescription->SetCaption(
        TStandardResolutions::GetDescription(ValueOf(lbCustomWidth), ValueOf(lbCustomHeight)));
}

void TExportOptionsForm::UpdatePlayerPanel() {
    pnlPlayer->setVisible(cbPlayer->ItemIndex() == 1);
    edPlayerAtEndURL->parentWidget()->setVisible(cbPlayerAtEndAction->ItemIndex() == atEndGotoURL);
}

void TExportOptionsForm::closeEvent(QCloseEvent* event) {
    SaveToMovie();
    TDialog::closeEvent(event);
}
