#include "platform/base/UObserver.h"

#include "support/UTestSupport.h"

namespace {

struct TPadding {
    virtual ~TPadding() = default;
};

struct TWatched : TPadding, TObservable {};

}  // namespace

TEST(Observer, EveryCopyTurnsNullWithItsObjectAndStaysNull) {
    std::optional<TWatched> watched(std::in_place);
    const TObserver<TWatched> observer = &*watched;
    const TObserver<TWatched> copy = observer;
    const TObserver<TObservable> anything = &*watched;
    EXPECT_EQ(copy.Get(), &*watched);
    EXPECT_EQ(anything.As<TWatched>(), &*watched);

    // The next object takes the very same address.
    watched.emplace();
    const TObserver<TWatched> fresh = &*watched;
    EXPECT_TRUE(fresh);
    EXPECT_FALSE(observer);
    EXPECT_FALSE(copy);
    EXPECT_EQ(anything.As<TWatched>(), nullptr);
}
