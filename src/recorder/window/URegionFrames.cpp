#include "recorder/window/URegionFrames.h"

#include <QPainter>

#include "controls/base/UDock.h"
#include "controls/buttons/UVFormButton.h"
#include "controls/lists/UVListBox.h"
#include "controls/popups/UVForm.h"
#include "controls/values/UVLabel.h"
#include "platform/base/UAttempt.h"
#include "recorder/settings/UVConfig.h"

namespace recorder {
namespace {

constexpr int kSizeFrameWidth = 150;
constexpr int kRowHeight = 28;
constexpr int kFramePadding = 8;
constexpr int kFormOutline = 4;
constexpr int kListWidth = 200;
constexpr int kPresetTextOffset = 52;
constexpr int kRecentTextOffset = 80;
constexpr int kMaxRecentHeight = 400;
constexpr int kMaxWindowsHeight = 450;
constexpr int kWindowsWidth = 300;
constexpr int kIconPadding = 25;
constexpr int kIconSide = 16;
constexpr TColor kValueColor = 0xC08000;

int ValueOf(const TVLabel* label) {
    return label->Caption().toInt();
}

void AddListButton(QWidget& frame, const QString& name, const QString& caption, const TVFormDropdownEvent& dropDown) {
    auto& button = *new TVFormButton(&frame, name);
    button.SetCaption(caption);
    button.SetHoverFontColor(kValueColor);
    button.FormPlace = placeRight;
    button.OnDropDown = dropDown;
    button.resize(kSizeFrameWidth, kRowHeight);
    Dock(button, TAlign::Top, {0, 4, 0, 0});
}

}  // namespace

TRegionSizeFrame& TRegionSizeFrame::Execute(TVForm& form) {
    return *new TRegionSizeFrame(form);
}

TRegionSizeFrame::TRegionSizeFrame(TVForm& form) : TControl(&form, "RegionSizeFrame"), FForm(form) {
    SetPadding(kFramePadding);
    const auto addRow = [this] {
        auto& row = *new TControl(this);
        row.resize(kSizeFrameWidth, kRowHeight);
        Dock(row, TAlign::Top);
        return &row;
    };
    TControl* first = addRow();
    lbLeft = &AddValue(*first, "lbLeft", "L");
    lbTop = &AddValue(*first, "lbTop", "T");
    TControl* second = addRow();
    lbWidth = &AddValue(*second, "lbWidth", "W");
    lbHeight = &AddValue(*second, "lbHeight", "H");

    AddListButton(*this, "btnStandards", "Standards", [this](TVForm& list) {
        TRegionStandardsFrame::Execute(list, [this](int width, int height) {
            ShowRect(FSetCaptureSize(width, height));
            FForm.ForceClose();
        });
    });
    AddListButton(*this, "btnRecentAreas", "Recent areas", [this](TVForm& list) {
        TRegionRecentAreasFrame::Execute(list, [this](const QRect& area) {
            ShowRect(FSetCaptureBoundsRect(area));
            FForm.ForceClose();
        });
    });
    Realign(*this);
    form.resize(kSizeFrameWidth + 2 * kFramePadding + kFormOutline, DockedHeight(*this) + kFormOutline);
}

TVLabel& TRegionSizeFrame::AddValue(QWidget& row, const QString& name, const QString& caption) {
    auto& title = *new TVLabel(&row);
    title.SetAutoSize(false);
    title.SetCaption(caption);
    title.SetLayout(Qt::AlignVCenter);
    title.SetFont({.Color = kGray});
    title.SetLineVisible(false);
    title.resize(16, kRowHeight);
    Dock(title, TAlign::Left);

    auto& label = *new TVLabel(&row, name);
    label.SetAutoSize(false);
    label.SetEditable(true);
    label.SetLayout(Qt::AlignVCenter);
    label.SetUnitType("px");
    label.SetFont({.Color = kValueColor});
    label.NumbersOnly = true;
    label.resize(kSizeFrameWidth / 2 - 16, kRowHeight);
    label.OnEdit = [this] { Edited(); };
    Dock(label, TAlign::Left);
    return label;
}

void TRegionSizeFrame::SetParams(const QRect& captureRect, TSetCaptureSize setCaptureSize,
                                 TSetCaptureBoundsRect setBoundsRect) {
    FSetCaptureSize = std::move(setCaptureSize);
    FSetCaptureBoundsRect = std::move(setBoundsRect);
    ShowRect(captureRect);
}

QRect TRegionSizeFrame::Shown() const {
    return {ValueOf(lbLeft), ValueOf(lbTop), ValueOf(lbWidth), ValueOf(lbHeight)};
}

void TRegionSizeFrame::ShowRect(const QRect& rect) {
    lbLeft->SetCaption(QString::number(rect.x()));
    lbTop->SetCaption(QString::number(rect.y()));
    lbWidth->SetCaption(QString::number(rect.width()));
    lbHeight->SetCaption(QString::number(rect.height()));
}

void TRegionSizeFrame::Edited() {
    if (FSetCaptureBoundsRect) ShowRect(FSetCaptureBoundsRect(Shown()));
}

const std::vector<TPresetSize>& PresetSizes() {
    static const std::vector<TPresetSize> presets{
        {240, 352, 240, "SD"},         {360, 480, 360, {}},      {480, 858, 480, {}},     {720, 1280, 720, "HD"},
        {1080, 1920, 1080, "Full HD"}, {1440, 2560, 1440, "2K"}, {2160, 3860, 2160, "4K"}};
    return presets;
}

TRegionStandardsFrame& TRegionStandardsFrame::Execute(TVForm& form, std::function<void(int, int)> setCaptureSize) {
    return *new TRegionStandardsFrame(form, std::move(setCaptureSize));
}

TRegionStandardsFrame::TRegionStandardsFrame(TVForm& form, std::function<void(int, int)> setCaptureSize)
    : TListFrame(form, "lsbPreset", kListWidth), FSetCaptureSize(std::move(setCaptureSize)) {
    for (const TPresetSize& preset : PresetSizes()) List().AddItem(QString::number(preset.P) + 'p');
    List().CustomDrawText = [](int index, bool, QPainter& painter, const QRect& text) {
        const TPresetSize& preset = PresetSizes()[index];
        painter.setPen(QColor(Qt::black));
        painter.drawText(text.adjusted(kPresetTextOffset, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         QString("%1x%2").arg(preset.Width).arg(preset.Height));
        painter.setPen(QColor(192, 192, 192));
        painter.drawText(text, Qt::AlignRight | Qt::AlignVCenter, preset.Description);
    };
    List().OnSelect = [this](int index) {
        const TPresetSize& preset = PresetSizes()[index];
        const auto setSize = FSetCaptureSize;
        Form().ForceClose();
        setSize(preset.Width, preset.Height);
    };
    FitForm();
}

TRegionRecentAreasFrame& TRegionRecentAreasFrame::Execute(TVForm& form,
                                                          std::function<void(const QRect&)> setCaptureBoundsRect) {
    return *new TRegionRecentAreasFrame(form, std::move(setCaptureBoundsRect));
}

TRegionRecentAreasFrame::TRegionRecentAreasFrame(TVForm& form, std::function<void(const QRect&)> setCaptureBoundsRect)
    : TListFrame(form, "lsbRecent", kListWidth),
      FAreas(VConfig().RecentAreas()),
      FSetCaptureBoundsRect(std::move(setCaptureBoundsRect)) {
    for (const QRect& area : FAreas) List().AddItem(QString("%1x%2").arg(area.width()).arg(area.height()));
    List().CustomDrawText = [this](int index, bool, QPainter& painter, const QRect& text) {
        painter.setPen(QColor(Qt::black));
        painter.drawText(text.adjusted(kRecentTextOffset, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         QString("@%1,%2").arg(FAreas[index].x()).arg(FAreas[index].y()));
    };
    List().OnSelect = [this](int index) {
        if (index < 0 || index >= std::ssize(FAreas)) return;
        const QRect area = FAreas[index];
        const auto setBounds = FSetCaptureBoundsRect;
        Form().ForceClose();
        setBounds(area);
    };
    // With no areas yet the pop-up shows no row at all, rather than a blank one to choose.
    Form().resize(Form().width(), std::min(FormHeight(static_cast<int>(FAreas.size())), kMaxRecentHeight));
}

TRegionWindowsFrame& TRegionWindowsFrame::Execute(TVForm& form, std::function<void(TWindowId)> fitTo) {
    return *new TRegionWindowsFrame(form, std::move(fitTo));
}

std::vector<TDesktopWindow> TRegionWindowsFrame::Candidates(const std::vector<TDesktopWindow>& windows) {
    static const QStringList excluded{"Program Manager", "Start", "Region", "Record"};
    std::vector<TDesktopWindow> kept;
    for (TDesktopWindow window : windows) {
        window.Title = window.Title.left(259).trimmed();
        if (window.IsResizable && !window.Title.isEmpty() && !excluded.contains(window.Title)) kept.push_back(window);
    }
    std::ranges::stable_sort(kept, [](const TDesktopWindow& a, const TDesktopWindow& b) {
        return a.Title.compare(b.Title, Qt::CaseInsensitive) < 0;
    });
    return kept;
}

TRegionWindowsFrame::TRegionWindowsFrame(TVForm& form, std::function<void(TWindowId)> fitTo)
    : TListFrame(form, "lsbWindows", kWindowsWidth), FFitTo(std::move(fitTo)) {
    QString error;
    Attempt(error, [this] {
        FDesktop = std::make_unique<TDesktopWindows>();
        FWindows = Candidates(FDesktop->List());
    });
    List().SetItemPaddingLeft(kIconPadding + 4);
    for (const TDesktopWindow& window : FWindows) List().AddItem(window.Title);
    List().CustomDrawText = [this](int index, bool, QPainter& painter, const QRect& text) {
        const QImage icon = FDesktop ? FDesktop->Icon(FWindows[index].Id, kIconSide) : QImage();
        if (icon.isNull()) return;
        const QSize size = icon.size().scaled(kIconSide, kIconSide, Qt::KeepAspectRatio);
        const QRect item = List().ItemRect(index);
        painter.drawImage(QRect(QPoint(text.left() - (kIconPadding + size.width()) / 2 - 4,
                                       item.top() + (item.height() - size.height()) / 2),
                                size),
                          icon);
    };
    List().OnSelect = [this](int index) {
        const TWindowId window = FWindows[index].Id;
        const auto fit = FFitTo;
        Form().ForceClose();
        fit(window);
    };
    FitForm(kMaxWindowsHeight);
}

}  // namespace recorder
