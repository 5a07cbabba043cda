/*
 * Checks that the help viewer can take over a graphics screen and give it back. The test draws a
 * picture, lets showHelp find MAIN.HLP in the current folder, looks at the screen while the viewer
 * waits for a key, and compares mode, pixels and drawing colour after it returns.
 */
#include "phaseplane/shell/show_help.h"

#include "phaseplane/tests/kit_fixture.h"
#include "platform/testing/temporary_folder.h"

#include <fstream>

namespace phaseplane {
namespace {

using namespace phaseplane::testing;

using ShowHelpTest = KitTest;

TEST_F(ShowHelpTest, LeavesForTheTextViewerAndBringsThePictureBack) {
    platform::testing::TemporaryFolder folder{"phaseplane"};
    platform::testing::CurrentFolder current{folder.path()};
    std::ofstream(folder.path() / "MAIN.HLP", std::ios::binary) << "help text\r\n";
    graphics.setFillStyle(platform::FillStyle::Solid, 3);
    graphics.bar(100, 100, 500, 400);
    graphics.setColour(12);
    graphics.line(0, 0, 639, 479);
    const auto before = display.graphics().pixels();
    const std::vector<std::uint8_t> picture(before.begin(), before.end());
    // Differs from the colours drawn with above, so the last check shows that the current colour
    // survives as well as the pixels.
    graphics.setColour(9);

    std::string shownText;
    bool shownInText = false;
    backend.onWait = [&] {
        shownInText = !display.inGraphics();
        shownText = rowText(display.text(), 3, 6, 14);
    };
    backend.keys({charKey(27)});
    showHelp(pc);

    EXPECT_TRUE(shownInText);
    EXPECT_EQ(shownText, "help text");
    EXPECT_TRUE(display.inGraphics());
    const auto after = display.graphics().pixels();
    EXPECT_TRUE(std::equal(after.begin(), after.end(), picture.begin(), picture.end()));
    EXPECT_EQ(graphics.colour(), 9);
}

}  // namespace
}  // namespace phaseplane
