#include <QDir>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QUrl>

#include "contents/UContents.h"
#include "contents/annotations/shapes/UVFocus.h"
#include "contents/annotations/shapes/UVRectangle.h"
#include "contents/annotations/text/UVText.h"
#include "contents/clips/UVAudio.h"
#include "contents/clips/UVImage.h"
#include "contents/clips/UVVideo.h"
#include "controls/combo/UVComboBox.h"
#include "controls/gauges/UVMeter.h"
#include "controls/lists/UVListBox.h"
#include "controls/pages/UVBreadcrumb.h"
#include "controls/popups/UVForm.h"
#include "controls/transport/UVButtonRec.h"
#include "controls/values/UVLabel.h"
#include "controls/values/UVTrackBar.h"
#include "editor/shell/dialogs/media/UViewImage.h"
#include "editor/shell/dialogs/settings/USettingsRows.h"
#include "editor/shell/export/UExportOptionsForm.h"
#include "editor/shell/export/UVExporterSummaryForm.h"
#include "editor/shell/import/UVImporter.h"
#include "editor/shell/screenshot/UTakeShot.h"
#include "editor/shell/window/UMain.h"
#include "editor/views/surface/UVSurface.h"
#include "editor/views/timeline/UVTimeline.h"
#include "foundation/settings/UVApp.h"
#include "foundation/settings/UVConfig.h"
#include "foundation/text/editor/UVTextEditor.h"
#include "media/capture/UWASAudioRecorder.h"
#include "media/recording/URecordInfo.h"
#include "model/groups/UVGroup.h"
#include "model/history/UVHistory.h"
#include "model/items/UVVisualContent.h"
#include "model/movie/UVMovie.h"
#include "model/selection/UVSelection.h"
#include "model/transitions/UVTransition.h"
#include "platform/base/UFiles.h"
#include "platform/base/UNumbers.h"
#include "platform/desktop/UHandOff.h"
#include "platform/document/UJson.h"
#include "support/UTestClip.h"
#include "support/UTestDisplay.h"
#include "support/UTestFullDisk.h"
#include "support/UTestItems.h"
#include "support/UTestMedia.h"
#include "support/UTestSoundServer.h"
#include "support/UTestSupport.h"
#include "support/widgets/UTestDialogs.h"
#include "support/widgets/UTestInput.h"

namespace editor {
namespace {

constexpr TColor kEditedColor = 0x123456;

/// How often a widget has painted since.
class TPaints : public QObject {
public:
    explicit TPaints(QWidget& widget) { widget.installEventFilter(this); }

    int Count = 0;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++Count;
        return false;
    }
};

class MainWindowOnDisplay : public testing::Test {
protected:
    MainWindowOnDisplay() { RegisterContents(); }

    /// A window that starts as the editor does with these parameters.
    TMainForm& Start(const QStringList& parameters = {"-blank"}) {
        window.reset();
        closed = false;
        window.emplace();
        window->OnClosed = [this] { closed = true; };
        ShowWindow(*window);
        window->OpenStartMovie(parameters);
        return *window;
    }

    /// A saved movie with a box, a second long unless said otherwise, in the movies folder.
    static QString SaveMovie(const QString& name, float duration = 1000) {
        TVMovie movie;
        movie.Root().Add<TVRectangle>().SetSpan(0, duration);
        const QString fileName = VApp().DirMyMovies() + name;
        EXPECT_TRUE(movie.SaveAs(fileName)) << movie.LastError();
        return fileName;
    }

    static TColor StoredColor(const QString& fileName) {
        return static_cast<TColor>(LoadJsonFile(fileName)["Color"].ToInteger());
    }

    /// Clicks an item of the main menu once it has slid in.
    void ChooseFromMenu(const QString& item) const {
        Click(Find(*window, "btMenu"));
        ASSERT_TRUE(WaitUntil([this] { return Find(*window, "splMenu").x() == 0; }));
        Click(Find(*window, item));
    }

    std::optional<TMainForm> window;
    bool closed = false;
};

TEST_F(MainWindowOnDisplay, TheSavePromptGoesOnOnlyOnceTheChangesAreSafeOrDropped) {
    const struct {
        const char* name;
        TModalResult answer;
        bool isSaved, isDiskFull, goesOn, isStored;
    } cases[] = {{"cancel", TModalResult::Cancel, true, false, false, false},
                 {"drop", TModalResult::No, true, false, true, false},
                 {"save", TModalResult::Yes, true, false, true, true},
                 {"failed save", TModalResult::Yes, true, true, false, false},
                 {"cancelled save as", TModalResult::Yes, false, false, false, false}};
    for (const auto& [name, answer, isSaved, isDiskFull, goesOn, isStored] : cases) {
        SCOPED_TRACE(name);
        const QString demo = SaveMovie("Demo.qpx");
        const TColor before = StoredColor(demo);
        Start({isSaved ? demo : "-blank"});
        VMovie().SetColor(kEditedColor);
        std::optional<TWhenShown> saveAs;
        if (!isSaved)
            saveAs.emplace(FindWindow<QFileDialog>, [](QWidget& dialog) { static_cast<QDialog&>(dialog).reject(); });
        TMessageAnswerer user({answer});
        {
            std::optional<TFullDisk> full;
            if (isDiskFull) full.emplace(10);
            window->close();
        }
        EXPECT_EQ(closed, goesOn);
        EXPECT_EQ(window->isVisible(), !goesOn);
        EXPECT_EQ(StoredColor(demo), isStored ? kEditedColor : before);
        ASSERT_FALSE(user.Messages.isEmpty());
        EXPECT_EQ(user.Messages.front(), QString("Save changes to the project file %1 ?").arg(VMovie().Name()));
        // A save that fails says why.
        EXPECT_EQ(user.Messages.size(), isDiskFull ? 2 : 1) << user.Messages.join('|');
    }
}

TEST_F(MainWindowOnDisplay, ClosingEndsATextEditSoThatThePromptKeepsWhatWasTyped) {
    TVMovie movie;
    movie.Root().Add<TVText>().SetSpan(0, 1000);
    const QString demo = VApp().DirMyMovies() + "Demo.qpx";
    ASSERT_TRUE(movie.SaveAs(demo));
    Start({demo});
    VSurface().EditText(static_cast<TVText&>(*VMovie().Root().Children()[0]));
    ASSERT_TRUE(VTextEditor().Active());
    TypeText(*window, "Typed");

    TMessageAnswerer user({TModalResult::Yes});
    window->close();
    EXPECT_TRUE(closed);
    EXPECT_EQ(user.Messages.size(), 1);
    EXPECT_THAT(ReadFile(demo).toStdString(), testing::HasSubstr("Typed"));
}

TEST_F(MainWindowOnDisplay, EveryEditUndoAndRedoEnablesSaveAndEverySaveDisablesIt) {
    Start({SaveMovie("Demo.qpx")});
    QWidget& save = Find(*window, "btSave");
    EXPECT_FALSE(VMovie().Modified());
    EXPECT_FALSE(save.isEnabled());
    // Choosing the box on the canvas, or its transition on the timeline, shows its panels and is no edit.
    const auto& box = static_cast<const TVVisualContent&>(*VMovie().Root().Children()[0]);
    Click(VSurface(), VSurface().SurfaceMatrix().Map({-100, 0}).ToQt().toPoint());
    ASSERT_TRUE(box.Selected());
    const TRectF block = box.TimelineRect(VTimeline().Matrix());
    Click(VTimeline(), QPointF(block.Left + 2, block.Top + 4).toPoint());
    ASSERT_TRUE(box.TransitionIn().Selected());
    EXPECT_FALSE(save.isEnabled());
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int count;
    } edits[] = {{"delete", Qt::Key_Delete, {}, 0},
                 {"undo", Qt::Key_Z, Qt::ControlModifier, 1},
                 {"redo", Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, 0}};
    PressKey(*window, Qt::Key_A, Qt::ControlModifier);
    for (const auto& [name, key, modifiers, count] : edits) {
        SCOPED_TRACE(name);
        PressKey(*window, key, modifiers);
        EXPECT_EQ(VMovie().Root().Children().Count(), count);
        EXPECT_TRUE(save.isEnabled());
        PressKey(*window, Qt::Key_S, Qt::ControlModifier);
        EXPECT_FALSE(save.isEnabled());
        const TDocument root = LoadJsonFile(VMovie().Filename())["Root"].AsDocument();
        EXPECT_EQ(root.Contains("Children") ? std::ssize(root["Children"].AsArray()) : 0, count);
    }
}

