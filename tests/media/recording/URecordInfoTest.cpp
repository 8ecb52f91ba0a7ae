#include "media/recording/URecordInfo.h"

#include "platform/base/UFiles.h"
#include "platform/document/UJson.h"
#include "support/UTestSupport.h"

TEST(RecordInfo, ListsEverySessionAlsoOneWithoutFiles) {
    const QString fileName = ScratchPath(kRecordInfoFileName);
    const TRecordInfo sessions{{1500, {"/R/desktop.cursors", "/R/desktop.WMV"}}, {}};

    SaveRecordInfo(fileName, sessions);

    EXPECT_EQ(LoadJsonFile(fileName), ParseJson(R"({"Sessions": [
        {"Duration": 1500, "Files": ["/R/desktop.cursors", "/R/desktop.WMV"]}, {"Duration": 0, "Files": []}]})"));
    EXPECT_EQ(LoadRecordInfo(fileName), sessions);
}

TEST(RecordInfo, RefusesAMalformedFile) {
    for (const char* text : {"{}", R"({"Sessions": [1]})", R"({"Sessions": [{"Duration": 1}]})"}) {
        ReplaceFile(ScratchPath(kRecordInfoFileName), text);
        EXPECT_THROW(LoadRecordInfo(ScratchPath(kRecordInfoFileName)), EDocumentError) << text;
    }
}
