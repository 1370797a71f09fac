// A panel's command button draws through a shared picture of its look: what
// it shows must be what the style draws for a push button of the same look,
// in every colour and state a panel gives it, and a new look must show at
// once (no picture of another look laid down).
#include "Command_Button.h"
#include "Controls.h"
#include "VB.h"

#include <QApplication>
#include <QPushButton>
#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr int32_t Red = 0x0000FF;
constexpr int32_t Dark_Green = RGB(0, 128, 0);
constexpr int32_t White = 0xFFFFFF;

} // namespace

TEST(CommandButton, DrawsAsThePushButtonOfTheSameLookInEveryColourAndState)
{
    QWidget window;
    window.resize(400, 100);
    auto *ours = new Command_Button(&window);
    auto *plain = new QPushButton(&window);
    ours->setGeometry(10, 10, 120, 40);
    plain->setGeometry(200, 10, 120, 40);
    window.show();
    QCoreApplication::processEvents();
    const struct {
        const char *what;
        std::function<void(QPushButton *)> set;
    } looks[] = {
        {"a caption", [](QPushButton *b) { b->setText(QStringLiteral("OPEN")); }},
        {"a red lamp", [](QPushButton *b) { Set_BackColor(b, Red); }},
        {"white text", [](QPushButton *b) { Set_ForeColor(b, White); }},
        {"green", [](QPushButton *b) { Set_BackColor(b, Dark_Green); }},
        {"red again", [](QPushButton *b) { Set_BackColor(b, Red); }},
        {"held down", [](QPushButton *b) { b->setDown(true); }},
        {"let go", [](QPushButton *b) { b->setDown(false); }},
        {"a new caption", [](QPushButton *b) { b->setText(QStringLiteral("HDR/BNR N2 PURGE")); }},
        {"disabled", [](QPushButton *b) { b->setEnabled(false); }},
        {"resized", [](QPushButton *b) { b->resize(90, 30); }},
    };
    for (const auto &look : looks) {
        SCOPED_TRACE(look.what);
        look.set(ours);
        look.set(plain);
        QCoreApplication::processEvents();
        EXPECT_EQ(ours->grab().toImage(), plain->grab().toImage());
    }
}
