// Where the three programs keep things on disk, and the names of the files they make. Folders end in "/".
#pragma once

#include <QString>

enum class TProgram { Editor, Recorder, Launcher };

/// No getter creates its folder; the new-file names do, and throw `EFileError` when they cannot.
class TVApp {
public:
    /// Called first at start-up. Creates the data folder and, for the editor, the user's library. Throws `EFileError`.
    void Initialize(TProgram program);
    /// As above, for a program file other than the running one.
    void Initialize(TProgram program, const QString& programFileName);

    const QString& AppDir() const { return FAppDir; }
    const QString& DataDir() const { return FDataDir; }
    /// A program below "Win64/Debug/" or "Win64/Release/" keeps its settings beside its tree, apart from the user's.
    bool IsBuildFolder() const { return FIsBuildFolder; }

    // The depot is installed with the programs and only read.
    QString DirDepot() const { return FAppDir + "Depot/"; }
    QString DirImages() const { return DirDepot() + "Images/"; }
    QString DirSounds() const { return DirDepot() + "Sounds/"; }
    QString DirTemplates() const { return DirDepot() + "Templates/"; }
    QString DirTools() const { return DirDepot() + "Tools/"; }
    QString DirLibrary() const { return DirDepot() + "Library/"; }

    QString DirDocuments() const;
    QString DirMyMovies() const { return DirDocuments() + "My Movies/"; }
    QString DirMyScreenshots() const { return DirDocuments() + "My Screenshots/"; }
    QString DirMyVideoShots() const { return DirDocuments() + "My Video Shots/"; }
    QString DirMyVideoFreezes() const { return DirDocuments() + "My Video Freezes/"; }
    QString DirMyVoiceOvers() const { return DirDocuments() + "My Voice Overs/"; }
    QString DirMyTextToSpeech() const { return DirDocuments() + "My Text To Speech Conversions/"; }
    QString DirLibraryUserDefined() const { return DirDocuments() + "User-Defined/"; }
    QString DirRecordings() const { return DirDocuments() + "My Recordings/"; }

    QString EditorConfigFileName() const { return FDataDir + "editor.cfg"; }
    QString RecorderConfigFileName() const { return FDataDir + "recorder.cfg"; }
    QString LaunchConfigFileName() const { return FDataDir + "launch.cfg"; }
    QString ThumbsCacheFileName() const { return FDataDir + "thumbs.cache"; }
    QString EditorFileName() const { return FProgramDir + "Zarnel"; }
    QString RecorderFileName() const { return FProgramDir + "Tolvik"; }

    /// The first free name of `baseName`, `baseName`-1, `baseName`-2 and so on, put in place of the pattern's "%s".
    static QString UniqueFileName(const QString& dir, const QString& baseName, const QString& pattern);
    /// Today as file names show it: "Dec 5, 26".
    static QString Today();

    QString NewMovieFileName() const;
    QString NewScreenshotFileName() const;
    QString NewVideoShotFileName(const QString& suffix) const;
    QString NewVideoFreezeFileName(const QString& suffix) const;
    QString NewVoiceOverFileName() const;
    QString NewTextToSpeechFileName() const;

    /// major.minor.release.build
    static QString GetVersion();
    /// The maker's web host, set when building. While it is empty, no request is made.
    static QString WebHost();

    /// Adds the embedded family "kw-icons" to this process. Only programs with controls embed it.
    bool LoadIconFont();
    void FreeIconFont();

private:
    static constexpr int kNoFont = -1;

    void CreateUserLibrary() const;

    QString FProgramDir;
    QString FAppDir;
    QString FDataDir;
    bool FIsBuildFolder = false;
    int FIconFontHandle = kNoFont;
};

TVApp& VApp();

/// The file that describes a folder of the media library.
constexpr const char* kFolderInfoFileName = "info.qpx-folder";

/// Writes the description of a library folder: the glyph of its badge and its place among its neighbours, which come
/// in ascending order. Throws `EFileError`.
void SaveFolderInfo(const QString& folder, const QString& icon, int order);
