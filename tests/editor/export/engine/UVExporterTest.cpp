#include "editor/export/engine/UVExporter.h"

#include <QDir>
#include <QDirIterator>
#include <cmath>
#include <map>

#include <sys/stat.h>

#include "editor/export/UTestExport.h"
#include "editor/export/images/UVExporterImages.h"
#include "platform/base/UFiles.h"
#include "support/UTestFilesBeside.h"
#include "support/UTestItems.h"
#include "support/UTestMedia.h"
#include "support/UTestSmallDisk.h"

namespace {

using testing::HasSubstr;
using testing::Not;

struct Exporter : ExportTest {
    Exporter() {
        Movie.SetWidth(64);
        Movie.SetHeight(48);
        AddBox(Root, 0, 10'000);
    }

    /// The pictures of an images exporter over that range.
    int CountFrames(float frameRate, float a, float b) {
        TVExporterImages exporter(Movie, Root);
        exporter.SetOutput(ScratchPath(QString("%1-%2/Demo.png").arg(frameRate).arg(a)));
        exporter.SetFrameRate(frameRate);
        exporter.SetA(a);
        exporter.SetB(b);
        EXPECT_EQ(Run(exporter), exportCompleted) << exporter.LastError();
        for (int i = 0; i < exporter.CreatedFiles().size(); ++i) {
            EXPECT_EQ(exporter.CreatedFiles()[i],
                      exporter.FileDir() + (i > 0 ? QString("Demo%1.png").arg(i) : "Demo.png"));
            EXPECT_TRUE(FileExists(exporter.CreatedFiles()[i]));
        }
        return static_cast<int>(exporter.CreatedFiles().size());
    }
};

}  // namespace

TEST_F(Exporter, ProducesAFrameAtEveryStepFromAToBothEnds) {
    const struct {
        float frameRate, a, b;
        int frames;
    } cases[] = {{30, 0, 1000, 31},
                 {25, 0, 1000, 26},
                 {30, 500, 500, 1},
                 {24, 0, 1000, 25},
                 // An hour in, positions that added up in single precision would have lost or gained a frame.
                 {30, 3'600'000, 3'601'000, 31},
                 {7, 3'600'000, 3'610'000, 71}};
    for (const auto& [frameRate, a, b, frames] : cases) {
        SCOPED_TRACE(testing::Message() << frameRate << " fps from " << a << " to " << b);
        Progress.clear();
        EXPECT_EQ(CountFrames(frameRate, a, b), frames);
        ASSERT_FALSE(Progress.empty());
        EXPECT_TRUE(std::ranges::is_sorted(Progress));
        EXPECT_TRUE(std::ranges::all_of(Progress, [](float progress) { return progress >= 0 && progress <= 1; }));
        // A still has no range to divide by.
        if (a == b) {
            EXPECT_EQ(Progress, std::vector<float>{1});
        }
    }
}

TEST_F(Exporter, SettingsThatCannotWorkAreRefusedBeforeAnythingStarts) {
    const struct {
        float frameRate;
        int width, height;
        float a, b;
        const char* error;
    } cases[] = {
        {0, 64, 48, 0, 1, "at 0 frames per second"},   {NAN, 64, 48, 0, 1, "at nan frames per second"},
        {61, 64, 48, 0, 1, "at 61 frames per second"}, {30, 0, 48, 0, 1, "at 0 x 48 pixels"},
        {30, 64, 20000, 0, 1, "at 64 x 20000 pixels"}, {30, 64, 48, 2, 1, "nothing to export from 2 ms to 1 ms"}};
    for (const auto& [frameRate, width, height, a, b, error] : cases) {
        SCOPED_TRACE(error);
        TVExporterImages exporter(Movie, Root);
        exporter.SetOutput(ScratchPath("Still/Demo.png"));
        exporter.SetFrameRate(frameRate);
        exporter.SetWidth(width);
        exporter.SetHeight(height);
        exporter.SetA(a);
        exporter.SetB(b);
        try {
            exporter.Start();
            ADD_FAILURE() << "started";
        } catch (const EError& refusal) {
            EXPECT_THAT(MessageOf(refusal).toStdString(), testing::HasSubstr(error));
        }
        EXPECT_FALSE(exporter.Running());
        EXPECT_TRUE(QDir(ScratchPath("Still")).isEmpty());
    }

    Movie.Formats().Index = 5;
    EXPECT_THROW(CreateExporter(Movie, 0), EError);
}

TEST_F(Exporter, AnOutputThatCannotBeWrittenFailsWithItsReasonAndListsNothing) {
    Movie.Formats().Index = testMP4;
    ReplaceFile(ScratchPath("Demo"), "a file where the folder should be");
    EXPECT_THROW(CreateExporter(Movie, 0)->Start(), EFileError);
    QFile::remove(ScratchPath("Demo"));

    const struct {
        TTestFormat format;
        const char *output, *blocked;
    } cases[] = {{testMP4, "MP4/Demo.mp4", "MP4/Demo.mp4"},      {testMP4, "MP4/Demo.mp4", "MP4/Demo.html"},
                 {testWEBM, "WEBM/Demo.webm", "WEBM/Demo.webm"}, {testWMV, "WMV/Demo.wmv", "WMV/Demo.wmv"},
                 {testGIF, "GIF/Demo.gif", "GIF/Demo.gif"},      {testGIF, "GIF/Demo.gif", "GIF/Demo.html"},
                 {testPNG, "PNG/Demo.png", "PNG/Demo.png"}};
    for (const auto& [format, output, blocked] : cases) {
        SCOPED_TRACE(blocked);
        QDir(ScratchPath("Demo")).removeRecursively();
        // A folder in the place of the file stops even a writer that runs as root.
        QDir().mkpath(ScratchPath(QString("Demo/") + blocked));

        const std::unique_ptr<TVExporter> exporter = Export(format);

        EXPECT_EQ(Result, exportFailed);
        EXPECT_THAT(exporter->LastError().toStdString(),
                    HasSubstr(ScratchPath(QString("Demo/") + blocked).toStdString()));
        EXPECT_THAT(exporter->LastError().toStdString(), Not(HasSubstr(".wrenfold-tmp")));
        EXPECT_TRUE(exporter->CreatedFiles().isEmpty());
        EXPECT_FALSE(FileExists(exporter->HtmlFile()));
    }
}

TEST_F(Exporter,
       AFullDiskFailsEveryFormatWithTheFileAskedForAndWhyAndKeepsEveryEarlierFileButAVideoWrittenBeforeItsPage) {
    // The exports have a disk of their own, which runs out of room as a user's does.
    const TSmallDisk disk(ScratchPath("Demo"));
    const auto everyFile = [] {
        std::map<QString, QByteArray> files;
        QDirIterator found(ScratchPath(""), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (found.hasNext()) {
            const QString file = found.next();
            files[file] = ReadFile(file);
        }
        return files;
    };
    const auto fileId = [](const QString& file) {
        struct stat status {};
        return stat(QFile::encodeName(file).constData(), &status) == 0 ? status.st_ino : 0;
    };
    // No room fails the start of the file; a page of it fails a later write, which the disk cuts short. A page that
    // takes more room than its video fails once the new video has taken the earlier one's place.
    const struct {
        TTestFormat format;
        const char* output;
        long room;
        const char* replaced;
    } cases[] = {{testMP4, "MP4/Demo.mp4", 0, ""},    {testMP4, "MP4/Demo.mp4", 4096, ""},
                 {testWEBM, "WEBM/Demo.webm", 0, ""}, {testWEBM, "WEBM/Demo.webm", 4096, ""},
                 {testWMV, "WMV/Demo.wmv", 0, ""},    {testWMV, "WMV/Demo.wmv", 4096, ""},
                 {testGIF, "GIF/Demo.gif", 0, ""},    {testGIF, "GIF/Demo.gif", 4096, ""},
                 {testPNG, "PNG/Demo.png", 0, ""},    {testMP4, "MP4/Demo.html", 32 * 1024, "MP4/Demo.mp4"}};
    for (const auto& [format, output, room, replaced] : cases) {
        SCOPED_TRACE(testing::Message() << output << " with " << room
                                        << " bytes free, on a disk of its own: " << disk.IsMounted());
        // The address that the page leads to at the end makes it larger than its video of 20 kB.
        Movie.Player().AtEndURL = *replaced ? "example.com/" + QString(64 * 1024, 'a') : QString();
        ASSERT_FALSE(Export(format)->CreatedFiles().isEmpty());
        ASSERT_EQ(Result, exportCompleted);
        const std::map<QString, QByteArray> before = everyFile();
        const QString video = *replaced ? ScratchPath(QString("Demo/") + replaced) : QString();
        const auto earlierVideo = fileId(video);

        const std::unique_ptr<TVExporter> exporter = [&] {
            const TSmallDisk::TFilling full = disk.Fill(room);
            return Export(format);
        }();

        EXPECT_EQ(Result, exportFailed);
        // What the user reads leads to the file chosen, never to the hidden work folder that is gone by then.
        const std::string error = exporter->LastError().toStdString();
        EXPECT_THAT(error, HasSubstr(ScratchPath(QString("Demo/") + output).toStdString()));
        EXPECT_THAT(error, HasSubstr(disk.FullReason().toStdString()));
        EXPECT_THAT(error, Not(HasSubstr(".wrenfold-tmp")));
        EXPECT_TRUE(exporter->CreatedFiles().isEmpty());
        const std::map<QString, QByteArray> after = everyFile();
        for (const auto& [file, content] : before) {
            if (file == video) continue;
            EXPECT_TRUE(after.contains(file) && after.at(file) == content) << file;
        }
        if (!video.isEmpty()) {
            // The new video is whole where the earlier one was, and only the page that leads to it failed.
            EXPECT_NE(fileId(video), earlierVideo);
            EXPECT_GT(ProbeStream(video, "video")["nb_read_packets"].ToDouble(), 0);
        }
    }
}

TEST_F(Exporter, ACancelledExportClosesItsPartialFileAndListsNothing) {
    for (const auto& [format, output] :
         {std::pair{testMP4, "MP4/Demo.mp4"}, {testWEBM, "WEBM/Demo.webm"}, {testGIF, "GIF/Demo.gif"}}) {
        SCOPED_TRACE(output);
        Root.Playhead = 250;
        Movie.Formats().Index = format;
        const std::unique_ptr<TVExporter> exporter = CreateExporter(Movie, 0);
        std::optional<TVExportErrorCode> result;
        exporter->OnProgress = [&](float) { exporter->Stop(); };
        exporter->OnFinish = [&](TVExportErrorCode code) { result = code; };
        exporter->Start();
        ASSERT_TRUE(WaitUntil([&] { return result.has_value(); }));

        EXPECT_EQ(result, exportCancelled);
        EXPECT_TRUE(exporter->CreatedFiles().isEmpty());
        EXPECT_TRUE(FileExists(ScratchPath(QString("Demo/") + output)));
        EXPECT_FALSE(FileExists(exporter->HtmlFile()));
        EXPECT_EQ(Root.Playhead, 250);
    }
    // A closed video file can be read as far as it goes.
    EXPECT_GT(ProbeStream(ScratchPath("Demo/MP4/Demo.mp4"), "video")["nb_read_packets"].ToDouble(), 0);
}

TEST_F(Exporter, AWriterThatStreamsTouchesNoFileOfAnotherNameAndTidiesWhatAKilledExportLeft) {
    const auto plant = [](const QString& fileName, const QByteArray& content) {
        QDir().mkpath(QFileInfo(fileName).path());
        QFile file(fileName);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(content) == content.size()) << fileName;
    };
    for (const auto& [format, output] : {std::pair{testMP4, "MP4/Demo.mp4"},
                                         {testWEBM, "WEBM/Demo.webm"},
                                         {testWMV, "WMV/Demo.wmv"},
                                         {testGIF, "GIF/Demo.gif"}}) {
        SCOPED_TRACE(output);
        const QFileInfo target(ScratchPath(QString("Demo/") + output));
        const TFilesBeside beside(target.filePath());
        // A name that the export once took for its own work; now it is any user's.
        const QString user = target.dir().filePath('.' + target.completeBaseName() + ".part." + target.suffix());
        plant(user, "the user's own");
        // An export killed as it moved its index: the work folder, its file and the file's own temporary.
        const QDir killed(target.dir().filePath('.' + target.fileName() + ".Dead42.wrenfold-tmp"));
        plant(killed.filePath(target.fileName()), "half an export");
        plant(killed.filePath('.' + target.fileName() + ".Index1.wrenfold-tmp"), "half an index");

        const std::unique_ptr<TVExporter> exporter = Export(format);

        ASSERT_EQ(Result, exportCompleted) << exporter->LastError();
        EXPECT_GT(ProbeStream(target.filePath(), "video")["nb_read_packets"].ToDouble(), 0);
        beside.ExpectKeptAndTidied();
        EXPECT_EQ(ReadFile(user), "the user's own");
        EXPECT_THAT(target.dir().entryList({"*.wrenfold-tmp"}, QDir::AllEntries | QDir::Hidden), testing::IsEmpty());
    }
}

TEST_F(Exporter, ADestroyedExporterStopsAndReportsNothingMore) {
    Movie.Formats().Index = testWEBM;
    std::unique_ptr<TVExporter> exporter = CreateExporter(Movie, 0);
    bool isReported = false;
    exporter->OnProgress = [&](float) { isReported = true; };
    exporter->OnFinish = [&](TVExportErrorCode) { isReported = true; };
    exporter->Start();
    exporter.reset();
    FlushEvents();

    EXPECT_FALSE(isReported);
    EXPECT_EQ(Root.Playhead, 0);
}
