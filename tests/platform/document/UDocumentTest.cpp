#include "platform/document/UDocument.h"

#include "support/UTestSupport.h"

using testing::StrEq;
using testing::ThrowsMessage;

TEST(Document, KeepsTheOrderOfFirstWriting) {
    TDocument document{{"b", 1}, {"a", 2}};
    document.Set("B", 3);
    document.Set("b", 4);

    EXPECT_EQ(document, (TDocument{{"b", 4}, {"a", 2}, {"B", 3}}));
}

TEST(Document, ManyMembersMergeLikeAFew) {
    std::vector<TMember> members;
    TDocument expected;
    for (int i = 0; i < 200; ++i) {
        members.push_back({std::to_string(i % 70), i});
        expected.Set(members.back().Name, i);
    }

    EXPECT_EQ(TDocument::FromMembers(members), expected);
}

TEST(Value, LenientReadingsNeverFail) {
    const struct {
        TValue value;
        bool boolean;
        int integer;
        QString text;
    } cases[] = {
        {TDocument()["absent"], false, 0, "null"},
        {true, true, 1, "true"},
        {-2.9, true, -2, "-2.9"},
        {1e30, true, std::numeric_limits<int>::max(), "1E30"},
        {"42", true, 42, "42"},
        {"true", true, 0, "true"},
        {"word", false, 0, "word"},
        {TArray{1}, false, 0, ""},
    };
    for (const auto& [value, boolean, integer, text] : cases) {
        EXPECT_EQ(value.ToBoolean(), boolean) << text;
        EXPECT_EQ(value.ToInteger(), integer) << text;
        EXPECT_EQ(value.ToString(), text);
    }
}

TEST(Value, StrictReadingsNameWhatTheyWanted) {
    const TValue null;
    EXPECT_THAT([&] { null.AsDocument(); },
                ThrowsMessage<EDocumentError>(StrEq("Invalid cast (TgoBsonValue.AsBsonDocument)")));
    EXPECT_THAT([&] { null.AsArray(); },
                ThrowsMessage<EDocumentError>(StrEq("Invalid cast (TgoBsonValue.AsBsonArray)")));
    for (const TValue& value : {null, TValue(1.0), TValue("1"), TValue(std::int64_t{1})}) {
        EXPECT_THAT([&] { value.AsInteger(); }, ThrowsMessage<EDocumentError>(StrEq("Invalid cast")));
    }
}
