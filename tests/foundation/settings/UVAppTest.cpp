#include "foundation/settings/UVApp.h"

#include "platform/base/UFiles.h"
#include "support/UTestLocale.h"
#include "support/UTestSupport.h"

TEST(App, DescribesTheUsersLibraryOnlyOnTheFirstStart) {
    const QString info = QDir::homePath() + "/Documents/Wrenfold/User-Defined/info.qpx-folder";
    const QByteArray text = "{\r\n  \"Icon\" : \"#\",\r\n  \"Order\" : 99\r\n}";
    EXPECT_EQ(ReadFile(info), text);
    EXPECT_EQ(QFileInfo(info).size(), 37);
    {
        const TDecimalCommaLocale german;
        QDir(VApp().DirLibraryUserDefined()).removeRecursively();
        VApp().Initialize(TProgram::Editor);
        EXPECT_EQ(ReadFile(info), text);
    }

    QFile::remove(info);
    VApp().Initialize(TProgram::Editor);
    EXPECT_FALSE(FileExists(info));
}

TEST(App, FindsItsFoldersFromTheProgramFile) {
    const QString apps = ScratchPath("Apps") + '/';
    const QString userData = QDir::homePath() + "/.config/Wrenfold/";
    const struct {
        QString programDir, dataDir;
    } cases[] = {{"X/", userData}, {"X/Win64/Release/", apps + "UserAppData/"}, {"X/win64/debug/", userData}};
    for (const auto& [programDir, dataDir] : cases) {
        TVApp app;
        app.Initialize(TProgram::Launcher, apps + programDir + "Brendle");
        EXPECT_EQ(app.AppDir(), apps + "X/");
        EXPECT_EQ(app.DataDir(), dataDir);
        EXPECT_EQ(app.RecorderFileName(), apps + programDir + "Tolvik");
        EXPECT_TRUE(QFileInfo(dataDir).isDir());
    }
}

TEST(App, NeverUsesTheRootForDocumentsOrSettings) {
    ReplaceFile(QDir::homePath() + "/.config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"/\"\n");
    EXPECT_TRUE(VApp().DirDocuments().startsWith(QDir::homePath())) << VApp().DirDocuments();

    qputenv("XDG_CONFIG_HOME", "/");
    TVApp app;
    app.Initialize(TProgram::Launcher, ScratchPath("X/Brendle"));
    qunsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(app.DataDir(), QDir::homePath() + "/Wrenfold/");
}

TEST(App, NewNamesCountUpPastExistingFiles) {
    for (const char* name : {"Shot 100%s.png", "Shot 100%s-1.png", "Shot 100%s-2.png"}) {
        const QString fileName = VApp().NewVideoShotFileName("100%s");
        EXPECT_EQ(fileName, VApp().DirDocuments() + "My Video Shots/" + name);
        ReplaceFile(fileName, {});
    }
    EXPECT_THAT(VApp().NewVoiceOverFileName().toStdString(),
                testing::ContainsRegex("/Voice Over [A-Z][a-z]{2} [1-9][0-9]?, [0-9]{2}\\.mp3$"));
}
