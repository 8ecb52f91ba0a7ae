// Zarnel, the movie editor.

#include "contents/UContents.h"
#include "controls/application/UApplication.h"
#include "controls/cursors/UUtilsCursors.h"
#include "editor/shell/dialogs/settings/UVConfigForm.h"
#include "editor/shell/window/UMain.h"
#include "foundation/settings/UVConfig.h"
#include "media/capture/UWASAudioRecorder.h"
#include "platform/desktop/UShell.h"

int main(int argc, char** argv) {
    TApplication application(argc, argv);
    const TPresenceLock presence("KW-EDIT");
    // An export and a screenshot hide the main window.
    TApplication::setQuitOnLastWindowClosed(false);

    return TApplication::Run(TProgram::Editor, [] {
        editor::TVConfig::ListMicrophones = TWASAudioRecorder::GetDevices;
        editor::TVConfig::OnShow = TVConfigForm::Execute;
        RegisterContents();
        LoadCustomCursors();

        editor::TMainForm window;
        window.OnClosed = [] { TApplication::exit(); };
        window.show();
        // What the start has to report is shown over the window, from inside the event loop.
        QTimer::singleShot(0, &window, [&window] { window.OpenStartMovie(TApplication::arguments().mid(1)); });
        return TApplication::exec();
    });
}
