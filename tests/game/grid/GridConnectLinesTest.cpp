/*
 * Feeds GridConnectLines a chain link by link and reads back what it draws from the puppets the
 * fixture records. The drawings are checked by id, position and rotation while links are added,
 * taken back and reset, then the clip's state is checked against the length multiplier. SetUp
 * calls drawn() before a lines object is built, and the tests find their clips in
 * recording.puppets.
 */
#include "game/grid/effects/GridConnectLines.h"

#include <gtest/gtest.h>

#include "BoardFixture.h"

namespace gridtest {
namespace {

class GridConnectLinesTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        drawn();
    }
    // Ids keep the order of the drawings, so comparing them checks the order of the links too.
    std::vector<std::string> ids(const RecordingPuppet& p_clip) const {
        std::vector<std::string> found;
        for (const auto& drawing : p_clip.drawings) found.push_back(drawing.id);
        return found;
    }
};

TEST_F(GridConnectLinesTest, LinksFollowTheChainAndGoWithItsReset) {
    game::GridConnectLines lines(containers, services);
    EXPECT_EQ(lines.clip(), nullptr) << "a chain of one tile shows nothing";
    lines.add(3, 2, 3, 3);
    ASSERT_EQ(recording.puppets.size(), 1U);
    RecordingPuppet& clip = *recording.puppets.back();
    EXPECT_EQ(clip.clip, game::GridConnectLines::CLIP);
    EXPECT_EQ(clip.state(), "small");
    lines.add(3, 3, 4, 4);
    lines.add(4, 4, 3, 5);
    // An id is the row and column of the tile the link leads into: the step from (4, 4) to (3, 5)
    // gives 3.5.
    EXPECT_EQ(ids(clip), (std::vector<std::string>{"3.3", "4.4", "3.5"}));
    // Back-tracking takes out exactly the link into the tile that leaves.
    lines.remove(3, 5);
    EXPECT_EQ(ids(clip), (std::vector<std::string>{"3.3", "4.4"}));
    // The segment stands halfway along the link, turned along it.
    const double half = game::Grid::tileSize / 2.0;
    EXPECT_DOUBLE_EQ(clip.drawings[0].x, game::Grid::cellX(3) - half);
    EXPECT_DOUBLE_EQ(clip.drawings[0].rotation, -1.57);
    EXPECT_DOUBLE_EQ(clip.drawings[1].y, game::Grid::cellY(4) - half);
    EXPECT_DOUBLE_EQ(clip.drawings[1].rotation, -0.785);
    lines.reset();
    EXPECT_EQ(lines.clip(), nullptr);
    lines.add(0, 0, 1, 0);
    // The reset dropped the first clip, so the next link makes a second puppet that holds only its
    // own segment.
    ASSERT_EQ(recording.puppets.size(), 2U);
    EXPECT_EQ(ids(*recording.puppets.back()), (std::vector<std::string>{"1.0"}));
}

TEST_F(GridConnectLinesTest, TheLineThickensWithTheLengthMultiplier) {
    for (const auto& [multiplier, state] : std::vector<std::pair<double, std::string>>{
             {1, "small"}, {1.25, "medium"}, {1.5, "large"}, {1.75, "huge"}, {2, "enormous"}}) {
        EXPECT_EQ(game::GridConnectLines::stateFor(multiplier), state) << multiplier;
    }
    game::GridConnectLines lines(containers, services);
    lines.add(0, 0, 0, 1);
    // No link follows the new multiplier: the clip already shown has to change its state.
    lines.onDamageMultiplier(1.5);
    EXPECT_EQ(recording.puppets.back()->state(), "large");
}

}  // namespace
}  // namespace gridtest
