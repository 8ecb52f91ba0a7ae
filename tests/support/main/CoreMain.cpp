#include "foundation/settings/UVApp.h"
#include "support/UTestMain.h"

int main(int argc, char** argv) {
    return RunTests(argc, argv, std::make_unique<QGuiApplication, int&, char**>,
                    [] { VApp().Initialize(TProgram::Editor); });
}