TEST_F(MainWindowOnDisplay, TheExportOptionsMarkTheMovieModifiedOnlyWhenASettingChanges) {
    // The window shows these rounded, to whole frames and percents.
    const auto storedUnrounded = [](TVMovie& movie) {
        movie.Formats().MP4().FrameRate = 29.97f;
        movie.Formats().MP4().Quality = 0.555f;
    };
    const struct {
        const char* name;
        std::function<void(TVMovie&)> stored;
        std::function<void(TExportOptionsForm&)> leave;
        /// Null when the movie is to stay unmodified.
        std::function<bool(TVMovie&)> holdsChange;
    } cases[] = {{"Esc", nullptr, [](TExportOptionsForm& form) { PressKey(form, Qt::Key_Escape); }, nullptr},
                 {"close box", nullptr, [](TExportOptionsForm& form) { form.close(); }, nullptr},
                 {"another format", nullptr,
                  [](TExportOptionsForm& form) {
                      Find<TVComboBox>(form, "cbFormat").SetItemIndex(3);
                      form.close();
                  },
                  [](TVMovie& movie) { return movie.Formats().Index == 3; }},
                 {"Esc, with settings shown rounded", storedUnrounded,
                  [](TExportOptionsForm& form) { PressKey(form, Qt::Key_Escape); }, nullptr},
                 {"another quality, with settings shown rounded", storedUnrounded,
                  [](TExportOptionsForm& form) {
                      SetValue(&Find<TVLabel>(form, "lbMP4Quality"), 60);
                      form.close();
                  },
                  [](TVMovie& movie) { return movie.Formats().MP4().Quality == 0.6f; }}};
    for (const auto& [name, stored, leave, holdsChange] : cases) {
        SCOPED_TRACE(name);
        TVMovie movie;
        movie.Root().Add<TVRectangle>().SetSpan(0, 1000);
        if (stored) stored(movie);
        const QString demo = VApp().DirMyMovies() + "Demo.qpx";
        ASSERT_TRUE(movie.SaveAs(demo)) << movie.LastError();
        const QByteArray saved = ReadFile(demo);
        Start({demo});
        bool wasShown = false;
        const auto options = WhenShown<TExportOptionsForm>([&](TExportOptionsForm& form) {
            wasShown = true;
            leave(form);
        });
        PressKey(*window, Qt::Key_E, Qt::ControlModifier);
        ASSERT_TRUE(wasShown);
        const bool isModified = holdsChange != nullptr;
        EXPECT_EQ(VMovie().Modified(), isModified);
        EXPECT_EQ(Find(*window, "btSave").isEnabled(), isModified);
        EXPECT_TRUE(!holdsChange || holdsChange(VMovie()));
        // A close that changes nothing leaves even the values that the window shows rounded as they were.
        if (!holdsChange) {
            EXPECT_EQ(VMovie().Formats().Save(), movie.Formats().Save());
        }

        // Closing the editor asks about changes only when there are some.
        TMessageAnswerer user({TModalResult::No});
        window->close();
        EXPECT_TRUE(closed);
        EXPECT_EQ(user.Messages.size(), isModified ? 1 : 0) << user.Messages.join('|').toStdString();
        EXPECT_EQ(ReadFile(demo), saved);
    }
}

TEST_F(MainWindowOnDisplay, AStillThatCannotBeSavedLeavesTheHistoryAndTheMarkAsTheyWere) {
    TVMovie movie;
    TVVideo& clip = movie.Root().Add<TVVideo>();
    ASSERT_TRUE(clip.Load(MakeClip("Clip.mp4")));
    const QString demo = VApp().DirMyMovies() + "Demo.qpx";
    ASSERT_TRUE(movie.SaveAs(demo)) << movie.LastError();
    // A file where the folder of the stills should be.
    const struct {
        const char* name;
        QString folder;
        std::function<void()> take;
    } cases[] = {{"freeze", VApp().DirMyVideoFreezes(), [this] { PressKey(*window, Qt::Key_F); }},
                 {"shot", VApp().DirMyVideoShots(), [this] { Click(Find(*window, "btnShot")); }}};
    for (const auto& [name, folder, take] : cases) {
        SCOPED_TRACE(name);
        ReplaceFile(QDir::cleanPath(folder), {});
        Start({demo});
        VTimeline().SetPlayhead(500);
        const auto& video = *VMovie().Root().Children()[0];
        const TRectF block = video.TimelineRect(VTimeline().Matrix());
        const QPoint onClip = QPointF(block.CenterPoint().X, block.CenterPoint().Y).toPoint();
        // An edit undone leaves something to redo, which a new step would drop.
        Click(VTimeline(), onClip);
        ASSERT_TRUE(video.Selected());
        PressKey(*window, Qt::Key_D, Qt::ControlModifier);
        PressKey(*window, Qt::Key_Z, Qt::ControlModifier);
        PressKey(*window, Qt::Key_S, Qt::ControlModifier);
        ASSERT_TRUE(VHistory().CanRedo());
        ASSERT_FALSE(VMovie().Modified());
        // Selecting all takes no step.
        PressKey(*window, Qt::Key_A, Qt::ControlModifier);
        ASSERT_TRUE(VMovie().Root().Children()[0]->Selected());
        const int count = VHistory().Count();
        const int index = VHistory().ItemIndex();

        TMessageAnswerer user;
        take();
        EXPECT_EQ(user.Messages.size(), 1);
        EXPECT_EQ(VMovie().Root().Children().Count(), 1);
        EXPECT_FALSE(VMovie().Modified());
        EXPECT_FALSE(Find(*window, "btSave").isEnabled());
        EXPECT_EQ(VHistory().Count(), count);
        EXPECT_EQ(VHistory().ItemIndex(), index);
        EXPECT_TRUE(VHistory().CanRedo());
        QFile::remove(QDir::cleanPath(folder));
    }
}

