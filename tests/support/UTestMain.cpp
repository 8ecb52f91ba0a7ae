#include "support/UTestMain.h"

#include <QDir>
#include <QTemporaryDir>
#include <optional>

#include <gtest/gtest.h>

#include "platform/base/UProcessWide.h"
#include "support/UTestDisplay.h"

namespace {

bool WillRunSuiteNamed(std::string_view part) {
    const testing::UnitTest& tests = *testing::UnitTest::GetInstance();
    for (int i = 0; i < tests.total_test_suite_count(); ++i) {
        const testing::TestSuite& suite = *tests.GetTestSuite(i);
        if (suite.should_run() && std::string_view(suite.name()).find(part) != std::string_view::npos) return true;
    }
    return false;
}

void SetFolderVariable(const char* name, const QString& folder) {
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv(name, QFile::encodeName(folder));
}

class TTestWorld : public testing::EmptyTestEventListener {
public:
    TTestWorld(int& argc, char** argv, TMakeApplication makeApplication, std::function<void()> prepareTest)
        : FArgc(argc),
          FArgv(argv),
          FMakeApplication(std::move(makeApplication)),
          FPrepareTest(std::move(prepareTest)) {}

private:
    void OnTestProgramStart(const testing::UnitTest&) override {
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "XDG_CONFIG_HOME", "XDG_DATA_HOME",
                                 "XDG_CACHE_HOME", "PULSE_SERVER", "QT_QPA_PLATFORMTHEME", "QT_SCALE_FACTOR"}) {
            qunsetenv(name);
        }
        qputenv("LC_ALL", "C.UTF-8");
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
        qputenv("QT_NO_GLIB", "1");
        SetFolderVariable("HOME", FRoot.filePath("home"));
        SetFolderVariable("XDG_RUNTIME_DIR", FRoot.filePath("run"));
        SetFolderVariable("TMPDIR", FRoot.filePath("tmp"));

        if (WillRunSuiteNamed("OnDisplay")) FDisplay.emplace();
        if (WillRunSuiteNamed("OnDisplayAtScale2")) qputenv("QT_SCALE_FACTOR", "2");
        qputenv("QT_QPA_PLATFORM", FDisplay ? "xcb" : "offscreen");
        FApplication = FMakeApplication(FArgc, FArgv);
    }

    void OnTestStart(const testing::TestInfo&) override {
        QDir::home().removeRecursively();
        QDir().mkpath(QDir::homePath());
        FPrepareTest();
    }

    void OnTestEnd(const testing::TestInfo&) override {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ReleaseProcessWideObjects();
    }

    void OnTestProgramEnd(const testing::UnitTest&) override {
        FApplication.reset();
        FDisplay.reset();
    }

    int& FArgc;
    char** FArgv;
    TMakeApplication FMakeApplication;
    std::function<void()> FPrepareTest;
    QTemporaryDir FRoot;
    std::optional<TTestDisplay> FDisplay;
    std::unique_ptr<QGuiApplication> FApplication;
};

}  // namespace

int RunTests(int argc, char** argv, TMakeApplication makeApplication, std::function<void()> prepareTest) {
    testing::InitGoogleTest(&argc, argv);
    TTestWorld world(argc, argv, std::move(makeApplication), std::move(prepareTest));
    testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
    listeners.Append(&world);
    const int result = RUN_ALL_TESTS();
    listeners.Release(&world);
    return result;
}
