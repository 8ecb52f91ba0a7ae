// Tolvik, the screen recorder of the suite.
#include "controls/application/UApplication.h"
#include "platform/desktop/UShell.h"
#include "recorder/window/UMainForm.h"

namespace {

/// The editor that started the recorder names itself by its process id, the one argument.
std::optional<TProcessId> EditorOf(const QStringList& arguments) {
    if (arguments.size() != 2) return std::nullopt;
    bool isNumber = false;
    const TProcessId editor = arguments[1].toLongLong(&isNumber);
    if (!isNumber || editor <= 0) return std::nullopt;
    return editor;
}

}  // namespace

int main(int argc, char** argv) {
    TApplication app(argc, argv);
    return TApplication::Run(TProgram::Recorder, [] {
        const TPresenceLock presence("KW-REC");
        recorder::TMainForm mainForm(EditorOf(QCoreApplication::arguments()));
        mainForm.show();
        return TApplication::exec();
    });
}