TEST_F(MainWindowOnDisplay, AnAttemptThatAddsNothingLeavesTheHistoryAndTheMarkAsTheyWere) {
    // A picture on the left, and a group with the same picture on the right.
    TVMovie movie;
    QImage blue(200, 100, QImage::Format_ARGB32_Premultiplied);
    blue.fill(Qt::blue);
    const QString pictureFile = ScratchPath("Picture.png");
    ASSERT_TRUE(blue.save(pictureFile));
    TVImage& picture = movie.Root().Add<TVImage>();
    ASSERT_TRUE(picture.Load(pictureFile));
    picture.SetSpan(0, 1000);
    picture.Basic().TranslateX = -300;
    TVGroup& group = movie.Root().Add<TVGroup>();
    group.SetSpan(0, 1000);
    group.SetY(-TVMedia::MedianTall());
    TVImage& inner = group.Add<TVImage>();
    ASSERT_TRUE(inner.Load(pictureFile));
    inner.SetSpan(0, 1000);
    inner.Basic().TranslateX = 300;
    const QString demo = VApp().DirMyMovies() + "Demo.qpx";
    ASSERT_TRUE(movie.SaveAs(demo)) << movie.LastError();

    const QString sound = MakeSound("Sound.wav", {.Seconds = 1});
    const QString noVideo = ScratchPath("No video.mp4");
    const QString noPicture = ScratchPath("No picture.png");
    const QString noOtherPicture = ScratchPath("No other picture.png");
    const QString noSound = ScratchPath("No sound.wav");
    for (const QString& fileName : {noVideo, noPicture, noOtherPicture, noSound}) ReplaceFile(fileName, "not media");
    const QString goneRecording = ScratchPath("Gone/" + QString(kRecordInfoFileName));
    SaveRecordInfo(goneRecording, {{1000, {ScratchPath("Gone/desktop.mp4"), ScratchPath("Gone/microphone.wav")}}});
    const QString halfRecording = ScratchPath("Half/" + QString(kRecordInfoFileName));
    SaveRecordInfo(halfRecording, {{1000, {ScratchPath("Half/desktop.mp4"), sound}}});

    const auto at = [](TPointF point) { return VSurface().SurfaceMatrix().Map(point).ToQt().toPoint(); };
    const auto chooseToImport = [this](const QStringList& fileNames) {
        QStringList quoted;
        for (const QString& fileName : fileNames) quoted << '"' + QFileInfo(fileName).fileName() + '"';
        const auto dialog = WhenShown<QFileDialog>([&](QFileDialog& dialog) {
            dialog.setDirectory(QFileInfo(fileNames.front()).path());
            Find<QLineEdit>(dialog, "fileNameEdit").setText(quoted.join(' '));
            static_cast<QDialog&>(dialog).accept();
        });
        PressKey(*window, Qt::Key_I, Qt::ControlModifier);
    };
    const auto drop = [&](const QStringList& fileNames) {
        QMimeData files;
        QList<QUrl> urls;
        for (const QString& fileName : fileNames) urls << QUrl::fromLocalFile(fileName);
        files.setUrls(urls);
        // A drop goes where the drag entered.
        QDragEnterEvent enter(at({}), Qt::CopyAction, &files, Qt::LeftButton, {});
        QApplication::sendEvent(&VSurface(), &enter);
        QDropEvent event(at({}), Qt::CopyAction, &files, Qt::LeftButton, {});
        QApplication::sendEvent(&VSurface(), &event);
    };
    const auto handOver = [this](const QString& recording) {
        std::optional<bool> answer;
        SendHandOff(QCoreApplication::applicationPid(), recording, *window, [&](bool imported) { answer = imported; });
        ASSERT_TRUE(WaitUntil([&] { return answer.has_value(); }));
    };
    // A right click selects the item alone and takes no step.
    const auto popupOn = [&](TPointF point) -> TVForm& {
        Click(VSurface(), at(point), Qt::RightButton);
        TVForm* popup = nullptr;
        EXPECT_TRUE(WaitUntil([&] { return (popup = FindWindow<TVForm>()) && FindWidget(*popup, "btLock"); }));
        if (!popup) throw EError("No pop-up");
        return *popup;
    };
    const auto pasteIntoTheGroup = [&](TPointF item) {
        auto& menu = Find<TVListBox>(popupOn(item), "lsbMenu");
        Click(menu, menu.ItemRect(menu.Items().indexOf("Cut")).center());
        // Into the group as a double click enters it, but without its press, which would drop what there is to redo.
        auto* target = dynamic_cast<TVGroup*>(VMovie().Root().Children()[1]);
        ASSERT_TRUE(target);
        Broadcast(target, messageGroupChanged);
        ASSERT_EQ(VSurface().Group(), target);
        PressKey(*window, Qt::Key_V, Qt::ControlModifier);
    };
    const auto crop = [&](bool isFlipped, bool isConfirmed) {
        const auto dialog = WhenShown<TViewImage>([isFlipped, isConfirmed](TViewImage& form) {
            if (isFlipped) Click(Find(form, "btnFlipH"));
            Click(Find(form, isConfirmed ? "btnDone" : "btnCancel"));
        });
        Click(Find(popupOn({-300, 0}), "btCrop"));
    };

    const struct {
        const char* name;
        std::function<void()> attempt;
        bool isChange;
    } cases[] = {
        {"a video that is none, imported", [&] { chooseToImport({noVideo}); }, false},
        {"pictures that are none, imported as a sequence",
         [&] {
             chooseToImport({noPicture, noOtherPicture});
         },
         false},
        {"a sound that is none, dropped", [&] { drop({noSound}); }, false},
        {"a recording whose files are gone, handed over", [&] { handOver(goneRecording); }, false},
        {"the group, cut and pasted into itself",
         [&] {
             pasteIntoTheGroup({300, 0});
         },
         false},
        {"a crop, cancelled", [&] { crop(false, false); }, false},
        {"a crop, confirmed unchanged", [&] { crop(false, true); }, false},
        // Where anything changes, the one step comes before it.
        {"a sound dropped with one that is none",
         [&] {
             drop({noSound, sound});
         },
         true},
        {"a sequence of which one picture is none",
         [&] {
             chooseToImport({noPicture, pictureFile});
         },
         true},
        {"a recording of which a file is gone", [&] { handOver(halfRecording); }, true},
        {"the picture, cut and pasted into the group",
         [&] {
             pasteIntoTheGroup({-300, 0});
         },
         true},
        {"a crop, flipped", [&] { crop(true, true); }, true},
    };
    for (const auto& [name, attempt, isChange] : cases) {
        SCOPED_TRACE(name);
        Start({demo});
        // An edit undone leaves something to redo, which a new step would drop.
        PressKey(*window, Qt::Key_A, Qt::ControlModifier);
        PressKey(*window, Qt::Key_Delete);
        PressKey(*window, Qt::Key_Z, Qt::ControlModifier);
        PressKey(*window, Qt::Key_S, Qt::ControlModifier);
        ASSERT_EQ(VMovie().Root().Children().Count(), 2);
        ASSERT_TRUE(VHistory().CanRedo());
        ASSERT_FALSE(VMovie().Modified());
        const TDocument before = VMovie().Root().Save();
        const int count = VHistory().Count();
        const int index = VHistory().ItemIndex();

        TMessageAnswerer user;
        attempt();
        EXPECT_EQ(VMovie().Root().Save() == before, !isChange);
        EXPECT_EQ(VMovie().Modified(), isChange);
        EXPECT_EQ(Find(*window, "btSave").isEnabled(), isChange);
        EXPECT_EQ(VHistory().CanRedo(), !isChange);
        if (!isChange) {
            EXPECT_EQ(VHistory().Count(), count);
            EXPECT_EQ(VHistory().ItemIndex(), index);
        } else {
            // One step back is the movie as it was. The shortcut needs the window active, which a message box or a
            // hand-over may have left to another: ask for it as the user's click on it would.
            window->activateWindow();
            ASSERT_TRUE(WaitUntil([this] { return window->isActiveWindow(); }));
            PressKey(*window, Qt::Key_Z, Qt::ControlModifier);
            EXPECT_EQ(VMovie().Root().Save(), before);
        }
    }
}

