#include "editor/views/panels/frames/UFxFrames.h"

#include "contents/clips/UVImage.h"
#include "controls/buttons/UVFormButton.h"
#include "controls/popups/UVForm.h"
#include "editor/views/panels/media/UPropVisualContentFxs.h"
#include "editor/views/popups/UPopupTestSupport.h"
#include "model/effects/UFxCollection.h"
#include "model/effects/UFxMask.h"
#include "platform/base/UNumbers.h"
#include "support/UTestDrawing.h"

namespace {

constexpr int kStripWidth = 17;
constexpr TColor kStripColor = 0x606060;

/// The named controls that can be seen in `frame`, each with its rectangle in the frame.
std::vector<std::pair<QString, QRect>> ShownControls(const QWidget& frame) {
    std::vector<std::pair<QString, QRect>> shown;
    for (const QWidget* child : frame.findChildren<QWidget*>()) {
        if (child->isVisibleTo(&frame) && !child->objectName().isEmpty())
            shown.emplace_back(child->objectName(), QRect(child->mapTo(&frame, QPoint()), child->size()));
    }
    return shown;
}

class FxFramesOnDisplay : public TWindowTest {
protected:
    FxFramesOnDisplay() {
        window.resize(400, 300);
        for (const auto& fx : image.Fxs().Items()) fx->Enabled = true;
        // So that the page with the roundness shows.
        image.Fxs().Item<TFxMask>()->Shape = TFxMask::maskRoundRectangle;
        panel.setParent(&window);
        panel.move(200, 0);
        panel.SetParams(&image);
        panel.show();
    }

    /// The frame that the settings button of the effect in that row drops down, as the user opens it.
    QWidget& Open(int row) {
        Click(Find<TVFormButton>(panel, QString("btFx%1").arg(row)));
        TVForm* form = FindWindow<TVForm>();
        if (!form) throw EError("No pop-up");
        FlushEvents();
        return *form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).value(0);
    }

    void LooksAsDrawn();

    TVImage& image = VMovie().Root().Add<TVImage>();
    TPropVisualContentFxs panel;
};

void FxFramesOnDisplay::LooksAsDrawn() {
    const struct {
        const char* frame;
        QSize size;
        std::vector<std::pair<QString, QRect>> controls;
    } cases[] = {
        {"FxBorderFrame",
         {238, 195},
         {{"clbColor", {158, 14, 64, 26}}, {"trkThickness", {30, 52, 192, 39}}, {"btReset", {78, 151, 96, 28}}}},
        {"FxMaskFrame",
         {240, 183},
         {{"cbShape", {30, 14, 194, 26}}, {"trkRoundness", {30, 56, 194, 39}}, {"btReset", {79, 139, 96, 28}}}},
        {"FxRemoveColorFrame",
         {238, 174},
         {{"clbColor", {158, 14, 64, 26}}, {"trkTolerance", {30, 52, 192, 39}}, {"btReset", {78, 130, 96, 28}}}},
        {"FxColorAdjustmentFrame",
         {238, 213},
         {{"trkBrightness", {30, 14, 192, 39}},
          {"trkContrast", {30, 66, 192, 39}},
          {"trkSaturation", {30, 118, 192, 39}},
          {"btReset", {78, 169, 96, 28}}}},
        {"FxDropShadowFrame",
         {238, 280},
         {{"clbColor", {158, 14, 64, 26}},
          {"aglAngle", {180, 48, 42, 42}},
          {"trkOffset", {30, 94, 192, 39}},
          {"trkOpacity", {30, 138, 192, 39}},
          {"trkBlur", {30, 182, 192, 39}},
          {"btReset", {78, 236, 96, 28}}}},
    };
    for (int row = 0; const auto& [name, size, controls] : cases) {
        QWidget& frame = Open(row++);
        KeepShot(QString("fx-%1-%2").arg(qApp->devicePixelRatio()).arg(name), frame.window()->grab().toImage());
        EXPECT_EQ(frame.objectName(), name);
        EXPECT_EQ(frame.rect(), QRect(QPoint(), size)) << name;
        const auto shown = ShownControls(frame);
        for (const auto& [control, rect] : controls) {
            const auto found = std::ranges::find(shown, control, &std::pair<QString, QRect>::first);
            ASSERT_NE(found, shown.end()) << name << " " << control.toStdString();
            EXPECT_EQ(found->second, rect) << name << " " << control.toStdString();
        }
        // The dark strip runs down the whole left edge, and nothing else shows on it or beside it.
        const QImage shot = frame.grab().toImage();
        const qreal ratio = shot.devicePixelRatio();
        const QRect edge(0, 0, Round((kStripWidth + 8) * ratio), shot.height());
        EXPECT_EQ(PixelsWhere(shot.copy(edge), [](TColor color) { return color == kStripColor; }),
                  QRect(0, 0, Round(kStripWidth * ratio), Round(size.height() * ratio)))
            << name;
        for (const auto& [control, rect] : shown) {
            if (control == "pnlBar") continue;
            EXPECT_TRUE(QRect(kStripWidth, 0, size.width() - kStripWidth, size.height()).contains(rect))
                << name << " " << control.toStdString();
        }
        dynamic_cast<TVForm&>(*frame.window()).ForceClose();
        FlushEvents();
    }
}

TEST_F(FxFramesOnDisplay, EachKindHasItsSizeStripAndControlsInPlace) {
    LooksAsDrawn();
}

using FxFramesOnDisplayAtScale2 = FxFramesOnDisplay;

TEST_F(FxFramesOnDisplayAtScale2, EachKindHasItsSizeStripAndControlsInPlace) {
    LooksAsDrawn();
}

}  // namespace
