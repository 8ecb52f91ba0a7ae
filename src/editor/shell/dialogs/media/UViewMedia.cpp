#include "editor/shell/dialogs/media/UViewMedia.h"

#include <QFileInfo>
#include <QMouseEvent>

#include "controls/base/UDock.h"
#include "controls/buttons/UVFormButton.h"
#include "controls/dialogs/UVMessageBox.h"
#include "controls/values/UVLabel.h"
#include "editor/shell/dialogs/media/UVViewer.h"
#include "editor/shell/window/UWindowLook.h"
#include "editor/views/popups/UPopupFrame.h"
#include "media/resources/UUtilsFile.h"
#include "platform/base/UNumbers.h"
#include "platform/desktop/UShell.h"
#include "resources/UGlyphs.h"

namespace {

constexpr QSize kMinimumSize(600, 200);
// Wide enough for a name such as the one a screenshot gets.
constexpr QSize kDetailsSize(240, 144);
constexpr int kToolbarHeight = 32;
constexpr TColor kToolbarColor = 0xF2F2F2;
constexpr int kViewerMargin = 10;
constexpr int kFormBorder = 4;
constexpr const char* kCropHint = "To resize - Arrow keys, To move - CTRL + Arrow keys";

QString SizeText(QSizeF size) {
    return QString("%1x%2").arg(Round(size.width())).arg(Round(size.height()));
}

/// The menu of the crop rectangle.
class TCropMenu : public TPopupFrame {
public:
    TCropMenu(TVForm& form, TVViewer& viewer) : TPopupFrame(form, RowWidth(3)) {
        AddMenu({{"Reset", [&viewer] { viewer.ResetCrop(); }}});
    }
};

}  // namespace

TViewDetails& TViewDetails::Execute(TVForm& form) {
    auto* details = new TViewDetails(form);
    form.resize(details->size().grownBy(QMargins(0, 0, kFormBorder, kFormBorder)));
    return *details;
}

TViewDetails::TViewDetails(TVForm& form) : TControl(&form, "ViewDetails") {
    resize(kDetailsSize);
    SetPadding({12, 8, 12, 8});
    lbName = AddRow("Name", "lbName");
    lbFormat = AddRow("Format", "lbFormat");
    lbSize = AddRow("Size", "lbSize");
    lbDimensions = AddRow("Dimensions", "lbDimensions");
    lbNewDimensions = AddRow({}, "lbNewDimensions");

    lbName->setCursor(Qt::PointingHandCursor);
    const auto underline = [this](bool on) {
        TControlFont font = lbName->Font();
        font.Underline = on;
        lbName->SetFont(font);
    };
    lbName->OnMouseEnter = [underline] { underline(true); };
    lbName->OnMouseLeave = [underline] { underline(false); };
    lbName->OnClick = [this] {
        if (!FFilename.isEmpty()) ShowInFileManager(FFilename, ShowErrorMessage);
    };
}

TVLabel* TViewDetails::AddRow(const QString& caption, const QString& name) {
    auto* row = new TControl(this);
    row->resize(width(), 24);
    Dock(*row, TAlign::Top);
    auto* title = new TVLabel(row);
    title->SetAutoSize(false);
    title->SetCaption(caption);
    title->SetFont(title->Font().WithColor(kGray));
    title->SetHoverContrast(0);
    title->SetLineVisible(false);
    title->SetLayout(Qt::AlignVCenter);
    title->resize(76, 0);
    Dock(*title, TAlign::Left);
    auto* value = new TVLabel(row, name);
    value->SetAutoSize(false);
    value->SetHoverContrast(0);
    value->SetLineVisible(false);
    value->SetLayout(Qt::AlignVCenter);
    Dock(*value, TAlign::Client);
    return value;
}

void TViewDetails::SetParams(const QString& fileName, QSize size, const TRectF& crop, bool showCrop) {
    FFilename = fileName;
    const QFileInfo file(fileName);
    lbName->SetCaption(file.completeBaseName());
    lbName->SetHint(fileName);
    lbFormat->SetCaption(file.suffix().toUpper());
    lbSize->SetCaption(FormatByteSize(FileSizeOf(fileName)));
    lbDimensions->SetCaption(SizeText(size));
    lbNewDimensions->SetCaption(SizeText({crop.Width(), crop.Height()}));
    lbNewDimensions->setVisible(showCrop);
}

TViewMedia::TViewMedia(const QString& fileName, QSize clientSize)
    : TDialog(kTitleAndCloseBox | Qt::WindowMaximizeButtonHint), FFilename(fileName) {
    setObjectName("ViewMedia");
    setWindowTitle(QFileInfo(fileName).completeBaseName());
    SetColor(kBlack);
    resize(clientSize);
    setMinimumSize(kMinimumSize);
    AddToolBar();

    FViewer = new TVViewer(this);
    Dock(*FViewer, TAlign::Client, {kViewerMargin, kViewerMargin, kViewerMargin, kViewerMargin});
    FViewer->OnMouseDown = [this](const QMouseEvent& event) {
        if (event.button() == Qt::RightButton && FViewer->Cropped()) OpenCropMenu(event.globalPosition().toPoint());
    };
}