TEST_F(MainWindowOnDisplay, AnItemAddedAtAPlayheadScrolledOutOfSightBringsThePlayheadBack) {
    Start({SaveMovie("Long.qpx", 120000)});
    TVTimeline& timeline = VTimeline();
    const auto scrollAway = [&] {
        timeline.HScrollbar.SetPosition(timeline.HScrollbar.Range);
        return !timeline.PlayheadInSight();
    };
    // The window brings the playhead into sight once it has settled, which must not be what the import is credited for.
    ASSERT_TRUE(scrollAway());
    ASSERT_TRUE(WaitUntil([&] { return timeline.PlayheadInSight(); }));
    ASSERT_TRUE(scrollAway());

    ASSERT_TRUE(TVImporter::ImportFile(MakePicture("Picture.png"), false));
    EXPECT_TRUE(timeline.PlayheadInSight());
}

TEST_F(MainWindowOnDisplay, AnItemAddedOnARowOutOfSightBringsThatRowIntoSight) {
    Start();
    TVTimeline& timeline = VTimeline();
    TVGroup& root = VMovie().Root();
    const QString picture = MakePicture("Picture.png");
    // Every one starts at the playhead, so each takes a row of its own: imports below the middle, copies above it.
    for (int i = 0; i < 8; ++i) ASSERT_TRUE(TVImporter::ImportFile(picture, false));
    for (int i = 0; i < 8; ++i) PressKey(*window, Qt::Key_D, Qt::ControlModifier);
    // Its clips start where the others end, on the middle row and the one below it.
    const QString recording = ScratchPath("Recording/" + QString(kRecordInfoFileName));
    SaveRecordInfo(
        recording,
        {{1000,
          {MakeSound("Recording/microphone.wav", {.Seconds = 1}), MakeSound("Recording/system.wav", {.Seconds = 1})}}});
    const auto inSight = [&](const std::vector<const TVMedia*>& items) {
        const TRectF area = timeline.WorkingArea();
        return std::ranges::all_of(items, [&](const TVMedia* item) {
            const TRectF block = item->TimelineRect(timeline.Matrix());
            return item->TimelineTitleRect(block, timeline.D2DCanvas()).Top >= area.Top && block.Bottom <= area.Bottom;
        });
    };
    const auto scrollTo = [&](float offset) {
        root.TimelineViewport().VOffset = offset;
        timeline.repaint();
    };
    const auto selectLowest = [&](int count) {
        std::vector<TVMedia*> children = root.Children().ToVector();
        std::ranges::sort(children, std::ranges::greater(), &TVMedia::Y);
        root.UnselectAll();
        for (int i = 0; i < count; ++i) children[i]->SetSelected(true);
    };
    constexpr float kMiddle = 0;
    // Far above the middle row, which then lies below the rows in sight.
    constexpr float kTop = -2000;

    const struct {
        const char* name;
        float away;
        std::function<void()> add;
    } ways[] = {
        {"import", kMiddle, [&] { ASSERT_TRUE(TVImporter::ImportFile(picture, false)); }},
        {"duplicate", kMiddle, [&] { PressKey(*window, Qt::Key_D, Qt::ControlModifier); }},
        {"paste", kMiddle,
         [&] {
             PressKey(*window, Qt::Key_C, Qt::ControlModifier);
             PressKey(*window, Qt::Key_V, Qt::ControlModifier);
         }},
        {"image sequence", kMiddle,
         [&] {
             ASSERT_TRUE(TVImporter::ImportImageSequence({picture, picture}));
         }},
        {"group", kMiddle,
         [&] {
             selectLowest(2);
             PressKey(timeline, Qt::Key_G, Qt::ControlModifier);
         }},
        {"ungroup", kMiddle,
         [&] {
             ASSERT_TRUE(dynamic_cast<TVGroup*>(root.Selection().Media()));
             PressKey(timeline, Qt::Key_U, Qt::ControlModifier);
         }},
        {"recording", kTop, [&] { ASSERT_TRUE(TVImporter::ImportFile(recording, false)); }},
        // Last, as it goes on until something else is done.
        {"sketch", kMiddle, [&] { PressKey(*window, Qt::Key_F3, Qt::ControlModifier); }},
    };
    for (const auto& [name, away, add] : ways) {
        SCOPED_TRACE(name);
        scrollTo(away);
        const std::vector<TVMedia*> before = root.Children().ToVector();
        add();
        std::vector<const TVMedia*> added;
        for (const TVMedia* child : root.Children()) {
            if (std::ranges::find(before, child) == before.end()) added.push_back(child);
        }
        ASSERT_FALSE(added.empty());
        EXPECT_TRUE(inSight(added));
        scrollTo(away);
        EXPECT_FALSE(inSight(added)) << "the new rows must lie out of sight at first";
    }
}

