// The program: one start-up path for the user and the tests (Program.h).
#include "Program.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    return Run_Program(QCoreApplication::arguments());
}
