#include "media/recording/URecordInfo.h"

#include "platform/document/UJson.h"

TRecordInfo LoadRecordInfo(const QString& fileName) {
    const TDocument doc = LoadJsonFile(fileName);
    TRecordInfo sessions;
    for (const TValue& value : doc["Sessions"].AsArray()) {
        const TDocument& stored = value.AsDocument();
        TRecordedSession& session = sessions.emplace_back(stored["Duration"].ToInt64());
        for (const TValue& file : stored["Files"].AsArray()) session.Files.append(file.ToString());
    }
    return sessions;
}

void SaveRecordInfo(const QString& fileName, const TRecordInfo& sessions) {
    TArray stored;
    for (const auto& [duration, files] : sessions) {
        stored.push_back(TDocument{{"Duration", duration}, {"Files", TArray(files.begin(), files.end())}});
    }
    SaveJsonFile(fileName, {{"Sessions", stored}});
}
