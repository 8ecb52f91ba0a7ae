// Damaged projects, packages and library items, opened and then painted as the editor would.
#include <QDirIterator>
#include <iostream>

#include "contents/UContents.h"
#include "contents/clips/UVImage.h"
#include "contents/clips/UVScreen.h"
#include "foundation/canvas/UD2DCanvas.h"
#include "foundation/settings/UVApp.h"
#include "media/resources/UVResourceCollection.h"
#include "model/groups/UVGroup.h"
#include "model/items/UVRenderingParams.h"
#include "model/movie/UVMovie.h"
#include "model/packages/UZipArchive.h"
#include "platform/base/UError.h"
#include "platform/base/UFiles.h"
#include "platform/document/UJson.h"
#include "support/UTestClip.h"
#include "support/UTestItems.h"
#include "support/UTestMutator.h"
#include "support/UTestRecording.h"
#include "support/UTestSupport.h"

namespace {

constexpr float kTimes[] = {0, 700, 2500};

/// One of each kind of library item from the depot.
QStringList LibraryItems() {
    QStringList items;
    QDirIterator walk(VApp().DirTools(), {"*.qpx-lib"}, QDir::Files, QDirIterator::Subdirectories);
    while (walk.hasNext()) items.append(walk.next());
    items.sort();
    return items;
}

/// Paints what the group shows at the playhead and a few other times, and gives its playhead back.
void PaintAtTimes(TVGroup& group, bool withBackground) {
    const TVRenderingScope exporting(renderingExport);
    const float playhead = group.Playhead;
    for (const float time : {playhead, kTimes[0], kTimes[1], kTimes[2]}) {
        group.Playhead = time;
        Painted({96, 64}, [&](TD2DCanvas& canvas) {
            const TMatrix view = TMatrix::Scale(0.1f, 0.1f) * TMatrix::Translation(48, 32);
            if (withBackground) VMovie().PaintBackgroundTo(canvas, view);
            TVMovie::PaintActionContentsTo(canvas, view, group);
        });
    }
    group.Playhead = playhead;
}

/// A project in "Work" with a picture, a screen recording with its pointer, and items of every library kind.
class DamagedProjects : public testing::Test {
protected:
    DamagedProjects() {
        RegisterContents();
        TVMovie& movie = VMovie();
        movie.Init();
        for (const QString& item : Items) {
            const TDocument doc = LoadJsonFile(item);
            movie.Root().OpenChildren(doc["Objects"].AsArray(), true);
        }
        EXPECT_TRUE(movie.Root().Add<TVImage>().Load(MakePicture("Work/Logo.png", kTeal)));
        const QString recording = MakeRecording(
            "Work/Desktop.mp4", TrackOf({{0, 10, 10, 0}, {400, 60, 30, 1}}, {{300, 50, 20}}, {{500, 55, 25}}),
            {.Seconds = 1, .FrameRate = 5, .Size = {64, 48}});
        EXPECT_TRUE(movie.Root().Add<TVScreen>().Load(recording));
        movie.Root().Playhead = 300;
        EXPECT_TRUE(movie.SaveAs(Project)) << movie.LastError();
        Valid = ReadFile(Project);
        for (const QString& item : Items) Others.push_back(ReadFile(item));
        movie.Init();
        VResourceCollection().Clear();
    }

    /// Opens the project, paints it, and saves and reopens a copy elsewhere; or says why it does not open.
    void OpenAndPaint(const QString& fileName) {
        TVMovie& movie = VMovie();
        if (!movie.Open(fileName)) {
            EXPECT_FALSE(movie.LastError().isEmpty());
            return;
        }
        ++Opened;
        PaintAtTimes(movie.Root(), true);
        const QString copy = ScratchPath("Out/Copy.qpx");
        ASSERT_TRUE(movie.Save(copy)) << movie.LastError();
        ASSERT_TRUE(movie.Open(copy)) << movie.LastError();
        PaintAtTimes(movie.Root(), true);
        QFile::remove(copy);
    }

    void TearDown() override {
        VMovie().Init();
        VResourceCollection().Clear();
    }

