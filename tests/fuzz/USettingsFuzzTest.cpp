// Damaged settings files and thumbnail caches, read as each program reads them at its start.
#include <iostream>

#include "editor/shell/library/UVThumbCollection.h"
#include "foundation/settings/UVApp.h"
#include "foundation/settings/UVConfig.h"
#include "launcher/UVConfig.h"
#include "platform/base/UFiles.h"
#include "recorder/settings/UVConfig.h"
#include "support/UTestDrawing.h"
#include "support/UTestMutator.h"
#include "support/UTestSupport.h"

namespace {

/// Feeds damaged copies of the file that `save` writes to `load`; a file that loads must save as one that loads
/// again, and no file but this one changes.
void FuzzSettings(const QString& file, const std::function<void()>& save, const std::function<bool()>& load) {
    save();
    const QByteArray valid = ReadFile(file);
    const QString folder = QFileInfo(file).path();
    int loaded = 0;
    ForEachFuzzInput(300, [&](TFuzzStep step, TMutator& mutator) {
        const QByteArray input = mutator.Mutate(valid, TFileForm::Json);
        KeepFuzzInput(QFileInfo(file).fileName(), input);
        ReplaceFile(file, input);
        TFolderState before = FolderState(folder);
        if (load()) {
            ++loaded;
            save();
            EXPECT_TRUE(load()) << step.Index;
        }
        TFolderState after = FolderState(folder);
        before.erase(QFileInfo(file).fileName());
        after.erase(QFileInfo(file).fileName());
        EXPECT_EQ(ChangesBetween(before, after), QStringList()) << step.Index;
    });
    std::cout << loaded << " damaged " << QFileInfo(file).fileName().toStdString() << " files loaded\n";
}

TEST(DamagedSettings, EachProgramReadsItsFileOrKeepsItsDefaultsAndSavesWhatItRead) {
    ReplaceFile(VApp().EditorConfigFileName() + ".keep", "beside");
    editor::TVConfig editorConfig;
    editorConfig.PushRecentMovie(ScratchPath("A.qpx"));
    editorConfig.PushRecentColor(kRed);
    FuzzSettings(
        VApp().EditorConfigFileName(), [&] { editorConfig.SaveToFile(); }, [&] { return editorConfig.LoadFromFile(); });

    launcher::TVConfig launcherConfig;
    FuzzSettings(
        VApp().LaunchConfigFileName(), [&] { launcherConfig.Save(); }, [&] { return launcherConfig.Load(); });

    recorder::TVConfig recorderConfig;
    recorderConfig.PushRecentArea({10, 20, 300, 200});
    FuzzSettings(
        VApp().RecorderConfigFileName(), [&] { recorderConfig.Save(); }, [&] { return recorderConfig.Load(); });
}

TEST(DamagedSettings, AThumbnailCacheKeepsOnlyWholeEntriesOfFilesThatExist) {
    const QString file = ScratchPath("Data/thumbs.cache");
    const QStringList pictured = {ScratchPath("Media/a.png"), ScratchPath("Media/b.mp4")};
    for (const QString& name : pictured) ReplaceFile(name, "media");
    {
        TVThumbCollection cache(file);
        for (const QString& name : pictured) cache.AllocThumb().SetImage(name, SolidImage({12, 8}, Qt::blue));
        cache.Save();
    }
    const QByteArray valid = ReadFile(file);
    int listed = 0;
    ForEachFuzzInput(300, [&](TFuzzStep step, TMutator& mutator) {
        const QByteArray input = mutator.Mutate(valid, TFileForm::Bson);
        KeepFuzzInput("thumbs.cache", input);
        ReplaceFile(file, input);
        const TFolderState before = FolderState(ScratchPath("Media"));
        int count = 0;
        {
            TVThumbCollection cache(file);
            count = cache.Count();
            for (int i = 0; i < cache.Count(); ++i) {
                const TVThumb& thumb = *cache.At(i);
                EXPECT_TRUE(pictured.contains(thumb.Filename())) << thumb.Filename();
                const QImage image = thumb.Image();
                ASSERT_EQ(image.size(), QSize(thumb.Width(), thumb.Height())) << step.Index;
                EXPECT_GE(cache.Find(thumb.Filename()), 0);
                ++listed;
            }
        }
        // What it wrote back opens whole, and is all that the data folder holds.
        EXPECT_EQ(TVThumbCollection(file).Count(), count) << step.Index;
        EXPECT_EQ(QDir(ScratchPath("Data")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList("thumbs.cache"));
        EXPECT_EQ(ChangesBetween(before, FolderState(ScratchPath("Media"))), QStringList()) << step.Index;
    });
    std::cout << listed << " cached pictures listed\n";
}

}  // namespace
