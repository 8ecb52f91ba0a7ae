// Brendle, the start page of the suite.
#include "controls/application/UApplication.h"
#include "controls/dialogs/UVMessageBox.h"
#include "launcher/UMainForm.h"
#include "launcher/UVConfig.h"
#include "platform/base/UAttempt.h"
#include "platform/desktop/UShell.h"

int main(int argc, char** argv) {
    TApplication app(argc, argv);
    return TApplication::Run(TProgram::Launcher, [] {
        const TPresenceLock presence("KW-LAUNCH");
        if (!launcher::VConfig().ShowOnLaunch) {
            QString error;
            if (Attempt(error, [] { StartProgram(VApp().EditorFileName()); })) return EXIT_SUCCESS;
            TVMessageBox::Execute(error, TMessageType::Error);
        }
        launcher::TMainForm mainForm;
        mainForm.show();
        return TApplication::exec();
    });
}
