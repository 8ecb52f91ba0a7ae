#include "editor/views/panels/basics/UPropActionContent.h"

#include "controls/buttons/UVButton.h"
#include "controls/buttons/UVFormButton.h"
#include "controls/values/UVAngle.h"
#include "controls/values/UVLabel.h"
#include "controls/values/UVTrackBar.h"
#include "editor/views/panels/UPropParts.h"
#include "editor/views/panels/pickers/UHelperActionPreset.h"
#include "model/items/UVActionContent.h"
#include "platform/base/UNumbers.h"
#include "resources/UGlyphs.h"

namespace {

constexpr QSize kSize(269, 372);
constexpr TColor kColor = 15921906;
constexpr TColor kAxisColor = 9671571;
constexpr TColor kLinkColor = 12615680;
constexpr TColor kActionColor = 1255154;
// The corner of the axis figure, and the length of its arms.
constexpr QPoint kAxisCorner(32, 52);
constexpr int kAxisLength = 44;

TVLabel* MakeNumberLabel(QWidget* parent, const QString& name, const QString& unit) {
    auto* label = new TVLabel(parent, name);
    label->SetUnitType(unit);
    label->SetEditable(true);
    label->NumbersOnly = true;
    label->SetAutoSize(true);
    return label;
}

TVTrackBar* MakeTrackBar(QWidget* parent, const QString& name, const QString& caption, int min, int max,
                         std::vector<int> snaps) {
    auto* bar = new TVTrackBar(parent, name);
    bar->SetCaption(caption);
    bar->SetUnitType("%");
    bar->SetMin(min);
    bar->SetMax(max);
    bar->SetPosition(100);
    bar->SnapValues = std::move(snaps);
    return bar;
}

TVButton* MakeButton(QWidget* parent, const QString& name, const QString& caption, TColor color) {
    auto* button = new TVButton(parent, name);
    button->SetCaption(caption);
    button->SetColor(color);
    button->resize(171, 31);
    return button;
}

}  // namespace

TPropActionContent::TPropActionContent()
    : TPropOf("PropActionContent", propActionContent, "Basics", true),
      lbTranslateX(MakeNumberLabel(this, "lbTranslateX", "px")),
      lbTranslateY(MakeNumberLabel(this, "lbTranslateY", "px")),
      lbRotationZ(MakeNumberLabel(this, "lbRotationZ", "°")),
      anglRotationZ(new TVAngle(this, "anglRotationZ")),
      trkScale(MakeTrackBar(this, "trkScale", "Scale", 10, 400, {100, 200, 300, 400})),
      trkOpacity(MakeTrackBar(this, "trkOpacity", "Opacity", 0, 100, {0, 100})),
      btReset(MakeButton(this, "btReset", "Reset", 15395562)),
      btAddAction(MakeButton(this, "btAddAction", "Add action", kActionColor)),
      btPreset(new TVFormButton(this, "btPreset")) {
    resize(kSize);
    SetColor(kColor);
    AddSectionTitle(*this, "PLACEMENT + OPACITY");
    AddAxisFigure(*this, kAxisCorner, kAxisLength, kAxisColor);

    lbTranslateX->move(kAxisCorner + QPoint(kAxisLength + 6, -8));
    lbTranslateY->move(kAxisCorner + QPoint(-10, kAxisLength + 6));
    anglRotationZ->setGeometry(200, 68, 48, 48);
    anglRotationZ->SetHandColor(33023);
    lbRotationZ->SetAlignment(Qt::AlignRight);
    lbRotationZ->SetLineColor(kLinkColor);
    lbRotationZ->Min = 0;
    lbRotationZ->Max = 360;
    lbRotationZ->setGeometry(168, 44, 80, 20);
    trkScale->SetLineColor(5592405);
    trkScale->setGeometry(16, 130, kSize.width() - 32, trkScale->height());
    trkOpacity->setGeometry(16, 190, kSize.width() - 32, trkOpacity->height());

    btReset->move((kSize.width() - btReset->width()) / 2, 262);
    const int actionLeft = (kSize.width() - btAddAction->width() - 24) / 2;
    btAddAction->move(actionLeft, 305);
    btAddAction->SetFont(Font().WithColor(kWhite));
    btPreset->setGeometry(actionLeft + btAddAction->width(), 305, 24, 31);
    btPreset->SetColor(kActionColor);
    btPreset->SetFont(TControlFont::Icons(20, kWhite));
    btPreset->SetCaption(kGlyphChevronDown);
    btPreset->SetHint("Presets");
    btPreset->FormPlace = placeBelow;
    btPreset->FormPosition = positionMiddle;

    Bind(*lbTranslateX, [this](int x) { Pose().TranslateX = static_cast<float>(x); });
    Bind(*lbTranslateY, [this](int y) { Pose().TranslateY = static_cast<float>(y); });
    Bind(*lbRotationZ, [this](int angle) {
        anglRotationZ->SetValue(angle);
        Pose().RotationZ = static_cast<float>(anglRotationZ->Value());
    });
    Bind(*anglRotationZ, [this](int angle) {
        lbRotationZ->SetCaption(QString::number(angle));
        Pose().RotationZ = static_cast<float>(angle);
    });
    Bind(*trkScale, [this](int position) { Pose().Scale = static_cast<float>(position) / 100; });
    Bind(*trkOpacity, [this](int position) { Pose().Opacity = static_cast<float>(position) / 100; });
    Bind(*btReset, [this] {
        Pose().Init();
        Reload();
    });
    Bind(
        *btAddAction,
        [this] {
            Item()->Actions().Add();
            UpdateButtons();
        },
        messageUpdateTimelineAndSurface);
    btPreset->OnDropDown = [this](TVForm& form) {
        if (Item()) THelperActionPreset::Execute(form, *Item(), [this] { Reload(); });
    };
}

TVBasic& TPropActionContent::Pose() const {
    return Item()->Basic();
}

void TPropActionContent::Load() {
    LoadTranslation();
    LoadRotation();
    LoadScale();
    trkOpacity->SetPosition(Round(Pose().Opacity * 100));
    UpdateButtons();
}

void TPropActionContent::LoadTranslation() {
    lbTranslateX->SetCaption(QString::number(Round(Pose().TranslateX)));
    lbTranslateY->SetCaption(QString::number(Round(Pose().TranslateY)));
}

void TPropActionContent::LoadRotation() {
    anglRotationZ->SetValue(Round(Pose().RotationZ));
    lbRotationZ->SetCaption(QString::number(anglRotationZ->Value()));
}

void TPropActionContent::LoadScale() {
    trkScale->SetPosition(Round(Pose().Scale * 100));
}

void TPropActionContent::UpdateButtons() {
    const bool canAdd = Item() && Item()->Actions().CanAdd();
    btAddAction->setEnabled(canAdd);
    btPreset->setEnabled(canAdd);
}

void TPropActionContent::MessageListener(const TVSender& sender, TVMessage message) {
    switch (message) {
        case messageMediaDestroy:
            if (IsItem(sender)) SetParams({});
            break;
        case messageActionContentTranslated:
            if (IsItem(sender)) Loaded([this] { LoadTranslation(); });
            break;
        case messageActionContentRotatedZ:
            if (IsItem(sender)) Loaded([this] { LoadRotation(); });
            break;
        case messageActionContentScaled:
            if (IsItem(sender)) Loaded([this] { LoadScale(); });
            break;
        case messageActionContentActionDeleted: UpdateButtons(); break;
        case messagePlayheadMoved: Reload(); break;
        default: break;
    }
}