TEST_F(MainWindowOnDisplay, TheBasicsPanelShowsThePoseThatAHandleAKeyOrAMenuLeaves) {
    Start();
    TVGroup& root = VMovie().Root();
    TVSurface& surface = VSurface();
    QImage picture(400, 200, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::blue);
    const QString pictureFile = ScratchPath("Picture.png");
    ASSERT_TRUE(picture.save(pictureFile));

    const auto at = [&](TPointF point) { return surface.SurfaceMatrix().Map(point).ToQt().toPoint(); };
    const QWidget& basics = Find(*window, "PropActionContent");
    const auto shown = [&] {
        return QString("%1, %2 at %3%")
            .arg(Find<TVLabel>(basics, "lbTranslateX").Caption(), Find<TVLabel>(basics, "lbTranslateY").Caption())
            .arg(Find<TVTrackBar>(basics, "trkScale").Position());
    };
    const auto pose = [](const TVActionContent& item) {
        const TVBasic basic = item.Basic();
        return QString("%1, %2 at %3%")
            .arg(Round(basic.TranslateX))
            .arg(Round(basic.TranslateY))
            .arg(Round(basic.Scale * 100));
    };
    const auto corner = [&](const TVActionContent& item) {
        return at(static_cast<const TVBoxContent&>(item).BoxHandle(boxRightBottom).Position());
    };
    const auto focus = [&]() -> TVActionContent& { return root.Add<TVRectangleFocus>(); };
    const auto text = [&]() -> TVActionContent& { return root.Add<TVText>(); };
    const auto OpenList = [](const char* name) -> TVListBox* {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* list = widget->isVisible() ? widget->findChild<TVListBox*>(name) : nullptr;
            if (list) return list;
        }
        return nullptr;
    };
    const auto OpenMenu = [&] { return OpenList("lsbMenu"); };
    // On the item's block, low enough to hit an action at that time.
    const auto onBlock = [&](const TVActionContent& item, float time) {
        const TRectF block = item.TimelineRect(VTimeline().Matrix());
        return QPointF(VTimeline().TimeToX(time), block.Top + block.Height() * 5 / 8).toPoint();
    };
    const auto pixelsFor = [&](float time) { return Round(time * VTimeline().PixelsPerMill()); };
    // On each item, a text of one line as well.
    const TPointF onItem(-20, 5);
    // An item is not selected once its action is gone, and choosing it again must show the pose it has now.
    const auto chooseItem = [&] { Click(surface, at(onItem)); };
    const auto editText = [&](TVActionContent& item) {
        DoubleClick(surface, at(onItem));
        ASSERT_EQ(VTextEditor().Media, &item);
        // The box grows down, and moves to keep its top edge in place.
        for (int i = 0; i < 4; ++i) PressKey(surface, Qt::Key_Return);
    };
    const auto image = [&]() -> TVActionContent& {
        auto& clip = root.Add<TVImage>();
        clip.Load(pictureFile);
        return clip;
    };

    const struct {
        const char* name;
        std::function<TVActionContent&()> add;
        std::function<void(TVActionContent&)> change;
    } cases[] = {
        {"a corner handle", focus,
         [&](TVActionContent& item) { Drag(surface, corner(item), corner(item) + QPoint(40, 30)); }},
        {"Esc during a drag", focus,
         [&](TVActionContent&) {
             Press(surface, at({}));
             Hover(surface, at({}) + QPoint(20, 15));
             Hover(surface, at({}) + QPoint(40, 30));
             PressKey(surface, Qt::Key_Escape);
             Release(surface, at({}) + QPoint(40, 30));
         }},
        {"Ctrl+Down", image, [&](TVActionContent&) { PressKey(surface, Qt::Key_Down, Qt::ControlModifier); }},
        {"Ctrl+Up", image, [&](TVActionContent&) { PressKey(surface, Qt::Key_Up, Qt::ControlModifier); }},
        {"Delete action", focus,
         [&](TVActionContent& item) {
             AddMove(item, 2000, 4000, {300, 0});
             VTimeline().SetPlayhead(6000);
             ASSERT_EQ(shown(), "300, 0 at 100%");
             const TRectF block = item.TimelineRect(VTimeline().Matrix());
             Click(VTimeline(), QPointF(VTimeline().TimeToX(3000), block.Top + block.Height() * 5 / 8).toPoint(),
                   Qt::RightButton);
             TVListBox* menu = nullptr;
             ASSERT_TRUE(WaitUntil([&] { return (menu = OpenMenu()) != nullptr; }));
             Click(*menu, menu->ItemRect(menu->Items().indexOf("Delete action")).center());
         }},
        {"the Delete key on an action", focus,
         [&](TVActionContent& item) {
             AddMove(item, 2000, 4000, {300, 0});
             VTimeline().SetPlayhead(6000);
             Click(VTimeline(), onBlock(item, 3000));
             ASSERT_TRUE(item.Actions().Items()[0]->Selected());
             PressKey(*window, Qt::Key_Delete);
             chooseItem();
         }},
        {"deleting two actions", focus,
         [&](TVActionContent& item) {
             AddMove(item, 2000, 4000, {300, 0});
             AddMove(item, 5000, 5500, {300, 200});
             Click(VTimeline(), onBlock(item, 3000));
             Click(VTimeline(), onBlock(item, 5250), Qt::LeftButton, Qt::ControlModifier);
             ASSERT_EQ(root.Selection().Actions().size(), 2);
             ASSERT_EQ(shown(), "300, 200 at 100%");
             VTimeline().Commands().DeleteActions();
             chooseItem();
         }},
        {"Esc during an action's drag", focus,
         [&](TVActionContent& item) {
             AddMove(item, 2000, 4000, {300, 0});
             // The playhead goes to the action's end and follows it, to where the action goes back through it.
             const QPoint from = onBlock(item, 3000);
             const QPoint to = from - QPoint(pixelsFor(1000), 0);
             Press(VTimeline(), from);
             Hover(VTimeline(), from - QPoint(pixelsFor(500), 0));
             Hover(VTimeline(), to);
             ASSERT_NEAR(VTimeline().Playhead(), 3000, 10);
             PressKey(VTimeline(), Qt::Key_Escape);
             Release(VTimeline(), to);
         }},
        {"an item dragged through the playhead", focus,
         [&](TVActionContent& item) {
             AddMove(item, 2000, 4000, {300, 0});
             VTimeline().SetPlayhead(3000);
             Drag(VTimeline(), onBlock(item, 7000), onBlock(item, 7000) + QPoint(pixelsFor(1000), 0));
             ASSERT_NE(item.A(), 0);
         }},
        {"an item dragged to before the start", focus,
         [&](TVActionContent& item) {
             AddMove(item, 2000, 4000, {300, 0});
             VTimeline().SetPlayhead(2444);
             // The release puts the item back at the start, so the playhead sees the pose of before the drag again.
             const QPoint from = onBlock(item, 7000);
             Press(VTimeline(), from);
             Hover(VTimeline(), from - QPoint(pixelsFor(500), 0));
             Hover(VTimeline(), from - QPoint(pixelsFor(1000), 0));
             ASSERT_LT(item.A(), 0);
             ASSERT_EQ(shown(), pose(item));
             Release(VTimeline(), from - QPoint(pixelsFor(1000), 0));
             ASSERT_EQ(item.A(), 0);
         }},
        {"an ease from the action's pop-up", focus,
         [&](TVActionContent& item) {
             AddMove(item, 2000, 4000, {300, 0});
             VTimeline().SetPlayhead(3000);
             Click(VTimeline(), onBlock(item, 3000), Qt::RightButton);
             ASSERT_TRUE(WaitUntil([&] { return OpenMenu() != nullptr; }));
             Click(Find(*OpenMenu()->window(), "btnEase"));
             TVListBox* eases = nullptr;
             ASSERT_TRUE(WaitUntil([&] { return (eases = OpenList("lsbPreset")) != nullptr; }));
             FlushEvents();
             const TPaints paints(surface);
             Click(*eases, eases->ItemRect(eases->Items().indexOf("Ease Out Expo")).center());
             FlushEvents();
             EXPECT_GT(paints.Count, 0) << "the canvas shows the new pose";
             dynamic_cast<TVForm&>(*OpenMenu()->window()).ForceClose();
         }},
        {"typing in a text under edit", text,
         [&](TVActionContent& item) {
             editText(item);
             // A press beside the text ends the edit, and one on it shows its panel again.
             Click(surface, at({500, 300}));
             ASSERT_FALSE(VTextEditor().Active());
             chooseItem();
         }},
        {"Esc in a text under edit", text,
         [&](TVActionContent& item) {
             editText(item);
             PressKey(surface, Qt::Key_Escape);
             ASSERT_FALSE(VTextEditor().Active());
         }},
    };
    for (const auto& [name, add, change] : cases) {
        SCOPED_TRACE(name);
        root.Clear();
        VTimeline().SetPlayhead(0);
        TVActionContent& item = add();
        item.SetSpan(0, 10000);
        Broadcast(messageUpdateTimelineAndSurface);
        chooseItem();
        ASSERT_TRUE(item.Selected());
        ASSERT_EQ(shown(), pose(item));
        const QString before = pose(item);

        change(item);
        EXPECT_EQ(shown(), pose(item)) << "the pose was " << before.toStdString();
    }
}

