/*
 * Checks how a requested file name becomes a path on disk and how the command line chooses the
 * folders. The first two tests create empty files in a scratch install and compare the resolved
 * path with the spelling on disk. The last one passes argument lists to Paths::Configure and reads
 * the folders back. Those folders are shared by the whole program, so it must restore them at the
 * end.
 */
#include "Paths.h"
#include "TempInstall.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {
// The assertion leaves only this helper, which must return void for it; the calling test goes on
// with the failure recorded.
void touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}
} // namespace

TEST(Paths, NamesMatchWithoutRegardToCase)
{
    TempInstall install;
    const QString text = install.installDir() + "/text";
    touch(text + "/VirtualValveText.dat");
    touch(install.installDir() + "/Logs/Alarm_Log.txt");
    // Backslashes become slashes and a leading one is dropped. Parts that exist take the spelling
    // on disk; the rest keep the spelling asked for.
    const struct {
        const char *asked, *found;
    } cases[] = {
        {"text\\VirtualvalveText.dat", "/text/VirtualValveText.dat"},
        {"\\TEXT\\virtualvalvetext.DAT", "/text/VirtualValveText.dat"},
        {"logs/alarm_log.txt", "/Logs/Alarm_Log.txt"},
        {"\\Logs\\New_Log.log", "/Logs/New_Log.log"},    // about to be created
        {"NoSuchDir\\File.txt", "/NoSuchDir/File.txt"}, // spelling kept
    };
    for (const auto &c : cases)
        EXPECT_EQ(Paths::Install_File(c.asked), install.installDir() + c.found) << c.asked;
    EXPECT_EQ(Paths::Station_File("steam.INI"), install.stationDir() + "/Steam.ini");
}

TEST(Paths, ExactSpellingWinsOverACaseVariant)
{
    TempInstall install;
    touch(install.networkDir() + "/snap.dat");
    // The two names are separate files only on a file system that distinguishes case.
    touch(install.networkDir() + "/SNAP.dat");
    EXPECT_EQ(Paths::Network_File("SNAP.dat"), install.networkDir() + "/SNAP.dat");
    EXPECT_EQ(Paths::Network_File("snap.dat"), install.networkDir() + "/snap.dat");
}

TEST(Paths, OptionsGiveTheFoldersAndLeaveTheSwitches)
{
    const Paths::Folders before = Paths::Current();
    // Mixes both option forms, a separate value and one after '=', and one option name in
    // capitals.
    Paths::Configure({"lngsim", "--station-dir", "/s", "--install-dir=/i", "/NETWORKED",
                      "--NETWORK-DIR", "/n", "--model-library=/m/lib.so", "/nolng"});
    EXPECT_EQ(Paths::Current().stationDir, "/s");
    EXPECT_EQ(Paths::Current().installDir, "/i");
    EXPECT_EQ(Paths::Current().networkDir, "/n");
    EXPECT_EQ(Paths::Current().modelLibrary, "/m/lib.so");
    // The program name, the folder options and the separate value "/s" are dropped, and the order
    // of the rest is kept.
    EXPECT_EQ(Paths::Station_Arguments({"lngsim", "--station-dir", "/s", "/NETWORKED",
                                        "--install-dir=/i", "x", "/nolng"}),
              QStringList({"/NETWORKED", "x", "/nolng"}));
    // Without options the checkout's data/ folder serves.
    Paths::Configure({"lngsim"});
    EXPECT_TRUE(QFileInfo(Paths::Station_File("Steam.ini")).isFile());
    EXPECT_TRUE(QFileInfo(Paths::Current().installDir + "/text").isDir());
    Paths::Set_Folders(before);
}
