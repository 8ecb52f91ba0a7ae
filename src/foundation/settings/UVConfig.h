// The editor's settings, read from "editor.cfg" on first use and written back when the program ends.
#pragma once

#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/base/UEvent.h"
#include "platform/document/UDocument.h"
#include "platform/drawing/UColor.h"

namespace editor {

/// The file stores the ordinal.
enum class TWindowState : std::uint8_t { Normal, Minimized, Maximized };

class TVConfig {
public:
    using TColorArray = std::vector<TColor>;

    /// The names of the capture devices. The program sets it before the first use; unset, the stored name stands.
    static inline std::function<QStringList()> ListMicrophones;
    /// Opens the Settings dialog.
    static inline TEvent<TVConfig&> OnShow;

    TVConfig();
    /// Saves; a failure is only logged.
    ~TVConfig();
    TVConfig(const TVConfig&) = delete;
    TVConfig& operator=(const TVConfig&) = delete;

    /// False for a missing or damaged file.
    bool LoadFromFile();
    /// Throws `EFileError`.
    void SaveToFile() const;

    void SetDefaults();
    /// The font and the timing.
    void Reset();
    void ResetFont();
    void ResetTiming();
    void ResetWindow();
    /// Whether the window's centre lies on a monitor.
    bool IsWindowOnScreen() const;
    /// Falls back to the first device when the stored one is gone.
    void CheckMicrophoneDevice();

    /// Newest first.
    const QStringList& RecentMovies() const { return FRecentMovies; }
    const TColorArray& RecentColors() const { return FRecentColors; }
    void PushRecentMovie(const QString& filename);
    void PushRecentColor(TColor color);
    void CopyRecentColorsTo(TColorArray& dest) const { dest = FRecentColors; }

    void Show() { OnShow(*this); }

    // The main window's restored rectangle.
    int WindowLeft = 0;
    int WindowTop = 0;
    int WindowWidth = 0;
    int WindowHeight = 0;
    TWindowState WindowState = TWindowState::Maximized;
    int TimelineHeight = 0;

    QString RecentFontName;
    int RecentFontSize = 0;

    bool SurfaceSnap = false;
    bool SurfaceMeasure = false;
    bool TimelineSnap = false;
    bool TimelineMeasure = false;

    bool AutoSave = false;
    bool DialogSummary = false;
    bool OpenLastMovie = false;
    bool CheckForUpdates = false;

    // For new items and actions, in milliseconds.
    int ObjectDuration = 0;
    int TransitionInDuration = 0;
    int ActionDuration = 0;
    int TransitionOutDuration = 0;
    /// Whether a choice in the transition pop-up also goes to the item's other transition.
    bool TransitionOpposite = false;

    QString RecordMicrophoneDevice;
    QString TTSVoice;

private:
    void Open(const TDocument& doc);
    void OpenWindow(const TDocument& doc);
    TDocument Save() const;

    QStringList FRecentMovies;
    TColorArray FRecentColors;
};

TVConfig& VConfig();

}  // namespace editor