TEST_F(MainWindowOnDisplay, TheBreadcrumbShowsTheWayIntoTheEditedGroupAndLeadsBack) {
    Start();
    TVGroup& outer = VMovie().Root().Add<TVGroup>();
    outer.SetTitle("Outer");
    TVGroup& inner = outer.Add<TVGroup>();
    inner.SetTitle("Inner");
    inner.Add<TVRectangle>().SetSpan(0, 1000);
    Broadcast(&inner, messageGroupChanged);
    auto& breadcrumb = Find<TVBreadcrumb>(*window, "Breadcrumb");
    EXPECT_EQ(breadcrumb.Path(), "Outer/Inner/");
    EXPECT_EQ(VSurface().Group(), &inner);

    const struct {
        int cell;
        const TVGroup* group;
        const char* path;
    } clicks[] = {{0, &outer, "Outer/"}, {TVBreadcrumb::kHome, &VMovie().Root(), ""}};
    for (const auto& [cell, group, path] : clicks) {
        SCOPED_TRACE(path);
        Click(breadcrumb, breadcrumb.CellRect(cell).center());
        EXPECT_EQ(breadcrumb.Path(), path);
        EXPECT_EQ(VTimeline().Group(), group);
        EXPECT_EQ(VSurface().Group(), group);
    }
}

TEST_F(MainWindowOnDisplay, ARecentMovieThatCannotBeOpenedKeepsTheCurrentOneAndSaysWhy) {
    const struct {
        const char* name;
        QByteArray content;
        const char* reason;
    } cases[] = {{"gone", {}, "Cannot open file"}, {"no document", "not a movie", "Gone.qpx"}};
    for (const auto& [name, content, reason] : cases) {
        SCOPED_TRACE(name);
        const QString gone = SaveMovie("Gone.qpx");
        const QString demo = SaveMovie("Demo.qpx");
        Start({demo});
        VConfig().PushRecentMovie(gone);

        TMessageAnswerer user;
        ChooseFromMenu("btRecent");
        auto& list = Find<TVListBox>(*FindWindow<TVForm>(), "lsbRecent");
        // The list shows only movies that exist, so this one goes after it is listed.
        if (content.isEmpty()) {
            ASSERT_TRUE(QFile::remove(gone));
        } else {
            ReplaceFile(gone, content);
        }
        Click(list, list.ItemRect(0).center());
        ASSERT_TRUE(WaitUntil([&] { return !user.Messages.isEmpty(); }));
        EXPECT_THAT(user.Messages.front().toStdString(), testing::HasSubstr(reason));
        EXPECT_EQ(VMovie().Filename(), demo);
        EXPECT_EQ(VMovie().Root().Children().Count(), 1);
        EXPECT_EQ(window->windowTitle(), "Demo");
    }
}

TEST_F(MainWindowOnDisplay, SaveAsKeepsTheCaseAndAddsTheFiltersExtensionBeforeAskingToReplace) {
    const struct {
        const char* filter;
        QString file;
        bool exists;
        bool isOwnFile;
    } cases[] = {{"QPX Files (*.qpx)", "My Movie.qpx", true, true},
                 {"QPX-ZIP Files (*.qpx-zip)", "My Movie.qpx-zip", false, false}};
    for (const auto& [filter, file, exists, isOwnFile] : cases) {
        SCOPED_TRACE(filter);
        const QString fileName = VApp().DirMyMovies() + file;
        QFile::remove(fileName);
        CreateFolder(VApp().DirMyMovies());
        if (exists) ReplaceFile(fileName, "{}");
        Start();
        VMovie().Root().Add<TVRectangle>().SetSpan(0, 1000);
        VMovie().SetModified();
        const QString blank = VMovie().Filename();

        const auto dialog = WhenShown<QFileDialog>([filter](QFileDialog& dialog) {
            dialog.selectNameFilter(filter);
            Find<QLineEdit>(dialog, "fileNameEdit").setText("My Movie");
            static_cast<QDialog&>(dialog).accept();
        });
        TMessageAnswerer user({TModalResult::Yes});
        ChooseFromMenu("itSaveAs");

        ASSERT_TRUE(WaitUntil([&] { return FileExists(fileName) && ReadFile(fileName) != "{}"; }));
        EXPECT_EQ(user.Messages,
                  exists ? QStringList{file + " already exists.\nDo you want to replace it?"} : QStringList());
        EXPECT_EQ(VMovie().Filename(), isOwnFile ? fileName : blank);
        EXPECT_EQ(VMovie().Modified(), !isOwnFile);
        EXPECT_EQ(VConfig().RecentMovies().value(0) == fileName, isOwnFile);
        EXPECT_EQ(window->windowTitle(), isOwnFile ? "My Movie" : QFileInfo(blank).completeBaseName());
    }
}

