// The windows that stand the whole exercise refuse a close (their close box,
// Alt+F4 and the window manager's Close all come as one) while they are
// loaded, as the host window does; the program's end unloads them. A window
// made one like every other again closes as they do.
#include "Instructor_Windows.h"
#include "Menus_form.h"
#include "PanelRegistry.h"
#include "Window_State.h"

#include <QPointer>
#include <QWidget>
#include <gtest/gtest.h>

TEST(Window_State, AWindowThatStandsTheExerciseRefusesACloseUntilTheProgramUnloadsIt)
{
    Register_Framework_Windows();
    Register_Instructor_Windows();
    struct Case {
        const char *name;
        bool stands;
    };
    for (const Case c : {Case{"Menus_form", true}, Case{"Menus_form_Second_Screen", true},
                         Case{"menus_Bottom", true}, Case{"Menus_Instructor", true},
                         Case{"Second_Screen_Background", true},
                         Case{"Second_Screen_Background", false}}) {
        SCOPED_TRACE(std::string(c.name) + (c.stands ? "" : ", stood down"));
        QPointer<QWidget> w = Load_Panel(QString::fromLatin1(c.name));
        ASSERT_NE(w, nullptr);
        Keep_Up(w, c.stands);
        w->show();
        EXPECT_EQ(w->close(), !c.stands);
        EXPECT_EQ(w->isVisible(), c.stands);
        Unload_Window(w);
        EXPECT_FALSE(w && w->isVisible());
    }
    Unload_Every_Window();
}
