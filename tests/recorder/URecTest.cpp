#include "recorder/capture/URec.h"

#include "recorder/capture/UDrop.h"
#include "support/UTestSupport.h"

namespace recorder {
namespace {

class TCountingRec : public TRec {
public:
    ~TCountingRec() override { Stop(); }

    std::atomic<int> Runs = 0;
    std::atomic<int> Captures = 0;

private:
    void CaptureBegin() override { ++Runs; }
    void Capture() override { ++Captures; }
};

TEST(PacedSource, OnlyANewRateRestartsItAndEachRunEndsWithOneEndMark) {
    TDrop drop;
    TCountingRec source;
    source.Drop = &drop;
    source.Start();
    ASSERT_TRUE(WaitUntil([&] { return source.Captures >= 3; }));
    source.SetFrameRate(30);
    EXPECT_EQ(source.Runs, 1);

    source.SetFrameRate(0);
    EXPECT_EQ(source.FrameRate(), 1);
    EXPECT_TRUE(source.Running());
    // The run that ended left its end mark, which the next run waits behind.
    const std::optional<TStampedPicture> mark = drop.Take(std::chrono::seconds(5));
    ASSERT_TRUE(mark);
    EXPECT_TRUE(mark->Image.isNull());
    ASSERT_TRUE(WaitUntil([&] { return source.Runs == 2; }));

    source.Stop();
    EXPECT_FALSE(source.Running());
    ASSERT_TRUE(drop.Take(std::chrono::seconds(5)));
    EXPECT_FALSE(drop.Take(std::chrono::milliseconds(50)));
}

}  // namespace
}  // namespace recorder
