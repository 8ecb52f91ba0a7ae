#include "media/speech/UVTTS.h"

#include "media/capture/UWASAudioRecorder.h"
#include "platform/base/UFiles.h"
#include "support/UTestFullDisk.h"
#include "support/UTestMedia.h"
#include "support/UTestSoundServer.h"
#include "support/UTestSupport.h"

namespace {

class Speech : public testing::Test {
protected:
    Speech() {
        TTS.OnStartStream = [this] { Events += "<start>"; };
        TTS.OnWord = [this](int position, int length) { Events += Text.mid(position, length); };
        TTS.OnEndStream = [this] { Events += "<end>"; };
    }

    bool Speak(const QString& text) { return TTS.Speak(Text = text); }

    TVTTS TTS;
    QString Text;
    QStringList Events;
};

TEST_F(Speech, EveryListedVoiceCanBeChosenAndSpeaks) {
    ASSERT_TRUE(TVTTS::IsAvailable());
    EXPECT_TRUE(TTS.SelectedVoice().startsWith("English")) << TTS.SelectedVoice();
    EXPECT_EQ(TVTTS::GetVoices().removeDuplicates(), 0);
    for (const QString& voice : TVTTS::GetVoices()) {
        TTS.SetSelectedVoice(voice);
        TTS.SetSelectedVoice("No such voice");
        EXPECT_EQ(TTS.SelectedVoice(), voice);
        EXPECT_TRUE(TTS.Convert("a", ScratchPath("a.wav"))) << voice;
    }
}

TEST_F(Speech, ConvertsTheWholeTextToAMonoWave) {
    const QString file = ScratchPath("a.wav");
    ASSERT_TRUE(TTS.Convert("Hello", file)) << TTS.LastError();
    const TDocument stream = ProbeStream(file, "audio");
    EXPECT_EQ(stream["codec_name"], TValue("pcm_s16le"));
    EXPECT_EQ(stream["sample_rate"], TValue("48000"));
    EXPECT_EQ(stream["channels"], TValue(1));
    EXPECT_GT(PeakOf(DecodeSound(file)), 0.1);

    // Neither a zero nor markup hides what follows.
    const double oneWord = ProbeSeconds(file);
    ASSERT_TRUE(TTS.Convert(QString("Hello") + QChar(0) + "<!-- this is read out as well -->", file));
    EXPECT_GT(ProbeSeconds(file), oneWord + 1);
    EXPECT_EQ(Events, QStringList());
}

TEST_F(Speech, FailuresLeaveNoFileAndRaiseNothing) {
    const QString file = ScratchPath("a.wav");
    EXPECT_FALSE(Speak(" \t\r\n\x01"));
    EXPECT_FALSE(TTS.Convert(" \t\r\n\x01", file));
    EXPECT_FALSE(FileExists(file));
    EXPECT_EQ(Events, QStringList());

    const TFullDisk disk(1000);
    EXPECT_FALSE(TTS.Convert("Hello", file));
    EXPECT_TRUE(TTS.LastError().startsWith("Could not write"));
    EXPECT_FALSE(FileExists(file));
}

TEST(SpeechEngine, PlacesWordsInUtf16AndInTheSound) {
    const QString text = "Café 😀 paid 1234,\r\n\r\n  naïve O'Neil. End";
    const TSpeech speech = Synthesize(SpeechVoices().front(), text);
    QStringList words;
    for (const TSpokenWord& word : speech.Words) words += text.mid(word.Position, word.Length);
    ASSERT_EQ(words, QStringList({"Café", "😀", "paid", "1234", "naïve", "O'Neil", "End"}));

    // A sentence starts where the pause before it ends.
    const std::span<const std::int16_t> samples = speech.Samples;
    const std::size_t start = speech.Words.back().Sample;
    const std::size_t tenth = SpeechFormat().SampleRate / 10;
    EXPECT_LT(std::ranges::max(samples.subspan(start - tenth, tenth / 2)), 100);
    EXPECT_GT(std::ranges::max(samples.subspan(start, tenth)), 3000);
}

TEST_F(Speech, SpeaksAloudWordByWordAndCutsOffWhatCameBefore) {
    const TTestSoundServer server;
    float loudest = 0;
    WASLoopbackRecorder().OnLevel = [&](float level) { loudest = std::max(loudest, level); };
    ASSERT_TRUE(WASLoopbackRecorder().Open() && WASLoopbackRecorder().Start());

    ASSERT_TRUE(Speak(QString("never heard ").repeated(5000))) << TTS.LastError();
    ASSERT_TRUE(Speak("  Red green blue"));
    ASSERT_TRUE(WaitUntil([&] { return !TTS.IsSpeaking() && loudest > 0.1; }));
    EXPECT_EQ(Events, QStringList({"<start>", "<end>", "<start>", "Red", "green", "blue", "<end>"}));

    Events.clear();
    TTS.OnWord = [&](int, int) { TTS.Stop(); };
    ASSERT_TRUE(Speak(QString("again ").repeated(500)));
    ASSERT_TRUE(WaitUntil([&] { return !TTS.IsSpeaking(); }));
    EXPECT_EQ(Events, QStringList({"<start>", "<end>"}));
    WASLoopbackRecorder().Close();
}

}  // namespace
