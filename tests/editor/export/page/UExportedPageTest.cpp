// The pages written beside an export, opened in a real browser without a screen.

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>

#include "editor/export/UTestExport.h"
#include "platform/base/UFiles.h"
#include "support/UTestItems.h"
#include "support/UTestProcess.h"
#include "support/UTestWait.h"

namespace {

// Opens the page beside it in a frame, plays it as a visitor would and logs all it has seen after each new sight.
// Only files and loopback are reached: the address of the at-end action is a closed port of this machine.
constexpr char kProbe[] = R"(<!DOCTYPE html>
<html><body><iframe id="page" src="Demo.html"></iframe><script>
  const seen = [];
  const note = (what) => { seen.push(what); console.log("Seen: " + seen.join("; ") + "."); };
  const frame = document.getElementById("page");
  let loads = 0;
  frame.onload = () => {
    if (++loads > 1) return note(frame.contentDocument ? "stayed" : "went to the address");
    const page = frame.contentDocument;
    const image = page.querySelector("img");
    if (image) {
      const shown = () => note(`image ${image.naturalWidth}x${image.naturalHeight}`);
      return image.complete ? shown() : image.onload = shown;
    }
    const video = page.querySelector("video");
    const play = page.getElementById("play"), replay = page.getElementById("replay");
    video.muted = true;
    const shown = (button) => button.hidden ? "hidden" : "shown";
    let ends = 0, loops = 0, last = 0;
    const start = () => {
      note(`video ${video.videoWidth}x${video.videoHeight}, play ${shown(play)}`);
      if (!play.hidden) play.click();
    };
    video.onerror = () => note("error " + video.error.code);
    // Noted in the same task as the page's own handler, before any address it goes to can load.
    video.addEventListener("ended", () => {
      note(`ended, replay ${shown(replay)}, paused ${video.paused}`);
      if (++ends === 1 && !replay.hidden) setTimeout(() => replay.click(), 50);
    });
    video.addEventListener("timeupdate", () => {
      if (video.currentTime < last && ++loops === 2) note("looped");
      last = video.currentTime;
    });
    video.readyState >= 2 ? start() : video.addEventListener("loadeddata", start, {once: true});
  };
</script></body></html>
)";

struct ExportedPage : ExportTest {
    ExportedPage() {
        Movie.SetWidth(64);
        Movie.SetHeight(48);
        AddBox(Root, 0, 300);
    }

    /// What the probe saw of the page beside `output`: `expected` once it has seen that, or else all it saw until
    /// patience ran out. The video plays in real time, as its sound sets the pace.
    static QString Visit(const QString& output, const QString& expected) {
        const QString folder = QFileInfo(output).path();
        ReplaceFile(folder + "/Probe.html", kProbe);
        const QTemporaryDir profile;
        const QString log = profile.filePath("Console.log");
        const TChildProcess browser(
            "chromium",
            {"--headless", "--no-sandbox", "--user-data-dir=" + profile.filePath("Profile"),
             "--allow-file-access-from-files", "--autoplay-policy=no-user-gesture-required", "--enable-logging",
             "--log-file=" + log, "--v=0", QUrl::fromLocalFile(folder + "/Probe.html").toString()});
        QString seen;
        const auto lastSeen = [&] {
            const QString text = QFile::exists(log) ? QString::fromUtf8(ReadFile(log)) : QString();
            const qsizetype from = text.lastIndexOf("\"Seen: ");
            seen = from < 0 ? QString() : text.mid(from + 7, text.indexOf(".\"", from) - from - 7);
            return seen == expected;
        };
        (void)WaitUntil(lastSeen);
        return seen;
    }
};

}  // namespace

TEST_F(ExportedPage, PlaysItsVideoAndDoesWhatTheMovieAsksAtTheEnd) {
    const struct {
        TTestFormat format;
        const char* file;
        bool playBtn;
        TAtEndAction atEnd;
        QString seen;
    } cases[] = {
        {testWEBM, "WEBM/Demo.webm", true, atEndStop, "video 64x48, play shown; ended, replay hidden, paused true"},
        {testMP4, "MP4/Demo.mp4", true, atEndStopReplayBtn,
         "video 64x48, play shown; ended, replay shown, paused true; ended, replay shown, paused true"},
        {testWEBM, "WEBM/Demo.webm", false, atEndLoop, "video 64x48, play hidden; looped"},
        {testMP4, "MP4/Demo.mp4", false, atEndGotoURL,
         "video 64x48, play hidden; ended, replay hidden, paused true; went to the address"},
    };
    for (const auto& [format, file, playBtn, atEnd, seen] : cases) {
        SCOPED_TRACE(file + QString(" at end %1").arg(atEnd).toStdString());
        Movie.Player() = {.Enabled = true, .PlayBtn = playBtn, .AtEndAction = atEnd, .AtEndURL = "127.0.0.1:9/next"};
        const std::unique_ptr<TVExporter> exporter = Export(format);
        ASSERT_EQ(Result, exportCompleted) << exporter->LastError();

        EXPECT_EQ(Visit(ScratchPath(QString("Demo/") + file), seen), seen);
    }
}

TEST_F(ExportedPage, ShowsItsGif) {
    const std::unique_ptr<TVExporter> exporter = Export(testGIF);
    ASSERT_EQ(Result, exportCompleted) << exporter->LastError();

    EXPECT_EQ(Visit(Output("GIF", "Demo.gif"), "image 64x48"), "image 64x48");
}
