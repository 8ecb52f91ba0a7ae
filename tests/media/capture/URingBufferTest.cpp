#include "media/capture/URingBuffer.h"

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
