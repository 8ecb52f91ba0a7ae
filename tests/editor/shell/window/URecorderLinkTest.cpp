#include "editor/shell/window/URecorderLink.h"

#include <QCoreApplication>

#include "foundation/settings/UVApp.h"
#include "platform/base/UFiles.h"
#include "platform/desktop/UHotKey.h"
#include "support/UTestDisplay.h"
#include "support/UTestSupport.h"
#include "support/widgets/UTestDialogs.h"

namespace {

constexpr int kF2 = 2;

/// Whether another program could take Ctrl+F2 now.
bool IsCtrlF2Free() {
    return TGlobalHotKey(kF2, [] {}).IsRegistered();
}

TEST(RecorderLinkOnDisplay, GivesCtrlF2ToTheRecorderItStartedUntilThatEnds) {
    VApp().Initialize(TProgram::Editor, ScratchPath("the suite/Zarnel"));
    // A recorder that notes its arguments and runs until it is told to end.
    const QString recorder = VApp().RecorderFileName();
    ReplaceFile(recorder, R"(#!/bin/sh
printf '%s\n' "$@" > "$0.part" && mv "$0.part" "$0.arguments"
while [ ! -e "$0.end" ]; do sleep 0.05; done
)");
    QFile::setPermissions(recorder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    TRecorderLink link;
    int presses = 0;
    link.OnHotKey = [&presses] { ++presses; };
    EXPECT_FALSE(IsCtrlF2Free());

    ASSERT_TRUE(link.StartRecorder());
    ASSERT_TRUE(WaitUntil([&] { return FileExists(recorder + ".arguments"); }));
    EXPECT_EQ(ReadFile(recorder + ".arguments"), QByteArray::number(QCoreApplication::applicationPid()) + '\n');
    EXPECT_TRUE(IsCtrlF2Free());

    ReplaceFile(recorder + ".end", {});
    ASSERT_TRUE(WaitUntil([] { return !IsCtrlF2Free(); }));
    XDoTool("key ctrl+F2");
    EXPECT_TRUE(WaitUntil([&presses] { return presses == 1; }));
}

TEST(RecorderLinkOnDisplay, SaysSoWhenTheRecorderCannotStartAndKeepsCtrlF2) {
    VApp().Initialize(TProgram::Editor, ScratchPath("nowhere/Zarnel"));
    TRecorderLink link;
    const TMessageAnswerer user;
    EXPECT_FALSE(link.StartRecorder());
    EXPECT_THAT(user.Messages, testing::ElementsAre("Cannot start \"" + VApp().RecorderFileName() + "\"."));
    EXPECT_FALSE(IsCtrlF2Free());
}

}  // namespace
