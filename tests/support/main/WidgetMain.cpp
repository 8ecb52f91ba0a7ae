#include "controls/application/UApplication.h"
#include "foundation/settings/UVApp.h"
#include "support/UTestMain.h"
#include "support/UTestSupport.h"

namespace {

std::unique_ptr<QGuiApplication> MakeApplication(int& argc, char** argv) {
    auto application = std::make_unique<TApplication>(argc, argv);
    application->OnException = [](const QString& message) { ADD_FAILURE() << "An exception escaped: " << message; };
    return application;
}

}  // namespace

int main(int argc, char** argv) {
    return RunTests(argc, argv, MakeApplication, [] {
        VApp().Initialize(TProgram::Editor);
        VApp().LoadIconFont();
    });
}
