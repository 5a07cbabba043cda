/*
 * Checks how the setup text is read, refused and turned into screen colours, first on strings in
 * memory through parseSetup, then on real files through loadSetup. The flag passed to both picks
 * the colour line: false takes the second line of the text, true the third. Setup text and
 * messages are in CP866 while the literals here are UTF-8, so they pass through cp866ToUtf8 before
 * they are compared or printed. The file tests share a fixture that owns a temporary folder.
 */
#include "invlaplace/screen/settings.h"
#include "platform/testing/temporary_folder.h"

#include "platform/text/cp866.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace invlaplace {
namespace {

// Only the first four lines hold values; the five after them are notes for the user, which
// parseSetup has to tolerate, as the next test reads this same text.
TEST(Settings, DefaultFileHasNineLinesInCp866WithCrLf) {
    std::string text = defaultSetupText();
    std::string utf8 = platform::cp866ToUtf8(text);
    EXPECT_EQ(utf8,
              "1    ( 0 - без заставки, 1 - с заставкой)\r\n"
              "1 14 3 0 0 3 14 15  (цвета для EGA/VGA)\r\n"
              "0 1 1 0 0 1 1 1          (цвета для CGA)\r\n"
              "0.05   (шаг счета кривых: 0.1, 0.05, 0,025, 0.0125)\r\n"
              "Примечания.\r\n"
              "  1) Цвета: фон, буквы; (засветка) фон, буквы;\r\n"
              "     (график) фон, рисунок, доп. рисунок, курсор;\r\n"
              "  2) Шаг счета:  0.1 - нормальный,\r\n"
              "     0.025 - улучшенный (для скоростных ПК)\r\n");
}

TEST(Settings, DefaultsReadForEitherScreen) {
    const platform::Result<Settings> ega = parseSetup(defaultSetupText(), false);
    ASSERT_TRUE(ega.ok()) << platform::cp866ToUtf8(ega.message());
    EXPECT_TRUE(ega.value().showTitle);
    // The order follows the notes in the text: background 1 and letters 14, highlight 3 and 0,
    // then the graph's background 0, drawing 3, extra 14 and cursor 15.
    EXPECT_EQ(ega.value().colours, (std::array<std::uint8_t, 8>{1, 14, 3, 0, 0, 3, 14, 15}));
    EXPECT_DOUBLE_EQ(ega.value().curveStep, 0.05);

    const platform::Result<Settings> cga = parseSetup(defaultSetupText(), true);
    ASSERT_TRUE(cga.ok()) << platform::cp866ToUtf8(cga.message());
    EXPECT_EQ(cga.value().colours, (std::array<std::uint8_t, 8>{0, 1, 1, 0, 0, 1, 1, 1}));
}

// Leading blanks, words after the last number and lines without a carriage return are accepted;
// the line breaks still separate the values.
TEST(Settings, ReadsFreeFormNumbersWithLineFeedsAlone) {
    const platform::Result<Settings> reading =
        parseSetup("0\n  2 15 4 1 7 0 12 13 rest\n0 1 1 0 0 1 1 1\n 0.025\n", false);
    ASSERT_TRUE(reading.ok()) << platform::cp866ToUtf8(reading.message());
    EXPECT_FALSE(reading.value().showTitle);
    EXPECT_EQ(reading.value().colours, (std::array<std::uint8_t, 8>{2, 15, 4, 1, 7, 0, 12, 13}));
    EXPECT_DOUBLE_EQ(reading.value().curveStep, 0.025);
}

TEST(Settings, RefusesWhatItCannotUseNamingTheLine) {
    struct Case {
        const char* text;
        const char* line;
    } cases[] = {
        {"", "строка 1"},
        {"x\n1 14 3 0 0 3 14 15\n0 1 1 0 0 1 1 1\n0.05\n", "строка 1"},
        {"1\n1 14 3 0 0 3 14\n0 1 1 0 0 1 1 1\n0.05\n", "строка 2"},
        {"1\n1 14 3 0 0 3 14 16\n0 1 1 0 0 1 1 1\n0.05\n", "строка 2"},
        {"1\n1 14 3 0 0 3 14 15\n0 1 1 0 0 1 1 1\n0,025\n", "строка 4"},
        {"1\n1 14 3 0 0 3 14 15\n0 1 1 0 0 1 1 1\n0\n", "строка 4"},
        {"1\n1 14 3 0 0 3 14 15\n0 1 1 0 0 1 1 1\n", "строка 4"},
        // Steps that would be stored as 0 or make the plot run for ever.
        {"1\n1 14 3 0 0 3 14 15\n0 1 1 0 0 1 1 1\n1e-4000\n", "строка 4"},
        {"1\n1 14 3 0 0 3 14 15\n0 1 1 0 0 1 1 1\n1e-16\n", "строка 4"},
        {"1\n1 14 3 0 0 3 14 15\n0 1 1 0 0 1 1 1\n1e-300\n", "строка 4"},
        {"1\n1 14 3 0 0 3 14 15\n0 1 1 0 0 1 1 1\n0.0009\n", "строка 4"},
        {"1\n1 14 3 0 0 3 14 15\n0 1 1 0 0 1 1 1\n1e400\n", "строка 4"},
    };
    for (const Case& c : cases) {
        const platform::Result<Settings> reading = parseSetup(c.text, false);
        EXPECT_FALSE(reading.ok()) << c.text;
        EXPECT_NE(platform::cp866ToUtf8(reading.message()).find(c.line), std::string::npos)
            << platform::cp866ToUtf8(reading.message());
    }
}

// The limit itself is accepted, while 0.0009 in the table above is refused.
TEST(Settings, TheSmallestCurveStepIsAThousandth) {
    const platform::Result<Settings> reading =
        parseSetup("1\n1 14 3 0 0 3 14 15\n0 1 1 0 0 1 1 1\n0.001\n", false);
    ASSERT_TRUE(reading.ok()) << platform::cp866ToUtf8(reading.message());
    EXPECT_DOUBLE_EQ(reading.value().curveStep, 0.001);
    const platform::Result<Settings> tooSmall =
        parseSetup("1\n1 14 3 0 0 3 14 15\n0 1 1 0 0 1 1 1\n1e-16\n", false);
    EXPECT_EQ(platform::cp866ToUtf8(tooSmall.message()),
              "setup.dat, строка 4: шаг счета кривых должен быть числом не меньше 0.001");
}

TEST(Settings, AttributesAndInks) {
    Settings settings;
    TextAttributes attributes = attributesOf(settings);
    // An attribute holds the background in its high four bits and the letters in the low four:
    // background 1 and letters 14 give 0x1E, highlight 3 and 0 give 0x30.
    EXPECT_EQ(attributes.normal, 0x1E);
    EXPECT_EQ(attributes.highlight, 0x30);
    EXPECT_EQ(attributes.graphText, 0x03);
    EXPECT_EQ(attributes.graphExtra, 0x0E);
    // Drawing 3, extra 14, letters 14 again, highlight background 3 again.
    EXPECT_EQ(fullScreenInks(settings), (std::vector<std::uint8_t>{3, 14}));
    settings.colours = {0, 1, 2, 0, 0, 5, 6, 7};
    // The order is drawing 5, extra 6, letters 1, highlight background 2; the cursor's colour 7 is
    // not among the inks.
    EXPECT_EQ(fullScreenInks(settings), (std::vector<std::uint8_t>{5, 6, 1, 2}));
    settings.colours = {0, 5, 5, 0, 0, 5, 5, 7};
    // Four equal colours leave one ink, since a repeated colour is dropped.
    EXPECT_EQ(fullScreenInks(settings), (std::vector<std::uint8_t>{5}));
}

class SetupFileTest : public ::testing::Test {
protected:
    // Must stay declared before folder_, whose initializer reads its path.
    platform::testing::TemporaryFolder temporary_{"invlaplace_setup"};
    const std::filesystem::path folder_ = temporary_.path();
};

TEST_F(SetupFileTest, MissingFileIsWrittenWithTheDefaults) {
    std::filesystem::path file = folder_ / "setup.dat";
    const platform::Result<Settings> reading = loadSetup(file, false);
    ASSERT_TRUE(reading.ok()) << platform::cp866ToUtf8(reading.message());
    // Binary mode keeps the CR LF pairs, so the bytes can be compared with the default text.
    std::ifstream in(file, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    EXPECT_EQ(content.str(), defaultSetupText());
}

TEST_F(SetupFileTest, ExistingFileIsReadAndKept) {
    std::filesystem::path file = folder_ / "setup.dat";
    const std::string content = "0\r\n1 2 3 4 5 6 7 8\r\n0 1 1 0 0 1 1 1\r\n0.1\r\n";
    // The unnamed stream is closed at the end of this statement, so the content is on disk before
    // loadSetup opens the file.
    std::ofstream(file, std::ios::binary) << content;
    const platform::Result<Settings> reading = loadSetup(file, false);
    ASSERT_TRUE(reading.ok()) << platform::cp866ToUtf8(reading.message());
    EXPECT_FALSE(reading.value().showTitle);
    EXPECT_EQ(reading.value().cursor(), 8);
    EXPECT_DOUBLE_EQ(reading.value().curveStep, 0.1);
    // The default text is longer than this one, so an unchanged size shows that the defaults were
    // not written over it.
    EXPECT_EQ(std::filesystem::file_size(file), content.size());
}

TEST_F(SetupFileTest, UnwritableFolderIsReported) {
    // The folder "no" does not exist, so the file counts as missing and the failure comes from
    // writing the defaults, not from reading.
    const platform::Result<Settings> reading = loadSetup(folder_ / "no" / "setup.dat", false);
    EXPECT_FALSE(reading.ok());
    EXPECT_EQ(platform::cp866ToUtf8(reading.message()),
              "Не удается записать файл " + (folder_ / "no" / "setup.dat").string() +
                  ": нет такой папки");
}

// A FIFO or a device in place of setup.dat is refused at once (the alarm ends a test that hangs),
// and so is a file far beyond a setup's size; none of them is replaced.
TEST_F(SetupFileTest, AFifoADeviceOrAHugeFileIsRefusedWithoutWaiting) {
    // Opening a FIFO for reading normally blocks until a writer appears, and here none does.
    ASSERT_EQ(::mkfifo((folder_ / "fifo").c_str(), 0600), 0);
    // Reading /dev/zero never reaches an end, so the loader has to look at the kind of file behind
    // the link before it reads.
    std::filesystem::create_symlink("/dev/zero", folder_ / "zero");
    std::ofstream(folder_ / "huge", std::ios::binary) << std::string(1 << 20, '0');
    const std::pair<const char*, const char*> cases[] = {{"fifo", "это не обычный файл"},
                                                         {"zero", "это не обычный файл"},
                                                         {"huge", "файл больше 64 КБ"}};
    ::alarm(20);
    for (const auto& [name, reason] : cases) {
        const platform::Result<Settings> reading = loadSetup(folder_ / name, false);
        ASSERT_FALSE(reading.ok()) << name;
        EXPECT_EQ(platform::cp866ToUtf8(reading.message()),
                  "Не удается прочитать файл " + (folder_ / name).string() + ": " + reason);
    }
    ::alarm(0);
    EXPECT_TRUE(std::filesystem::is_fifo(folder_ / "fifo"));
    // The size is still 1 MiB, so the refusal did not put the defaults in its place.
    EXPECT_EQ(std::filesystem::file_size(folder_ / "huge"), 1u << 20);
}

TEST_F(SetupFileTest, AFolderNamedSetupDatIsNotAReadableFile) {
    // The path exists, so this must not take the road of a missing file, where the defaults are
    // written.
    std::filesystem::create_directory(folder_ / "setup.dat");
    const platform::Result<Settings> reading = loadSetup(folder_ / "setup.dat", false);
    EXPECT_FALSE(reading.ok());
    EXPECT_EQ(platform::cp866ToUtf8(reading.message()), "Не удается прочитать файл " +
                                                            (folder_ / "setup.dat").string() +
                                                            ": на этом месте папка, а не файл");
}

}  // namespace
}  // namespace invlaplace
