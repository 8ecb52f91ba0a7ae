#include "platform/document/UCompressor.h"

#include "support/UTestSupport.h"

TEST(Compressor, GivesWhatQCompressGivesHoweverTheTextIsCut) {
    // Numbers that do not repeat, so that the compressed text outgrows the first room for it.
    QByteArray text;
    for (quint32 seed = 1; text.size() < 300'000; seed = seed * 1103515245 + 12345) {
        text += "{ \"Name\" : \"Box\", \"Y\" : " + QByteArray::number(seed) + " },\r\n";
    }
    const struct {
        QByteArray text;
        qsizetype piece;
        int level;
    } cases[] = {{"", 1, 1}, {"x", 1, 1}, {text, 1, 1}, {text, 4095, 1}, {text, 32 * 1024, 1}, {text, text.size(), 9}};
    for (const auto& [whole, piece, level] : cases) {
        TCompressor compressor(level);
        for (qsizetype at = 0; at < whole.size(); at += piece) {
            compressor.Add(QByteArrayView(whole).sliced(at, std::min(piece, whole.size() - at)));
        }
        const QByteArray compressed = compressor.Finish();
        EXPECT_EQ(compressed, qCompress(whole, level)) << whole.size() << " in pieces of " << piece;
        EXPECT_EQ(qUncompress(compressed), whole) << whole.size() << " in pieces of " << piece;
    }
}
