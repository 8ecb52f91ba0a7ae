#include "controls/application/UApplication.h"

#include "platform/base/UScope.h"
#include "support/UTestSupport.h"
#include "support/widgets/UTestDialogs.h"

namespace {

TEST(Application, ShowsAnEscapedExceptionOnceAndGoesOn) {
    auto& application = static_cast<TApplication&>(*qApp);
    const TScopedValue showing(application.OnException, [&](const QString& text) { application.ShowException(text); });
    int failures = 0;
    QTimer faulty;
    faulty.callOnTimeout([&] {
        ++failures;
        throw EError("Out of order.");
    });
    faulty.start(0);

    bool isOver = false;
    const TWhenShown user([&] { return failures > 5 ? FindWindow<TVMessageBox>() : nullptr; },
                          [&](QWidget& box) {
                              faulty.stop();
                              FlushEvents();
                              box.close();
                              EXPECT_FALSE(FindWindow<TVMessageBox>());
                              isOver = true;
                          });
    EXPECT_TRUE(WaitUntil([&] { return isOver; }));
}

TEST(Application, ReportsAFailureToStart) {
    const TMessageAnswerer user({TModalResult::Ok});
    EXPECT_EQ(TApplication::Run(TProgram::Launcher, []() -> int { throw EError("No room."); }), EXIT_FAILURE);
    EXPECT_THAT(user.Messages, testing::ElementsAre("No room."));
}

}  // namespace
