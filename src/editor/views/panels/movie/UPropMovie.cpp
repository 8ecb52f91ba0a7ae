#include "editor/views/panels/movie/UPropMovie.h"

#include "controls/buttons/UVButton.h"
#include "controls/buttons/UVFormButton.h"
#include "controls/values/UVLabel.h"
#include "editor/views/panels/UPropParts.h"
#include "editor/views/panels/pickers/UStandardResolutions.h"
#include "editor/views/panels/pickers/UVColorSelector.h"
#include "editor/views/timeline/UVTimeline.h"
#include "model/groups/UVGroup.h"
#include "model/movie/UVMovie.h"
#include "resources/UGlyphs.h"

namespace {

constexpr TColor kButtonColor = 15395562;
constexpr TColor kLinkColor = 12615680;
// The canvas sizes that the labels accept.
constexpr int kMinSide = 10;
constexpr int kMaxSide = 4096;

TVButton* MakeButton(QWidget* parent, const QString& name, const QString& caption, QSize size) {
    auto* button = new TVButton(parent, name);
    button->SetCaption(caption);
    button->SetColor(kButtonColor);
    button->resize(size);
    return button;
}

TVLabel* MakeCaption(QWidget* parent, const QString& caption, QPoint position) {
    auto* label = new TVLabel(parent);
    label->SetCaption(caption);
    label->SetLineVisible(false);
    label->SetHoverContrast(0);
    label->SetAutoSize(true);
    label->move(position);
    return label;
}

TVLabel* MakeSideLabel(QWidget* parent, const QString& name, QPoint position) {
    auto* label = new TVLabel(parent, name);
    label->SetUnitType("px");
    label->Min = kMinSide;
    label->Max = kMaxSide;
    label->SetEditable(true);
    label->NumbersOnly = true;
    label->SetLineColor(kLinkColor);
    label->SetAutoSize(true);
    label->move(position);
    return label;
}

}  // namespace

TPropMultiselection::TPropMultiselection()
    : TPropOf("PropMultiselection", propMultiselection, "Tools"),
      btnGroup(MakeButton(this, "btnGroup", "Group", {181, 31})) {
    resize(302, 143);
    AddSectionTitle(*this, "SELECTION");
    btnGroup->move(16, kSectionTitleHeight + 8);
    // The command pushes its own step and announces the new group's pages.
    btnGroup->OnClick = [this] {
        if (Item()) VTimeline().Commands().GroupSelection();
    };
}

TPropMovieSizeColor::TPropMovieSizeColor()
    : TPropOfMovie("PropMovieSizeColor", propMovieSizeColor, "Size + Color", true),
      lbWidth(MakeSideLabel(this, "lbWidth", {80, 52})),
      lbHeight(MakeSideLabel(this, "lbHeight", {80, 80})),
      lbSizeDescription(MakeCaption(this, "", {150, 52})),
      btnFitCanvas(MakeButton(this, "btnFitCanvas", "Fit canvas", {108, 31})),
      btnPreset(new TVFormButton(this, "btnPreset")),
      clsColor(new TVColorSelector(this, "clsColor")) {
    resize(256, 328);
    AddSectionTitle(*this, "DIMENSIONS");
    MakeCaption(this, "Width", {16, 52});
    MakeCaption(this, "Height", {16, 80});
    lbSizeDescription->setObjectName("lbSizeDescription");
    lbSizeDescription->SetFont(Font().WithColor(kGray));

    btnFitCanvas->move(16, 116);
    btnPreset->setGeometry(132, 116, 108, 31);
    btnPreset->SetCaption("Standards");
    btnPreset->SetColor(kButtonColor);
    btnPreset->FormColor = 16579836;
    btnPreset->FormPlace = placeBelow;
    btnPreset->FormPosition = positionMiddle;

    AddSectionTitle(*this, "BACKGROUND COLOR", 160);
    clsColor->SetPanelLook();
    clsColor->setGeometry(16, 212, 152, 76);

    // The canvas is not part of the undo steps, so none of these pushes one.
    lbWidth->OnEdit = [this] {
        if (!Loading()) SetSize(lbWidth->Caption().toInt(), Movie()->Height());
    };
    lbHeight->OnEdit = [this] {
        if (!Loading()) SetSize(Movie()->Width(), lbHeight->Caption().toInt());
    };
    btnFitCanvas->OnClick = [this] {
        if (!Movie()) return;
        Movie()->FitCanvas();
        Resized();
    };
    btnPreset->OnDropDown = [this](TVForm& form) {
        if (!Movie()) return;
        THelperStandardResolutions::Execute(form, Movie()->Width(), Movie()->Height(),
                                            [this](int width, int height) { SetSize(width, height); });
    };
    clsColor->OnSelect = [this](TColor color) {
        if (Loading() || !Movie()) return;
        Movie()->SetColor(color);
        Announce(messageUpdateSurface);
    };
}

void TPropMovieSizeColor::Load() {
    lbWidth->SetCaption(QString::number(Movie()->Width()));
    lbHeight->SetCaption(QString::number(Movie()->Height()));
    lbSizeDescription->SetCaption(TStandardResolutions::GetDescription(Movie()->Width(), Movie()->Height()));
    clsColor->SetSelectedColor(Movie()->Color());
}

void TPropMovieSizeColor::SetSize(int width, int height) {
    if (!Movie()) return;
    Movie()->SetWidth(width);
    Movie()->SetHeight(height);
    Resized();
}

void TPropMovieSizeColor::Resized() {
    Reload();
    Announce(messageMovieResized);
}

void TPropMovieSizeColor::MessageListener(const TVSender& sender, TVMessage message) {
    if (message == messageMovieResized && sender.View() != this) Reload();
}

TPropMovieAudio::TPropMovieAudio() : TPropOfMovie("PropMovieAudio", propMovieAudio, "Audio") {
    resize(259, 248);
    AddSectionTitle(*this, "BACKGROUND AUDIO");
}