    const QStringList Items = LibraryItems();
    const QString Project = ScratchPath("Work/Demo.qpx");
    QByteArray Valid;
    std::vector<QByteArray> Others;
    /// How many inputs gave a movie, for a person to see that the run reaches the painting.
    int Opened = 0;
};

TEST_F(DamagedProjects, OpenWithAClearErrorOrPaintAndSaveWithoutTouchingAnotherFile) {
    ASSERT_GE(Items.size(), 6);
    ForEachFuzzInput(300, [&](TFuzzStep step, TMutator& mutator) {
        const QByteArray input = mutator.Mutate(Valid, TFileForm::Json, Others);
        KeepFuzzInput("last.qpx", input);
        ReplaceFile(Project, input);
        const TFolderState before = FolderState(ScratchPath("Work"));
        OpenAndPaint(Project);
        VMovie().Init();
        VResourceCollection().Clear();
        EXPECT_EQ(ChangesBetween(before, FolderState(ScratchPath("Work"))), QStringList()) << step.Index;
    });
    std::cout << Opened << " projects opened\n";
}

TEST_F(DamagedProjects, PackagesUnpackWithAClearErrorOrIntoTheirOwnFolderAlone) {
    const QString package = ScratchPath("Work/Demo.qpx-zip");
    ASSERT_TRUE(VMovie().Open(Project));
    ASSERT_TRUE(VMovie().SaveZip(package)) << VMovie().LastError();
    VMovie().Init();
    QFile::remove(Project);
    const QByteArray valid = ReadFile(package);
    const QString unzipped = ScratchPath("Work/Unzipped");
    // Its entries, for packages whose zip is sound but whose project or names are not.
    std::vector<std::pair<QString, QByteArray>> entries;
    const QString folder = QFileInfo(VMovie().OpenZip(package)).path();
    for (const QString& name : QDir(folder).entryList(QDir::Files, QDir::Name))
        entries.emplace_back(name, ReadFile(folder + '/' + name));
    ASSERT_GE(entries.size(), 4);
    QDir(unzipped).removeRecursively();
    ForEachFuzzInput(300, [&](TFuzzStep step, TMutator& mutator) {
        if (mutator.Chance(50)) {
            ReplaceFile(package, mutator.Mutate(valid, TFileForm::Bytes, {Valid}));
        } else {
            static const QString names[] = {"Demo.qpx", "Other.qpx", "sub/x.png", "a/", "", "../x", "Demo.QPX"};
            std::vector<TZipEntry> damaged;
            for (const auto& [name, bytes] : entries) {
                const bool isProject = name.endsWith(".qpx");
                const QString entryName = mutator.Chance(10) ? names[mutator.Below(std::size(names))] : name;
                if (mutator.Chance(5)) continue;
                damaged.push_back(
                    {entryName, isProject || mutator.Chance(10)
                                    ? mutator.Mutate(bytes, isProject ? TFileForm::Json : TFileForm::Bytes)
                                    : bytes});
            }
            // A zip of no entries is no file at all.
            if (damaged.empty()) return;
            try {
                WriteZipArchive(package, damaged);
            } catch (const EError&) {
                return;
            }
        }
        const QByteArray input = ReadFile(package);
        KeepFuzzInput("last.qpx-zip", input);
        TFolderState before = FolderState(ScratchPath("Work"));
        const QString project = VMovie().OpenZip(package);
        const bool unpacked =
            !project.isEmpty() || VMovie().LastError().contains("does not hold exactly one project file");
        TFolderState after = FolderState(ScratchPath("Work"));
        if (unpacked) {
            // Only the fresh folder below "Unzipped" is new.
            EXPECT_TRUE(project.isEmpty() || project.startsWith(unzipped + "/")) << project;
            const auto isUnpacked = [](const auto& entry) { return entry.first.startsWith("Unzipped"); };
            std::erase_if(after, isUnpacked);
            std::erase_if(before, isUnpacked);
        } else {
            EXPECT_FALSE(VMovie().LastError().isEmpty());
        }
        EXPECT_EQ(ChangesBetween(before, after), QStringList()) << step.Index;
        if (!project.isEmpty()) OpenAndPaint(project);
        VMovie().Init();
        VResourceCollection().Clear();
        QDir(unzipped).removeRecursively();
    });
    std::cout << Opened << " packages opened\n";
}

TEST_F(DamagedProjects, LibraryItemsLoadWithAClearErrorOrPaint) {
    const QString item = ScratchPath("Work/Item.qpx-lib");
    ForEachFuzzInput(300, [&](TFuzzStep step, TMutator& mutator) {
        const QByteArray input = mutator.Mutate(Others[step.Index % Others.size()], TFileForm::Json, Others);
        KeepFuzzInput("last.qpx-lib", input);
        ReplaceFile(item, input);
        const TFolderState before = FolderState(ScratchPath("Work"));
        TVGroup group;
        try {
            const TDocument doc = LoadJsonFile(item);
            if (doc.Contains("Objects")) group.OpenChildren(doc["Objects"].AsArray(), true);
        } catch (const EError& error) {
            EXPECT_FALSE(MessageOf(error).isEmpty());
            group.Clear();
        }
        if (!group.Children().IsEmpty()) ++Opened;
        PaintAtTimes(group, false);
        group.Clear();
        VResourceCollection().Clear();
        EXPECT_EQ(ChangesBetween(before, FolderState(ScratchPath("Work"))), QStringList()) << step.Index;
    });
    std::cout << Opened << " library items gave items\n";
}

}  // namespace
