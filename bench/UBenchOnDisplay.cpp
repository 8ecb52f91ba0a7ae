#include "UBenchOnDisplay.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QRasterWindow>
#include <QScreen>
#include <QTimer>
#include <functional>
#include <set>

#include "UBenchMeasure.h"
#include "contents/clips/UVScreen.h"
#include "editor/shell/window/UMain.h"
#include "editor/views/surface/UVSurface.h"
#include "editor/views/timeline/UVTimeline.h"
#include "model/groups/UVGroup.h"
#include "model/movie/UVMovie.h"
#include "platform/base/UError.h"
#include "recorder/encoding/UVWorkerManager.h"
#include "recorder/settings/UVConfig.h"

namespace {

constexpr int kWindowWidth = 1920;
constexpr int kWindowHeight = 1080;
// Opening a movie, laying out the window and decoding the first frames, on a busy machine.
constexpr int kOpenPatienceMs = 60'000;
// What a user waits for after opening, before pressing a key: the first frame and the thumbnails.
constexpr int kSettleMs = 3000;
constexpr int kRepaints = 50;

QString ResultFileName(const QString& folder) {
    return folder + "/Out/Result.txt";
}

void WriteResult(const QString& folder, double value) {
    QFile file(ResultFileName(folder));
    if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray::number(value, 'g', 10)) < 0) {
        throw EError("The result could not be written.");
    }
}

/// Runs the event loop until `done` gives True, looking every few milliseconds.
void RunEventsUntil(const std::function<bool()>& done, int patienceMs = kOpenPatienceMs) {
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer look;
    look.callOnTimeout([&] {
        if (done() || clock.elapsed() > patienceMs) loop.quit();
    });
    look.start(5);
    if (!done()) loop.exec();
    if (!done()) throw EError("The editor did not get there in time.");
}

/// Without waking up in between, so that a program whose CPU time is measured spends none on the wait.
void RunEventsFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

/// Calls `painting` whenever the widget is about to paint.
class TPaintWatch : public QObject {
public:
    TPaintWatch(QWidget& widget, std::function<void()> painting) : FWidget(widget), FPainting(std::move(painting)) {
        widget.installEventFilter(this);
    }
    ~TPaintWatch() override { FWidget.removeEventFilter(this); }

private:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &FWidget && event->type() == QEvent::Paint) FPainting();
        return false;
    }

    QWidget& FWidget;
    std::function<void()> FPainting;
};

/// The editor's main window at 1920 x 1080 with the movie open and shown.
class TEditorWindow {
public:
    explicit TEditorWindow(const QString& movie) {
        FWindow.setGeometry(0, 0, kWindowWidth, kWindowHeight);
        FWindow.show();
        FWindow.OpenStartMovie({movie});
        RunEventsUntil([] { return !VMovie().Root().Children().IsEmpty() && VSurface().isVisible(); });
        RunEventsFor(kSettleMs);
    }

private:
    editor::TMainForm FWindow;
};

/// A page that moves on with the clock at every repaint.
class TScrollingPage : public QRasterWindow {
public:
    TScrollingPage(const QString& page, int rowsPerSecond) : FPage(page), FRowsPerSecond(rowsPerSecond) {
        if (FPage.isNull()) throw EError("The page could not be read.");
        FPage = FPage.convertToFormat(QImage::Format_RGB32);
        FClock.start();
        FTimer.setTimerType(Qt::PreciseTimer);
        FTimer.callOnTimeout([this] { update(); });
        FTimer.start(1000 / 60);
    }

private:
    void paintEvent(QPaintEvent*) override {
        const qint64 travel = std::max(1, FPage.height() - height());
        const qint64 top = FClock.elapsed() * FRowsPerSecond / 1000 % travel;
        QPainter(this).drawImage(0, 0, FPage, 0, static_cast<int>(top), width(), height());
    }

    QImage FPage;
    const int FRowsPerSecond;
    QElapsedTimer FClock;
    QTimer FTimer;
};

}  // namespace

void ScrollOnDisplay(const QString& page, int rowsPerSecond) {
    TScrollingPage window(page, rowsPerSecond);
    window.setGeometry(QGuiApplication::primaryScreen()->geometry());
    window.show();
    QGuiApplication::exec();
}

QString RecordedFileName(const QString& folder) {
    return folder + "/Out/Recorded.wmv";
}

void RecordOnDisplay(const QString& folder, int seconds) {
    using namespace recorder;
    VConfig().RecordDesktopFrameRate = kMaxDesktopFrameRate;
    TVWorkerManager& manager = VWorkerManager();
    const QScreen& screen = *QGuiApplication::primaryScreen();
    manager.SetRect({QPoint(), screen.geometry().size() * screen.devicePixelRatio()});
    if (!manager.Initialize() || !manager.Start()) throw EError(manager.LastError());
    RunEventsFor(seconds * 1000);
    if (!manager.Stop()) throw EError(manager.LastError());

    const QStringList files = manager.Sessions().Items().Last()->Files.filter(".wmv");
    QFile::remove(RecordedFileName(folder));
    if (files.size() != 1 || !QFile::rename(files.front(), RecordedFileName(folder))) {
        throw EError("The recording left no video.");
    }
}

void PlayOnDisplay(const QString& folder, const QString& movie) {
    const TEditorWindow window(movie);
    TVScreen* screen = nullptr;
    for (TVMedia* item : VMovie().Root().Children()) {
        if (!screen) screen = dynamic_cast<TVScreen*>(item);
    }
    if (!screen) throw EError("The movie has no recording.");

    // A paint shows the frame that the one before it left: every frame painted is seen at the next paint or the end.
    std::set<float> shown;
    {
        const TPaintWatch watch(VSurface(), [&] { shown.insert(screen->BitmapClock()); });
        QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
        QCoreApplication::sendEvent(&VSurface(), &space);
        if (!VTimeline().Playing()) throw EError("The space key did not start the playback.");
        RunEventsUntil([] { return !VTimeline().Playing(); }, static_cast<int>(screen->B()) + kOpenPatienceMs);
    }
    shown.insert(screen->BitmapClock());
    shown.erase(TVVideoContent::kNoFrame);
    WriteResult(folder, static_cast<double>(shown.size()));
}

void RepaintOnDisplay(const QString& folder, const QString& movie, float playhead) {
    const TEditorWindow window(movie);
    VTimeline().SetPlayhead(playhead);
    RunEventsFor(kSettleMs);
    const auto repaint = [] {
        VTimeline().repaint();
        VSurface().repaint();
    };
    repaint();
    WriteResult(folder, TimeMs([&] {
                            for (int i = 0; i < kRepaints; ++i) repaint();
                        }) / kRepaints);
}

double ReadResult(const QString& folder) {
    QFile file(ResultFileName(folder));
    bool isNumber = false;
    const double value = file.open(QIODevice::ReadOnly) ? file.readAll().toDouble(&isNumber) : 0;
    file.close();
    file.remove();
    if (!isNumber) throw EError("The measuring process left no result.");
    return value;
}
