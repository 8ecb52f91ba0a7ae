#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>

#include "editor/views/timeline/UTimelineFixture.h"
#include "foundation/settings/UVApp.h"
#include "model/selection/UVClipboard.h"
#include "model/selection/UVSelection.h"
#include "platform/base/UFiles.h"
#include "platform/document/UJson.h"
#include "support/UTestItems.h"
#include "support/UTestWait.h"
#include "support/widgets/UTestDialogs.h"

namespace {

class TimelineCommands : public TTimelineTest {
protected:
    /// Anew: an undo makes new items.
    void Build() {
        root.Clear();
        first = &AddBox(root, 0, 10'000);
        AddMove(*first, 1000, 2000, {10, 0});
        AddMove(*first, 3000, 4000, {20, 0});
        second = &AddBox(root, 12'000, 14'000);
    }

    /// What is saved of each child, in order.
    QByteArrayList Items() const {
        QByteArrayList items;
        for (const TVMedia* item : root.Children()) items.append(ToJson(item->Save()));
        return items;
    }

    TTestBox* first = nullptr;
    TTestBox* second = nullptr;
};

TEST_F(TimelineCommands, EachEditStopsPlaybackFirstAndOneUndoTakesItBack) {
    TVTimelineCommands& commands = timeline.Commands();
    const struct {
        const char* name;
        std::function<void()> select;
        void (TVTimelineCommands::*command)();
        std::function<void()> expect;
    } cases[] = {
        {"split", [&] { first->SetSelected(true); }, &TVTimelineCommands::Split,
         [&] {
             ASSERT_EQ(root.Children().Count(), 3);
             EXPECT_EQ(first->B(), timeline.Playhead());
             EXPECT_EQ(root.Selection().Media()->A(), timeline.Playhead());
         }},
        {"paste",
         [&] {
             second->SetSelected(true);
             commands.Copy();
         },
         &TVTimelineCommands::Paste,
         [&] {
             ASSERT_EQ(root.Children().Count(), 3);
             EXPECT_EQ(root.Selection().Media()->A(), timeline.Playhead());
         }},
        {"delete", [&] { first->SetSelected(true); }, &TVTimelineCommands::Delete,
         [&] { EXPECT_EQ(root.Children().ToVector(), std::vector<TVMedia*>{second}); }},
        {"duplicate", [&] { second->SetSelected(true); }, &TVTimelineCommands::Duplicate,
         [&] {
             ASSERT_EQ(root.Children().Count(), 3);
             const auto* copy = dynamic_cast<TTestBox*>(root.Selection().Media());
             ASSERT_TRUE(copy && copy != second);
             EXPECT_EQ(copy->StoredBasic().Translation(), second->StoredBasic().Translation() + TPointF(10, 10));
             EXPECT_NE(copy->Y(), second->Y());
         }},
        {"group",
         [&] {
             first->SetSelected(true);
             second->SetSelected(true);
         },
         &TVTimelineCommands::GroupSelection,
         [&] {
             ASSERT_EQ(root.Children().Count(), 1);
             EXPECT_EQ(dynamic_cast<TVGroup&>(*root.Children().First()).Children().Count(), 2);
         }},
        {"ungroup",
         [&] {
             first->SetSelected(true);
             second->SetSelected(true);
             ASSERT_TRUE(root.GroupSelection());
             root.Children().First()->SetSelected(true);
         },
         &TVTimelineCommands::Ungroup, [&] { EXPECT_EQ(root.Children().Count(), 2); }},
        {"delete actions", [&] { first->Actions().Items().First()->SetSelected(true); },
         &TVTimelineCommands::DeleteActions,
         [&] {
             EXPECT_EQ(first->Actions().Items().Count(), 1);
             EXPECT_EQ(root.Selection().Media(), first);
         }},
        {"delete all actions", [&] { first->Actions().Items().First()->SetSelected(true); },
         &TVTimelineCommands::DeleteAllActions,
         [&] {
             EXPECT_TRUE(first->Actions().Items().IsEmpty());
             EXPECT_EQ(root.Selection().Media(), first);
         }},
    };
    for (const auto& [name, select, command, expect] : cases) {
        SCOPED_TRACE(name);
        Build();
        select();
        VHistory().Clear();
        const QByteArrayList before = Items();

        timeline.Play(0, 20'000, true, false);
        ASSERT_TRUE(WaitUntil([&] { return timeline.Playhead() > 100; }));
        (commands.*command)();
        EXPECT_FALSE(timeline.Playing());
        EXPECT_NE(Items(), before);
        expect();
        EXPECT_EQ(VHistory().Count(), 1);

        PressKey(timeline, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(Items(), before);
    }
}

TEST_F(TimelineCommands, SavesTheSelectionToTheLibraryAndShowsAWriteThatFails) {
    Build();
    const QString folder = VApp().DirLibraryUserDefined();
    ASSERT_FALSE(FileExists(folder));
    timeline.Commands().SaveToLibrary();
    EXPECT_FALSE(FileExists(folder));

    second->SetSelected(true);
    const struct {
        QString name;
        bool isSaved;
    } cases[] = {{"Outro.qpx-lib", true}, {"Missing/Outro.qpx-lib", false}};
    for (const auto& [name, isSaved] : cases) {
        SCOPED_TRACE(name.toStdString());
        TMessageAnswerer answerer;
        const auto user = WhenShown<QFileDialog>([&](QFileDialog& dialog) {
            EXPECT_EQ(dialog.directory().absolutePath() + "/", folder);
            EXPECT_EQ(dialog.defaultSuffix(), QStringLiteral("qpx-lib"));
            auto* edit = dialog.findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(edit, nullptr);
            edit->setText(name);
            PressKey(*edit, Qt::Key_Return);
        });
        timeline.Commands().SaveToLibrary();
        EXPECT_EQ(QFileInfo(folder + name).isFile(), isSaved);
        EXPECT_EQ(answerer.Messages.size(), isSaved ? 0 : 1);
    }
    // Only the selected item goes.
    EXPECT_EQ(ParseJson(ReadFile(folder + "Outro.qpx-lib"))["Objects"].AsArray().size(), 1);
    EXPECT_EQ(VHistory().Count(), 0);
}

}  // namespace