void TViewMedia::AddToolBar() {
    auto* toolbar = new TControl(this, "pnlToolbar");
    pnlToolbar = toolbar;
    toolbar->SetColor(kToolbarColor);
    toolbar->resize(width(), kToolbarHeight);
    Dock(*toolbar, TAlign::Top);

    btnDetails = new TVFormButton(toolbar, "btnDetails");
    btnDetails->SetCaption("Details");
    btnDetails->SetPadding({12, 0, 12, 0});
    btnDetails->SetAutoSize(true);
    btnDetails->SetHoverContrast(-15);
    btnDetails->OnDropDown = [this](TVForm& form) {
        TViewDetails& details = TViewDetails::Execute(form);
        if (IsLoaded()) {
            details.SetParams(FFilename, FViewer->PictureSize(), FViewer->CropRect(),
                              FViewer->Cropped() || AlwaysShowsCrop());
        } else {
            details.hide();
        }
    };
    Dock(*btnDetails, TAlign::Left);

    btnFlipH = AddToggle("btnFlipH", kGlyphSwapHorizontal, "Flip horizontally", 1);
    btnFlipH->OnClick = [this] { FViewer->SetFlipH(btnFlipH->Down()); };
    btnFlipV = AddToggle("btnFlipV", kGlyphSwapVertical, "Flip Vertically", 2);
    btnFlipV->OnClick = [this] { FViewer->SetFlipV(btnFlipV->Down()); };
    btnCrop = AddToggle("btnCrop", kGlyphCrop, "Crop", 3);
    btnCrop->OnClick = [this] { SetCropping(btnCrop->Down()); };

    btnDone = new TVButton(toolbar, "btnDone");
    btnDone->SetCaption("Done");
    btnDone->SetPadding({16, 0, 16, 0});
    btnDone->SetAutoSize(true);
    btnDone->SetHoverContrast(-15);
    btnDone->OnClick = [this] {
        FDone = true;
        close();
    };
    Dock(*btnDone, TAlign::Left);
    btnCancel = new TVButton(toolbar, "btnCancel");
    btnCancel->SetCaption("Cancel");
    btnCancel->SetPadding({16, 0, 16, 0});
    btnCancel->SetAutoSize(true);
    btnCancel->SetHoverContrast(-15);
    btnCancel->OnClick = [this] { close(); };
    Dock(*btnCancel, TAlign::Left);

    lbCropHint = new TVLabel(toolbar, "lbCropHint");
    lbCropHint->SetCaption(kCropHint);
    lbCropHint->SetFont(lbCropHint->Font().WithColor(kGray));
    lbCropHint->SetHoverContrast(0);
    lbCropHint->SetLineVisible(false);
    lbCropHint->SetLayout(Qt::AlignVCenter);
    lbCropHint->SetAutoSize(true);
    Dock(*lbCropHint, TAlign::Right, {0, 0, 10, 0});
    lbCropHint->hide();
}

TVButton* TViewMedia::AddToggle(const QString& name, QChar glyph, const QString& hint, int group) {
    TVButton* button = NewGlyphButton(pnlToolbar, name, glyph, hint, kToolbarHeight);
    button->SetGroupIndex(group);
    button->SetAllowAllUp(true);
    Dock(*button, TAlign::Left);
    return button;
}

void TViewMedia::SetFlipsEnabled(bool enabled) {
    btnFlipH->setEnabled(enabled);
    btnFlipV->setEnabled(enabled);
}

void TViewMedia::ShowCrop(const TVCropAndFlip& crop) {
    FViewer->SetFlipH(crop.FlipH);
    FViewer->SetFlipV(crop.FlipV);
    if (!crop.CropRect.IsEmpty()) {
        FViewer->SetCropped(true);
        FViewer->SetCropRect(crop.CropRect);
        const QSize size = FViewer->PictureSize();
        FViewer->SetCropped(FViewer->CropRect() != TRectF{0, 0, float(size.width()), float(size.height())});
    }
    btnFlipH->SetDown(FViewer->FlipH());
    btnFlipV->SetDown(FViewer->FlipV());
    btnCrop->SetDown(FViewer->Cropped());
    lbCropHint->setVisible(FViewer->Cropped());
    FViewer->setFocus();
}

void TViewMedia::SetCropping(bool cropping) {
    FViewer->SetCropped(cropping);
    lbCropHint->setVisible(cropping);
    if (cropping) FViewer->setFocus();
}

void TViewMedia::OpenCropMenu(QPoint globalPosition) {
    TVForm::Execute(*FViewer, QRect(globalPosition, QSize(1, 1)), kWhite, placeBelow, positionLeft,
                    [this](TVForm& form) { (new TCropMenu(form, *FViewer))->FitForm(); });
}

bool TViewMedia::Run(TVCropAndFlip& crop) {
    ShowModal();
    if (!FDone) return false;
    crop = {FViewer->CropRect(), FViewer->FlipH(), FViewer->FlipV()};
    return true;
}
