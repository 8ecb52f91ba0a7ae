// Many random mouse and key actions in the editor, from a seed: nothing may crash, hang or spoil the movie.
//
// CLIPWRIGHT_SOAK_ACTIONS and CLIPWRIGHT_SOAK_SEED choose how many and which; CLIPWRIGHT_SOAK_VERBOSE prints each.
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <cmath>
#include <cstdio>
#include <deque>
#include <optional>
#include <random>

#include "contents/UContents.h"
#include "contents/annotations/shapes/UVCircle.h"
#include "contents/annotations/shapes/UVRectangle.h"
#include "contents/annotations/shapes/UVStep.h"
#include "contents/annotations/strokes/UVArrow.h"
#include "contents/annotations/text/UVText.h"
#include "editor/shell/window/UMain.h"
#include "editor/views/surface/UVSurface.h"
#include "editor/views/surface/UVSurfaceHit.h"
#include "foundation/settings/UVApp.h"
#include "model/groups/UVGroup.h"
#include "model/movie/UVMovie.h"
#include "platform/base/UFiles.h"
#include "support/UTestSupport.h"
#include "support/widgets/UTestDialogs.h"
#include "support/widgets/UTestInput.h"

namespace editor {
namespace {

int FromEnvironment(const char* name, int fallback) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

QString SaveMixedMovie() {
    TVMovie movie;
    TVGroup& root = movie.Root();
    root.Add<TVRectangle>().SetSpan(0, 3000);
    // In a row of its own, so that it starts with the movie and shows while the playhead is near the start.
    TVText& text = root.Add<TVText>();
    text.SetSpan(0, 2500);
    text.SetY(TVMedia::MedianTall());
    root.Add<TVCircle>().SetSpan(1000, 4000);
    root.Add<TVArrow>().SetSpan(0, 2000);
    root.Add<TVStep>().SetSpan(2000, 5000);
    TVGroup& group = root.Add<TVGroup>();
    group.Add<TVRectangle>().SetSpan(0, 1500);
    group.Add<TVText>().SetSpan(200, 1200);
    const QString fileName = VApp().DirMyMovies() + "Soak.qpx";
    EXPECT_TRUE(movie.SaveAs(fileName)) << movie.LastError();
    return fileName;
}

/// A point of the view where the text item of the edited group that `choice` picks shows and takes a double click,
/// which then opens it for typing. None while that item does not show, or lies under others there.
std::optional<QPoint> TextOnCanvas(const TVSurface& view, int choice) {
    if (!view.Group()) return std::nullopt;
    std::vector<TVText*> texts;
    for (TVMedia* child : view.Group()->Children()) {
        if (auto* text = dynamic_cast<TVText*>(child)) texts.push_back(text);
    }
    if (texts.empty()) return std::nullopt;
    TVText& text = *texts[choice % texts.size()];
    const TMatrix toView = text.Matrix() * view.SurfaceMatrix();
    // Off the middle too, where the handles of a selected item lie.
    const TRectF bounds = text.BoundsRect();
    for (const TPointF inside : {TPointF{}, bounds.TopLeft() * 0.5f, bounds.BottomRight() * 0.5f}) {
        const TPointF at = toView.Map(inside);
        if (HitTestAt(view, at).Media() == &text) return QPoint(std::lround(at.X), std::lround(at.Y));
    }
    return std::nullopt;
}

class SoakOnDisplay : public testing::Test {
protected:
    SoakOnDisplay() { RegisterContents(); }
};

TEST_F(SoakOnDisplay, RandomActionsLeaveAMovieThatSavesAndReopensUnchanged) {
    const int count = FromEnvironment("CLIPWRIGHT_SOAK_ACTIONS", 300);
    const int seed = FromEnvironment("CLIPWRIGHT_SOAK_SEED", 1);
    const bool verbose = qEnvironmentVariableIsSet("CLIPWRIGHT_SOAK_VERBOSE");
    std::mt19937 random(static_cast<unsigned>(seed));
    const auto below = [&random](int n) { return std::uniform_int_distribution(0, n - 1)(random); };

    TMainForm window;
    ShowWindow(window);
    window.OpenStartMovie({SaveMixedMovie()});
    // Whatever window or message an action opens, the user closes it.
    TMessageAnswerer user;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&window] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal == &window) return;
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    });
    closer.start(50);

    QWidget& surface = Find(window, "pnlSurface");
    QWidget& timeline = Find(window, "pnlTimeline");
    QWidget& properties = Find(window, "pnlProperties");
    QWidget& timelineBar = Find(window, "pnlTimelineBar");
    const auto somewhere = [&below](const QWidget& widget) {
        return QPoint(below(std::max(widget.width(), 1)), below(std::max(widget.height(), 1)));
    };
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {{Qt::Key_Space, {}},
                {Qt::Key_Delete, {}},
                {Qt::Key_Z, Qt::ControlModifier},
                {Qt::Key_Y, Qt::ControlModifier},
                {Qt::Key_C, Qt::ControlModifier},
                {Qt::Key_V, Qt::ControlModifier},
                {Qt::Key_A, Qt::ControlModifier},
                {Qt::Key_S, {}},
                {Qt::Key_Left, {}},
                {Qt::Key_Right, {}},
                {Qt::Key_Up, {}},
                {Qt::Key_Down, Qt::ShiftModifier},
                {Qt::Key_Escape, {}}};

    std::deque<QString> lately;
    for (int action = 0; action < count; ++action) {
        QString done;
        switch (below(9)) {
            case 0: {
                const QPoint at = somewhere(surface);
                Click(surface, at);
                done = QString("click canvas %1,%2").arg(at.x()).arg(at.y());
                break;
            }
            case 1: {
                const QPoint from = somewhere(surface), to = somewhere(surface);
                Drag(surface, from, to, below(4) == 0 ? Qt::ShiftModifier : Qt::NoModifier);
                done = QString("drag canvas %1,%2 %3,%4").arg(from.x()).arg(from.y()).arg(to.x()).arg(to.y());
                break;
            }
            case 2: {
                // Now and then aimed at a text, which a random point seldom finds showing.
                const int choice = below(4);
                std::optional<QPoint> text;
                if (choice < 2) text = TextOnCanvas(VSurface(), choice);
                if (text) {
                    DoubleClick(VSurface(), text);
                    done = QString("double click text %1,%2 and type").arg(text->x()).arg(text->y());
                } else {
                    const QPoint at = somewhere(surface);
                    DoubleClick(surface, at);
                    done = QString("double click canvas %1,%2 and type").arg(at.x()).arg(at.y());
                }
                TypeText(window, "Soak");
                break;
            }
            case 3: {
                const QPoint at = somewhere(timeline);
                Click(timeline, at);
                done = QString("click timeline %1,%2").arg(at.x()).arg(at.y());
                break;
            }
            case 4: {
                const QPoint from = somewhere(timeline), to = somewhere(timeline);
                Drag(timeline, from, to);
                done = QString("drag timeline %1,%2 %3,%4").arg(from.x()).arg(from.y()).arg(to.x()).arg(to.y());
                break;
            }
            case 5: {
                QWidget& panel = below(3) == 0 ? timelineBar : properties;
                if (!panel.isVisible()) break;
                const QPoint at = somewhere(panel);
                Click(panel, at);
                done = QString("click %1 %2,%3").arg(panel.objectName()).arg(at.x()).arg(at.y());
                break;
            }
            default: {
                const auto& [key, modifiers] = keys[below(std::size(keys))];
                PressKey(window, key, modifiers);
                done = QString("key %1 %2").arg(key, 0, 16).arg(modifiers.toInt(), 0, 16);
                break;
            }
        }
        if (verbose) std::fprintf(stderr, "%d: %s\n", action, qPrintable(done));
        lately.push_back(done);
        if (lately.size() > 20) lately.pop_front();
    }
    for (int i = 0; i < 3; ++i) PressKey(window, Qt::Key_Escape);
    closer.stop();

    const QString first = ScratchPath("First.qpx"), second = ScratchPath("Second.qpx");
    ASSERT_TRUE(VMovie().Save(first)) << VMovie().LastError();
    if (verbose) std::fprintf(stderr, "%s\n", ReadFile(first).constData());
    TVMovie reopened;
    ASSERT_TRUE(reopened.Open(first)) << reopened.LastError();
    ASSERT_TRUE(reopened.Save(second)) << reopened.LastError();
    EXPECT_EQ(ReadFile(second), ReadFile(first)) << "seed " << seed << ", last actions:\n"
                                                 << qPrintable(QStringList(lately.begin(), lately.end()).join('\n'));
}

}  // namespace
}  // namespace editor
