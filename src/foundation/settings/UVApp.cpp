#include "foundation/settings/UVApp.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLocale>
#include <QStandardPaths>
#include <algorithm>

#include "platform/base/UFiles.h"
#include "platform/document/UJson.h"

namespace {

constexpr const char* kBuildTails[] = {"Win64/Debug/", "Win64/Release/"};

QString MakerFolderIn(QStandardPaths::StandardLocation location) {
    const QString folder = QStandardPaths::writableLocation(location);
    const bool isReported = QDir::isAbsolutePath(folder) && !QDir(folder).isRoot();
    return WithTrailingSlash(isReported ? folder : QDir::homePath()) + "Wrenfold/";
}

QString FolderOf(const QString& path) {
    return WithTrailingSlash(QFileInfo(QDir::cleanPath(path)).absolutePath());
}

}  // namespace

TVApp& VApp() {
    static TVApp app;
    return app;
}

void TVApp::Initialize(TProgram program) {
    Initialize(program, QCoreApplication::applicationFilePath());
}

void TVApp::Initialize(TProgram program, const QString& programFileName) {
    FProgramDir = FolderOf(programFileName);
    FAppDir = FProgramDir;
    for (const QString tail : kBuildTails) {
        if (FAppDir.endsWith(tail, Qt::CaseInsensitive)) FAppDir.chop(tail.size());
    }
    FIsBuildFolder = std::ranges::any_of(kBuildTails, [this](const char* tail) { return FProgramDir.contains(tail); });
    FDataDir =
        FIsBuildFolder ? FolderOf(FAppDir) + "UserAppData/" : MakerFolderIn(QStandardPaths::GenericConfigLocation);

    CreateFolder(FDataDir);
    if (program == TProgram::Editor) CreateUserLibrary();
}

void TVApp::CreateUserLibrary() const {
    const QString folder = DirLibraryUserDefined();
    if (QFileInfo(folder).isDir()) return;
    CreateFolder(folder);
    SaveFolderInfo(folder, "#", 99);
}

void SaveFolderInfo(const QString& folder, const QString& icon, int order) {
    SaveJsonFile(WithTrailingSlash(folder) + kFolderInfoFileName, {{"Icon", icon}, {"Order", order}});
}

QString TVApp::DirDocuments() const {
    return MakerFolderIn(QStandardPaths::DocumentsLocation);
}

QString TVApp::UniqueFileName(const QString& dir, const QString& baseName, const QString& pattern) {
    CreateFolder(dir);
    for (int i = 0;; ++i) {
        const QString name = i == 0 ? baseName : baseName + '-' + QString::number(i);
        QString candidate = dir + QString(pattern).replace("%s", name);
        if (!QFileInfo::exists(candidate)) return candidate;
    }
}

QString TVApp::Today() {
    return QLocale().toString(QDate::currentDate(), "MMM d, yy");
}

QString TVApp::NewMovieFileName() const {
    return UniqueFileName(DirMyMovies(), "Untitled", "%s.qpx");
}

QString TVApp::NewScreenshotFileName() const {
    return UniqueFileName(DirMyScreenshots(), "Shot " + Today(), "%s.png");
}

QString TVApp::NewVideoShotFileName(const QString& suffix) const {
    return UniqueFileName(DirMyVideoShots(), "Shot " + suffix, "%s.png");
}

QString TVApp::NewVideoFreezeFileName(const QString& suffix) const {
    return UniqueFileName(DirMyVideoFreezes(), "Freeze " + suffix, "%s.png");
}

QString TVApp::NewVoiceOverFileName() const {
    return UniqueFileName(DirMyVoiceOvers(), "Voice Over " + Today(), "%s.mp3");
}

QString TVApp::NewTextToSpeechFileName() const {
    return UniqueFileName(DirMyTextToSpeech(), "Text To Speech " + Today(), "%s.wav");
}

QString TVApp::GetVersion() {
    return CLIPWRIGHT_VERSION;
}

QString TVApp::WebHost() {
    return CLIPWRIGHT_WEB_HOST;
}

bool TVApp::LoadIconFont() {
    if (FIconFontHandle == kNoFont) FIconFontHandle = QFontDatabase::addApplicationFont(":/FONT_ICONS");
    return FIconFontHandle != kNoFont;
}

void TVApp::FreeIconFont() {
    if (FIconFontHandle != kNoFont) QFontDatabase::removeApplicationFont(std::exchange(FIconFontHandle, kNoFont));
}
