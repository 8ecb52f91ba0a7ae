#include "platform/document/UBson.h"

#include <QtEndian>

#include "support/UTestSupport.h"

namespace {

const TDocument kSample{{"i", 1},          {"l", std::int64_t{1}},       {"d", 1.0},
                        {"s", "\xC3\xA9"}, {"b", QByteArray("\0\1", 2)}, {"a", TArray{true, TDocument{{"n", {}}}}}};

/// Wraps elements in a document's length and terminator.
QByteArray Framed(const QByteArray& elements) {
    QByteArray size(4, 0);
    qToLittleEndian<std::int32_t>(static_cast<std::int32_t>(elements.size()) + 5, size.data());
    return size + elements + '\0';
}

}  // namespace

TEST(Bson, KeepsEveryTypeApart) {
    const QByteArray bytes =
        Framed(QByteArray::fromHex("10 6900 01000000"
                                   "12 6c00 0100000000000000"
                                   "01 6400 000000000000f03f"
                                   "02 7300 03000000 c3a900"
                                   "05 6200 02000000 00 0001"
                                   "04 6100 14000000 08300001 033100 08000000 0a6e00 00 00"));

    EXPECT_EQ(ToBson(kSample), bytes);
    EXPECT_EQ(ParseBson(bytes), kSample);
}

TEST(Bson, DamageGivesAnErrorOrADocument) {
    const QByteArray whole = ToBson(kSample);
    int refused = 0;
    for (qsizetype at = 0; at < whole.size(); ++at) {
        EXPECT_THROW(ParseBson(whole.left(at)), EDocumentError) << at;
        for (const char byte : {'\x00', '\x02', '\x7f', '\xff'}) {
            try {
                ParseBson(QByteArray(whole).replace(at, 1, QByteArray(1, byte)));
            } catch (const EDocumentError&) {
                ++refused;
            }
        }
    }
    EXPECT_GT(refused, 0);
    EXPECT_THROW(ParseBson(Framed(QByteArray::fromHex("02 7300 7f000000 c3a900"))), EDocumentError);
}

TEST(Bson, RefusesAbsurdNesting) {
    QByteArray bytes = Framed({});
    for (int depth = 0; depth < 5000; ++depth) bytes = Framed(QByteArray::fromHex("03 6100") + bytes);

    EXPECT_THROW(ParseBson(bytes), EDocumentError);
}
