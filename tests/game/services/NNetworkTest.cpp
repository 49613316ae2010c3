// The no-network dialog: centred, stacked per presenter, closed by a press on its own buttons.
#include "game/com/nnetwork/NNetwork.h"
#include "runtime/display/Stage.h"
#include "runtime/testing/Harness.h"

#include <gtest/gtest.h>

namespace {

using com::nnetwork::NNetwork;

TEST(NNetworkDialog, TwoStackedDialogsCloseEachByItsOwnButtons)
{
    rt::testing::Harness h;
    auto& stage = h.stage();
    NNetwork::create(&stage);
    NNetwork::INS->showDialog();
    auto* lower = NNetwork::INS->dialog();
    NNetwork::create(&stage);
    NNetwork::INS->showDialog();
    auto* upper = NNetwork::INS->dialog();
    ASSERT_NE(lower, upper);
    EXPECT_EQ(stage.getChildAt(stage.numChildren() - 1), upper);
    EXPECT_DOUBLE_EQ(upper->x(), (stage.stageWidth() - upper->width()) / 2);
    EXPECT_DOUBLE_EQ(upper->y(), (stage.stageHeight() - upper->height()) / 2);
    EXPECT_EQ(upper->name(), "nnetworkDialog");

    NNetwork::INS.reset();   // Presenters live on while their dialog is up.
    h.press("nnetworkDialog.okBtn");   // A press is enough: the top dialog goes.
    EXPECT_EQ(stage.numChildren(), 1);
    EXPECT_EQ(stage.getChildAt(0), lower);
    EXPECT_EQ(h.log().count("closeGui"), 1);
    h.release("nnetworkDialog.okBtn");
    h.press("nnetworkDialog.closeBtn");
    EXPECT_EQ(stage.numChildren(), 0);
}

} // namespace