TEST_F(MainWindowOnDisplay, AutoSaveWaitsForAHeldButtonAndSavesOnceItIsReleased) {
    const QString demo = SaveMovie("Demo.qpx");
    VConfig().AutoSave = true;
    Start({demo});
    const TColor before = StoredColor(demo);
    Press(VTimeline(), QPoint(VTimeline().width() - 20, VTimeline().height() - 20));
    VMovie().SetColor(kEditedColor);
    // Well past the interval between saves, the drag still holds it back.
    QElapsedTimer held;
    held.start();
    while (held.elapsed() < 4000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(StoredColor(demo), before);

    Release(VTimeline(), QPoint(VTimeline().width() - 20, VTimeline().height() - 20));
    EXPECT_TRUE(WaitUntil([&] { return StoredColor(demo) == kEditedColor; }));
    EXPECT_FALSE(VMovie().Modified());
}

TEST_F(MainWindowOnDisplay, SpacePlaysCommandsRestMeanwhileAndARightClickStops) {
    const QString demo = SaveMovie("Demo.qpx", 60'000);
    Start({demo});
    PressKey(*window, Qt::Key_Space);
    EXPECT_TRUE(VTimeline().Playing());
    PressKey(*window, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(VMovie().Filename(), demo);

    // Anywhere: the top bar has no pop-up of its own.
    Click(Find(*window, "pnlTop"), {}, Qt::RightButton);
    EXPECT_FALSE(VTimeline().Playing());
    PressKey(*window, Qt::Key_N, Qt::ControlModifier);
    EXPECT_NE(VMovie().Filename(), demo);

    // In a text field the key is a space.
    auto& field = *new QLineEdit(&*window);
    field.show();
    field.setFocus();
    PressKey(*window, Qt::Key_Space);
    EXPECT_FALSE(VTimeline().Playing());
    EXPECT_EQ(field.text(), " ");
}

TEST_F(MainWindowOnDisplay, TheCommandLineOpensWhatItNamesOrElseTheLastMovie) {
    const QString demo = SaveMovie("Demo.qpx");
    const QString last = SaveMovie("Last.qpx");
    const QString missingRecording = ScratchPath("Recording/record.info");
    const struct {
        QStringList parameters;
        const char* name;
    } cases[] = {
        {{"-BLANK"}, "Untitled"}, {{demo}, "Demo"}, {{demo, last}, "Last"}, {{missingRecording}, "Last"}, {{}, "Last"}};
    for (const auto& [parameters, name] : cases) {
        SCOPED_TRACE(parameters.join(' '));
        VConfig().OpenLastMovie = true;
        VConfig().PushRecentMovie(last);
        Start(parameters);
        EXPECT_TRUE(VMovie().Name().startsWith(name)) << VMovie().Name();
    }
}

TEST_F(MainWindowOnDisplay, AFailedExportSaysWhyAndGivesBackTheWindowAndThePlayhead) {
    Start({SaveMovie("Demo.qpx")});
    VMovie().Formats().Index = 4;
    // A folder where the still should go cannot be replaced by it.
    ASSERT_TRUE(QDir().mkpath(VMovie().Output()));
    VTimeline().SetPlayhead(500);

    TMessageAnswerer user;
    const auto options =
        WhenShown<TExportOptionsForm>([](TExportOptionsForm& form) { Click(Find(form, "btPublish")); });
    PressKey(*window, Qt::Key_E, Qt::ControlModifier);
    ASSERT_TRUE(WaitUntil([&] { return !user.Messages.isEmpty(); }));
    EXPECT_THAT(user.Messages.front().toStdString(), testing::HasSubstr("Demo.png"));
    EXPECT_TRUE(WaitUntil([&] { return window->isVisible(); }));
    EXPECT_EQ(FindWindow<TVExporterSummaryForm>(), nullptr);
    EXPECT_EQ(VTimeline().Playhead(), 500);
    EXPECT_TRUE(QFileInfo(VMovie().Output()).isDir());

    // The command is free again.
    const auto again = WhenShown<TExportOptionsForm>([](TExportOptionsForm& form) { form.close(); });
    PressKey(*window, Qt::Key_E, Qt::ControlModifier);
}

TEST_F(MainWindowOnDisplay, ANarrationPlaysTheMovieSilentlyAndBecomesAnAudioClipAtThePlayhead) {
    TTestSoundServer sound;
    sound.PlayIntoMicrophone(440);
    VConfig().RecordMicrophoneDevice = TTestSoundServer::kMicrophone;
    // From the start it ends with the movie; from the end on, the user ends it.
    for (const float start : {0.0f, 1000.0f}) {
        SCOPED_TRACE(start);
        Start({SaveMovie("Demo.qpx")});
        VTimeline().SetPlayhead(start);
        auto& button = Find<TVButtonRec>(*window, "btnAudioRec");
        Click(button);
        ASSERT_TRUE(button.Recording());
        EXPECT_TRUE(Find(*window, "meterMic").isVisible());
        EXPECT_EQ(VTimeline().Playing(), start == 0);
        if (start > 0) {
            // Once the voice is heard.
            ASSERT_TRUE(WaitUntil([&] { return Find<TVMeter>(*window, "meterMic").Value() > 0; }));
            Click(button);
        }

        ASSERT_TRUE(WaitUntil([] { return VMovie().Root().Children().Count() == 2; }));
        EXPECT_FALSE(button.Recording());
        EXPECT_FALSE(Find(*window, "meterMic").isVisible());
        const auto* narration = dynamic_cast<const TVAudio*>(VMovie().Root().Children()[1]);
        ASSERT_NE(narration, nullptr);
        EXPECT_TRUE(narration->Filename().startsWith(VApp().DirMyVoiceOvers()));
        EXPECT_EQ(narration->A(), start);
        EXPECT_EQ(VTimeline().Playhead(), start);
    }
}

TEST_F(MainWindowOnDisplay, ANarrationWhoseMicrophoneIsLostSaysSoAndBecomesAnAudioClipOfWhatItRecorded) {
    TTestSoundServer sound;
    sound.PlayIntoMicrophone(440);
    VConfig().RecordMicrophoneDevice = TTestSoundServer::kMicrophone;
    Start({SaveMovie("Demo.qpx")});
    // Past the end of the movie nothing plays, so only the loss ends the recording.
    VTimeline().SetPlayhead(1000);
    auto& button = Find<TVButtonRec>(*window, "btnAudioRec");
    const TMessageAnswerer user;
    Click(button);
    ASSERT_TRUE(button.Recording());
    ASSERT_TRUE(WaitUntil([] { return WASMicrophoneRecorder().Clock() >= 500; }));
    sound.Stop();

    ASSERT_TRUE(WaitUntil([] { return VMovie().Root().Children().Count() == 2; }));
    EXPECT_THAT(user.Messages, testing::ElementsAre("Could not record the microphone."));
    EXPECT_FALSE(button.Recording());
    EXPECT_FALSE(Find(*window, "meterMic").isVisible());
    const auto* narration = dynamic_cast<const TVAudio*>(VMovie().Root().Children()[1]);
    ASSERT_NE(narration, nullptr);
    EXPECT_EQ(narration->A(), 1000);
    EXPECT_GT(ToneAmplitude(DecodeSound(narration->Filename()), 440), 0.1f);
}

TEST_F(MainWindowOnDisplay, ARecordingHandedOverIsImportedIntoTheRestoredWindow) {
    Start();
    const QString sound = MakeSound("Recording/microphone.wav", {.Seconds = 1});
    const QString recording = ScratchPath("Recording/" + QString(kRecordInfoFileName));
    SaveRecordInfo(recording, {{1000, {sound}}});
    const struct {
        QString path;
        bool isImported;
    } cases[] = {{ScratchPath("Recording/other.info"), false}, {recording, true}};
    for (const auto& [path, isImported] : cases) {
        SCOPED_TRACE(path);
        window->showMinimized();
        std::optional<bool> answer;
        SendHandOff(QCoreApplication::applicationPid(), path, *window, [&](bool imported) { answer = imported; });
        ASSERT_TRUE(WaitUntil([&] { return answer.has_value(); }));
        EXPECT_EQ(*answer, isImported);
        EXPECT_EQ(VMovie().Root().Children().Count(), isImported ? 1 : 0);
        EXPECT_EQ(window->isMinimized(), !isImported);
    }
}

TEST_F(MainWindowOnDisplay, ExportAsksForContentAndASavedMovieFirst) {
    const struct {
        const char* name;
        bool hasContent;
        TModalResult answer;
        const char* message;
        bool asksForName;
    } cases[] = {{"empty", false, TModalResult::None, "There is no media on the Timeline that can be exported.", false},
                 {"unsaved, box closed", true, TModalResult::None,
                  "You must save this project before attempting an export.", false},
                 {"unsaved, name refused", true, TModalResult::Continue,
                  "You must save this project before attempting an export.", true}};
    for (const auto& [name, hasContent, answer, message, asksForName] : cases) {
        SCOPED_TRACE(name);
        Start();
        if (hasContent) VMovie().Root().Add<TVRectangle>().SetSpan(0, 1000);
        bool wasAsked = false;
        std::optional<TWhenShown> saveAs;
        if (asksForName) {
            saveAs.emplace(FindWindow<QFileDialog>, [&](QWidget& dialog) {
                wasAsked = true;
                static_cast<QDialog&>(dialog).reject();
            });
        }
        TMessageAnswerer user({answer});
        PressKey(*window, Qt::Key_E, Qt::ControlModifier);
        EXPECT_EQ(user.Messages, QStringList{message});
        EXPECT_EQ(wasAsked, asksForName);
        EXPECT_EQ(FindWindow<TExportOptionsForm>(), nullptr);
        EXPECT_FALSE(FileExists(VMovie().Filename()));
    }
}

TEST_F(MainWindowOnDisplay, ARecordingThatArrivesDuringTheExportOptionsWaitsForThemToClose) {
    Start({SaveMovie("Demo.qpx")});
    const QString sound = MakeSound("Recording/microphone.wav", {.Seconds = 1});
    const QString recording = ScratchPath("Recording/" + QString(kRecordInfoFileName));
    SaveRecordInfo(recording, {{1000, {sound}}});

    std::optional<bool> answer;
    const auto options = WhenShown<TExportOptionsForm>([&](TExportOptionsForm& form) {
        SendHandOff(QCoreApplication::applicationPid(), recording, *window, [&](bool imported) { answer = imported; });
        // Long enough for the recording to have arrived.
        QElapsedTimer meanwhile;
        meanwhile.start();
        while (meanwhile.elapsed() < 500) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_FALSE(answer.has_value());
        EXPECT_EQ(VMovie().Root().Children().Count(), 1);
        form.close();
    });
    PressKey(*window, Qt::Key_E, Qt::ControlModifier);
    ASSERT_TRUE(WaitUntil([&] { return answer.has_value(); }));
    EXPECT_TRUE(*answer);
    EXPECT_EQ(VMovie().Root().Children().Count(), 2);
}

TEST_F(MainWindowOnDisplay, TheHotKeyTakesAScreenshotFromAnyProgramAndBringsTheWindowBack) {
    Start();
    window->showMinimized();
    bool isShown = false;
    const auto tool = WhenShown<TTakeShot>([&](TTakeShot& shot) {
        isShown = true;
        shot.close();
    });
    XDoTool("key ctrl+F2");
    ASSERT_TRUE(WaitUntil([&] { return isShown; }));
    EXPECT_TRUE(WaitUntil([&] { return window->isVisible() && !window->isMinimized(); }));
}

TEST_F(MainWindowOnDisplay, TheTimelineSplitterStopsAtItsLimitsAndKeepsTheHeight) {
    VConfig().WindowState = TWindowState::Normal;
    VConfig().WindowHeight = 800;
    Start();
    QWidget& splitter = Find(*window, "splTimeline");
    QWidget& timeline = Find(*window, "pnlTimeline");
    const QPoint grip = splitter.rect().center();
    // Up to what leaves the canvas and its bars their least, and down to the least timeline.
    const struct { int by, height; } cases[] = {{-2000, window->height() - 35 - 9 - 250}, {2000, 120}};
    for (const auto& [by, height] : cases) {
        SCOPED_TRACE(by);
        Drag(splitter, grip, grip + QPoint(0, by));
        EXPECT_EQ(timeline.height(), height);
        EXPECT_EQ(VConfig().TimelineHeight, height);
    }
}

TEST_F(MainWindowOnDisplay, TheWindowComesBackWhereItWasAndNeverMinimised) {
    const QRect normal(120, 90, 1000, 700);
    const struct {
        TWindowState stored, restored;
    } cases[] = {{TWindowState::Normal, TWindowState::Normal},
                 {TWindowState::Minimized, TWindowState::Normal},
                 {TWindowState::Maximized, TWindowState::Maximized}};
    for (const auto& [stored, restored] : cases) {
        SCOPED_TRACE(static_cast<int>(stored));
        TVConfig& config = VConfig();
        normal.getRect(&config.WindowLeft, &config.WindowTop, &config.WindowWidth, &config.WindowHeight);
        config.WindowState = stored;
        Start();
        EXPECT_EQ(window->isMaximized(), restored == TWindowState::Maximized);
        EXPECT_FALSE(window->isMinimized());
        config.WindowState = TWindowState::Minimized;
        config.WindowLeft = 0;
        window->close();
        EXPECT_EQ(config.WindowState, restored);
        EXPECT_EQ(QRect(config.WindowLeft, config.WindowTop, config.WindowWidth, config.WindowHeight), normal);
    }
}

}  // namespace
}  // namespace editor
