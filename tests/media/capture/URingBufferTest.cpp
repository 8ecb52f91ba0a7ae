#include "media/capture/URingBuffer.h"

#include <chrono>
#include <thread>

#include "support/UTestSupport.h"

namespace {

std::string Take(TRingBuffer& ring, int count) {
    std::string bytes(count, '?');
    bytes.resize(ring.Read(bytes.data(), count));
    return bytes;
}

TEST(RingBuffer, KeepsTheOrderAcrossItsEndAndDropsWhatDoesNotFit) {
    TRingBuffer ring(10);
    EXPECT_EQ(ring.Write("abcdefgh", 8), 8);
    EXPECT_EQ(Take(ring, 3), "abc");
    EXPECT_EQ(ring.Write("ijklmnop", 8), 5);
    EXPECT_EQ(ring.CanWriteCount(), 0);
    EXPECT_EQ(ring.Write("q", 1), 0);
    EXPECT_EQ(Take(ring, 20), "defghijklm");

    ring.Write("rs", 2);
    ring.Reset();
    EXPECT_EQ(Take(ring, 1), "");
    EXPECT_EQ(ring.CanWriteCount(), 10);
}

TEST(RingBuffer, MarksWhereEachStoredBlockBeginsFromTheNextByteToRead) {
    using namespace std::chrono_literals;
    const TRingBuffer::TTime at{};
    TRingBuffer ring(10);
    ring.WriteAt("abcd", 4, at + 1ms);
    Take(ring, 3);
    ring.WriteAt("efghijklm", 9, at + 2ms);
    // No room is left, so no byte of this block is stored to carry its moment.
    ring.WriteAt("z", 1, at + 3ms);
    const std::vector<TRingBuffer::TMark> marks = ring.TakeMarks();
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0].Ahead, -3);
    EXPECT_EQ(marks[0].Captured, at + 1ms);
    EXPECT_EQ(marks[1].Ahead, 1);
    EXPECT_EQ(marks[1].Captured, at + 2ms);
    EXPECT_EQ(ring.Began(), at + 1ms);
    EXPECT_TRUE(ring.TakeMarks().empty());

    ring.WriteAt("n", 1, at + 4ms);
    ring.Reset();
    EXPECT_TRUE(ring.TakeMarks().empty());
    ring.WriteAt("o", 1, at + 5ms);
    EXPECT_EQ(ring.TakeMarks().at(0).Ahead, 0);
}

TEST(RingBuffer, CarriesEveryByteBetweenThreads) {
    std::string sent;
    for (int i = 0; i < 5000; ++i) sent += std::to_string(i);
    TRingBufferThread ring(1021);
    const std::jthread producer([&] {
        for (int at = 0; at < std::ssize(sent); std::this_thread::yield()) {
            at += ring.Write(&sent[at], std::min<int>(300, std::ssize(sent) - at));
        }
    });
    std::string received;
    for (; received.size() < sent.size(); std::this_thread::yield()) received += Take(ring, 500);
    EXPECT_EQ(received, sent);
}

}  // namespace
