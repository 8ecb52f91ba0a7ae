#include "foundation/bus/UUtilsBroadcast.h"

#include "support/UTestSupport.h"

using testing::ElementsAre;

TEST(Broadcast, NestedSendEndsBeforeTheOuterOneGoesOn) {
    std::vector<std::pair<TVMessage, int>> heard;
    const TVSubscription relay([](const TVSender&, TVMessage message) {
        if (message == messageUpdateSurface) Broadcast(TVSender(100), messagePlayheadMoved);
    });
    const TVSubscription log(
        [&](const TVSender& sender, TVMessage message) { heard.emplace_back(message, sender.Number()); });

    Broadcast(messageUpdateSurface);

    EXPECT_THAT(heard, ElementsAre(std::pair(messagePlayheadMoved, 100), std::pair(messageUpdateSurface, 0)));
}

TEST(Broadcast, SurvivesListenersComingAndGoing) {
    std::string heard;
    const auto note = [&heard](char name) { return [&heard, name](const TVSender&, TVMessage) { heard += name; }; };
    std::optional<TVSubscription> first, removed, late;
    first.emplace([&, name = std::string(100, 'a')](const TVSender&, TVMessage) {
        first.reset();
        removed.reset();
        late.emplace(note('d'));
        heard += name.front();
    });
    removed.emplace(note('b'));
    const TVSubscription staying(note('c'));

    Broadcast(messageUpdateSurface);
    Broadcast(messageUpdateSurface);

    EXPECT_EQ(heard, "accd");
}
