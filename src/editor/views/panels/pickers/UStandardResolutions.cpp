#include "editor/views/panels/pickers/UStandardResolutions.h"

#include "controls/base/UControlPaint.h"
#include "controls/lists/UVListBox.h"

namespace {

constexpr TStandardResolutions kItems[] = {
    {240, 352, 240, "SD"},         {360, 480, 360, ""},      {480, 858, 480, ""},      {720, 1280, 720, "HD"},
    {1080, 1920, 1080, "Full HD"}, {1440, 2560, 1440, "2K"}, {2160, 3860, 2160, "4K"},
};

constexpr int kFrameWidth = 184;
constexpr int kSizeIndent = 40;

int IndexOfSize(int width, int height) {
    const auto* found = std::ranges::find_if(
        kItems, [&](const TStandardResolutions& item) { return item.Width == width && item.Height == height; });
    return found == std::end(kItems) ? TVListBox::kNoItem : static_cast<int>(found - kItems);
}

}  // namespace

std::span<const TStandardResolutions> TStandardResolutions::Items() {
    return kItems;
}

QString TStandardResolutions::GetDescription(int width, int height) {
    const int index = IndexOfSize(width, height);
    return index == TVListBox::kNoItem ? QString() : kItems[index].Description;
}

void THelperStandardResolutions::Execute(TVForm& form, int width, int height, TEvent<int, int> setPresetSize) {
    auto* frame = new THelperStandardResolutions(form, kFrameWidth);
    TVListBox& list = *frame->lsbPreset;
    list.SetItemPadding({10, 8, 10, 8});
    list.SetSelectedColor(0xE2E2E2);
    list.SetSelectedFontColor(kBlack);
    list.CustomDrawText = [&list](int index, bool, QPainter& painter, const QRect& rect) {
        const TStandardResolutions& item = kItems[index];
        PaintText(painter, rect.adjusted(kSizeIndent, 0, 0, 0), QString("/ %1 x %2").arg(item.Width).arg(item.Height),
                  list.Font().WithColor(kBlack));
        PaintText(painter, rect, item.Description, list.Font().WithColor(kSilver), Qt::AlignRight | Qt::AlignVCenter);
    };

    QStringList rows;
    for (const TStandardResolutions& item : kItems) rows << QString("%1p").arg(item.p);
    frame->Offer(rows, IndexOfSize(width, height),
                 [setPresetSize](int index) { setPresetSize(kItems[index].Width, kItems[index].Height); });
}
