#include "platform/base/UProcessWide.h"

#include "support/UTestSupport.h"

namespace {

std::string destroyed;

template <char kName>
struct TNamed {
    ~TNamed() { destroyed += kName; }
};

}  // namespace

TEST(ProcessWide, EndsByStageAndYoungestFirst) {
    ProcessWide<TNamed<'s'>>(TTeardown::Settings);
    ProcessWide<TNamed<'b'>>(TTeardown::Views);
    ProcessWide<TNamed<'m'>>(TTeardown::Movie);
    ProcessWide<TNamed<'a'>>(TTeardown::Views);
    ProcessWide<TNamed<'b'>>(TTeardown::Views);

    ReleaseProcessWideObjects();

    EXPECT_EQ(std::exchange(destroyed, {}), "abms");
}
