/*
 * Builds real files and symbolic links in a temporary folder, then checks which LinkPlace each
 * name gets and whether refuseLinkOutOfFolder turns it down. The links made by the table stay on
 * disk, and the later checks of messages and relative names use them again.
 */
#include "platform/text/link_guard.h"

#include <gtest/gtest.h>

#include "platform/testing/temporary_folder.h"
#include "platform/text/cp866.h"
#include "platform/text/whole_file.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

TEST(LinkGuard, OnlyALinkOutOfItsFolderOrToNothingIsRefused) {
    const testing::TemporaryFolder folder("links");
    fs::create_directories(folder / "out" / "sub");
    fs::create_directories(folder / "elsewhere");
    // Without these files the links to them would count as Dangling, so a failed write stops the
    // test here.
    for (const char* file : {"out/mine.png", "out/sub/deeper.png", "elsewhere/theirs.png"})
        ASSERT_TRUE(replaceFile(folder / file, "x").ok());
    const struct {
        const char* name;
        const char* target;  // none: a plain file or nothing under that name
        LinkPlace place;
    } cases[] = {
        {"plain.png", nullptr, LinkPlace::NoLink},
        {"mine.png", nullptr, LinkPlace::NoLink},
        {"same.png", "mine.png", LinkPlace::Inside},
        {"below.png", "sub/deeper.png", LinkPlace::Inside},
        {"absolute.png", "../elsewhere/theirs.png", LinkPlace::Outside},
        {"upAndBack.png", "../out/mine.png", LinkPlace::Inside},
        {"folder.png", ".", LinkPlace::Outside},
        {"dangling.png", "nothing.png", LinkPlace::Dangling},
        {"danglingOut.png", "../elsewhere/none.png", LinkPlace::Dangling},
        {"loop.png", "loop.png", LinkPlace::Dangling},
    };
    // A row with no target makes no link: mine.png is a real file from above, and plain.png does
    // not exist at all.
    for (const auto& c : cases) {
        const fs::path file = folder / "out" / c.name;
        if (c.target) fs::create_symlink(c.target, file);
        EXPECT_EQ(linkPlace(file), c.place) << c.name;
        // NoLink and Inside pass; the other two places are refused.
        EXPECT_EQ(refuseLinkOutOfFolder(file).ok(),
                  c.place != LinkPlace::Outside && c.place != LinkPlace::Dangling)
            << c.name;
    }
    // Despite its name, absolute.png has a relative target; this link stores a full path.
    fs::create_symlink(folder / "elsewhere" / "theirs.png", folder / "out" / "fullPath.png");
    EXPECT_EQ(linkPlace(folder / "out" / "fullPath.png"), LinkPlace::Outside);
    // Messages come in CP866 and are turned into UTF-8 to match the literals.
    EXPECT_EQ(cp866ToUtf8(refuseLinkOutOfFolder(folder / "out" / "fullPath.png").message()),
              "Не удается записать файл " + (folder / "out" / "fullPath.png").string() +
                  ": ссылка ведет за пределы папки");
    EXPECT_EQ(cp866ToUtf8(refuseLinkOutOfFolder(folder / "out" / "dangling.png").message()),
              "Не удается записать файл " + (folder / "out" / "dangling.png").string() +
                  ": ссылка никуда не ведет");
    // A relative name in the current folder is judged the same way.
    const testing::CurrentFolder inside(folder / "out");
    // A bare name has no folder part, so its folder is the current one.
    EXPECT_EQ(linkPlace("absolute.png"), LinkPlace::Outside);
    EXPECT_EQ(linkPlace("same.png"), LinkPlace::Inside);
}

}  // namespace
}  // namespace platform
