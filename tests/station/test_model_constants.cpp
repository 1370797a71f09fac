// The model constants file, what reaches the model, and the window that shows
// the constants the model uses.
#include "Controls.h"
#include "Screenshots.h"
#include "FakeModel.h"
#include "ModelConstants.h"
#include "Model_Constants.h"
#include "PlantArrays.h"
#include "RecordingMessageBox.h"
#include "TempInstall.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QElapsedTimer>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace {

// Makes the QApplication that widgets need, unless the process already has one. The offscreen
// platform is chosen when the environment names none, so the tests run without a display. The
// object is deliberately left alive until the process ends.
void Ensure_App()
{
    if (QApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Static because QApplication keeps referring to argc and argv for as long as it lives.
    static int argc = 1;
    static char name[] = "test_core";
    static char *argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

// Keeps handling events while it waits, so that window timers can fire; a plain sleep would hold
// them back.
void Wait_Ms(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// A left click as the mouse gives it: press and release inside the button.
void Click(QWidget *w)
{
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    const QPointF global = w->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // The button state is empty on release, because the left button is no longer down once it has
    // been let go.
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    // sendEvent delivers at once, so whatever the click triggers directly has run by the time this
    // helper returns.
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
}

const QString Constants_Error = "There was an error reading CONSTANTS.txt\n"
                                "You must ensure this file is correct before proceeding";

// Gives each test its own installation folder to put a constants file in, a message box recorder,
// and a model that notes what it is sent. A test writes or removes the file, loads it, and
// compares the three.
class ModelConstants : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(QDir(install.installDir()).mkpath("text")); }
    // Replaces the whole file and writes the bytes unchanged, so the line endings in a test are
    // those the loader sees. The file is closed on return, before the test loads it.
    void Write(const QByteArray &bytes)
    {
        QFile f(install.installDir() + "/text/CONSTANTS.txt");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    void Remove() { QFile::remove(install.installDir() + "/text/CONSTANTS.txt"); }

    TempInstall install;
    RecordingMessageBox messages;
    FakeModel model;
};

TEST_F(ModelConstants, ElevenItemsGoToTheModelInOrder)
{
    // Numbers start at 1 and follow the order in the file. Items 4 and 9 are 0 because their text,
    // "x" or "none" and an empty field, has no leading number.
    const std::vector<std::pair<int32_t, float>> expected = {
        {1, 1.0f},    {2, 0.5f},    {3, 6.2f},    {4, 0.0f},   {5, 1500.0f}, {6, 1800.0f},
        {7, 1.0f},    {8, 20.0f},   {9, 0.0f},    {10, 50.0f}, {11, 75.5f}};
    const struct {
        const char *what;
        QByteArray file;
    } cases[] = {
        {"one a line", "1.0\r\n0.5\r\n6.2\r\nx\r\n1500\r\n1800\r\n1\r\n20\r\n\r\n50\r\n75.5\r\n"},
        {"one line", "1.0,0.5, 6.2,x,1500,1800,1,20,,50,75.5"},
        {"leading numbers, more after", "1.0 times,0.5,6.2 m,none,1500kW,1800,1,20,,50,75.5\r\n9,9"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied for each case, or the constants of the file before would still be in the list.
        model.Clear();
        Write(c.file);
        EXPECT_TRUE(Load_Model_Constants(Load_Occasion::Start_Up));
        EXPECT_EQ(model.constants, expected);
        EXPECT_FLOAT_EQ(Shaft_Inertia_Multiplier, 1.0f);
        EXPECT_FLOAT_EQ(Ship_Inertia_Multiplier, 0.5f);
        EXPECT_FLOAT_EQ(Propeller_Pitch, 6.2f);
    }
    EXPECT_TRUE(messages.boxes.isEmpty());
}

TEST_F(ModelConstants, BadFileEndsOnlyAStartUpAndAnExerciseKeepsItsConstants)
{
    // Known values to hold on to: 1.2 and 7 must survive every failed load below.
    Write("1.1,1.2,7,1,1,1,1,1,1,1,1");
    ASSERT_TRUE(Load_Model_Constants(Load_Occasion::Start_Up));
    for (const bool missing : {true, false}) {
        SCOPED_TRACE(missing ? "missing" : "ten items");
        if (missing)
            Remove();
        else
            Write("2,2,2,2,2,2,2,2,2,2");
        // The same bad file in both settings: the message is the same, but the load returns true
        // during an exercise and false at start-up.
        for (const auto occasion : {Load_Occasion::During_Exercise, Load_Occasion::Start_Up}) {
            model.Clear();
            messages.boxes.clear();
            const bool goOn = Load_Model_Constants(occasion);
            EXPECT_EQ(goOn, occasion == Load_Occasion::During_Exercise);
            ASSERT_EQ(messages.boxes.size(), 1);
            EXPECT_EQ(messages.boxes[0].text, Constants_Error);
            EXPECT_EQ(messages.boxes[0].title, "Initialization Error");
            EXPECT_EQ(messages.boxes[0].icon, MsgIcon::Critical);
            // Nothing half-read reaches the model or the kept values.
            EXPECT_TRUE(model.constants.empty());
            EXPECT_FLOAT_EQ(Ship_Inertia_Multiplier, 1.2f);
            EXPECT_FLOAT_EQ(Propeller_Pitch, 7.0f);
        }
    }
    // The callers' default is the exercise case: it never ends the program.
    EXPECT_TRUE(Load_Model_Constants());
}

TEST_F(ModelConstants, WindowShowsTheModelsValuesAndUpdateReloads)
{
    // Different from the reported values below, so the window cannot pass by showing the file's
    // numbers.
    Write("1,1,1,1,1,1,1,1,1,1,1");
    // Entry 0 is a filler that makes the index equal the constant's number.
    const float reported[12] = {0, 1.25f, 0.5f, 6.125f, 2, 1500.04f, 1800, 1.06f, 20, 0.5f, 50, 75};
    for (int i = 1; i <= 11; ++i)
        STEAM_reals[Model_Constant_Real[i]] = reported[i];

    // Must come before the window, as Qt does not allow a widget without an application object.
    Ensure_App();
    Model_Constants window;
    window.show();
    EXPECT_EQ(window.windowTitle(), "Model Constants");
    // Captions are compared as they stand, spacing and spelling included. Values 1 to 4 have two
    // decimals and the rest one: 6.125 shows as 6.13, 1500.04 as 1500.0 and 1.06 as 1.1.
    const struct {
        int row;
        const char *caption;
        const char *value;
    } rows[] = {
        {1, "Shaft Inertia Multiplier   ( 0.1 to 2.0 )", "1.25"},
        {2, "Ship  Inertia Multiplier   ( 0.1 to 2.0 )", "0.50"},
        {3, "Propellor Pitch (metres)        ( 3.0 to 9.0 )", "6.13"},
        {4, "White Smoke Multiplier    ( 0.1 to 2.0 )", "2.00"},
        {5, "Main Breaker Timed Trip (100 to 2000) kW", "1500.0"},
        {6, "Main Breaker Instant Trip (100 to 2000) kW", "1800.0"},
        {7, "Ship Load Multiplier   ( 0.1 to 2.0 )", "1.1"},
        {8, "Boiling Rate ( 1.0 to 100.0)", "20.0"},
        {9, "ADT Tank Size ( 0.1 to 2.0 )", "0.5"},
        {10, "FO Low Pressure Trip  ( 1.0 to 500.0  psi )", "50.0"},
        {11, "FO Low Pressure S/by start  ( 1.0 to 500 psi )", "75.0"},
    };
    for (const auto &r : rows) {
        auto *caption = Control<QLabel>(&window, "Description", r.row);
        auto *value = Control<QLabel>(&window, "Constant", r.row);
        ASSERT_TRUE(caption && value) << r.row;
        EXPECT_EQ(caption->text(), r.caption);
        EXPECT_EQ(value->text(), r.value) << r.row;
    }
    QStringList texts;
    for (QLabel *l : window.findChildren<QLabel *>())
        texts << l->text();
    for (const char *t : {"Current Value",
                          "Note: The Current Value is changed (up-dated) on either of the "
                          "following events:",
                          "1. A cold start", "2. Any snapshot re-load", "3. Clicking the Update box"})
        EXPECT_TRUE(texts.contains(t)) << t;

    // The refresh follows the model's read-out.
    STEAM_reals[Model_Constant_Real[10]] = 123.45f;
    // Events have to run for the window to refresh by itself; nothing else here asks it to.
    Wait_Ms(650);
    EXPECT_EQ(Control<QLabel>(&window, "Constant", 10)->text(), "123.5");

    auto *update = Control<QPushButton>(&window, "Command1");
    ASSERT_TRUE(update);
    EXPECT_EQ(update->text(), "Update");
    Click(update);
    // One call for each of the eleven items in the file.
    EXPECT_EQ(model.Count("set_CONSTANT"), 11);

    // "Update" with a broken file during the exercise: told, and the program goes on.
    Remove();
    Click(update);
    EXPECT_EQ(messages.boxes.size(), 1);
    // Still the eleven from the first click, so the failed reload sent nothing.
    EXPECT_EQ(model.Count("set_CONSTANT"), 11);

    if (qEnvironmentVariableIsSet("LNGSIM_SAVE_PNG"))
        Save_Screenshot(&window, "Model_Constants");
}

} // namespace
