#include "editor/shell/dialogs/speech/UVTTSEditor.h"

#include <QPlainTextEdit>

#include "contents/UContents.h"
#include "contents/clips/UVAudio.h"
#include "controls/buttons/UVButton.h"
#include "controls/combo/UVComboBox.h"
#include "editor/views/surface/UVSurface.h"
#include "editor/views/timeline/UVTimeline.h"
#include "foundation/settings/UVApp.h"
#include "foundation/settings/UVConfig.h"
#include "model/groups/UVGroup.h"
#include "model/history/UVHistory.h"
#include "model/movie/UVMovie.h"
#include "support/UTestFullDisk.h"
#include "support/UTestSoundServer.h"
#include "support/UTestWait.h"
#include "support/widgets/UTestDialogs.h"
#include "support/widgets/UTestInput.h"

namespace {

using editor::VConfig;

class TTSEditor : public testing::Test {
protected:
    TTSEditor() {
        RegisterContents();
        VMovie().Init();
        VSurface().SetGroup(&VMovie().Root());
        VTimeline().SetGroup(&VMovie().Root());
    }

    static std::vector<TVAudio*> Clips() {
        std::vector<TVAudio*> clips;
        for (TVMedia* item : VMovie().Root().Children()) {
            if (auto* audio = dynamic_cast<TVAudio*>(item)) clips.push_back(audio);
        }
        return clips;
    }

    static QPlainTextEdit& Memo(QWidget& form) { return Find<QPlainTextEdit>(form, "memoText"); }
};

TEST_F(TTSEditor, OffersConvertAndPlayOnlyForAText) {
    std::vector<std::pair<bool, bool>> states;
    const auto user = WhenShown<TVTTSEditor>([&states](TVTTSEditor& form) {
        for (const char* text : {"", " \n\t ", "Hi", ""}) {
            Memo(form).setPlainText(text);
            states.emplace_back(Find(form, "btnConvert").isEnabled(), Find(form, "btnPlay").isEnabled());
        }
        form.close();
    });
    EXPECT_FALSE(TVTTSEditor::Execute());
    EXPECT_EQ(states,
              (std::vector<std::pair<bool, bool>>{{false, false}, {false, false}, {true, true}, {false, false}}));
    EXPECT_TRUE(Clips().empty());
}

TEST_F(TTSEditor, AVoiceThatIsGoneGivesWayToTheDefaultAndAChoiceIsRemembered) {
    const QStringList voices = TVTTS::GetVoices();
    ASSERT_GE(voices.size(), 2);
    VConfig().TTSVoice = "A voice that was uninstalled";
    QString shown;
    const auto user = WhenShown<TVTTSEditor>([&](TVTTSEditor& form) {
        shown = Find<TVComboBox>(form, "cbVoices").Selected();
        Find<TVComboBox>(form, "cbVoices").SetItemIndex(1);
        form.close();
    });
    TVTTSEditor::Execute();
    EXPECT_EQ(shown, TVTTS().SelectedVoice());
    EXPECT_EQ(VConfig().TTSVoice, voices[1]);
}

TEST_F(TTSEditor, ConvertsIntoAClipAtThePlayheadAndReconvertsItInPlace) {
    VTimeline().SetPlayhead(1500);
    const auto first = WhenShown<TVTTSEditor>([](TVTTSEditor& form) {
        TypeText(Memo(form), "Hello there");
        Click(Find(form, "btnConvert"));
    });
    ASSERT_TRUE(TVTTSEditor::Execute());
    ASSERT_EQ(Clips().size(), 1u);
    TVAudio& clip = *Clips().front();
    EXPECT_EQ(clip.Text, "Hello there");
    EXPECT_EQ(clip.A(), 1500);
    EXPECT_TRUE(clip.Filename().startsWith(VApp().DirMyTextToSpeech()));

    VTimeline().SetPlayhead(0);
    QString shownText;
    const auto again = WhenShown<TVTTSEditor>([&shownText](TVTTSEditor& form) {
        shownText = Memo(form).toPlainText();
        Memo(form).setPlainText("Goodbye");
        Click(Find(form, "btnConvert"));
    });
    ASSERT_TRUE(TVTTSEditor::Execute(&clip));
    EXPECT_EQ(shownText, "Hello there");
    ASSERT_EQ(Clips().size(), 1u);
    EXPECT_EQ(Clips().front()->Text, "Goodbye");
    EXPECT_EQ(Clips().front()->A(), 1500);

    // One step takes the replacement back.
    VHistory().Undo();
    ASSERT_EQ(Clips().size(), 1u);
    EXPECT_EQ(Clips().front()->Text, "Hello there");
}

TEST_F(TTSEditor, AFailedReconversionKeepsTheOldClipAndTheDialogOpen) {
    const auto first = WhenShown<TVTTSEditor>([](TVTTSEditor& form) {
        Memo(form).setPlainText("Hello");
        Click(Find(form, "btnConvert"));
    });
    ASSERT_TRUE(TVTTSEditor::Execute());
    ASSERT_EQ(Clips().size(), 1u);

    bool stayedOpen = false;
    const TMessageAnswerer answerer;
    const auto again = WhenShown<TVTTSEditor>([&stayedOpen](TVTTSEditor& form) {
        Memo(form).setPlainText("A longer text that no longer fits on the disk");
        {
            const TFullDisk disk(1000);
            Click(Find(form, "btnConvert"));
        }
        stayedOpen = form.isVisible();
        form.close();
    });
    EXPECT_FALSE(TVTTSEditor::Execute(Clips().front()));
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(Clips().size(), 1u);
    EXPECT_EQ(Clips().front()->Text, "Hello");
    EXPECT_EQ(answerer.Messages.size(), 1);
}

TEST_F(TTSEditor, ThePreviewSelectsEachWordAndClosingStopsIt) {
    const TTestSoundServer server;
    QStringList words;
    bool stoppedOnClose = false;
    const auto user = WhenShown<TVTTSEditor>([&](TVTTSEditor& form) {
        QPlainTextEdit& memo = Memo(form);
        memo.setPlainText("One two three four five six seven eight nine ten");
        QObject::connect(&memo, &QPlainTextEdit::selectionChanged, &memo, [&] {
            const QString word = memo.textCursor().selectedText();
            if (!word.isEmpty() && !words.contains(word)) words += word;
        });
        Click(Find(form, "btnPlay"));
        EXPECT_TRUE(memo.isReadOnly());
        EXPECT_TRUE(WaitUntil([&] { return words.size() >= 3; }));
        form.close();
        stoppedOnClose = !form.Speech().IsSpeaking() && !memo.isReadOnly();
    });
    TVTTSEditor::Execute();
    EXPECT_EQ(words.mid(0, 3), QStringList({"One", "two", "three"}));
    EXPECT_TRUE(stoppedOnClose);
}

}  // namespace
