#include "contents/UContents.h"

#include "contents/annotations/strokes/UVSketch.h"
#include "contents/clips/UVAudio.h"
#include "contents/clips/UVScreen.h"
#include "model/history/UVHistory.h"
#include "model/movie/UVMovie.h"
#include "support/UTestClip.h"
#include "support/UTestItems.h"
#include "support/UTestRecording.h"
#include "support/UTestSupport.h"

namespace {

/// Each stored value by its path: "/Fxs/0/Enabled".
using TLeaves = std::map<std::string, TValue>;
using TLeafEdit = std::function<TValue(const std::string& path, const TValue& value)>;

TValue MapLeaves(const TValue& value, const TLeafEdit& edit, const std::string& path = {}) {
    if (value.Is<TDocument>()) {
        TDocument doc;
        for (const auto& [name, member] : value.AsDocument().Members())
            doc.Set(name, MapLeaves(member, edit, path + '/' + name));
        return doc;
    }
    if (!value.Is<TArray>()) return edit(path, value);
    TArray array;
    for (const TValue& element : value.AsArray())
        array.push_back(MapLeaves(element, edit, path + '/' + std::to_string(array.size())));
    return array;
}

/// A place in the resource or cursor collection.
bool IsPlace(const std::string& path) {
    return path.ends_with("/ResourceIndex") || path.ends_with("/CursorsIndex");
}

/// The places count only as present or absent: each copy has its own.
TLeaves LeavesOf(const TVMedia& item) {
    TLeaves leaves;
    MapLeaves(item.Save(), [&](const std::string& path, const TValue& value) {
        return leaves[path] = IsPlace(path) ? TValue(value.AsInteger() >= 0) : value;
    });
    return leaves;
}

/// Another value for every switch, measure, colour, style and title; kinds, indices and file names stay.
TValue Altered(const std::string& path, const TValue& value) {
    // Opening arranges the rows, and the runs of a text's formats must still cover its text.
    if (path == "/Y" || path == "/Children/0/Y") return value;
    if (path.find("/TextFormat/") != std::string::npos && path.find("/Range/") != std::string::npos) return value;
    if (value.Is<bool>()) return !value.AsBoolean();
    // The format keeps text sizes in whole points and whole pixels, which 21 points are too.
    if (value.Is<double>() && path.ends_with("/Size")) return value.AsDouble() * 1.5;
    if (value.Is<double>()) return static_cast<float>(value.AsDouble() * 0.5 + 0.125);
    // Not every item offers a second transition style.
    if (value.Is<std::int32_t>() && !path.ends_with("type") && !path.ends_with("Index"))
        return std::abs(value.AsInteger() - 1);
    // The media files stay, or there would be nothing to load; any other name, as that of the click sound, changes.
    const bool isMediaFile = path == "/Filename" || path == "/Children/0/Filename";
    if (value.Is<QString>() && !isMediaFile) return "Altered";
    return value;
}

void Fill(TVMedia& item) {
    if (auto* content = dynamic_cast<TVActionContent*>(&item)) AddMove(*content, 500, 520, {30, 40});
    if (auto* group = dynamic_cast<TVGroup*>(&item)) Fill(*TVMedia::CreateClass(mediaImage, *group));
    if (auto* sketch = dynamic_cast<TVSketch*>(&item)) {
        for (const float y : {10, 20}) {
            sketch->AddSegment();
            for (const float x : {1, 30, 70}) sketch->AddSegmentPoint({x, y});
        }
    }
    if (auto* audio = dynamic_cast<TVAudio*>(&item)) {
        ASSERT_TRUE(audio->Load(MakeSound("Voice.wav")));
    }
    if (auto* clip = dynamic_cast<TVResourceContent*>(&item)) {
        const bool isImage = item.MediaType() == mediaImage;
        ASSERT_TRUE(clip->Load(isImage ? MakePicture("Still.png") : MakeRecording("Desktop.mp4", TrackOf({{}}))));
    }
}

void ExpectSame(const TVMedia& item, const TLeaves& expected, const char* after) {
    TLeaves actual = LeavesOf(item);
    EXPECT_EQ(actual.size(), expected.size()) << after;
    for (const auto& [path, value] : expected) EXPECT_EQ(actual[path], value) << path << " after " << after;
}

using EveryKind = testing::TestWithParam<int>;

}  // namespace

TEST_P(EveryKind, SurvivesSaveOpenCopyAndUndoUnchanged) {
    RegisterContents();
    const auto kind = static_cast<TVMediaType>(GetParam());
    ASSERT_TRUE(VMovie().SaveAs(ScratchPath("Demo.qpx")));
    TVGroup& root = VMovie().Root();
    TVGroup scratch;
    TVMedia* model = TVMedia::CreateClass(kind, scratch);
    ASSERT_TRUE(model);
    EXPECT_EQ(model->MediaType(), kind);
    Fill(*model);

    // No value is left at its default, so one that is lost on the way shows.
    TVMedia::CreateClass(kind, root)->Open(MapLeaves(model->Save(), Altered).AsDocument(), true);
    TLeaves expected = LeavesOf(*root.Children().First());
    for (const auto& [path, value] : LeavesOf(*model)) {
        if (IsPlace(path) || Altered(path, value) == value) continue;
        EXPECT_EQ(expected[path], Altered(path, value)) << path << " is not read as it was stored";
    }

    ASSERT_TRUE(VMovie().Save());
    ASSERT_TRUE(VMovie().Open(ScratchPath("Demo.qpx")));
    ExpectSame(*root.Children().First(), expected, "opening");

    ExpectSame(root.Children().First()->DuplicateInto(scratch), expected, "copying");

    VHistory().Push();
    root.Clear();
    VHistory().Undo();
    ASSERT_EQ(root.Children().Count(), 1);
    ExpectSame(*root.Children().First(), expected, "undoing");
}

INSTANTIATE_TEST_SUITE_P(Contents, EveryKind, testing::Range<int>(mediaGroup, kLastMediaType + 1));
