// The telegraph thresholds of MECD_EOT.txt.
#include "EOTSettings.h"
#include "RecordingMessageBox.h"
#include "TempInstall.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// Writes one threshold file per case into a temporary install, reads it with Read_EOT_Settings and
// checks the ten values, the returned flag and the message box. A short or missing file must
// return false, leave zeros in the places not read and show exactly one box.
struct EOT_Case {
    const char *name;
    const char *content; // nullptr: no file
    std::vector<int16_t> expected;
    bool complete;
};

// Text after a leading number is dropped: "180.4 lever" gives 180 and "170x" gives 170. Commas and
// line ends both separate values.
const EOT_Case EOT_Cases[] = {
    {"one a line", "232\r\n209\r\n186\r\n162\r\n139\r\n116\r\n93\r\n70\r\n46\r\n23\r\n",
     {232, 209, 186, 162, 139, 116, 93, 70, 46, 23}, true},
    {"commas and leading numbers rounded", "200.5,190.5, 180.4 lever\n170x,160,150,140,130,120,110\n",
     {200, 190, 180, 170, 160, 150, 140, 130, 120, 110}, true},
    {"short file keeps what it read", "232\r\n209\r\n186\r\n", {232, 209, 186, 0, 0, 0, 0, 0, 0, 0},
     false},
    {"missing file", nullptr, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, false},
};

class EOTSettings : public ::testing::TestWithParam<EOT_Case> {
protected:
    TempInstall install;
    RecordingMessageBox boxes;
};

} // namespace

TEST_P(EOTSettings, ReadsTenThresholdsOrReportsTheFile) {
    const EOT_Case &c = GetParam();
    const QString path = Paths::Install_File("text\\MECD_EOT.txt");
    // Removed first, so that the nullptr case finds no file whatever the install holds.
    QFile::remove(path);
    if (c.content) {
        // The file closes at the end of this block, so its content is on disk before the read.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.content);
    }
    EOT_Settings[5] = 99; // a previous value never survives a read
    EXPECT_EQ(Read_EOT_Settings(), c.complete);
    // The thresholds sit in elements 1 to 10; element 0 is not compared. In the short case element
    // 5 must have gone from 99 to 0.
    EXPECT_EQ(std::vector<int16_t>(EOT_Settings + 1, EOT_Settings + 11), c.expected);
    if (c.complete) {
        EXPECT_TRUE(boxes.boxes.isEmpty());
    } else {
        ASSERT_EQ(boxes.boxes.size(), 1);
        EXPECT_EQ(boxes.boxes[0].text,
                  QStringLiteral("There was an error reading MECD_EOT.txt\n"
                                 "You must ensure this file is correct before proceeding"));
        EXPECT_EQ(boxes.boxes[0].title, QStringLiteral("Initialization Error"));
        EXPECT_EQ(boxes.boxes[0].icon, MsgIcon::Critical);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, EOTSettings, ::testing::ValuesIn(EOT_Cases),
                         [](const auto &info) {
                             std::string n = info.param.name;
                             // GoogleTest takes only letters, digits and underscores here: "one a
                             // line" becomes "one_a_line".
                             for (char &ch : n)
                                 if (!isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return n;
                         });
