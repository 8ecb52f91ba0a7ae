#include "platform/document/UJson.h"

#include <numeric>

#include "support/UTestLocale.h"
#include "support/UTestSupport.h"

TEST(Json, WritesTheTextFormByteForByte) {
    const TDocument document{
        {"Text", QString::fromUtf16(u"\b\t\n\f\r\"\\/\x01\x7f\u00e9\U0001F600")},
        {"None", TDocument{}},
        {"Empty", TArray{}},
        {"List", TArray{1, true, TDocument{{"x", 1.0}}, TDocument{}}},
        {"Inner", TDocument{{"Big", std::int64_t{1} << 40}, {"Blank", ""}}},
    };
    const QByteArray text =
        "{\r\n"
        "  \"Text\" : \"\\b\\t\\n\\f\\r\\\"\\\\/\\u0001\x7f\\u00e9\\ud83d\\ude00\",\r\n"
        "  \"None\" : { },\r\n"
        "  \"Empty\" : [],\r\n"
        "  \"List\" : [1, true, {\r\n"
        "      \"x\" : 1.0\r\n"
        "    }, { }],\r\n"
        "  \"Inner\" : {\r\n"
        "    \"Big\" : 1099511627776,\r\n"
        "    \"Blank\" : \"\"\r\n"
        "  }\r\n"
        "}";

    EXPECT_EQ(ToJson(document), text);
    EXPECT_EQ(ParseJson(text), document);
}

TEST(Json, AWriterGivesTheTextOfTheWholeDocument) {
    const TArray list{TDocument{{"x", 1.0}}, TDocument{}, 7};
    const TDocument document{{"Name", "a"}, {"Empty", TArray{}}, {"List", list}, {"Inner", TDocument{{"y", true}}}};
    TJsonWriter writer;
    writer.Add("Name", "a");
    writer.BeginArray("Empty");
    writer.EndArray();
    writer.BeginArray("List");
    for (const TValue& element : list) writer.AddElement(element);
    writer.EndArray();
    writer.Add("Inner", TDocument{{"y", true}});

    EXPECT_EQ(writer.Finish(), ToJson(document));
    EXPECT_EQ(TJsonWriter().Finish(), ToJson({}));
}

TEST(Json, AWriterWithASinkHandsOverTheSameTextInPieces) {
    std::vector<QByteArray> pieces;
    TJsonWriter whole, streamed([&](QByteArrayView piece) { pieces.push_back(piece.toByteArray()); });
    for (TJsonWriter* writer : {&whole, &streamed}) {
        writer->Add("Name", "a");
        writer->BeginArray("List");
        for (int i = 0; i < 5000; ++i) writer->AddElement(TDocument{{"x", i}, {"y", 0.5}});
        writer->EndArray();
        writer->Add("After", true);
    }
    const QByteArray text = whole.Finish();

    EXPECT_TRUE(streamed.Finish().isEmpty());
    EXPECT_GT(pieces.size(), 2U);
    EXPECT_EQ(pieces.front().left(8), text.left(8));
    EXPECT_EQ(std::accumulate(pieces.begin(), pieces.end(), QByteArray()), text);
}

TEST(Json, HandsOverTheElementsOfAStreamedArrayAndLeavesItOut) {
    const QByteArray text = R"({"Root": {"Children": [{"a": 1}, 2, [3]], "Keep": 4}, "Children": [5]})";
    std::vector<TValue> handed;
    const TDocument rest =
        ParseJson(text, {"Root", "Children"}, [&](const TValue& element) { handed.push_back(element); });

    EXPECT_EQ(handed, (std::vector<TValue>{TDocument{{"a", 1}}, 2, TArray{3}}));
    EXPECT_EQ(rest, (TDocument{{"Root", TDocument{{"Keep", 4}}}, {"Children", TArray{5}}}));
    EXPECT_THROW(ParseJson(text, {"Children"}, [](const TValue&) { throw EDocumentError("Refused."); }),
                 EDocumentError);
}

TEST(Json, NumbersIgnoreADecimalCommaLocale) {
    const TDecimalCommaLocale german;

    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    const struct {
        float value;
        QByteArray text;
    } cases[] = {{0.7f, "0.699999988079071"},       {2500, "2500.0"},
                 {-2147483648.0f, "-2147483648.0"}, {0x1p-20f, "9.5367431640625E-7"},
                 {0x1p70f, "1.18059162071741E21"},  {kInfinity, "Infinity"},
                 {-kInfinity, "-Infinity"},         {std::nanf(""), "NaN"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(FormatJsonDouble(value), text);
        EXPECT_EQ(TValue(ParseJson("{\"x\": " + text + "}")["x"].ToSingle()), TValue(value));
    }
    EXPECT_EQ(ToJson({{"Opacity", 0.7f}, {"Scale", 1.5}}),
              "{\r\n  \"Opacity\" : 0.699999988079071,\r\n  \"Scale\" : 1.5\r\n}");
}

TEST(Json, ReadsWhatOtherWritersWrite) {
    const TDocument read =
        ParseJson("\xEF\xBB\xBF{\"b\":1,\"a\":\"\xC3\xA9\",\"b\":2e0,\"n\":null,\"z\":\"\\u0000\"}\n");

    EXPECT_EQ(read, (TDocument{{"b", 2.0}, {"a", "\xC3\xA9"}, {"n", {}}, {"z", QString(QChar())}}));
}

TEST(Json, HalfASurrogatePairCostsOneCharacter) {
    const TDocument read = ParseJson(R"({"Text": "\ud83d\ud83d\ude00\ude00\\ud83d\ud83d"})");

    EXPECT_EQ(read["Text"].AsString(), QString::fromUtf16(u"\ufffd\U0001F600\ufffd\\ud83d\ufffd"));
}

TEST(Json, RefusesMalformedText) {
    const QByteArray whole = R"({"a": [1, {"b": "c"}], "d": -1.5e3})";
    for (qsizetype size = 0; size < whole.size(); ++size) {
        EXPECT_THROW(ParseJson(whole.left(size)), EDocumentError) << size;
    }
    for (const QByteArray& text : {QByteArray("[]"), QByteArray("7"), QByteArray("{} {}"), QByteArray("{\"a\" 1}"),
                                   QByteArray("{}\0x", 4), "{\"a\":" + QByteArray(1'000'000, '[')}) {
        EXPECT_THROW(ParseJson(text), EDocumentError) << text.left(20).toStdString();
    }
}
